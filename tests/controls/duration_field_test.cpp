// The masked duration field: its digit places read by position, and what the field shows
// when it is left.
#include "controls/duration_field.h"

#include <gtest/gtest.h>

namespace pendrix {
namespace {

// Table tests for the free functions behind the masked duration field. DurationPlacesSeconds reads
// a string of digit places by position: the last two places are seconds, the two before them are
// minutes, and whatever precedes them is hours. Blanks read as 0, and values above 59 are taken as
// typed. DurationHourPlaces and DurationPlacesFromDisplay connect a place string to the masked
// text with its colons and " h". DurationFieldLeave carries minutes and seconds over, then either
// returns the places in the field's width or refuses a duration that needs more hour places than
// the field has.
TEST(DurationField, PlacesAreReadByPosition)
{
    const struct {
        const char* Name;
        const char* Places;
        std::int64_t Seconds;
    } cases[] = {
        {"hours, minutes and seconds", "013005", 5405},
        {"blank places count as 0", "1 3   ", 3780},
        {"all blank", "      ", 0},
        {"places beyond 59 as typed", "999999", 362439},
        {"three hour places", "1004039", 362439},
        {"short places are the last ones", "4500", 2700},
    };
    // Worked values: "013005" is 3600 + 1800 + 5 = 5405. "1 3   " is 01:03:00 = 3780. "4500" is
    // read from the right as 45 min 00 s = 2700. "999999" and "1004039" are the same 362439 s.
    for (const auto& c : cases) EXPECT_EQ(DurationPlacesSeconds(c.Places), c.Seconds) << c.Name;
}

TEST(DurationField, HourPlacesAndDisplay)
{
    // The expected hour places are the length minus the four minute and second places, but never
    // fewer than 2. So "" gives 2, seven places give 3 and eight places give 4.
    EXPECT_EQ(DurationHourPlaces("013005"), 2);
    EXPECT_EQ(DurationHourPlaces(""), 2);
    EXPECT_EQ(DurationHourPlaces("1004039"), 3);
    EXPECT_EQ(DurationHourPlaces("12345678"), 4);
    // Colons and the " h" are dropped, and blanks are kept as blanks. An empty display gives six
    // blanks: two hour places plus four.
    EXPECT_EQ(DurationPlacesFromDisplay("01:30:00 h", 2), "013000");
    EXPECT_EQ(DurationPlacesFromDisplay("1 :3 :   h", 2), "1 3   ");
    EXPECT_EQ(DurationPlacesFromDisplay("100:40:39 h", 3), "1004039");
    EXPECT_EQ(DurationPlacesFromDisplay("", 2), "      ");
}

TEST(DurationField, LeavingShowsTheDurationInTheFieldsForm)
{
    const struct {
        const char* Name;
        const char* Places;
        int HourPlaces;
        TDurationLeave Want;
    } cases[] = {
        {"a duration in its form stays", "013005", 2, {true, "013005"}},
        {"blank places become zeros", "1 3   ", 2, {true, "010300"}},
        {"minutes beyond 59 carry into the hours", "127500", 2, {true, "131500"}},
        {"seconds beyond 59 carry into the minutes", "005990", 2, {true, "010030"}},
        {"the longest duration of two hour places", "995959", 2, {true, "995959"}},
        {"carrying past 99 hours is refused", "999999", 2, {false, ""}},
        {"a field with three hour places holds it", "0999999", 3, {true, "1004039"}},
        {"a small duration in a wide field", "0003000", 3, {true, "0003000"}},
        {"three hour places overflow too", "9999999", 3, {false, ""}},
    };
    // Examples: "005990" is 59 min 90 s, which carries to 60 min 30 s and then to "010030".
    // "9999999" is 3602439 s = 1000:40:39, which needs four hour places, so it is refused with
    // {false, ""}.
    for (const auto& c : cases) EXPECT_EQ(DurationFieldLeave(c.Places, c.HourPlaces), c.Want) << c.Name;
}

}  // namespace
}  // namespace pendrix
