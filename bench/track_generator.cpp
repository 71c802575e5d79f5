// The course of run nummer: it starts on day nummer of 2024 at 06:00 UTC somewhere in Germany,
// runs at about 3 m/s on a slowly turning heading over gentle hills, and the heart rate climbs
// from 95 towards 160 with small waves.
#include "bench/track_generator.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace pendrix::bench {
namespace {

// Used as metres per degree of latitude: a step of tempo metres north moves Breite by tempo /
// kMeterJeGrad degrees; for longitude the same figure is further divided by the cosine of the
// latitude.
constexpr double kMeterJeGrad = 111'194.93;

// One sample of a run, one per second. Weg is the running sum of the per-step speeds, so it counts
// metres only because each step lasts one second.
struct TPunkt {
    double Breite;
    double Laenge;
    double Hoehe;
    std::int64_t Zeit;  // seconds since 1970 UTC
    int Puls;
    int Kadenz;
    double Weg;  // metres since the start
};

// Walks one run step by step: each call to Punkt moves the position on, so the points must be
// asked for in order 0, 1, 2, … on the same object, and one object serves one pass only.
class TLauf {
public:
    // The number sets the start place and day: nummer 100 starts at 48.0 + 3 × 0.04 = 48.12° N and
    // 7.0 + 11 × 0.06 = 7.66° E, 100 days after the first start. The day pattern repeats after
    // 3650 runs, latitude after 97 and longitude after 89.
    explicit TLauf(std::size_t nummer)
            : nummer_(nummer), breite_(48.0 + static_cast<double>(nummer % 97) * 0.04),
              laenge_(7.0 + static_cast<double>(nummer % 89) * 0.06),
              start_(1704088800 + static_cast<std::int64_t>(nummer % 3650) * 86400)  // 2024-01-01 06:00 UTC
    {}

    std::int64_t Start() const { return start_; }

    TPunkt Punkt(std::size_t i)
    {
        const double t = static_cast<double>(i);
        // Point 0 is the start itself; every later point first moves by one second's distance.
        if (i > 0) {
            // The heading in radians drifts by t / 1200 and wobbles by 0.3 sin(t / 500); adding
            // nummer gives each run a different base direction.
            const double richtung = 0.3 * std::sin(t / 500) + t / 1200 + static_cast<double>(nummer_);
            const double tempo = 3.0 + 0.3 * std::sin(t / 97);
            breite_ += tempo * std::cos(richtung) / kMeterJeGrad;
            // A degree of longitude shrinks with the cosine of the latitude, so the east step is
            // divided by it, using the latitude already moved in this step.
            laenge_ += tempo * std::sin(richtung) / (kMeterJeGrad * std::cos(breite_ * 3.14159265358979 / 180));
            weg_ += tempo;
        }
        // Worked value: at t = 400 this is 95 + 65 × 0.632 + 4 × sin(6.67) ≈ 95 + 41.1 + 1.5 =
        // 137.6, rounded to 138.
        const int puls = static_cast<int>(std::lround(95 + 65 * (1 - std::exp(-t / 400)) + 4 * std::sin(t / 60)));
        // Elevation stays between 48 and 72 m, time advances one second per index, and cadence
        // cycles through 84 to 88.
        return {breite_,
                laenge_,
                60 + 12 * std::sin(t / 300),
                start_ + static_cast<std::int64_t>(i),
                puls,
                static_cast<int>(84 + i % 5),
                weg_};
    }

private:
    std::size_t nummer_;
    // Current position in degrees, advanced by each Punkt call after the first.
    double breite_;
    double laenge_;
    std::int64_t start_;
    // Sum of the speeds of all steps so far.
    double weg_ = 0;
};

// Formats seconds since 1970 as a UTC time with zero milliseconds, used by both file formats.
std::string Zeit(std::int64_t sekunden)
{
    const std::int64_t tage = sekunden / 86400;
    const std::int64_t rest = sekunden % 86400;
    // Civil date of a day count (days since 1970-01-01, not negative here).
    const std::int64_t z = tage + 719468;
    // The day count is shifted so that years start on 1 March, which puts the leap day last; era
    // counts whole 400-year cycles of 146097 days. Example: 1704088800 s gives 19723 days and
    // 21600 s left, so z = 739191, era = 5 and doe = 8706.
    const std::int64_t era = z / 146097;
    const std::int64_t doe = z - era * 146097;
    // Continuing the example: yoe = (8706 − 5) / 365 = 23, doy = 306 and mp = 10. Months count
    // from March, so mp 10 is January; tag = 306 − 306 + 1 = 1 and jahr = 23 + 2000 + 1. The
    // result is 2024-01-01T06:00:00.000Z.
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    const std::int64_t tag = doy - (153 * mp + 2) / 5 + 1;
    const std::int64_t monat = mp < 10 ? mp + 3 : mp - 9;
    const std::int64_t jahr = yoe + era * 400 + (monat <= 2 ? 1 : 0);
    char text[128];
    std::snprintf(text, sizeof text, "%04lld-%02lld-%02lldT%02lld:%02lld:%02lld.000Z", static_cast<long long>(jahr),
                  static_cast<long long>(monat), static_cast<long long>(tag), static_cast<long long>(rest / 3600),
                  static_cast<long long>(rest / 60 % 60), static_cast<long long>(rest % 60));
    return text;
}

// Appends printf-formatted text. The first snprintf only measures; the string then grows by that
// length plus one for the terminator snprintf writes, and the final resize drops the terminator
// again. The values are passed as they are, so each must match its conversion, for example %zu a
// size_t and %ld a long.
void Anhaengen(std::string& text, const char* format, auto... werte)
{
    const std::size_t alt = text.size();
    const auto laenge = static_cast<std::size_t>(std::snprintf(nullptr, 0, format, werte...));
    text.resize(alt + laenge + 1);
    std::snprintf(text.data() + alt, laenge + 1, format, werte...);
    text.resize(alt + laenge);
}

// The files as the watch's software lays them out, one element a line.
constexpr const char* kGpxKopf = R"(<?xml version="1.0" encoding="UTF-8"?>
<gpx creator="Garmin Connect" version="1.1"
  xsi:schemaLocation="http://www.topografix.com/GPX/1/1 http://www.topografix.com/GPX/11.xsd"
  xmlns:gpxtpx="http://www.garmin.com/xmlschemas/TrackPointExtension/v1"
  xmlns="http://www.topografix.com/GPX/1/1"
  xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" xmlns:ns2="http://www.garmin.com/xmlschemas/GpxExtensions/v3">
  <metadata>
    <link href="connect.garmin.com">
      <text>Garmin Connect</text>
    </link>
    <time>%s</time>
  </metadata>
  <trk>
    <name>Lauf %zu</name>
    <type>running</type>
    <trkseg>
)";
constexpr const char* kGpxPunkt = R"(      <trkpt lat="%.20f" lon="%.20f">
        <ele>%.16f</ele>
        <time>%s</time>
        <extensions>
          <gpxtpx:TrackPointExtension>
            <gpxtpx:hr>%d</gpxtpx:hr>
            <gpxtpx:cad>%d</gpxtpx:cad>
          </gpxtpx:TrackPointExtension>
        </extensions>
      </trkpt>
)";
constexpr const char* kGpxFuss = R"(    </trkseg>
  </trk>
</gpx>
)";

constexpr const char* kTcxKopf = R"(<?xml version="1.0" encoding="UTF-8"?>
<TrainingCenterDatabase
  xsi:schemaLocation="http://www.garmin.com/xmlschemas/TrainingCenterDatabase/v2 http://www.garmin.com/xmlschemas/TrainingCenterDatabasev2.xsd"
  xmlns:ns5="http://www.garmin.com/xmlschemas/ActivityGoals/v1"
  xmlns:ns3="http://www.garmin.com/xmlschemas/ActivityExtension/v2"
  xmlns:ns2="http://www.garmin.com/xmlschemas/UserProfile/v2"
  xmlns="http://www.garmin.com/xmlschemas/TrainingCenterDatabase/v2"
  xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">
  <Activities>
    <Activity Sport="Running">
      <Id>%s</Id>
)";
// Takes the lap start time, the duration, the distance, the calories as a size_t and the average
// heart rate as the long that std::lround returns.
constexpr const char* kTcxRunde = R"(      <Lap StartTime="%s">
        <TotalTimeSeconds>%.1f</TotalTimeSeconds>
        <DistanceMeters>%.2f</DistanceMeters>
        <Calories>%zu</Calories>
        <AverageHeartRateBpm>
          <Value>%ld</Value>
        </AverageHeartRateBpm>
        <Intensity>Active</Intensity>
        <TriggerMethod>Manual</TriggerMethod>
        <Track>
)";
constexpr const char* kTcxPunkt = R"(          <Trackpoint>
            <Time>%s</Time>
            <Position>
              <LatitudeDegrees>%.20f</LatitudeDegrees>
              <LongitudeDegrees>%.20f</LongitudeDegrees>
            </Position>
            <AltitudeMeters>%.16f</AltitudeMeters>
            <DistanceMeters>%.2f</DistanceMeters>
            <HeartRateBpm>
              <Value>%d</Value>
            </HeartRateBpm>
            <Extensions>
              <ns3:TPX>
                <ns3:RunCadence>%d</ns3:RunCadence>
              </ns3:TPX>
            </Extensions>
          </Trackpoint>
)";
constexpr const char* kTcxRundenEnde = R"(        </Track>
      </Lap>
)";
constexpr const char* kTcxFuss = R"(      <Creator xsi:type="Device_t">
        <Name>Forerunner 255</Name>
      </Creator>
    </Activity>
  </Activities>
</TrainingCenterDatabase>
)";

}  // namespace

std::string GenerateGpxTrack(std::size_t nummer, std::size_t punkte)
{
    TLauf lauf(nummer);
    std::string gpx;
    gpx.reserve(punkte * 380 + 1024);
    // The metadata time is the run's start, the same as point 0's time.
    Anhaengen(gpx, kGpxKopf, Zeit(lauf.Start()).c_str(), nummer);
    for (std::size_t i = 0; i < punkte; ++i) {
        const TPunkt p = lauf.Punkt(i);
        Anhaengen(gpx, kGpxPunkt, p.Breite, p.Laenge, p.Hoehe, Zeit(p.Zeit).c_str(), p.Puls, p.Kadenz);
    }
    gpx += kGpxFuss;
    return gpx;
}

std::string GenerateTcxTrack(std::size_t nummer, std::size_t punkte)
{
    // 600 one-second points make the ten-minute lap.
    constexpr std::size_t kRunde = 600;
    TLauf lauf(nummer);
    std::string tcx;
    tcx.reserve(punkte * 520 + 1024);
    Anhaengen(tcx, kTcxKopf, Zeit(lauf.Start()).c_str());
    // Each lap ends at its last point; the next one starts there, as the watch counts time.
    std::vector<TPunkt> runde;
    std::int64_t zeitVorher = lauf.Start();
    double wegVorher = 0;
    // Each lap takes 600 points and the last takes what is left: 3600 points give six full laps,
    // 3700 a seventh of 100. Since anfang < punkte, a lap is never empty and back() is valid; with
    // no points only the head and foot are written.
    for (std::size_t anfang = 0; anfang < punkte; anfang += kRunde) {
        runde.clear();
        for (std::size_t i = anfang; i < std::min(punkte, anfang + kRunde); ++i) runde.push_back(lauf.Punkt(i));
        double puls = 0;
        for (const TPunkt& p : runde) puls += p.Puls;
        // Duration and distance are measured from the previous lap's last point: the first lap,
        // points 0 to 599, lasts 599 s, and each later full lap lasts 600 s.
        const double dauer = static_cast<double>(runde.back().Zeit - zeitVorher);
        const double weg = runde.back().Weg - wegVorher;
        zeitVorher = runde.back().Zeit;
        wegVorher = runde.back().Weg;
        // Calories are one per six points, 100 for a full lap; the average pulse is rounded to
        // whole beats.
        Anhaengen(tcx, kTcxRunde, Zeit(runde.front().Zeit).c_str(), dauer, weg, runde.size() / 6,
                  std::lround(puls / static_cast<double>(runde.size())));
        for (const TPunkt& p : runde)
            Anhaengen(tcx, kTcxPunkt, Zeit(p.Zeit).c_str(), p.Breite, p.Laenge, p.Hoehe, p.Weg, p.Puls, p.Kadenz);
        tcx += kTcxRundenEnde;
    }
    tcx += kTcxFuss;
    return tcx;
}

}  // namespace pendrix::bench
