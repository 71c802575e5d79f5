// Looking for a training unit: the answer of the search dialog ("V|" or "R|" followed by the
// term as typed) and the search over the units that the unit entry window runs with it. A
// term of the form day.month.year looks for the unit of that day; any other term is looked
// for in the unit's texts, ignoring letter case.
#pragma once

#include "core/diary.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pendrix {

// The dialog's answer: "R|" (towards earlier units) or "V|" followed by the term as typed.
std::string SuchAntwort(bool rueckwaerts, std::string_view suchbegriff);

// The index of the next unit after `aktuell` (before it when searching backwards) that
// matches the answer, wrapping around the ends; the current unit itself is never tested.
// Nothing is found for an empty term or when there are no units.
std::optional<std::size_t> EinheitSuchen(const std::vector<TEinheit>& einheiten, std::string_view antwort,
                                         std::size_t aktuell);

}  // namespace pendrix
