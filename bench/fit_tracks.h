// Deterministic FIT activity files for the benchmarks: one-hour runs of 3 600 one-second
// records with position, distance and heart rate, with laps, a session and an activity, as a
// watch writes them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace pendrix::bench {

struct FitTrackWerte {
    std::int64_t StartUtc = 0;
    double Dauer = 0;    // the session's timer time in seconds
    double Strecke = 0;  // the session's distance in metres, to the centimetre
    int Puls = 0;        // the session's average heart rate
};

// The index-th track (from 0): its file's bytes, and the session's values in werte when given.
std::string FitTrack(std::size_t index, std::uint64_t seed, FitTrackWerte* werte = nullptr);

}  // namespace pendrix::bench
