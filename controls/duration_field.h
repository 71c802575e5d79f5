// The rules of the masked duration field of the unit entry, free of any widget. The field
// shows a duration as digit places hhmmss behind a mask with colons and "h"; the hours have
// two places, or as many as a stored duration of 100 hours or more needs. The field reads its
// places by position, so a place left blank counts as 0 ("1_:3_:__" is one hour and three
// minutes), and when it is left it shows the duration it stands for in its own form.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace pendrix {

// The places of the hours for digit places as a unit shows them ("1004039": 3), at least 2.
int DurationHourPlaces(std::string_view places);

// The digit places of the field's display text ("01:30:00 h"), blanks for places not typed;
// the colons and the "h" are left out.
std::string DurationPlacesFromDisplay(std::string_view display, int hourPlaces);

// The seconds the places stand for: the last two are the seconds, the two before them the
// minutes, all before those the hours; each read tolerantly (blanks give 0).
std::int64_t DurationPlacesSeconds(std::string_view places);

// What the field shows when it is left: the places of its duration, with hourPlaces places
// for the hours ("1 3   " becomes "010300", "127500" becomes "131500"). Fits is false, and
// Places empty, when the hours need more places than the field has ("999999" is 100:40:39).
struct TDurationLeave {
    bool Fits = true;
    std::string Places;
    bool operator==(const TDurationLeave&) const = default;
};
TDurationLeave DurationFieldLeave(std::string_view places, int hourPlaces);

}  // namespace pendrix
