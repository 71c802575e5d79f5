// Route templates: how the route window shows a route, how a route is made from what the user
// typed, and how the unit entry window takes a chosen route over or appends it.
#pragma once

#include "core/diary.h"

#include <string>

namespace pendrix {

// The route window's answer: mode 0 none, 1 take over, 2 append; the index of the selected
// route or -1.
inline constexpr int kStreckeKeine = 0;
inline constexpr int kStreckeUebernehmen = 1;
inline constexpr int kStreckeAnfuegen = 2;
struct TStreckenAntwort {
    int Modus = kStreckeKeine;
    int Index = -1;
    bool operator==(const TStreckenAntwort&) const = default;
};

// "Profil: hügelig" and "Länge: 12,50 km".
std::string StreckeProfilText(const TStrecke& s);
std::string StreckeLaengeText(const TStrecke& s);

// A route of the given values; the length in kilometres is rounded to whole metres.
TStrecke StreckeAusEingabe(const std::string& name, const std::string& profil, double km,
                           const std::string& beschreibung);

// The route fields of the unit entry window.
struct TStreckenFelder {
    double Km = 0;
    std::string Profil;
    std::string Streckenbeschreibung;
    bool operator==(const TStreckenFelder&) const = default;
};

// Takes over (distance, profile and description) or appends (distance added, description
// appended without a separator) the route the answer names; false, and nothing changed, for
// mode 0 or an index outside the routes.
bool StreckeAnwenden(const TLauftagebuch& tb, const TStreckenAntwort& antwort, TStreckenFelder& felder);

}  // namespace pendrix
