// The shoe evaluation: how far and how long the runner ran in each pair of shoes within a
// date range, the shares of the totals, the number of uses and the first and last day of use.
// Nothing is written to the diary.
#pragma once

#include "core/conversions.h"
#include "core/diary.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace pendrix {

class TBetterMemIniFile;

// One pair of shoes as the evaluation counts it.
struct TSchuhZeile {
    std::string Name;           // as written in the first unit of the range that names it
    std::string ErsterEinsatz;  // date strings
    std::string LetzterEinsatz;
    std::int32_t Einsaetze = 0;
    std::int64_t Meter = 0;  // the shoe's kilometres run before the diary included
    std::int64_t Sekunden = 0;
    bool operator==(const TSchuhZeile&) const = default;
};

// The shoes of the units dated von..bis (by day, both ends included) that have a distance or
// a duration, in the order of their first use; names are compared without regard to case.
// With an exclusion date, shoes last used on or before that day are left out.
std::vector<TSchuhZeile> SchuhAuswertung(const TLauftagebuch& tagebuch, const std::string& von, const std::string& bis,
                                         const std::optional<std::string>& ausschluss);

inline constexpr std::size_t kSchuhSpalten = 8;
// The grid's texts: the title row "Schuh", "km", "% km", "Zeit", "% Zeit", "Einsätze",
// "zuerst", "zuletzt", then one row per shoe with its shares of the totals.
std::vector<std::vector<std::string>> SchuhTabelle(const std::vector<TSchuhZeile>& zeilen);

// The window's settings, section "Schuhe".
struct TSchuhEinstellungen {
    TDateTime Von;
    TDateTime Bis;
    TDateTime Ausschlussdatum;
    bool Ausschluss = false;
    bool operator==(const TSchuhEinstellungen&) const = default;
};

// With the defaults where the file has none: the range runs from the first to the last
// training unit, the exclusion date is today.
TSchuhEinstellungen SchuhEinstellungenLesen(const TBetterMemIniFile& ini, const TLauftagebuch& tagebuch);
// Writes "Von", "Bis", "Ausschlussdatum", "Ausschluss", in this order.
void SchuhEinstellungenSchreiben(TBetterMemIniFile& ini, const TSchuhEinstellungen& einstellungen);

}  // namespace pendrix
