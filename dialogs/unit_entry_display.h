// The values the unit entry window derives while the user types: pace with the speed and
// race forecasts as its tool tip, body-mass index, share of the maximum pulse and Greif
// points. Each text is empty when its value cannot be computed.
#pragma once

#include "core/diary.h"

#include <cstdint>
#include <string>

namespace pendrix {

struct TMinProKmAnzeige {
    std::string Text;     // "5:00 min/km"
    std::string Tooltip;  // speed and forecasts, CR LF between the lines; empty with the text
    bool operator==(const TMinProKmAnzeige&) const = default;
};

// Pace and forecasts need a distance of at least one metre and a duration of a second.
TMinProKmAnzeige MinProKmAnzeige(std::int32_t dauer, double km);
// "BMI: 22,86" when height and weight are known.
std::string BmiAnzeige(std::int32_t groesseCm, double gewichtKg);
// "75%" when maximum pulse and pulse are known.
std::string PulsProzentAnzeige(std::int32_t puls, std::int32_t maximalpuls);
// "123 GP" when Greif points are shown and above 0.
std::string GreifAnzeige(const TLauftagebuch& tb, bool mitGreif, std::int32_t meter, std::int32_t dauer,
                         const std::string& art, std::int32_t puls);

}  // namespace pendrix
