/*
 * Carries a stored training unit onto the entry window's control values and back, and builds the
 * shoe list for the combo box. MaskeAusEinheit converts stored integers to the controls' scale.
 * EinheitAusMaske takes a control's value only for fields marked in TGeaenderteFelder and keeps
 * the stored value for every other field.
 */
#include "dialogs/unit_entry_fields.h"

#include "controls/duration_field.h"

namespace pendrix {

namespace {

// Yields the control's value when f was changed, otherwise the stored one.
template <typename T>
T Wahl(const TGeaenderteFelder& g, TEingabeFeld f, const T& neu, const T& alt)
{
    return g.Geaendert(f) ? neu : alt;
}

// An empty or unreadable stored date shows today's date instead.
std::string DatumFuerAnzeige(const std::string& datum, const TDateTime& heute)
{
    if (auto dt = DateTimeFromDateStr(datum)) return DateStrFromDateTime(*dt);
    return DateStrFromDateTime(heute);
}

// A unit's date is its day followed by six zeros.
std::string TagesDatum(const std::string& pickerDatum) { return pickerDatum.substr(0, 8) + "000000"; }

}  // namespace

TEingabeFeld FreiFeld(int k)
{
    // Relies on Frei1..Frei4 being consecutive enumerators; e.g. k = 3 gives Frei1 + 2 = Frei3.
    return static_cast<TEingabeFeld>(static_cast<std::size_t>(TEingabeFeld::Frei1) + static_cast<std::size_t>(k - 1));
}

TEinheitMaske MaskeAusEinheit(const TEinheit& e, const TDateTime& heute)
{
    TEinheitMaske m;
    m.Datum = DatumFuerAnzeige(e.Datum, heute);
    m.Dauer = SecondsToHMS(e.Dauer, "");
    m.Art = e.Art;
    // Distance and weight are stored as integer metres and grams; e.g. 10500 m shows 10.5 km.
    m.Km = e.Streckenlaenge / 1000.0;
    m.Profil = e.Profil;
    m.Wetter = e.Wetter;
    m.Puls = e.Puls < 1 ? 0 : e.Puls;
    m.Gewicht = e.Gewicht / 1000.0;
    m.Frei = e.Frei;
    m.Details = e.Details;
    m.Streckenbeschreibung = e.Streckenbeschreibung;
    m.Schuh = e.Schuh;
    m.Befinden = e.Befinden;
    m.Bemerkung = e.Bemerkung;
    return m;
}

TEinheit EinheitAusMaske(const TEinheit& alt, const TEinheitMaske& m, const TGeaenderteFelder& g)
{
    using F = TEingabeFeld;
    TEinheit e;
    e.Datum = g.Geaendert(F::Datum) || alt.Datum.empty() ? TagesDatum(m.Datum) : alt.Datum;
    e.Dauer = g.Geaendert(F::Dauer) ? SaturateToInt32(DurationPlacesSeconds(m.Dauer)) : alt.Dauer;
    e.Art = Wahl(g, F::Art, m.Art, alt.Art);
    // Only a changed distance is rounded; e.g. a typed 10.5004 km gives 10500 m.
    e.Streckenlaenge = g.Geaendert(F::Km) ? RoundToInt32(static_cast<long double>(m.Km) * 1000) : alt.Streckenlaenge;
    e.Profil = Wahl(g, F::Profil, m.Profil, alt.Profil);
    e.Wetter = Wahl(g, F::Wetter, m.Wetter, alt.Wetter);
    e.Puls = g.Geaendert(F::Puls) ? RoundToInt32(m.Puls) : alt.Puls;
    e.Gewicht = g.Geaendert(F::Gewicht) ? RoundToInt32(static_cast<long double>(m.Gewicht) * 1000) : alt.Gewicht;
    for (int k = 1; k <= 4; ++k) e.Frei[k] = Wahl(g, FreiFeld(k), m.Frei[k], alt.Frei[k]);
    e.Details = Wahl(g, F::Details, m.Details, alt.Details);
    e.Streckenbeschreibung = Wahl(g, F::Streckenbeschreibung, m.Streckenbeschreibung, alt.Streckenbeschreibung);
    e.Schuh = Wahl(g, F::Schuh, m.Schuh, alt.Schuh);
    e.Befinden = Wahl(g, F::Befinden, m.Befinden, alt.Befinden);
    e.Bemerkung = Wahl(g, F::Bemerkung, m.Bemerkung, alt.Bemerkung);
    return e;
}

std::vector<std::string> SchuhNamen(const TLauftagebuch& tb)
{
    std::vector<std::string> namen;
    for (const TSchuh& s : tb.Schuhe) {
        if (!s.Ausgemustert) namen.push_back(s.Name);
    }
    return namen;
}

TSchuhAuswahl GebundeneSchuhAuswahl(const TLauftagebuch& tb, const std::string& schuh)
{
    TSchuhAuswahl a{SchuhNamen(tb), -1};
    // Letter case is ignored, and the loop does not stop at a match, so when two names match, the
    // later one is selected.
    const std::string gross = UpperText(schuh);
    for (std::size_t i = 0; i < a.Eintraege.size(); ++i) {
        if (UpperText(a.Eintraege[i]) == gross) a.Auswahl = static_cast<int>(i);
    }
    // A shoe not in the list is appended and selected so that storing keeps it. An empty shoe
    // leaves Auswahl at -1.
    if (a.Auswahl < 0 && !schuh.empty()) {
        a.Eintraege.push_back(schuh);
        a.Auswahl = static_cast<int>(a.Eintraege.size() - 1);
    }
    return a;
}

}  // namespace pendrix
