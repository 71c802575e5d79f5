// Fuzzes the import of delimited files. The first byte picks the separator, the next ones the
// meanings of the fields; the rest is the file. Any file must import without a crash; every
// line becomes a unit or is counted as skipped; every unit has a calendar date and, when no
// meaning stands twice (a later empty field may clear what an earlier one counted), a value;
// units merged into a diary in date order leave it in date order.
#include "core/conversions.h"
#include "dialogs/import.h"
#include "shell/bettermem.h"
#include "shell/hist.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace pendrix;

void Fail(const char* what)
{
    std::fprintf(stderr, "import fuzz: %s\n", what);
    std::abort();
}

constexpr std::array<const char*, 5> kSeparatoren{"|", "tab", ";;", ",", ""};
constexpr std::size_t kBedeutungen = 6;

std::size_t Zeilen(std::string_view text)
{
    const auto lf = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
    return lf + (!text.empty() && text.back() != '\n' ? 1 : 0);
}

bool HatWert(const TEinheit& e)
{
    return e.Dauer > 0 || e.Streckenlaenge > 0 || e.Puls > 0 || e.Gewicht > 0 || !e.Art.empty() || !e.Details.empty() ||
           !e.Profil.empty() || !e.Wetter.empty() || !e.Streckenbeschreibung.empty() || !e.Schuh.empty() ||
           !e.Befinden.empty() || !e.Bemerkung.empty();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1 + kBedeutungen) return 0;
    const char* separator = kSeparatoren[data[0] % kSeparatoren.size()];
    std::vector<std::string> bedeutungen;
    for (std::size_t i = 1; i <= kBedeutungen; ++i)
        if (data[i] != 0xFF) bedeutungen.emplace_back(Importspalten[data[i] % Importspalten.size()]);
    const std::string_view text(reinterpret_cast<const char*>(data) + 1 + kBedeutungen, size - 1 - kBedeutungen);

    std::vector<std::string> sortiert = bedeutungen;
    std::sort(sortiert.begin(), sortiert.end());
    const bool einmalig = std::adjacent_find(sortiert.begin(), sortiert.end()) == sortiert.end();

    TImportErgebnis ergebnis = ImportText(text, separator, bedeutungen, 2026);
    if (ergebnis.Einheiten.size() + ergebnis.Uebersprungen != Zeilen(text)) Fail("lines lost or counted twice");
    for (const TEinheit& e : ergebnis.Einheiten) {
        if (e.Datum.size() != 14 || !e.Datum.ends_with("000000") || !DateTimeFromDateStr(e.Datum))
            Fail("a unit without a calendar date");
        if (einmalig && !HatWert(e)) Fail("a unit without a value");
    }

    TLauftagebuch tagebuch;
    for (const char* datum : {"20050101000000", "20050315000000", "20260101000000"}) {
        TEinheit e;
        e.Datum = datum;
        e.Bemerkung = "da";
        tagebuch.Einheiten.push_back(e);
    }
    TBetterMemIniFile ini = TBetterMemIniFile::FromText("");
    THistList profile(&ini, "Profile");
    THistList wetter(&ini, "Wetter");
    THistList arten(&ini, "Trainingsarten");
    const std::size_t vorher = tagebuch.Einheiten.size() + ergebnis.Einheiten.size();
    ImportUebernehmen(tagebuch, {profile, wetter, arten}, std::move(ergebnis), true);
    if (tagebuch.Einheiten.size() != vorher) Fail("units lost while merging");
    if (!std::is_sorted(tagebuch.Einheiten.begin(), tagebuch.Einheiten.end(),
                        [](const TEinheit& a, const TEinheit& b) { return a.Datum < b.Datum; }))
        Fail("the merged diary is out of date order");
    return 0;
}
