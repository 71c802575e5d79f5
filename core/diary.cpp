// The operations that keep the diary's lists in shape (units in date order, one shoe per
// name), the pulse-table look-up behind the load points, and the name tables the windows
// share.
#include "core/diary.h"

#include "core/conversions.h"
#include "core/metrics.h"

#include <algorithm>
#include <iterator>
#include <string_view>
#include <unordered_set>
#include <utility>

namespace pendrix {

const std::array<const char*, 7> Berichtsspalten = {
    "Datum", "Art/Details", "L\xe4nge/Dauer", "Profil/Wetter", "Puls/Schuhe/Gewicht", "Strecke", "Bemerkung",
};

const std::array<const char*, 14> Importspalten = {
    "unbekannt",
    "Datum (TT.MM.JJJJ)",
    "Dauer (HH:MM:SS)",
    "Art",
    "Details",
    "Streckenl\xe4nge (km)",
    "Profil",
    "Wetter",
    "Streckenbeschreibung",
    "Schuhe",
    "Befindlichkeit",
    "Puls",
    "Gewicht (kg)",
    "Bemerkung",
};

const std::array<TAuswertungsfeld, 16> Auswertungsfelder = {{
    {"Dauer", 2},
    {"Streckenl\xe4nge", 1},
    {"min/km", 3},
    {"Puls", 1},
    {"% MaxPuls", 1},
    {"Art", 4},
    {"Profil", 4},
    {"Wetter", 4},
    {"Schuhe", 4},
    {"Gewicht", 1},
    {"BMI", 1},
    {"Details", 5},
    {"Streckenbeschreibung", 5},
    {"Befindlichkeit", 5},
    {"Bemerkungen", 5},
    {"Greifpunkte", 1},
}};

int AuswertungsfeldArt(int index)
{
    if (index < 0 || index >= static_cast<int>(Auswertungsfelder.size())) return 0;
    return Auswertungsfelder[static_cast<std::size_t>(index)].Art;
}

namespace {

// Where a unit dated `datum` goes among the others (which are in date order): after every
// unit of an equal date. A date not before the last one is appended without a search.
std::size_t PlaceInDateOrder(const std::vector<TEinheit>& einheiten, const std::string& datum)
{
    const std::size_t m = einheiten.size();
    if (m == 0) return 0;
    if (m == 1) return datum < einheiten[0].Datum ? 0 : 1;
    if (!(datum < einheiten[m - 1].Datum)) return m;
    std::size_t lo = 0;
    std::size_t hi = m - 1;
    while (lo < hi) {
        const std::size_t mid = lo + (hi - lo) / 2;
        if (datum < einheiten[mid].Datum)
            hi = mid;
        else
            lo = mid + 1;
    }
    return lo;
}

}  // namespace

bool IstEinheitLeer(const TEinheit& e)
{
    // The date and the shoe are left out: a freshly appended unit already carries both.
    if (e.Dauer != 0 || e.Streckenlaenge != 0 || e.Puls != 0 || e.Gewicht != 0) return false;
    for (const std::string* text :
         {&e.Art, &e.Details, &e.Profil, &e.Wetter, &e.Streckenbeschreibung, &e.Befinden, &e.Bemerkung}) {
        if (!text->empty()) return false;
    }
    for (double frei : e.Frei) {
        if (frei != 0) return false;
    }
    return true;
}

bool TLauftagebuch::IstLetzteEinheitLeer() const { return !Einheiten.empty() && IstEinheitLeer(Einheiten.back()); }

std::size_t TLauftagebuch::EinheitEinsortieren(std::size_t i)
{
    const std::size_t n = Einheiten.size();
    if (i >= n) return i;
    const std::string& datum = Einheiten[i].Datum;
    const bool afterPrevious = i == 0 || Einheiten[i - 1].Datum <= datum;
    const bool beforeNext = i == n - 1 || datum <= Einheiten[i + 1].Datum;
    if (afterPrevious && beforeNext) return i;

    TEinheit moved = std::move(Einheiten[i]);
    Einheiten.erase(Einheiten.begin() + static_cast<std::ptrdiff_t>(i));
    const std::size_t place = PlaceInDateOrder(Einheiten, moved.Datum);
    Einheiten.insert(Einheiten.begin() + static_cast<std::ptrdiff_t>(place), std::move(moved));
    return place;
}

void TLauftagebuch::EinheitenEinsortieren(std::vector<TEinheit> neue)
{
    const auto frueher = [](const TEinheit& a, const TEinheit& b) { return a.Datum < b.Datum; };
    if (!std::is_sorted(Einheiten.begin(), Einheiten.end(), frueher)) {
        // A file keeps its own order when loaded; there each unit is placed on its own.
        for (TEinheit& e : neue) {
            Einheiten.push_back(std::move(e));
            EinheitEinsortieren(Einheiten.size() - 1);
        }
        return;
    }
    // Sorting in one by one puts each unit after every unit of its day, those of the diary and
    // those sorted in before it: a stable sort and a merge that prefers the diary's units. The
    // sort orders positions, so that each unit (a large record) is moved only once.
    std::vector<std::size_t> reihe(neue.size());
    for (std::size_t i = 0; i < reihe.size(); ++i) reihe[i] = i;
    std::stable_sort(reihe.begin(), reihe.end(),
                     [&neue](std::size_t a, std::size_t b) { return neue[a].Datum < neue[b].Datum; });
    std::vector<TEinheit> alle;
    alle.reserve(Einheiten.size() + neue.size());
    auto alt = Einheiten.begin();
    for (const std::size_t i : reihe) {
        TEinheit& e = neue[i];
        for (; alt != Einheiten.end() && !(e.Datum < alt->Datum); ++alt) alle.push_back(std::move(*alt));
        alle.push_back(std::move(e));
    }
    for (; alt != Einheiten.end(); ++alt) alle.push_back(std::move(*alt));
    Einheiten = std::move(alle);
}

void TLauftagebuch::SchuhHinzufuegen(const std::string& name)
{
    if (name.empty()) return;
    const std::string upper = UpperText(name);
    for (const TSchuh& schuh : Schuhe) {
        if (UpperText(schuh.Name) == upper) return;
    }
    TSchuh neu;
    neu.Name = name;
    Schuhe.insert(Schuhe.begin(), std::move(neu));
    SchuheBereinigen();
}

void TLauftagebuch::SchuheBereinigen()
{
    // Compacts in place. The set holds views of names already moved to their final slot;
    // later writes only go to slots behind them and the vector is not reallocated, so the
    // views stay valid until the end.
    std::unordered_set<std::string_view> seen;
    std::size_t kept = 0;
    for (std::size_t r = 0; r < Schuhe.size(); ++r) {
        if (seen.count(Schuhe[r].Name) != 0) continue;
        if (kept != r) Schuhe[kept] = std::move(Schuhe[r]);
        seen.insert(Schuhe[kept].Name);
        ++kept;
    }
    Schuhe.resize(kept);
}

namespace {

// Whether a and b agree without regard to case, as UpperText compares them, without copies:
// the overviews ask this for every unit.
bool EqualIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (UpperChar(a[i]) != UpperChar(b[i])) return false;
    return true;
}

std::string_view TrimmedView(std::string_view text)
{
    const auto blank = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace

std::int32_t TLauftagebuch::GreifProzent(const std::string& art) const
{
    const std::string_view wanted = TrimmedView(art);
    std::int32_t prozent = 0;
    for (const TGreifArt& eintrag : GreifArten) {
        if (EqualIgnoringCase(eintrag.Art, wanted)) prozent = eintrag.Prozent;  // the last match wins
    }
    return prozent;
}

std::int32_t TLauftagebuch::GreifPunkte(std::int32_t streckeMeter, std::int32_t dauer, const std::string& art,
                                        std::int32_t puls) const
{
    const std::int32_t maximalpuls = Person.Maximalpuls;
    if (maximalpuls < 1 || streckeMeter < 1 || dauer < 1) return 0;
    if (puls < 1) {
        // Without a measured pulse the pulse table gives an assumed share of the maximum.
        const std::int32_t prozent = GreifProzent(art);
        if (prozent > 0) puls = RoundToInt32(static_cast<long double>(maximalpuls) * prozent / 100);
    }
    if (puls <= 0) return 0;
    return GreifFormel(maximalpuls, puls, dauer, static_cast<long double>(streckeMeter) / 1000);
}

std::int32_t TLauftagebuch::GreifPunkteDerEinheit(std::size_t i) const
{
    if (i >= Einheiten.size()) return 0;
    const TEinheit& e = Einheiten[i];
    return GreifPunkte(e.Streckenlaenge, e.Dauer, e.Art, e.Puls);
}

}  // namespace pendrix
