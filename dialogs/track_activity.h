// What one activity file of a GPS watch or phone (GPX, TCX or FIT) tells about the run it
// recorded, and the short reasons a file gives no training unit. The readers only read; turning
// an activity into a unit of the diary is the import's job.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace pendrix {

struct TTrackAktivitaet {
    std::int64_t StartUtc = 0;  // seconds since 1970-01-01 00:00 UTC
    double Dauer = 0;           // timer time in seconds, finite and not negative
    double Strecke = 0;         // metres, finite and not negative
    double Puls = 0;            // time-weighted average heart rate; 0 when the file has none
    std::string Name;           // the track's or activity's name as UTF-8; empty when none
};

// The reasons, in Windows-1252 as every text of the program.
inline constexpr const char* kTrackKeineAktivitaet = "keine Aktivit\xe4t";
inline constexpr const char* kTrackKeineZeitangaben = "keine Zeitangaben";
inline constexpr const char* kTrackPruefsummeFalsch = "Pr\xfc" "fsumme falsch";
inline constexpr const char* kTrackEndetVorzeitig = "Datei endet vorzeitig";
inline constexpr const char* kTrackUnbekanntesFormat = "kein GPX/TCX/FIT";
// A file larger than a reader will hold in memory (its size, or too many elements).
inline constexpr const char* kTrackZuGross = "Datei zu gro\xdf";

// A reader's answer: the activity, or the reason there is none.
struct TTrackLesung {
    std::optional<TTrackAktivitaet> Aktivitaet;
    std::string Grund;  // one of the reasons above when there is no activity
};

}  // namespace pendrix
