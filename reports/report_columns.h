// The column groups of the unit report: which of the seven groups a report has, their titles
// and widths, and which free data fields it shows. The ticked report parts are the 16
// positions of Auswertungsfelder; the free fields are offered after them by their
// Bezeichnung.
#pragma once

#include "core/diary.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace pendrix {

inline constexpr std::size_t kBerichtsteile = 16;
using TBerichtsteile = std::array<bool, kBerichtsteile>;

// Positions of the report parts, as in Auswertungsfelder.
enum TBerichtsteil : std::size_t {
    btDauer = 0,
    btStrecke,
    btTempo,
    btPuls,
    btProzentMaxPuls,
    btArt,
    btProfil,
    btWetter,
    btSchuhe,
    btGewicht,
    btBmi,
    btDetails,
    btBeschreibung,
    btBefinden,
    btBemerkungen,
    btGreifpunkte,
};

// The ticks a report starts with when the settings hold none.
TBerichtsteile StandardBerichtsteile();

// The free fields the report offers after its 16 parts: the Bezeichnung of each field 1..4
// in use and given a column group.
std::vector<std::string> FreieFelderAngebot(const TLauftagebuch& tagebuch);

// Which free fields are selected: field k when one of the ticked items carries exactly its
// Bezeichnung.
TVierFelder<bool> GewaehlteFreieFelder(const TLauftagebuch& tagebuch, const std::vector<std::string>& angekreuzt);

struct TSpaltengruppe {
    int Nummer = 0;     // 1..7
    std::string Titel;  // as the user reads it; free-field titles are diary texts
    int Breite = 0;     // the larger of the group's minimum width and the title's length
    bool operator==(const TSpaltengruppe&) const = default;
};

// The groups present, in order; group 1 ("Datum") always.
std::vector<TSpaltengruppe> Spaltengruppen(const TLauftagebuch& tagebuch, const TBerichtsteile& teile,
                                           const TVierFelder<bool>& gewaehlt);

}  // namespace pendrix
