/*
 * Removes or clears diary entries dated inside a range and reports the counts. BereicheLoeschen
 * works on the diary in place, LoeschErgebnisText turns its counts into the window's message, and
 * LoeschBereichVorgabe picks the range the window opens with.
 */
#include "dialogs/range_deletion.h"

#include <algorithm>
#include <optional>

namespace pendrix {

namespace {

// Used for both the units and the plan units, since each carries a Datum; returns how many
// elements were removed.
template <typename T>
std::size_t ImBereichEntfernen(std::vector<T>& liste, const std::string& von, const std::string& bis)
{
    return std::erase_if(liste, [&](const T& r) { return DateInRange(r.Datum, von, bis); });
}

// A blank date gives nothing without being parsed; otherwise the parse result, which is empty when
// the string is no calendar day.
std::optional<TDateTime> TagOderNichts(const std::string& datum)
{
    if (Trim(datum).empty()) return std::nullopt;
    return DateTimeFromDateStr(datum);
}

}  // namespace

TLoeschErgebnis BereicheLoeschen(TLauftagebuch& tagebuch, const std::string& von, const std::string& bis,
                                 const TLoeschAuswahl& auswahl)
{
    TLoeschErgebnis r;
    // Remarks go first so that the remarks of units about to be removed are counted too: two units
    // with remarks in range, both boxes ticked, give Bemerkungen 2 and Uebungseinheiten 2.
    if (auswahl.Bemerkungen) {
        for (TEinheit& e : tagebuch.Einheiten) {
            // Empty remarks are skipped, so the count holds only remarks that were actually
            // cleared.
            if (e.Bemerkung.empty() || !DateInRange(e.Datum, von, bis)) continue;
            e.Bemerkung.clear();
            ++r.Bemerkungen;
        }
    }
    if (auswahl.Uebungseinheiten) r.Uebungseinheiten = ImBereichEntfernen(tagebuch.Einheiten, von, bis);
    if (auswahl.GeplanteEinheiten) r.Planeinheiten = ImBereichEntfernen(tagebuch.Plan, von, bis);
    return r;
}

std::string LoeschErgebnisText(const TLoeschErgebnis& r)
{
    return "Gel\xf6scht: Bemerkungen: " + IntToStrZero(static_cast<std::int64_t>(r.Bemerkungen), 0) +
           ", \xdc" "bungseinheiten: " + IntToStrZero(static_cast<std::int64_t>(r.Uebungseinheiten), 0) +
           ", Planeinheiten: " + IntToStrZero(static_cast<std::int64_t>(r.Planeinheiten), 0);
}

std::pair<TDateTime, TDateTime> LoeschBereichVorgabe(const TLauftagebuch& tagebuch)
{
    const TDateTime heute = Jetzt();
    if (tagebuch.Einheiten.empty()) return {heute, heute};
    // The front and back units of the list give the range's ends.
    const std::optional<TDateTime> erster = TagOderNichts(tagebuch.Einheiten.front().Datum);
    const std::optional<TDateTime> letzter = TagOderNichts(tagebuch.Einheiten.back().Datum);
    if (!erster || !letzter) return {heute, heute};
    return {*erster, *letzter};
}

}  // namespace pendrix
