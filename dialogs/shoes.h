// The diary's list of running shoes as the shoe management window edits it: the details of a
// shoe stored with its renaming in every unit, a new shoe, and a shoe deleted from every unit.
// Units name their shoe as text; a unit belongs to a shoe when the two names agree without
// regard to case.
#pragma once

#include "core/diary.h"

#include <cstddef>
#include <string>

namespace pendrix {

inline constexpr const char* kNeuerSchuhName = "Neuer Schuh";

// Stores the details into shoe i (nothing for an index outside the list). A changed name
// (compared exactly) is given to every unit that names the old one; an empty name is not
// stored, so that a cleared name field cannot take the shoe from its units unasked. True
// when the name changed, so that the list must show it anew.
bool SchuhDetailsSpeichern(TLauftagebuch& tagebuch, std::size_t i, const TSchuh& details);

// Appends a shoe "Neuer Schuh" with every other field empty; its position.
std::size_t NeuerSchuh(TLauftagebuch& tagebuch);

// Removes shoe i from the list and its name from every unit that names it.
void SchuhLoeschen(TLauftagebuch& tagebuch, std::size_t i);

// The question before deleting, with CR LF line breaks around the name.
std::string SchuhLoeschenFrage(const std::string& name);

}  // namespace pendrix
