/*
 * Keeps the entry window's position in the diary right across storing, paging, adding and
 * deleting. EinheitSpeichern writes and re-sorts the unit and reports any change. The other
 * functions return the index to show next or correct a remembered index.
 */
#include "dialogs/unit_entry_moves.h"

#include <algorithm>
#include <cmath>

namespace pendrix {

TSpeicherErgebnis EinheitSpeichern(TLauftagebuch& tb, std::size_t index, const TEinheit& neu,
                                   const TAuswahllisten& listen)
{
    TSpeicherErgebnis r;
    TEinheit& alt = tb.Einheiten.at(index);
    // Change is judged both before the assignment and after sorting, so an unchanged unit still
    // counts as changed if it moved or added a shoe.
    r.Geaendert = !(alt == neu);
    alt = neu;
    r.NeuerIndex = tb.EinheitEinsortieren(index);
    r.Geaendert = r.Geaendert || r.NeuerIndex != index;
    listen.Profile.Add(neu.Profil);
    listen.Wetter.Add(neu.Wetter);
    listen.Trainingsarten.Add(neu.Art);
    const std::size_t schuhe = tb.Schuhe.size();
    tb.SchuhHinzufuegen(neu.Schuh);
    r.Geaendert = r.Geaendert || tb.Schuhe.size() != schuhe;
    return r;
}

std::size_t SprungWeite(std::size_t n)
{
    // E.g. n = 50 gives sqrt 7.07, rounded to 7; n = 0 would give 0, hence the minimum of 1.
    const auto schritt = static_cast<std::size_t>(std::llround(std::sqrt(static_cast<double>(n))));
    return std::max<std::size_t>(schritt, 1);
}

std::size_t BlaetterZiel(TBlaettern richtung, std::size_t index, std::size_t n)
{
    if (n == 0) return index;
    const std::size_t letzter = n - 1;
    const std::size_t schritt = SprungWeite(n);
    switch (richtung) {
    case TBlaettern::Anfang: return 0;
    // Compares before subtracting so the unsigned index cannot wrap below zero.
    case TBlaettern::SchnellZurueck: return index > schritt ? index - schritt : 0;
    case TBlaettern::Zurueck: return index > 0 ? index - 1 : index;
    case TBlaettern::Vor: return index < letzter ? index + 1 : index;
    case TBlaettern::SchnellVor: return std::min(index + schritt, letzter);
    case TBlaettern::Ende: return letzter;
    }
    return index;
}

std::size_t NeueEinheit(TLauftagebuch& tb)
{
    tb.Einheiten.emplace_back();
    return tb.Einheiten.size() - 1;
}

std::optional<std::size_t> EinheitLoeschen(TLauftagebuch& tb, std::size_t index)
{
    if (index < tb.Einheiten.size()) tb.Einheiten.erase(tb.Einheiten.begin() + static_cast<std::ptrdiff_t>(index));
    if (tb.Einheiten.empty()) return std::nullopt;
    // E.g. deleting index 4 of 5 units shows the new last unit, index 3.
    return std::min(index, tb.Einheiten.size() - 1);
}

std::size_t IndexNachVerschieben(std::size_t f, std::size_t von, std::size_t nach)
{
    // E.g. moving a unit from 2 to 5 slides units 3..5 down one place; moving it from 5 to 2
    // slides units 2..4 up one.
    if (von < f && f <= nach) return f - 1;
    if (nach <= f && f < von) return f + 1;
    return f;
}

}  // namespace pendrix
