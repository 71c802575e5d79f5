// The data export: every training unit of the diary as one row of a plain table, values raw
// (seconds, metres, grams) so that spreadsheet programs take them over, written as the page
// "Lauftagebuchdaten" in the engine's own colours.
#pragma once

#include "core/diary.h"

#include <functional>
#include <string>
#include <string_view>

namespace pendrix {

inline constexpr const char* kExportTitel = "Lauftagebuchdaten";

// Hands the markup of the table (its start, the header row, one row per unit, its end) to
// zeile, line by line. Diary texts are written so that none can act as markup or add a cell.
void ExportZeilen(const TLauftagebuch& tagebuch, const std::function<void(std::string_view)>& zeile);

// The whole page (CR LF lines, Windows-1252): the engine's own colours, the title
// "Lauftagebuchdaten" and no style lines of the user.
std::string ExportHtml(const TLauftagebuch& tagebuch);

// The name the page of a name chosen in the save dialog is written under: the absolute path
// with the extension replaced by ".htm"; folder and base name stay as typed. "" for a name
// without a base name.
std::string ExportDateiname(const std::string& gewaehlt);

// Writes the page of the diary to datei as it is converted, keeping a former file of that name
// as its ".BAK"; reports "Konnte & nicht anlegen." (or the system's reason) and yields false
// when it cannot. A failed write leaves the former file as it was.
bool ExportSpeichern(const std::string& datei, const TLauftagebuch& tagebuch);

}  // namespace pendrix
