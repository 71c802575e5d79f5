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
