// Numbers, durations, dates, flags and texts to the forms the windows, reports and the
// diary file show, and back. Every reader here is tolerant: bad text yields 0 or the
// longest valid beginning, never an error. Texts are Windows-1252 bytes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pendrix {

// ---- numbers ---------------------------------------------------------------------------

// Decimal text of n with "0" put in front until it is w long; a "-" counts as a character
// and the zeros go before it.
std::string IntToStrZero(std::int64_t n, int w);
// Trimmed, optional sign, then the digits among the first 9 characters up to the first
// non-digit. "12abc" -> 12, "abc" -> 0, "1234567890" -> 123456789.
std::int32_t StrToIntTolerant(std::string_view text);
// x rounded to d decimals (half away from zero on its 15-digit decimal form), right-aligned
// in at least d + 2 characters, with sep in place of the decimal point.
std::string FloatToStrSep(double x, int d, char sep);
// First word, first "," read as ".", then the longest valid beginning of a decimal number.
double StrToFloatTolerant(std::string_view text);
// Fast forms of the two readers above for a text without blanks or control characters at
// either end, as the diary reader's key values are; they give exactly what the general
// readers give (tests/core/conversions_test.cpp holds them equal). Inline, for the reader
// reads one per key line, and loading a long diary is measurably faster with them.
inline std::int32_t StrToIntTrimmed(std::string_view v)
{
    bool negative = false;
    if (!v.empty() && (v[0] == '-' || v[0] == '+')) {
        negative = v[0] == '-';
        v.remove_prefix(1);
    }
    std::int32_t value = 0;
    for (std::size_t i = 0; i < v.size() && i < 9 && v[i] >= '0' && v[i] <= '9'; ++i) value = value * 10 + (v[i] - '0');
    return negative ? -value : value;
}

// The plain decimals the program writes are read directly: up to 15 digits with at most 22
// after the point are a whole number divided by a power of ten, both exact in a double, so
// the one division rounds correctly, as the full reading does.
inline double StrToFloatTrimmed(std::string_view v)
{
    std::size_t i = 0;
    const bool negative = !v.empty() && v[0] == '-';
    if (negative) ++i;
    std::int64_t mantissa = 0;
    int digits = 0;
    int decimals = -1;
    for (; i < v.size(); ++i) {
        const char c = v[i];
        if (c >= '0' && c <= '9') {
            if (++digits > 15) return StrToFloatTolerant(v);
            mantissa = mantissa * 10 + (c - '0');
            if (decimals >= 0) ++decimals;
        } else if (c == '.' && decimals < 0) {
            decimals = 0;
        } else {
            return StrToFloatTolerant(v);
        }
    }
    if (digits == 0 || decimals == 0 || mantissa == 0) return StrToFloatTolerant(v);
    static constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                         1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    const double value = static_cast<double>(mantissa) / kPowers[decimals < 0 ? 0 : decimals];
    return negative ? -value : value;
}
// 0 not a number, 1 whole number, 2 decimal number (digits with one "." or ",").
int NumberKind(std::string_view text);
// Compact text of about n characters for reports and plots: 0.05 -> "0,05", 1234.5 -> "1235".
std::string FloatToStrShort(double x, int n, char sep);

// Rounds to the nearest integer, halves to the even neighbour; saturates at the int32 range,
// a value that is not finite gives 0.
std::int32_t RoundToInt32(long double x);
// Saturates a 64-bit value to the int32 range.
std::int32_t SaturateToInt32(std::int64_t x);

// ---- durations -------------------------------------------------------------------------

// 3907 with ":" -> "1:05:07"; with an empty separator the hours have 2 digits: "010507".
std::string SecondsToHMS(std::int64_t seconds, std::string_view sep);
// 3907 -> "1:05".
std::string SecondsToHM(std::int64_t seconds);
// "1:05:07" -> 3907, "1:30" -> 5400; without ":" either hours (flag) or positional hhmmss.
std::int32_t HMSToSeconds(std::string_view text, bool hoursOnly);
// The same in 64 bits, without saturating: an edit can tell a duration too long to store.
std::int64_t HMSToSeconds64(std::string_view text, bool hoursOnly);
// "m:ss" -> m * 60 + ss; without ":" the whole text is minutes.
std::int32_t MSToSeconds(std::string_view text);
// "h:mm" -> h * 3600 + mm * 60; without ":" the whole text is hours.
std::int32_t HMToSeconds(std::string_view text);

// ---- dates -----------------------------------------------------------------------------

struct TDateTime {
    int Jahr = 0;
    int Monat = 0;
    int Tag = 0;
    int Stunde = 0;
    int Minute = 0;
    int Sekunde = 0;
    bool operator==(const TDateTime&) const = default;
};

// The current moment in local time.
TDateTime Jetzt();
// The 14-character date string YYYYMMDDhhmmss.
std::string DateStrFromDateTime(const TDateTime& dt);
// The six fields of a date string, each read tolerantly; nothing when the fields do not make
// a calendar date and time (month 13, the 31st of April, an empty text).
std::optional<TDateTime> DateTimeFromDateStr(std::string_view dateStr);
// "05.02.2005", "05.02.05" (year mode 1), "05.02." (other modes); with the weekday flag
// "Sa, " in front (left out for an impossible date).
std::string DateStrDisplay(std::string_view dateStr, std::string_view sep, int yearMode, bool weekday);
int DaysInMonth(int month, int year);
// 0 = Sunday .. 6 = Saturday, for a valid calendar date.
int DayOfWeek(int year, int month, int day);
std::string NextDay(std::string_view dateStr);
std::string PrevDay(std::string_view dateStr);
std::string AddDays(std::string_view dateStr, int n);
// The first 8 characters of dateStr lie between those of from and to, both included.
bool DateInRange(std::string_view dateStr, std::string_view from, std::string_view to);

// "So", "Mo", ... "Sa" for 0..6.
extern const char* const Wochentage[7];

// ---- flags and texts -------------------------------------------------------------------

// TRUE, WAHR, JA or + in any letter case.
bool TextToBool(std::string_view text);
char BoolToChar(bool b);
// Windows-1252 upper-casing byte by byte: a-z, à-þ except ÷, š, œ, ž, ÿ; ß and µ stay.
char UpperChar(char c);
std::string UpperText(std::string_view text);
// Removes characters up to and including the blank (controls and blanks) at both ends.
std::string Trim(std::string_view text);
std::string TrimLeft(std::string_view text);
std::string TrimRight(std::string_view text);
std::string FirstWord(std::string_view text);
std::string RestAfterFirstWord(std::string_view text);
std::string StripChars(std::string_view text, std::string_view set);
std::string FirstToken(std::string_view text, std::string_view delimiters);
std::string RestAfterFirstToken(std::string_view text, std::string_view delimiters);
// The DOS (code page 437) umlauts 8E 84 99 94 9A 81 E1 as Windows-1252 letters.
std::string OemToAnsiUmlauts(std::string_view text);
char AnsiToOemChar(char c);
char OemToAnsiChar(char c);
std::string PadLeft(std::string_view text, int width);
std::string PadRight(std::string_view text, int width);
// A text for a fixed-width cell: "./." for empty, "..." for indented, cut with ">" or "<".
std::string FitText(std::string_view text, int width);

// ---- colours ---------------------------------------------------------------------------

// RGB with red in the low byte, as the platform's colour numbers.
using TColor = std::uint32_t;
// "#RRGGBB" or one of the sixteen HTML colour names (any letter case); nothing otherwise.
std::optional<TColor> HtmlColorToColor(std::string_view text);
// The HTML name for the sixteen basic colours, else "#RRGGBB" in upper-case hexadecimal.
std::string ColorToHtmlColor(TColor color);

}  // namespace pendrix
