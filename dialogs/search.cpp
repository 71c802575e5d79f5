#include "dialogs/search.h"

#include "core/conversions.h"

#include <algorithm>
#include <array>

namespace pendrix {

namespace {

struct Suche {
    bool Rueckwaerts = false;
    bool NachDatum = false;
    std::string Begriff;  // upper case, or the 8-character date YYYYMMDD
};

// "27.1.2005" -> "20050127"; nothing for a term that is not two dots around a valid day and
// month. The year is taken as written, so "27.1.05" looks for the year 5 and finds nothing.
std::optional<std::string> DatumsBegriff(std::string_view term)
{
    if (std::count(term.begin(), term.end(), '.') != 2) return std::nullopt;
    const std::size_t p1 = term.find('.');
    const std::size_t p2 = term.find('.', p1 + 1);
    const std::int32_t tag = StrToIntTolerant(term.substr(0, p1));
    const std::int32_t monat = StrToIntTolerant(term.substr(p1 + 1, p2 - p1 - 1));
    const std::int32_t jahr = StrToIntTolerant(term.substr(p2 + 1));
    if (tag < 1 || tag > 31 || monat < 1 || monat > 12) return std::nullopt;
    return IntToStrZero(jahr, 4) + IntToStrZero(monat, 2) + IntToStrZero(tag, 2);
}

Suche Zerlegen(std::string_view antwort)
{
    Suche s;
    std::string_view richtung;
    std::string_view rest = antwort;
    if (const std::size_t bar = antwort.find('|'); bar != std::string_view::npos) {
        richtung = antwort.substr(0, bar);
        rest = antwort.substr(bar + 1);
    }
    s.Rueckwaerts = UpperText(richtung).find('R') != std::string::npos;
    s.Begriff = Trim(UpperText(rest));
    if (auto datum = DatumsBegriff(s.Begriff)) {
        s.NachDatum = true;
        s.Begriff = *datum;
    }
    return s;
}

// UpperChar for every byte, looked up instead of called: the search over a large diary
// upper-cases every byte of seven fields per unit.
const std::array<char, 256>& GrossTabelle()
{
    static const std::array<char, 256> tabelle = [] {
        std::array<char, 256> t{};
        for (std::size_t b = 0; b < t.size(); ++b) t[b] = UpperChar(static_cast<char>(b));
        return t;
    }();
    return tabelle;
}

// Whether text, upper-cased, contains the upper-case term; compares byte by byte so that the
// search allocates nothing.
bool EnthaeltGross(std::string_view text, std::string_view begriff, const std::array<char, 256>& gross)
{
    if (begriff.size() > text.size()) return false;
    const auto gleich = [&gross](char a, char b) { return gross[static_cast<unsigned char>(a)] == b; };
    return std::search(text.begin(), text.end(), begriff.begin(), begriff.end(), gleich) != text.end();
}

bool Passt(const TEinheit& e, const Suche& s)
{
    if (s.NachDatum) return std::string_view(e.Datum).substr(0, 8) == s.Begriff;
    const std::array<char, 256>& gross = GrossTabelle();
    for (const std::string* feld :
         {&e.Befinden, &e.Bemerkung, &e.Streckenbeschreibung, &e.Details, &e.Art, &e.Wetter, &e.Schuh}) {
        if (EnthaeltGross(*feld, s.Begriff, gross)) return true;
    }
    return false;
}

}  // namespace

std::string SuchAntwort(bool rueckwaerts, std::string_view suchbegriff)
{
    return std::string(rueckwaerts ? "R|" : "V|") + std::string(suchbegriff);
}

std::optional<std::size_t> EinheitSuchen(const std::vector<TEinheit>& einheiten, std::string_view antwort,
                                         std::size_t aktuell)
{
    const Suche s = Zerlegen(antwort);
    const std::size_t n = einheiten.size();
    if (s.Begriff.empty() || n == 0) return std::nullopt;
    // The walk goes round a ring of the n units and one gap past the last unit, where it
    // wraps; n steps from the current unit test every other unit once. A current index
    // outside the units starts in the gap and tests all of them.
    const std::size_t start = std::min(aktuell, n);
    for (std::size_t schritt = 1; schritt <= n; ++schritt) {
        const std::size_t i = s.Rueckwaerts ? (start + n + 1 - schritt) % (n + 1) : (start + schritt) % (n + 1);
        if (i == n) continue;  // the gap past the last unit, where the walk wraps
        if (Passt(einheiten[i], s)) return i;
    }
    return std::nullopt;
}

}  // namespace pendrix
