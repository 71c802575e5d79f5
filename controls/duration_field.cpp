/*
 * Converts between the masked display text, the bare digit places and a number of seconds. The
 * display loses its colons and "h" by position, the places are read into seconds, and when the
 * field is left those seconds are written back with the overflow carried over, so "127500" becomes
 * 13:15:00.
 */
#include "controls/duration_field.h"

#include "core/conversions.h"

#include <algorithm>

namespace pendrix {

// Four places are minutes and seconds and the rest are hours: "1004039" has seven places, giving
// 3, and anything with six or fewer gives 2.
int DurationHourPlaces(std::string_view places) { return std::max(2, static_cast<int>(places.size()) - 4); }

std::string DurationPlacesFromDisplay(std::string_view display, int hourPlaces)
{
    const auto h = static_cast<std::size_t>(hourPlaces);
    std::string places;
    // Covers display positions 0 to h+5; positions h and h+3 hold the colons, and positions past
    // the display's end become blanks.
    for (std::size_t pos = 0; pos < h + 6; ++pos) {
        if (pos == h || pos == h + 3) continue;  // the colons
        places += pos < display.size() ? display[pos] : ' ';
    }
    return places;
}

std::int64_t DurationPlacesSeconds(std::string_view places)
{
    // Padding to six places lets short input still be read as two hour places.
    const std::string padded = PadLeft(places, 6);
    const std::string_view p = padded;
    const std::size_t h = p.size() - 4;
    return std::int64_t{StrToIntTolerant(p.substr(0, h))} * 3600 + std::int64_t{StrToIntTolerant(p.substr(h, 2))} * 60 +
           StrToIntTolerant(p.substr(h + 2, 2));
}

TDurationLeave DurationFieldLeave(std::string_view places, int hourPlaces)
{
    const std::int64_t seconds = DurationPlacesSeconds(places);
    const std::string hours = IntToStrZero(seconds / 3600, hourPlaces);
    // IntToStrZero grows wider when the hours do not fit: 100 hours with 2 places gives three
    // characters, so the duration is refused.
    if (static_cast<int>(hours.size()) > hourPlaces) return {false, {}};
    return {true, hours + IntToStrZero(seconds / 60 % 60, 2) + IntToStrZero(seconds % 60, 2)};
}

}  // namespace pendrix
