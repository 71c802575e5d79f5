// The record of the unit report's filter: quantities that must not be empty and up to two
// conditions. It lives in the application's state for the run of the program; how it
// selects units, and its preset in the settings, are in reports/filter.h.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace pendrix {

inline constexpr std::size_t kFilterGroessen = 16;  // the quantities of Auswertungsfelder

struct TFilterEinstellungen {
    std::array<bool, kFilterGroessen> Unleer{};
    bool Undexist = false;       // true: every ticked quantity must be non-empty
    std::int32_t Bedfeld1 = -1;  // position in Auswertungsfelder; -1 no condition
    std::string Text1;
    double Ug1 = 0;
    double Og1 = 0;
    std::int32_t Bedfeld2 = -1;
    std::string Text2;
    double Ug2 = 0;
    double Og2 = 0;
    bool Und = true;  // true: condition 1 "und" condition 2; false: "oder"
    bool operator==(const TFilterEinstellungen&) const = default;
};

}  // namespace pendrix
