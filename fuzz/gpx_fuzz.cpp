// Fuzzes the reading of GPX files (seeded with GPX files): any bytes give a sound answer, and a
// GPX activity has track points, a distance only where two have positions and a heart rate only
// where the file names one.
#include "dialogs/track_xml.h"
#include "track_xml_checks.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace pendrix;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const TTrackLesung lesung = XmlTrackLesen(bytes);
    fuzz::PruefeLesung("gpx fuzz", lesung);
    if (!lesung.Aktivitaet || bytes.find("TrainingCenterDatabase") != std::string_view::npos) return 0;
    if (bytes.find("trkpt") == std::string_view::npos) fuzz::Fail("gpx fuzz", "an activity without track points");
    if (lesung.Aktivitaet->Strecke > 0 && bytes.find("lat") == bytes.rfind("lat"))
        fuzz::Fail("gpx fuzz", "a distance without two positions");
    if (lesung.Aktivitaet->Puls > 0 && bytes.find("hr") == std::string_view::npos &&
        bytes.find("heartrate") == std::string_view::npos)
        fuzz::Fail("gpx fuzz", "a heart rate the file does not name");
    return 0;
}
