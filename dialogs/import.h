// The import of delimited text files: each line one training unit, its fields cut at a
// separator and read by the meanings the user put in order (the names of Importspalten).
// The whole file is read and parsed before the diary is touched, so that a file that cannot
// be read changes nothing.
#pragma once

#include "core/diary.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pendrix {

class THistList;

inline constexpr const char* kImportOeffnenFehler = "Konnte & nicht \xf6" "ffnen.";

// "12.3.2005", "12.3.05" and "12.3" (this year, jahr) as "20050312000000"; fourteen zeros for
// a text that is no calendar date (no dot, a day outside 1..31, month 13, the 31st of April,
// a negative year), so that its line is skipped.
std::string ImportDate(std::string_view text, int jahr);

struct TImportErgebnis {
    std::vector<TEinheit> Einheiten;  // in the order of their lines
    std::size_t Uebersprungen = 0;    // lines without a date or without any value
};

// The units of the lines of a file. separator "tab" stands for the tab character. Text that
// is valid UTF-8 with bytes beyond ASCII is converted to Windows-1252 first; one CR at the
// end of each line is dropped.
TImportErgebnis ImportText(std::string_view text, std::string_view separator,
                           const std::vector<std::string>& bedeutungen, int jahr);

// Reads and parses the whole file; nothing after reporting "Konnte & nicht öffnen." or the
// system's reason of a failed read.
std::optional<TImportErgebnis> ImportLesen(const std::string& datei, std::string_view separator,
                                           const std::vector<std::string>& bedeutungen);

// The lists the imported units' texts go into, as the unit entry window offers them.
struct TImportListen {
    THistList& Profile;
    THistList& Wetter;
    THistList& Trainingsarten;
};

// Puts the parsed units into the diary: without dazu the units it has are removed first;
// each imported unit is sorted in by date after the units of the same day, its profile,
// weather and training type go to the front of their lists and an unknown shoe to the front
// of the shoe list. True when the diary's units changed.
bool ImportUebernehmen(TLauftagebuch& tagebuch, const TImportListen& listen, TImportErgebnis ergebnis, bool dazu);

// What the user is told after an import: "Importiert: 12" and "Übersprungen: 1" on two lines
// (joined by LF).
std::string ImportMeldung(std::size_t importiert, std::size_t uebersprungen);

}  // namespace pendrix
