// The weekly and monthly overviews: the units of a date range summed per calendar week or
// month (distance, time, runs, and where wanted the average weight and the load points), with
// a "Summe" and a "Schnitt" line. The same rows fill the window's grids and, as markup, the
// pages "WOCHEN.HTM" and "MONATE.HTM".
#pragma once

#include "core/conversions.h"
#include "core/diary.h"
#include "shell/global_settings.h"

#include <string>
#include <vector>

namespace pendrix {

class TBetterMemIniFile;

enum class TUebersichtArt { Wochen, Monate };

inline constexpr const char* kWochenDatei = "WOCHEN.HTM";
inline constexpr const char* kMonateDatei = "MONATE.HTM";

// One overview, computed afresh for a range. Zeilen holds the grid's texts: row 0 the titles,
// then one row per period, then "Summe" and "Schnitt"; each row has 4 cells plus one for kg
// and one for GP when those columns are shown. Empty cells are empty texts.
struct TUebersicht {
    TUebersichtArt Art = TUebersichtArt::Wochen;
    std::string Von;  // date strings of the range's first and last day
    std::string Bis;
    bool MitKg = false;  // the kg column is shown
    bool MitGp = false;  // the GP column is shown
    std::vector<std::vector<std::string>> Zeilen;
};

// The periods of von..bis (date strings) with their sums. The kg column is shown when some
// unit of the range has a weight and mitGewicht is set; the GP column when some unit has load
// points and mitGreif is set.
TUebersicht UebersichtBerechnen(const TLauftagebuch& tagebuch, TUebersichtArt art, const std::string& von,
                                const std::string& bis, bool mitGewicht, bool mitGreif);

// "Wochenübersicht von 03.01.2005 bis 30.01.2005": the page's heading and title.
std::string UebersichtUeberschrift(const TUebersicht& uebersicht);
// The page's body markup: the heading and the table (without the document head and foot).
std::vector<std::string> UebersichtMarkup(const TUebersicht& uebersicht);
// "WOCHEN.HTM" or "MONATE.HTM".
const char* UebersichtDatei(TUebersichtArt art);

// The HTML bytes of the page (CR LF lines, Windows-1252): the body markup through the page
// function with the user's colours and style lines; the heading is the page title.
std::string UebersichtHtml(const TUebersicht& uebersicht, const TGlobalSettings& layout);
// Writes the page to fileName; reports "Konnte & nicht anlegen." (or the system's error)
// and yields false when it cannot. A failed write leaves the former page as it was.
bool UebersichtSpeichern(const std::string& fileName, const std::string& html);

// The window's settings: the range in section "Zeiten", the two ticks in "Verschiedenes".
struct TZeitEinstellungen {
    TDateTime Von;
    TDateTime Bis;
    bool MitGewicht = true;
    bool MitGreif = true;
    bool operator==(const TZeitEinstellungen&) const = default;
};

// With the defaults where the file has none: the range runs from the first to the last
// training unit (today without units).
TZeitEinstellungen ZeitEinstellungenLesen(const TBetterMemIniFile& ini, const TLauftagebuch& tagebuch);
// Writes "Mitgewicht", "Mitgreif", "Von", "Bis", in this order.
void ZeitEinstellungenSchreiben(TBetterMemIniFile& ini, const TZeitEinstellungen& einstellungen);

}  // namespace pendrix
