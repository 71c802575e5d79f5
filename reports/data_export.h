// The data export: every training unit of the diary as one row of a plain table, values raw
// (seconds, metres, grams) so that spreadsheet programs take them over, written as the page
// "Lauftagebuchdaten" in the engine's own colours.
#pragma once

#include "core/diary.h"

#include <functional>
#include <string_view>

namespace pendrix {

inline constexpr const char* kExportTitel = "Lauftagebuchdaten";

// Hands the markup of the table (its start, the header row, one row per unit, its end) to
// zeile, line by line. Diary texts are written so that none can act as markup or add a cell.
void ExportZeilen(const TLauftagebuch& tagebuch, const std::function<void(std::string_view)>& zeile);

}  // namespace pendrix
