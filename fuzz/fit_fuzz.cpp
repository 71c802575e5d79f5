// Fuzzes the FIT decoder. Each input is read as it is and once more with its header and file
// CRC made right, so that changed bytes reach the messages instead of stopping at the CRC.
// Every answer is an activity or one of the reasons, never both; an activity's values are
// finite and not negative.
#include "dialogs/fit_reader.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

using namespace pendrix;

void Fail(const char* what)
{
    std::fprintf(stderr, "fit fuzz: %s\n", what);
    std::abort();
}

std::uint16_t Crc(const std::string& bytes, std::size_t size)
{
    std::uint16_t crc = 0;
    for (std::size_t i = 0; i < size; ++i) {
        crc = static_cast<std::uint16_t>(crc ^ static_cast<std::uint8_t>(bytes[i]));
        for (int bit = 0; bit < 8; ++bit) crc = static_cast<std::uint16_t>((crc & 1) ? (crc >> 1) ^ 0xA001 : crc >> 1);
    }
    return crc;
}

void PutCrc(std::string& bytes, std::size_t at, std::uint16_t crc)
{
    bytes[at] = static_cast<char>(crc & 0xFF);
    bytes[at + 1] = static_cast<char>(crc >> 8);
}

// The input with the first file's CRCs set to what they should be, where they fit.
std::string WithCrcs(std::string bytes)
{
    if (bytes.size() < 12) return bytes;
    const std::size_t header = static_cast<std::uint8_t>(bytes[0]);
    if (header < 12 || header > bytes.size()) return bytes;
    if (header >= 14) PutCrc(bytes, 12, Crc(bytes, 12));
    std::uint64_t dataSize = 0;
    for (int i = 3; i >= 0; --i)
        dataSize = (dataSize << 8) | static_cast<std::uint8_t>(bytes[4 + static_cast<std::size_t>(i)]);
    const std::uint64_t end = header + dataSize;
    if (end + 2 <= bytes.size())
        PutCrc(bytes, static_cast<std::size_t>(end), Crc(bytes, static_cast<std::size_t>(end)));
    return bytes;
}

bool IsReason(const std::string& grund)
{
    for (const char* r : {kTrackKeineAktivitaet, kTrackKeineZeitangaben, kTrackPruefsummeFalsch, kTrackEndetVorzeitig,
                          kTrackUnbekanntesFormat})
        if (grund == r) return true;
    return false;
}

void Check(std::string_view bytes)
{
    const TTrackLesung lesung = FitLesen(bytes);
    if (!lesung.Aktivitaet) {
        if (!IsReason(lesung.Grund)) Fail("no activity and no known reason");
        return;
    }
    if (!lesung.Grund.empty()) Fail("an activity and a reason");
    const TTrackAktivitaet& a = *lesung.Aktivitaet;
    for (const double wert : {a.Dauer, a.Strecke, a.Puls})
        if (!std::isfinite(wert) || wert < 0) Fail("a value not finite or negative");
    if (!(a.Dauer > 0)) Fail("an activity without a duration");
    if (!a.Name.empty()) Fail("a name from a FIT file");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    Check(bytes);
    Check(WithCrcs(bytes));
    return 0;
}
