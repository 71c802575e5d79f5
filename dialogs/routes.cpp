/*
 * Shows a route in the route window, builds one from typed values, and applies a chosen route to
 * the unit entry fields. Lengths are stored in metres but shown and typed in kilometres.
 */
#include "dialogs/routes.h"

#include "core/conversions.h"

namespace pendrix {

std::string StreckeProfilText(const TStrecke& s) { return "Profil: " + s.Profil; }

std::string StreckeLaengeText(const TStrecke& s)
{
    // 12500 m gives "Länge: 12,50 km", with a comma as the decimal separator.
    return "L\xe4nge: " + FloatToStrSep(s.Laenge / 1000.0, 2, ',') + " km";
}

TStrecke StreckeAusEingabe(const std::string& name, const std::string& profil, double km,
                           const std::string& beschreibung)
{
    // 12.3456 km becomes 12345.6 m and rounds to 12346.
    return {name, profil, RoundToInt32(static_cast<long double>(km) * 1000), beschreibung};
}

bool StreckeAnwenden(const TLauftagebuch& tb, const TStreckenAntwort& antwort, TStreckenFelder& felder)
{
    // The index is checked first, so -1 or a stale index leaves the fields untouched.
    if (antwort.Index < 0 || static_cast<std::size_t>(antwort.Index) >= tb.Strecken.size()) return false;
    const TStrecke& s = tb.Strecken[static_cast<std::size_t>(antwort.Index)];
    switch (antwort.Modus) {
    case kStreckeUebernehmen:
        felder.Km = s.Laenge / 1000.0;
        felder.Profil = s.Profil;
        felder.Streckenbeschreibung = s.Beschreibung;
        return true;
    case kStreckeAnfuegen:
        felder.Km += s.Laenge / 1000.0;
        felder.Streckenbeschreibung += s.Beschreibung;
        return true;
    default: return false;
    }
}

}  // namespace pendrix
