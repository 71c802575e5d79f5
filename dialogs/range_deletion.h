// Deleting a date range of the diary: the training units, the planned units, or only the
// remarks of the training units. Acts on the diary in memory at once; nothing is asked.
#pragma once

#include "core/conversions.h"
#include "core/diary.h"

#include <cstddef>
#include <string>
#include <utility>

namespace pendrix {

struct TLoeschAuswahl {
    bool Uebungseinheiten = false;
    bool GeplanteEinheiten = false;
    bool Bemerkungen = false;
};

struct TLoeschErgebnis {
    std::size_t Bemerkungen = 0;
    std::size_t Uebungseinheiten = 0;
    std::size_t Planeinheiten = 0;
    bool operator==(const TLoeschErgebnis&) const = default;
};

// Clears the remarks first, then removes the units and the plan units dated von..bis (date
// strings, both days included; the day is compared, so that a plan unit whose date carries no
// time part counts on its day too).
TLoeschErgebnis BereicheLoeschen(TLauftagebuch& tagebuch, const std::string& von, const std::string& bis,
                                 const TLoeschAuswahl& auswahl);

// "Gelöscht: Bemerkungen: 2, Übungseinheiten: 2, Planeinheiten: 0".
std::string LoeschErgebnisText(const TLoeschErgebnis& ergebnis);

// The range the window opens with: the first and the last training unit's days, or today
// for both when the diary has no units or the first or last date is blank or no calendar day.
std::pair<TDateTime, TDateTime> LoeschBereichVorgabe(const TLauftagebuch& tagebuch);

}  // namespace pendrix
