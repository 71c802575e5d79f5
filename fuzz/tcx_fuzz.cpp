// Fuzzes the reading of TCX files (seeded with TCX files): any bytes give a sound answer, and a
// TCX activity has laps and a heart rate only where the file names one.
#include "dialogs/track_xml.h"
#include "track_xml_checks.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace pendrix;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const TTrackLesung lesung = XmlTrackLesen(bytes);
    fuzz::PruefeLesung("tcx fuzz", lesung);
    if (!lesung.Aktivitaet || bytes.find("TrainingCenterDatabase") == std::string_view::npos) return 0;
    if (bytes.find("Lap") == std::string_view::npos) fuzz::Fail("tcx fuzz", "an activity without laps");
    if (lesung.Aktivitaet->Puls > 0 && bytes.find("HeartRateBpm") == std::string_view::npos)
        fuzz::Fail("tcx fuzz", "a heart rate the file does not name");
    return 0;
}
