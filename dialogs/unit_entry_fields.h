// What the unit entry window's controls hold, and the rules that carry a training unit onto
// the screen and the screen back into a unit. The window keeps track of the controls the
// user changed since a unit was shown; every other control writes back the value stored in
// the unit, so that merely paging through the diary never changes a unit (a duration of 100
// hours or more, a retired shoe, an unused free field or a hand-made line break would not
// survive the trip through their controls).
#pragma once

#include "core/conversions.h"
#include "core/diary.h"

#include <bitset>
#include <cstddef>
#include <string>
#include <vector>

namespace pendrix {

// The values of the controls, in the library's units: kilometres, kilograms, texts with
// CR LF line breaks.
struct TEinheitMaske {
    std::string Datum;  // the date picker's 14-digit date
    std::string Dauer;  // the duration field's places hhmmss (more from 100 hours on), blanks as " "
    std::string Art;
    double Km = 0;
    std::string Profil;
    std::string Wetter;
    double Puls = 0;
    double Gewicht = 0;  // kilograms
    TVierFelder<double> Frei;
    std::string Details;
    std::string Streckenbeschreibung;
    std::string Schuh;
    std::string Befinden;
    std::string Bemerkung;
    bool operator==(const TEinheitMaske&) const = default;
};

enum class TEingabeFeld : std::size_t {
    Datum,
    Dauer,
    Art,
    Km,
    Profil,
    Wetter,
    Puls,
    Gewicht,
    Frei1,
    Frei2,
    Frei3,
    Frei4,
    Details,
    Streckenbeschreibung,
    Schuh,
    Befinden,
    Bemerkung,
    Anzahl
};

// The controls the user changed since the unit was shown.
class TGeaenderteFelder {
public:
    void Setzen(TEingabeFeld f) { bits_.set(static_cast<std::size_t>(f)); }
    bool Geaendert(TEingabeFeld f) const { return bits_.test(static_cast<std::size_t>(f)); }
    void Loeschen() { bits_.reset(); }
    bool Keins() const { return bits_.none(); }

private:
    std::bitset<static_cast<std::size_t>(TEingabeFeld::Anzahl)> bits_;
};

TEingabeFeld FreiFeld(int k);  // Frei1 .. Frei4 for k = 1 .. 4

// The screen for a unit: an empty or impossible date shows `heute`, the duration its six
// digits hhmmss (more for 100 hours or more, which the field cannot show), a pulse below 1
// shows 0.
TEinheitMaske MaskeAusEinheit(const TEinheit& e, const TDateTime& heute);

// The unit the screen stands for: changed controls give their values (date as its day with
// six zeros, duration read by digit position, distance and weight rounded to whole metres and
// grams, pulse rounded), unchanged ones the stored values. A unit without a date takes the
// picker's date even unchanged, since an empty date shows today.
TEinheit EinheitAusMaske(const TEinheit& alt, const TEinheitMaske& m, const TGeaenderteFelder& geaendert);

// The shoe choice: the names of the shoes not retired, in the diary's order.
std::vector<std::string> SchuhNamen(const TLauftagebuch& tb);

struct TSchuhAuswahl {
    std::vector<std::string> Eintraege;
    int Auswahl = -1;  // -1: nothing selected
    bool operator==(const TSchuhAuswahl&) const = default;
};

// The fixed shoe list for a unit's shoe: the last listed shoe of that name (ignoring letter
// case) is selected; a retired or unknown shoe of the unit is added as an extra entry and
// selected, so that the unit keeps it.
TSchuhAuswahl GebundeneSchuhAuswahl(const TLauftagebuch& tb, const std::string& schuh);

}  // namespace pendrix
