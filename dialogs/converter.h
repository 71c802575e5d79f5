// The converter's arithmetic: of time, distance and pace it computes the field that is free
// (the pace when none is).
#pragma once

namespace pendrix {

enum class TRechnerFeld { Keins, Zeit, Strecke, Geschwindigkeit };

struct TRechnerErgebnis {
    TRechnerFeld Feld = TRechnerFeld::Keins;  // Keins: nothing can be computed
    long double Wert = 0;
};

// zeit in seconds, strecke in kilometres, tempo in seconds per kilometre; 0 means empty.
TRechnerErgebnis Berechnen(long double zeit, long double strecke, long double tempo);

}  // namespace pendrix
