// Deterministic activity files for the benchmarks of the GPX and TCX readers: one-second runs
// as a Garmin watch exports them (position, elevation, time, heart rate and cadence per
// point), each file a different day, place and course.
#pragma once

#include <cstddef>
#include <string>

namespace pendrix::bench {

// GPX 1.1 with Garmin's TrackPointExtension, one track of one segment of punkte points.
std::string GenerateGpxTrack(std::size_t nummer, std::size_t punkte);

// TCX with the same points, a lap every ten minutes.
std::string GenerateTcxTrack(std::size_t nummer, std::size_t punkte);

}  // namespace pendrix::bench
