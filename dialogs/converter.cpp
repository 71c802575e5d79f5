#include "dialogs/converter.h"

namespace pendrix {

TRechnerErgebnis Berechnen(long double zeit, long double strecke, long double tempo)
{
    // The pace is computed unless the time is empty; an empty distance wins over both, so with
    // time and distance empty the distance comes out as 0 / pace.
    TRechnerFeld feld = TRechnerFeld::Geschwindigkeit;
    if (zeit == 0) feld = TRechnerFeld::Zeit;
    if (strecke == 0) feld = TRechnerFeld::Strecke;
    switch (feld) {
    case TRechnerFeld::Zeit: return {feld, strecke * tempo};
    case TRechnerFeld::Strecke:
        if (tempo == 0) return {};
        return {feld, zeit / tempo};
    case TRechnerFeld::Geschwindigkeit:
        if (strecke == 0) return {};
        return {feld, zeit / strecke};
    case TRechnerFeld::Keins: break;
    }
    return {};
}

}  // namespace pendrix
