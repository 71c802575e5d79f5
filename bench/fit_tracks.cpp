/*
 * Builds one reproducible one-hour FIT activity for each pair of index and seed. A Mersenne
 * Twister seeded from both values draws the start offset, pace, base heart rate, heading and
 * per-second noise. A FitSchreiber is then filled in order: definitions for file id, event, record
 * and lap, a start event, 3 600 records with a lap closed every 900 s, the final lap, an end
 * event, then the session and activity. Each local type must be defined before its first data
 * message, which is why local types 4 and 5 are defined only after the loop.
 */
#include "bench/fit_tracks.h"

#include "bench/fit_writer.h"

#include <cmath>
#include <random>

namespace pendrix::bench {

namespace {

constexpr int kSekunden = 3600;
constexpr int kLapSekunden = 900;
constexpr std::int64_t kErsterStart = 1704088800;  // 01.01.2024 06:00 UTC
constexpr double kPi = 3.14159265358979323846;

// Global message numbers and field numbers of the FIT profile.
constexpr std::uint16_t kFileId = 0, kSession = 18, kLap = 19, kRecord = 20, kEvent = 21, kActivity = 34;

// Degrees to semicircles, rounded. For example, 90° gives 1073741824. A negative angle wraps
// through uint32_t, so its four written bytes hold the sint32 bit pattern the record field
// declares.
std::uint64_t Semikreise(double grad) { return static_cast<std::uint32_t>(std::lround(grad * 2147483648.0 / 180.0)); }

struct TLapSumme {
    std::uint64_t Start = 0;
    std::uint64_t StartZentimeter = 0;
    std::uint64_t Pulse = 0;
    std::uint64_t Anzahl = 0;
};

void LapSchreiben(FitSchreiber& w, const TLapSumme& lap, std::uint64_t ende, std::uint64_t zentimeter)
{
    // Lap fields in definition order are: end time, start time, elapsed and timer time (both the
    // same milliseconds), distance in centimetres since the lap began, rounded average pulse, then
    // the two event bytes. As an example of the rounding, Pulse 135500 over Anzahl 900 gives
    // (135500 + 450) / 900 = 151. Anzahl must be nonzero; here every lap has 900 records.
    const std::uint64_t ms = (ende - lap.Start) * 1000;
    w.Daten(3, {ende, lap.Start, ms, ms, zentimeter - lap.StartZentimeter, (lap.Pulse + lap.Anzahl / 2) / lap.Anzahl, 9,
                1});
}

}  // namespace

std::string FitTrack(std::size_t index, std::uint64_t seed, FitTrackWerte* werte)
{
    // Each track index i starts i days after kErsterStart, plus 0..7199 s. Pace is 2.6..3.399 m/s
    // and base pulse is 135..154.
    std::mt19937_64 zufall(seed * 1000003 + index);
    std::uniform_real_distribution<double> streuung(-1.0, 1.0);
    const std::int64_t startUtc =
        kErsterStart + static_cast<std::int64_t>(index) * 86400 + static_cast<std::int64_t>(zufall() % 7200);
    // FIT timestamps count seconds from kFitEpoche, not from 1970.
    const auto start = static_cast<std::uint64_t>(startUtc - kFitEpoche);
    const double tempo = 2.6 + 0.8 * (static_cast<double>(zufall() % 1000) / 1000.0);  // m/s
    const double grundPuls = 135 + static_cast<double>(zufall() % 20);

    FitSchreiber w;
    w.Definition(0, kFileId,
                 {{0, 1, kFitEnum}, {1, 2, kFitUint16}, {2, 2, kFitUint16}, {3, 4, kFitUint32z}, {4, 4, kFitUint32}});
    w.Daten(0, {4, 255, 1, 4711 + index, start});
    w.Definition(1, kEvent, {{253, 4, kFitUint32}, {0, 1, kFitEnum}, {1, 1, kFitEnum}});
    w.Daten(1, {start, 0, 0});
    w.Definition(2, kRecord,
                 {{253, 4, kFitUint32}, {0, 4, kFitSint32}, {1, 4, kFitSint32}, {5, 4, kFitUint32}, {3, 1, kFitUint8}});
    w.Definition(3, kLap,
                 {{253, 4, kFitUint32},
                  {2, 4, kFitUint32},
                  {7, 4, kFitUint32},
                  {8, 4, kFitUint32},
                  {9, 4, kFitUint32},
                  {15, 1, kFitUint8},
                  {0, 1, kFitEnum},
                  {1, 1, kFitEnum}});

    // Latitude shifts by (index % 100) / 1000 degrees, so nearby indices start at different
    // places.
    double breite = 52.5 + static_cast<double>(index % 100) / 1000.0;
    double laenge = 13.4;
    double richtung = static_cast<double>(zufall() % 628) / 100.0;
    double meter = 0;
    std::uint64_t pulsSumme = 0;
    TLapSumme lap{start, 0, 0, 0};
    // Each record carries the position and distance reached before this second's step. The first
    // record is therefore at the start point with distance 0.
    for (int t = 0; t < kSekunden; ++t) {
        const auto zeit = start + static_cast<std::uint64_t>(t);
        const auto zentimeter = static_cast<std::uint64_t>(std::llround(meter * 100));
        // A lap is closed at t = 900, 1800 and 2700 before that second's record is written. The
        // record then opens the next lap, so each lap holds exactly 900 records.
        if (t > 0 && t % kLapSekunden == 0) {
            LapSchreiben(w, lap, zeit, zentimeter);
            lap = {zeit, zentimeter, 0, 0};
        }
        // Heart rate climbs linearly by up to 20 over the first 600 s (t = 300 adds 10), plus
        // noise of ±3.
        const double anstieg = 20.0 * std::min(1.0, t / 600.0);
        const auto puls = static_cast<std::uint64_t>(std::lround(grundPuls + anstieg + 3 * streuung(zufall)));
        w.Daten(2, {zeit, Semikreise(breite), Semikreise(laenge), zentimeter, puls});
        pulsSumme += puls;
        lap.Pulse += puls;
        ++lap.Anzahl;

        const double schritt = tempo + 0.3 * streuung(zufall);
        richtung += 0.01 * streuung(zufall);
        // A step is converted to degrees using 111320 m per degree of latitude. Longitude is
        // further divided by the cosine of the latitude.
        breite += schritt * std::cos(richtung) / 111320.0;
        laenge += schritt * std::sin(richtung) / (111320.0 * std::cos(breite * kPi / 180));
        meter += schritt;
    }
    const auto ende = start + kSekunden;
    const auto zentimeter = static_cast<std::uint64_t>(std::llround(meter * 100));
    // The fourth lap is written here, at the end time.
    LapSchreiben(w, lap, ende, zentimeter);
    w.Daten(1, {ende, 0, 4});

    const std::uint64_t ms = kSekunden * 1000;
    // Session fields are end, start, 3 600 000 ms twice, total centimetres, rounded average pulse,
    // three enum bytes, first lap index 0 and lap count 3600 / 900 = 4.
    const std::uint64_t puls = (pulsSumme + kSekunden / 2) / kSekunden;
    w.Definition(4, kSession,
                 {{253, 4, kFitUint32},
                  {2, 4, kFitUint32},
                  {7, 4, kFitUint32},
                  {8, 4, kFitUint32},
                  {9, 4, kFitUint32},
                  {16, 1, kFitUint8},
                  {5, 1, kFitEnum},
                  {0, 1, kFitEnum},
                  {1, 1, kFitEnum},
                  {25, 2, kFitUint16},
                  {26, 2, kFitUint16}});
    w.Daten(4, {ende, start, ms, ms, zentimeter, puls, 1, 8, 1, 0, kSekunden / kLapSekunden});
    w.Definition(5, kActivity,
                 {{253, 4, kFitUint32},
                  {0, 4, kFitUint32},
                  {1, 2, kFitUint16},
                  {2, 1, kFitEnum},
                  {3, 1, kFitEnum},
                  {4, 1, kFitEnum}});
    w.Daten(5, {ende, ms, 1, 0, 26, 1});

    // Strecke is built from the same rounded centimetres written into the session, so it matches
    // the file exactly.
    if (werte) *werte = {startUtc, kSekunden, static_cast<double>(zentimeter) / 100, static_cast<int>(puls)};
    return w.Datei();
}

}  // namespace pendrix::bench
