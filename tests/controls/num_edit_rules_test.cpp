// The numeric edit's key filter is checked by typing key sequences into a simulated field
// and comparing the field after every key, written with "|" at the caret.
#include "controls/num_edit_rules.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace pendrix {
namespace {

// Helpers and tables for the numeric edit's pure rules: the key filter, conversion between value
// and text, what leaving the field shows, and the refusal messages. Number and Time build
// TUlNumSettings for the number form and the duration form. Field, FromMarked and Marked convert
// between the "12|,5" notation and a text with a caret position. Type applies one filter result
// the way the edit does, and RunTyping uses it to compare the field after every key. The value
// tests check writing, reading and both round trips. The leave tests check the shown text and when
// TooLarge or TooSmall is reported.
TUlNumSettings Number(int digits, int decimals, char point = ',', long double minValue = 0)
{
    TUlNumSettings s;
    s.Digits = digits;
    s.Decimals = decimals;
    s.Decimalpoint = point;
    s.MinValue = minValue;
    return s;
}

// Only the input and time format are set. Every other field keeps its value from a
// default-constructed TUlNumSettings.
TUlNumSettings Time(TUlNumTimeFormat format)
{
    TUlNumSettings s;
    s.InputFormat = ulnumTime;
    s.TimeFormat = format;
    return s;
}

// Caret is a character index into Text: 0 is before the first character and Text.size() is behind
// the last.
struct Field {
    std::string Text;
    int Caret = 0;
};

Field FromMarked(const std::string& marked)
{
    // The bar's index is the caret, because the text left of the bar is unchanged. For example,
    // "12|,5" gives text "12,5" with caret 2.
    const std::size_t bar = marked.find('|');
    return {marked.substr(0, bar) + marked.substr(bar + 1), static_cast<int>(bar)};
}

std::string Marked(const Field& f)
{
    // This is the inverse of FromMarked. It requires 0 <= Caret <= Text.size().
    return f.Text.substr(0, static_cast<std::size_t>(f.Caret)) + "|" + f.Text.substr(static_cast<std::size_t>(f.Caret));
}

// Types one key as the edit does: the filter's text and caret, then the character (a
// backspace deletes the character before the caret).
void Type(const TUlNumSettings& s, Field& f, char key)
{
    // The filter can rewrite the text and move the caret before its key goes in. From "0|,5", the
    // key '3' returns text ",5", caret 0 and key '3', so the field ends as "3|,5". A returned key
    // of 0 means the key is cancelled.
    const TNumKeyResult r = NumEditKeyFilter(s, f.Text, f.Caret, key);
    f.Text = r.Text;
    f.Caret = r.Caret;
    if (r.Key == kBackspace) {
        // Backspace at caret 0 deletes nothing. Otherwise it deletes the character before the
        // caret and moves the caret back by one.
        if (f.Caret > 0) f.Text.erase(static_cast<std::size_t>(--f.Caret), 1);
    } else if (r.Key != 0) {
        // The character goes in at the caret, and the caret moves past it, as it does when typing.
        f.Text.insert(static_cast<std::size_t>(f.Caret++), 1, r.Key);
    }
}

struct TypingCase {
    const char* Name;
    TUlNumSettings Settings;
    std::string Start;  // with "|" at the caret
    std::string Keys;
    // After must hold exactly one entry per key in Keys.
    std::vector<std::string> After;  // the field after each key, "|" at the caret
};

void RunTyping(const TypingCase& c)
{
    SCOPED_TRACE(c.Name);
    // ASSERT ends the case on a table with mismatched counts, so the loop never indexes past
    // After.
    ASSERT_EQ(c.Keys.size(), c.After.size());
    Field f = FromMarked(c.Start);
    for (std::size_t i = 0; i < c.Keys.size(); ++i) {
        Type(c.Settings, f, c.Keys[i]);
        EXPECT_EQ(Marked(f), c.After[i]) << "after key " << i << " '" << c.Keys[i] << "'";
    }
}

// A one-character string holding kBackspace, so that it can be joined with other keys into a Keys
// string.
const std::string BS(1, kBackspace);

TEST(NumEditKeyFilter, NumberForm)
{
    // km takes 4 integer places, 3 decimals and a decimal comma. pulse takes 3 places and no
    // fraction. A negative MinValue is what lets signedKm accept a typed minus sign.
    const TUlNumSettings km = Number(4, 3);
    const TUlNumSettings pulse = Number(3, 0);
    const TUlNumSettings signedKm = Number(4, 3, ',', -1);
    // Digits and Decimals are counted on the text, not the caret. "12,34|" accepts one more
    // decimal and then cancels the next, while "12,|345" already has three decimals and cancels a
    // digit typed anywhere in the fraction. A negative limit means there is no limit.
    const TypingCase cases[] = {
        {"plain typing with a decimal comma", km, "|", "12,5", {"1|", "12|", "12,|", "12,5|"}},
        {"a typed point becomes the decimal comma", km, "12|", ".3", {"12,|", "12,3|"}},
        {"a typed comma becomes the decimal point '.'", Number(4, 2, '.'), "7|", ",2", {"7.|", "7.2|"}},
        {"backspace passes even where a digit would not", km, "12,345|", BS + "6", {"12,34|", "12,346|"}},
        {"other characters are cancelled", km, "1|", "a +e:/", {"1|", "1|", "1|", "1|", "1|", "1|"}},
        {"a digit after a lone 0 replaces it", km, "|", "05", {"0|", "5|"}},
        {"0 after a lone 0 is kept", km, "0|", "0", {"00|"}},
        {"removing the 0 moves the caret with the text", km, "0|,5", "3", {"3|,5"}},
        {"a digit typed in front of a leading 0 replaces it", km, "|0,5", "3", {"3|,5"}},
        {"a digit in the fraction keeps the leading 0", km, "0,|5", "3", {"0,3|5"}},
        {"no minus sign when MinValue is 0", km, "|12", "-", {"|12"}},
        {"minus sign only as the first character", signedKm, "|12", "-", {"-|12"}},
        {"minus sign not behind the first character", signedKm, "1|2", "-", {"1|2"}},
        {"only one decimal point", km, "12,5|", ",.", {"12,5|", "12,5|"}},
        {"no decimal point with Decimals 0", pulse, "12|", ",.", {"12|", "12|"}},
        {"Decimals limits the fraction at the end", km, "12,34|", "56", {"12,345|", "12,345|"}},
        {"Decimals limits the fraction right behind the point", km, "12,|345", "9", {"12,|345"}},
        {"Decimals limits the fraction inside it", km, "12,3|45", "9", {"12,3|45"}},
        {"negative Decimals allow any fraction",
         Number(4, -1),
         "1,|",
         "2345678",
         {"1,2|", "1,23|", "1,234|", "1,2345|", "1,23456|", "1,234567|", "1,2345678|"}},
        {"Digits limits the integer part", km, "123|", "45", {"1234|", "1234|"}},
        {"a decimal point still follows a full integer part", km, "1234|", ",5", {"1234,|", "1234,5|"}},
        {"Digits counts the integer part, not the caret", km, "123|4,5", "9", {"123|4,5"}},
        {"a digit enters a short integer part before the point", km, "12|,5", "3", {"123|,5"}},
        {"the minus sign does not count as a digit",
         signedKm,
         "|",
         "-12345",
         {"-|", "-1|", "-12|", "-123|", "-1234|", "-1234|"}},
        {"a minus sign in front of a full integer part is cancelled", signedKm, "|1234", "-", {"|1234"}},
        {"negative Digits allow any integer part",
         Number(-1, 0),
         "|",
         "1234567",
         {"1|", "12|", "123|", "1234|", "12345|", "123456|", "1234567|"}},
        {"pulse: three digits, no fraction", pulse, "|", "1456", {"1|", "14|", "145|", "145|"}},
    };
    // Each case starts from its own Start text, so the cases do not affect one another.
    for (const TypingCase& c : cases) RunTyping(c);
}

TEST(NumEditKeyFilter, NumberFormResultFields)
{
    // The filter itself: the character to insert, the text before it and the caret.
    const TUlNumSettings km = Number(4, 3);
    // A TNumKeyResult is {key to insert, text before insertion, caret}. Backspace passes with the
    // text unchanged, and '.' comes back as the decimal comma.
    EXPECT_EQ(NumEditKeyFilter(km, "12,5", 4, kBackspace), (TNumKeyResult{kBackspace, "12,5", 4}));
    EXPECT_EQ(NumEditKeyFilter(km, "12", 2, '.'), (TNumKeyResult{',', "12", 2}));
    // The lone leading 0 is removed and the caret moves from 1 to 0 with the text, so the '3'
    // takes the 0's place.
    EXPECT_EQ(NumEditKeyFilter(km, "0,5", 1, '3'), (TNumKeyResult{'3', ",5", 0}));
    // A fourth decimal is cancelled: the key is 0 and the text and caret are unchanged.
    EXPECT_EQ(NumEditKeyFilter(km, "12,345", 6, '1'), (TNumKeyResult{0, "12,345", 6}));
}

TEST(NumEditKeyFilter, DurationForm)
{
    // The duration form accepts only digits and ':'. hms allows two colons while hm and ms allow
    // one. After each colon come at most two digits, and the first of them is 0 to 5.
    const TUlNumSettings hms = Time(ulnumHourMinSec);
    const TUlNumSettings hm = Time(ulNumHourMin);
    const TUlNumSettings ms = Time(ulNumMinSec);
    const TypingCase cases[] = {
        {"hours, minutes and seconds",
         hms,
         "|",
         "1:05:30",
         {"1|", "1:|", "1:0|", "1:05|", "1:05:|", "1:05:3|", "1:05:30|"}},
        {"backspace passes", hms, "1:05|", BS, {"1:0|"}},
        {"other characters are cancelled", hms, "1|", ",.-a ", {"1|", "1|", "1|", "1|", "1|"}},
        {"a digit after a lone 0 replaces it", hms, "|", "05", {"0|", "5|"}},
        {"a leading 0 stays once there is a colon", hms, "0:|", "5", {"0:5|"}},
        {"no colon at the start", hms, "|", ":", {"|"}},
        {"no third colon", hms, "1:05:30|", ":", {"1:05:30|"}},
        {"one colon only in hours:minutes", hm, "1:30|", ":", {"1:30|"}},
        {"one colon only in minutes:seconds", ms, "5:00|", ":", {"5:00|"}},
        {"the second colon needs two digits between", hms, "1:5|", ":", {"1:5|"}},
        {"a second colon typed in front of the first", hms, "12|34:56", ":", {"12:|34:56"}},
        {"a second colon in front needs two digits between", hms, "1|234:56", ":", {"1|234:56"}},
        {"tens of minutes are 0 to 5", hms, "1:|", "6", {"1:|"}},
        {"tens of minutes inside the text", hms, "1:|5", "9", {"1:|5"}},
        {"ones of minutes may be 6 to 9", hms, "1:5|", "9", {"1:59|"}},
        {"at most two digits behind a colon", hms, "1:05|", "1", {"1:05|"}},
        {"at most two digits behind the last colon", hms, "1:05:30|", "1", {"1:05:30|"}},
        {"hours are not limited", hms, "|", "1234", {"1|", "12|", "123|", "1234|"}},
        {"minutes and seconds", ms, "|", "12:45", {"1|", "12|", "12:|", "12:4|", "12:45|"}},
    };
    // The hours in front of the first colon have no limit, as the "1234" case shows.
    for (const TypingCase& c : cases) RunTyping(c);
}

// The same table shape serves both directions: Value is written to Text, or Text is read to Value.
struct ValueTextCase {
    const char* Name;
    TUlNumSettings Settings;
    long double Value;
    std::string Text;
};

TEST(NumEditValue, WritesTheText)
{
    const TUlNumSettings comma = Number(4, 3);
    // Numbers are written with at most 15 significant digits and no trailing zeros. For example,
    // 0.1 + 0.2 gives "0,3". From 16 integer digits, or below 0.00001, the exponent form is used,
    // so 1e15 gives "1E15" and 0.000001 gives "1E-6". NaN and -0 give "0".
    const ValueTextCase cases[] = {
        {"zero", comma, 0, "0"},
        {"negative zero", comma, -0.0L, "0"},
        {"whole number", comma, 10, "10"},
        {"decimal comma", comma, 12.5L, "12,5"},
        {"Decimalpoint '.'", Number(4, 3, '.'), 12.5L, "12.5"},
        {"negative", comma, -3.25L, "-3,25"},
        {"15 significant digits", comma, 1.0L / 3, "0,333333333333333"},
        {"rounded in the 15th digit", comma, 2.0L / 3, "0,666666666666667"},
        {"binary noise disappears", comma, 0.1L + 0.2L, "0,3"},
        {"rounding carries into the integer", comma, 9.9999999999999999L, "10"},
        {"metres as kilometres", comma, 10500 / 1000.0L, "10,5"},
        {"15 digits before the point", comma, 123456789012345.0L, "123456789012345"},
        {"16 digits before the point", comma, 1e15L, "1E15"},
        {"large", comma, 1.5e20L, "1,5E20"},
        {"smallest fixed value", comma, 0.00001L, "0,00001"},
        {"small", comma, 0.000001L, "1E-6"},
        {"small with digits", comma, -1.5e-7L, "-1,5E-7"},
        {"not a number", comma, std::numeric_limits<long double>::quiet_NaN(), "0"},
        {"duration", Time(ulnumHourMinSec), 3725, "1:02:05"},
        {"duration rounded to whole seconds", Time(ulnumHourMinSec), 3599.6L, "1:00:00"},
        {"duration halves to even", Time(ulnumHourMinSec), 0.5L, "0:00:00"},
        {"duration of 1.5 s", Time(ulnumHourMinSec), 1.5L, "0:00:02"},
        {"duration of zero", Time(ulnumHourMinSec), 0, "0:00:00"},
        {"100 hours", Time(ulnumHourMinSec), 360000, "100:00:00"},
        {"duration beyond 32 bits saturates", Time(ulnumHourMinSec), 1e12L, "596523:14:07"},
        {"hours and minutes drop the seconds", Time(ulNumHourMin), 3725, "1:02"},
        {"hours and minutes do not round", Time(ulNumHourMin), 3599, "0:59"},
        {"minutes and seconds", Time(ulNumMinSec), 125, "2:05"},
        {"minutes beyond an hour", Time(ulNumMinSec), 3725, "62:05"},
        {"minutes of a pace", Time(ulNumMinSec), 514.2857L, "8:34"},
        {"zero minutes", Time(ulNumMinSec), 0, "0:00"},
    };
    for (const ValueTextCase& c : cases) EXPECT_EQ(NumEditValueToText(c.Settings, c.Value), c.Text) << c.Name;
}

TEST(NumEditValue, ReadsTheText)
{
    const TUlNumSettings comma = Number(4, 3);
    // Reading takes the first word and its longest valid beginning, accepting either separator.
    // Text with no number reads as 0.
    const ValueTextCase cases[] = {
        {"decimal comma", comma, 12.5L, "12,5"},
        {"decimal point", comma, 12.5L, "12.5"},
        {"first word only", comma, 3.75L, " 3,75 km"},
        {"empty", comma, 0, ""},
        {"no number", comma, 0, "abc"},
        {"negative", comma, -4, "-4"},
        {"longest valid beginning", comma, 1.5L, "1,5,7"},
        {"hours, minutes, seconds", Time(ulnumHourMinSec), 5415, "1:30:15"},
        {"hours and minutes in the long form", Time(ulnumHourMinSec), 5400, "1:30"},
        {"a bare number is hours", Time(ulnumHourMinSec), 7200, "2"},
        {"empty duration", Time(ulnumHourMinSec), 0, ""},
        {"hours and minutes", Time(ulNumHourMin), 5400, "1:30"},
        {"a bare number is hours in hours:minutes", Time(ulNumHourMin), 324000, "90"},
        {"hours beyond 32 bits saturate", Time(ulNumHourMin), 2147483647, "99999999"},
        {"a bare number is minutes in minutes:seconds", Time(ulNumMinSec), 5400, "90"},
        {"minutes and seconds", Time(ulNumMinSec), 330, "5:30"},
        {"seconds only", Time(ulNumMinSec), 45, "0:45"},
        {"empty pace", Time(ulNumMinSec), 0, ""},
    };
    for (const ValueTextCase& c : cases)
        EXPECT_EQ(NumEditTextToValue(c.Settings, c.Text), static_cast<long double>(static_cast<double>(c.Value)))
            << c.Name << ": \"" << c.Text << "\"";
}

TEST(NumEditValue, TextSurvivesReadingAndWriting)
{
    const struct {
        TUlNumSettings Settings;
        std::string Text;
    } cases[] = {
        {Number(4, 3), "12,345"},           {Number(4, 3), "0,001"},
        {Number(7, 4), "-9999999,9999"},    {Number(4, 2, '.'), "72.25"},
        {Time(ulnumHourMinSec), "0:00:59"}, {Time(ulnumHourMinSec), "123:45:06"},
        {Time(ulNumHourMin), "7:08"},       {Time(ulNumMinSec), "4:59"},
        {Time(ulNumMinSec), "125:00"},
    };
    // Text → value → text must give the text back. For example, "123:45:06" reads as 445506 s and
    // is written back unchanged.
    for (const auto& c : cases) {
        const long double v = NumEditTextToValue(c.Settings, c.Text);
        EXPECT_EQ(NumEditValueToText(c.Settings, v), c.Text);
    }
}

TEST(NumEditValue, SecondsSurviveWritingAndReading)
{
    for (const TUlNumTimeFormat format : {ulnumHourMinSec, ulNumHourMin, ulNumMinSec}) {
        const TUlNumSettings s = Time(format);
        // All of these are whole minutes, so ulNumHourMin, which drops seconds, still gives them
        // back exactly. 359940 s is 99:59:00.
        for (const long double seconds : {0.0L, 60.0L, 3540.0L, 3600.0L, 86400.0L, 359940.0L}) {
            EXPECT_EQ(NumEditTextToValue(s, NumEditValueToText(s, seconds)), seconds)
                << "format " << format << ", " << static_cast<double>(seconds) << " s";
        }
    }
}

TEST(NumEditLeave, ADurationIsShownInTheFieldsForm)
{
    const struct {
        const char* Name;
        TUlNumSettings Settings;
        const char* Text;
        const char* Shown;
    } cases[] = {
        {"minutes and seconds beyond 59 carry over", Time(ulnumHourMinSec), "99:99:99", "100:40:39"},
        {"a bare number is hours", Time(ulnumHourMinSec), "90", "90:00:00"},
        {"hours and minutes get the seconds", Time(ulnumHourMinSec), "1:5", "1:05:00"},
        {"a duration in its form stays", Time(ulnumHourMinSec), "1:02:05", "1:02:05"},
        {"hours:minutes drops pasted seconds", Time(ulNumHourMin), "1:02:59", "1:02"},
        {"hours:minutes carries minutes over", Time(ulNumHourMin), "0:90", "1:30"},
        {"a bare number is minutes in minutes:seconds", Time(ulNumMinSec), "90", "90:00"},
        {"seconds beyond 59 carry over into minutes", Time(ulNumMinSec), "4:75", "5:15"},
        {"the longest duration that fits", Time(ulnumHourMinSec), "596523:14:07", "596523:14:07"},
        {"an empty duration stays empty", Time(ulnumHourMinSec), "", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NumEditLeave(c.Settings, c.Text), (TNumLeave{TNumFit::Fits, c.Shown})) << c.Name;
}

TEST(NumEditLeave, ANumberKeepsItsTextOrIsRoundedToTheField)
{
    const struct {
        const char* Name;
        TUlNumSettings Settings;
        const char* Text;
        const char* Shown;
    } cases[] = {
        {"a typed number stays as typed", Number(4, 3), "12,50", "12,50"},
        {"leading zeros stay", Number(4, 3), "007", "007"},
        {"a negative number in a field that takes one", Number(4, 3, ',', -1), "-3,5", "-3,5"},
        {"more decimals than the field takes are rounded", Number(4, 3), "1,23456", "1,235"},
        {"rounding half away from zero", Number(4, 2), "72,255", "72,26"},
        {"a decimal point in a field without decimals", Number(3, 0), "150,6", "151"},
        {"the other separator", Number(4, 3), "12.5", "12,5"},
        {"a unit behind the number", Number(4, 3), "12,5 km", "12,5"},
        {"no number at all", Number(4, 3), "abc", "0"},
        {"an empty number stays empty", Number(4, 3), "", ""},
        {"the largest number of four places", Number(4, 3), "9999,999", "9999,999"},
        {"unlimited places", Number(-1, -1), "123456789,123456", "123456789,123456"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NumEditLeave(c.Settings, c.Text), (TNumLeave{TNumFit::Fits, c.Shown})) << c.Name;
}

TEST(NumEditLeave, AValueTheFieldCannotHoldIsRefused)
{
    TUlNumSettings route = Number(7, 3);
    // With StoreFactor 1000 the value times 1000 must fit in 32 bits. 2147483,647 km is 2147483647
    // m and fits. "2147483,6474" fits only because it rounds to ,647 first.
    route.StoreFactor = 1000;  // kilometres kept as 32-bit metres
    TUlNumSettings signedRoute = route;
    signedRoute.MinValue = -1;
    const struct {
        const char* Name;
        TUlNumSettings Settings;
        const char* Text;
        TNumFit Fit;
    } cases[] = {
        {"a route beyond 32-bit metres", route, "9999999,999", TNumFit::TooLarge},
        {"the longest route in 32-bit metres", route, "2147483,647", TNumFit::Fits},
        {"one metre more", route, "2147483,648", TNumFit::TooLarge},
        {"rounding to the metre decides", route, "2147483,6474", TNumFit::Fits},
        {"a negative route beyond 32 bits", signedRoute, "-2147483,648", TNumFit::TooSmall},
        {"pasted places beyond Digits", Number(4, 3), "12345", TNumFit::TooLarge},
        {"rounding up to a fifth place", Number(4, 3), "9999,9996", TNumFit::TooLarge},
        {"a negative number beyond Digits", Number(4, 3, ',', -1), "-12345", TNumFit::TooSmall},
        {"a pasted minus sign where none may be typed", Number(3, 0), "-5", TNumFit::TooSmall},
        {"a pasted exponent beyond Digits", Number(4, 3), "1e5", TNumFit::TooLarge},
        {"a duration beyond 32-bit seconds", Time(ulnumHourMinSec), "596523:14:08", TNumFit::TooLarge},
        {"hours beyond 32-bit seconds", Time(ulNumHourMin), "99999999", TNumFit::TooLarge},
        {"minutes beyond 32-bit seconds", Time(ulNumMinSec), "999999999", TNumFit::TooLarge},
        {"a pasted negative duration", Time(ulnumHourMinSec), "-1:00:00", TNumFit::TooSmall},
    };
    for (const auto& c : cases) {
        const TNumLeave leave = NumEditLeave(c.Settings, c.Text);
        EXPECT_EQ(leave.Fit, c.Fit) << c.Name;
        if (c.Fit != TNumFit::Fits) {
            // A refused value comes with an empty text, so the caller has nothing to show from it.
            EXPECT_EQ(leave.Text, "") << c.Name;
        }
    }
    // These are the texts the GUI tests expect to find in their RecordingSink.
    EXPECT_EQ(NumFitMessage(TNumFit::TooLarge), "Der Wert ist zu gro\xdf.");
    EXPECT_EQ(NumFitMessage(TNumFit::TooSmall), "Der Wert ist zu klein.");
}

}  // namespace
}  // namespace pendrix
