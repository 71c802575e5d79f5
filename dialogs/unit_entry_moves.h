// How the unit entry window moves through the diary: storing the screen into a unit (which
// sorts it into date order and feeds the choice lists and the shoes), paging with the jump of
// about the square root of the number of units, new and delete, and the index corrections that
// keep the window on the unit the user means when storing has moved the current one.
#pragma once

#include "core/diary.h"
#include "shell/hist.h"

#include <cstddef>
#include <optional>

namespace pendrix {

// The three recent-first choice lists the stored texts are added to.
struct TAuswahllisten {
    THistList& Profile;
    THistList& Wetter;
    THistList& Trainingsarten;
};

struct TSpeicherErgebnis {
    std::size_t NeuerIndex = 0;  // where the unit went in date order
    bool Geaendert = false;      // the diary differs from before (unit, order or shoes)
};

// Replaces unit `index` with `neu`, moves it to its place in date order, adds its profile,
// weather and training type to the lists and its shoe to the shoes when unknown.
TSpeicherErgebnis EinheitSpeichern(TLauftagebuch& tb, std::size_t index, const TEinheit& neu,
                                   const TAuswahllisten& listen);

enum class TBlaettern { Anfang, SchnellZurueck, Zurueck, Vor, SchnellVor, Ende };

// round(sqrt(n)), at least 1.
std::size_t SprungWeite(std::size_t n);
// The index paging leads to from `index` among n units (n > 0); `index` itself when there is
// nowhere to go.
std::size_t BlaetterZiel(TBlaettern richtung, std::size_t index, std::size_t n);

// Appends an empty unit and returns its index.
std::size_t NeueEinheit(TLauftagebuch& tb);

// Removes unit `index` (the following ones move down) and returns the index to show: the same
// position, or the new last one when the deleted unit was last; nothing when no unit is left.
std::optional<std::size_t> EinheitLoeschen(TLauftagebuch& tb, std::size_t index);

// Where unit f stands after the unit at `von` was moved to `nach` (the others in between
// shift by one place).
std::size_t IndexNachVerschieben(std::size_t f, std::size_t von, std::size_t nach);

}  // namespace pendrix
