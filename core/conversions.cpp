/*
 * Provides the shared conversions: tolerant readers that take the longest valid beginning of a
 * text and give 0 or a clamped value instead of failing, number formatting that rounds on 15
 * significant decimal digits, duration texts and seconds, date strings of year, month and day
 * digits with an optional time behind them, trimming, padding and single-byte upper-casing, and
 * HTML colours. Date helpers read the string through ReadDateFields at fixed offsets, and the
 * day-moving ones copy everything from offset 8 unchanged. Colours cross between HTML's red-first
 * order and the platform's order through SwapRedBlue.
 */
#include "core/conversions.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <ctime>
#include <limits>

namespace pendrix {
namespace {

constexpr std::int32_t kInt32Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kInt32Min = std::numeric_limits<std::int32_t>::min();

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Unlike substr, a start at or past the end gives an empty view instead of an exception, so short
// date strings read as zero fields.
std::string_view SafeSubstr(std::string_view s, std::size_t pos, std::size_t len)
{
    if (pos >= s.size()) return {};
    return s.substr(pos, len);
}

// 7 gives "07"; 100 stays "100".
std::string Two(std::int64_t n) { return IntToStrZero(n, 2); }

// Adds one to a string of decimal digits.
void IncrementDigits(std::string& digits)
{
    // Carries from the last digit: "129" becomes "130", and "99" grows to "100", which callers
    // detect by the longer length.
    for (std::size_t i = digits.size(); i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            return;
        }
        digits[i] = '0';
    }
    digits.insert(digits.begin(), '1');
}

bool AllZeros(std::string_view digits)
{
    return std::all_of(digits.begin(), digits.end(), [](char c) { return c == '0'; });
}

// 2000 is a leap year, 1900 is not.
bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// Days since 1970-01-01 of a proleptic Gregorian date, and back.
std::int64_t DaysFromCivil(std::int64_t y, int m, int d)
{
    // The year is counted from March so the leap day ends it, and the era division rounds downward
    // also for negative years; (1970, 1, 1) gives 0.
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

void CivilFromDays(std::int64_t z, std::int64_t& y, int& m, int& d)
{
    // Inverse of DaysFromCivil: 0 gives 1970-01-01; January and February move the March-based year
    // up by one.
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = yoe + era * 400 + (m <= 2);
}

struct DateFields {
    int Jahr;
    int Monat;
    int Tag;
};

DateFields ReadDateFields(std::string_view dateStr)
{
    // Four year digits, then two each of month and day: "20050431" gives 2005, 4 and 31; missing
    // or non-digit fields give 0.
    return {StrToIntTolerant(SafeSubstr(dateStr, 0, 4)), StrToIntTolerant(SafeSubstr(dateStr, 4, 2)),
            StrToIntTolerant(SafeSubstr(dateStr, 6, 2))};
}

bool IsCalendarDate(const DateFields& f)
{
    // "20050431" fails because April has 30 days.
    return f.Jahr >= 1 && f.Jahr <= 9999 && f.Monat >= 1 && f.Monat <= 12 && f.Tag >= 1 &&
           f.Tag <= DaysInMonth(f.Monat, f.Jahr);
}

struct NamedColor {
    const char* Name;
    TColor Rgb;  // 0xRRGGBB as written in HTML
};

// Matched case-insensitively when read; when written, the first entry with the colour's value
// names it.
constexpr std::array<NamedColor, 16> kHtmlColors{{
    {"Black", 0x000000},
    {"Maroon", 0x800000},
    {"Green", 0x008000},
    {"Olive", 0x808000},
    {"Navy", 0x000080},
    {"Purple", 0x800080},
    {"Teal", 0x008080},
    {"Gray", 0x808080},
    {"Silver", 0xC0C0C0},
    {"Red", 0xFF0000},
    {"Lime", 0x00FF00},
    {"Yellow", 0xFFFF00},
    {"Blue", 0x0000FF},
    {"Fuchsia", 0xFF00FF},
    {"Aqua", 0x00FFFF},
    {"White", 0xFFFFFF},
}};

// The platform's colour numbers keep red in the low byte.
TColor SwapRedBlue(TColor c) { return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF); }

int HexValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

// Indexed by DayOfWeek's 0-to-6 result.
const char* const Wochentage[7] = {"So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"};

// ---- numbers ---------------------------------------------------------------------------

std::string IntToStrZero(std::int64_t n, int w)
{
    // Pads with zeros up to w characters and never cuts: (5, 4) gives "0005", (12345, 4) gives
    // "12345".
    std::string s = std::to_string(n);
    if (static_cast<int>(s.size()) < w) s.insert(0, static_cast<std::size_t>(w) - s.size(), '0');
    return s;
}

std::int32_t StrToIntTolerant(std::string_view text)
{
    // Reads an optional sign and digits up to the first other character: "12ab" gives 12, "+7"
    // gives 7, "abc" and "" give 0.
    std::string t = Trim(text);
    std::string_view s = t;
    bool negative = false;
    if (!s.empty() && s[0] == '-') {
        negative = true;
        s.remove_prefix(1);
    } else if (!s.empty() && s[0] == '+') {
        s.remove_prefix(1);
    }
    // At most nine characters after the sign are read, so the value always fits 32 bits:
    // "1234567890" gives 123456789.
    s = s.substr(0, std::min<std::size_t>(s.size(), 9));
    std::int32_t value = 0;
    for (char c : s) {
        if (!IsDigit(c)) break;
        value = value * 10 + (c - '0');
    }
    return negative ? -value : value;
}

std::string FloatToStrSep(double x, int d, char sep)
{
    // Decimals are limited to 0..60; infinities and NaN print as 0.
    d = std::clamp(d, 0, 60);
    if (!std::isfinite(x)) x = 0;
    const bool negative = std::signbit(x);
    const double ax = std::fabs(x);

    // The value's decimal form with 15 significant digits: integer and fraction digits.
    std::string intDigits = "0";
    std::string fracDigits;
    if (ax != 0) {
        char buf[64];
        // Fourteen digits behind the mantissa's point make 15 significant digits: 2.345 gives
        // mantissa "234500000000000" with exponent 0.
        auto res = std::to_chars(buf, buf + sizeof buf, ax, std::chars_format::scientific, 14);
        std::string_view sci(buf, static_cast<std::size_t>(res.ptr - buf));
        const std::size_t e = sci.find('e');
        std::string mantissa;
        for (char c : sci.substr(0, e))
            if (IsDigit(c)) mantissa += c;
        int exponent = 0;
        std::from_chars(sci.data() + e + 1 + (sci[e + 1] == '+'), sci.data() + sci.size(), exponent);
        // 0.004 has pointPos -2, so its fraction is "00" plus the mantissa; 1e20 has pointPos 21
        // and its mantissa is padded with six zeros.
        const int pointPos = exponent + 1;  // digits before the decimal point
        if (pointPos <= 0) {
            fracDigits = std::string(static_cast<std::size_t>(-pointPos), '0') + mantissa;
        } else if (pointPos >= static_cast<int>(mantissa.size())) {
            intDigits = mantissa + std::string(static_cast<std::size_t>(pointPos) - mantissa.size(), '0');
        } else {
            intDigits = mantissa.substr(0, static_cast<std::size_t>(pointPos));
            fracDigits = mantissa.substr(static_cast<std::size_t>(pointPos));
        }
    }

    // Cut or zero-padded to d + 1 digits; digit d rounds the magnitude half up: 2.345 with d = 2
    // keeps "234", sees '5' and ends as "2.35".
    fracDigits.resize(static_cast<std::size_t>(d) + 1, '0');
    const bool roundUp = fracDigits[static_cast<std::size_t>(d)] >= '5';
    std::string kept = intDigits + fracDigits.substr(0, static_cast<std::size_t>(d));
    // The carry may reach the integer digits: 9.999 with d = 2 becomes "1000", split into "10" and
    // "00".
    if (roundUp) IncrementDigits(kept);
    std::string whole = kept.substr(0, kept.size() - static_cast<std::size_t>(d));
    const std::string frac = kept.substr(kept.size() - static_cast<std::size_t>(d));
    const std::size_t firstNonZero = whole.find_first_not_of('0');
    whole = firstNonZero == std::string::npos ? "0" : whole.substr(firstNonZero);

    std::string s;
    // A result that rounds to zero gets no minus: -0.001 with d = 2 gives "0.00".
    if (negative && !(AllZeros(whole) && AllZeros(frac))) s += '-';
    s += whole;
    if (d > 0) {
        s += sep;
        s += frac;
    }
    // At least d + 2 characters wide, so 5 with d = 0 gives " 5"; callers wanting the bare number
    // trim it.
    return PadLeft(s, d + 2);
}

double StrToFloatTolerant(std::string_view text)
{
    // Only the first word counts and its first comma becomes a point, so "1,5 kg" gives 1.5.
    std::string s = FirstWord(text);
    if (auto comma = s.find(','); comma != std::string::npos) s[comma] = '.';

    // The longest beginning of the form [sign] digits [. digits] [e [sign] digits].
    std::size_t i = 0;
    bool negative = false;
    // The sign is applied at the end, so from_chars sees only an unsigned number.
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    const std::size_t start = i;
    std::size_t mantissaDigits = 0;
    while (i < s.size() && IsDigit(s[i])) ++i, ++mantissaDigits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && IsDigit(s[i])) ++i, ++mantissaDigits;
    }
    // No digit at all, as in "", "-" or ".", gives 0.
    if (mantissaDigits == 0) return 0;
    std::size_t end = i;
    // An exponent counts only with digits behind it: "1e" reads as 1, "2e3x" as 2000.
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
        if (j < s.size() && IsDigit(s[j])) {
            while (j < s.size() && IsDigit(s[j])) ++j;
            end = j;
        }
    }
    std::string number = s.substr(start, end - start);
    // "5." is read as "5" and ".5" as "0.5".
    if (!number.empty() && number.back() == '.') number.pop_back();
    if (number.front() == '.') number.insert(0, "0");
    // from_chars does not take "+" in the exponent on every library version.
    if (auto plus = number.find("e+"); plus != std::string::npos) number.erase(plus + 1, 1);
    if (auto plus = number.find("E+"); plus != std::string::npos) number.erase(plus + 1, 1);
    double value = 0;
    auto res = std::from_chars(number.data(), number.data() + number.size(), value);
    // "1e400" thus reads as the largest double and "1e-400" as 0.
    if (res.ec == std::errc::result_out_of_range) {
        // Too large saturates, too small is 0.
        value = number.find_first_of("eE") != std::string::npos && number[number.find_first_of("eE") + 1] == '-'
                    ? 0.0
                    : std::numeric_limits<double>::max();
    } else if (res.ec != std::errc()) {
        value = 0;
    }
    return negative ? -value : value;
}

int NumberKind(std::string_view text)
{
    // 0 for empty text, other characters or two separators, 1 for digits only, 2 for one '.' or
    // ','; "-5" gives 0.
    const std::string t = Trim(text);
    if (t.empty()) return 0;
    int separators = 0;
    for (char c : t) {
        if (c == '.' || c == ',')
            ++separators;
        else if (!IsDigit(c))
            return 0;
    }
    if (separators > 1) return 0;
    return separators == 1 ? 2 : 1;
}

std::string FloatToStrShort(double x, int n, char sep)
{
    // n is both the decimals to format with and the width aimed at: the fraction keeps at most n
    // minus the whole part's length minus 1 digits.
    const std::string s = Trim(FloatToStrSep(x, n, sep));
    const std::size_t sepPos = s.find(sep);
    if (sepPos == std::string::npos) return s;
    std::string whole = s.substr(0, sepPos);
    std::string frac = s.substr(sepPos + 1);
    // 3.14159 with n = 4 formats as "3.1416", keeps 2 digits and gives "3.14"; 123.4 with n = 3
    // keeps none and gives "123".
    const int keep = std::min(static_cast<int>(frac.size()), n - static_cast<int>(whole.size()) - 1);
    if (static_cast<int>(frac.size()) > keep) {
        const std::size_t kept = static_cast<std::size_t>(std::max(keep, 0));
        std::string f = frac.substr(0, kept);
        // The first dropped digit rounds half up: 9.96 with n = 3 is "9.960", keeps "9", which
        // carries to "10".
        const bool roundUp = frac[kept] >= '5';
        if (roundUp) IncrementDigits(f);
        if (f.size() > kept) {
            // The fraction carried over: the whole part moves one unit away from zero.
            const bool negative = !whole.empty() && whole[0] == '-';
            std::string digits = negative ? whole.substr(1) : whole;
            IncrementDigits(digits);
            whole = (negative ? "-" : "") + digits;
            frac.clear();
        } else {
            frac = f;
        }
    }
    while (!frac.empty() && frac.back() == '0') frac.pop_back();
    if (frac.empty() && whole == "-0") whole = "0";
    if (!frac.empty() && keep >= 1) return whole + sep + frac;
    return whole;
}

std::int32_t RoundToInt32(long double x)
{
    if (!std::isfinite(x)) return 0;
    // rint follows the current rounding mode, by default ties to even: 2.5 gives 2, 3.5 gives 4.
    const long double r = std::rint(x);
    if (r >= static_cast<long double>(kInt32Max)) return kInt32Max;
    if (r <= static_cast<long double>(kInt32Min)) return kInt32Min;
    return static_cast<std::int32_t>(r);
}

std::int32_t SaturateToInt32(std::int64_t x)
{
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(x, kInt32Min, kInt32Max));
}

// ---- durations -------------------------------------------------------------------------

std::string SecondsToHMS(std::int64_t seconds, std::string_view sep)
{
    std::string out;
    // Fields are computed from the magnitude with the sign in front: -90 gives "-0:01:30".
    if (seconds < 0) {
        out = "-";
        seconds = -seconds;
    }
    const std::int64_t h = seconds / 3600;
    const std::int64_t m = seconds % 3600 / 60;
    const std::int64_t s = seconds % 60;
    // Without separator the result is "hhmmss" with hours padded to two: 3661 gives "010101"; with
    // one, hours are unpadded, 90061 giving "25:01:01".
    if (sep.empty()) return out + IntToStrZero(h, 2) + Two(m) + Two(s);
    out += std::to_string(h);
    out += sep;
    out += Two(m);
    out += sep;
    out += Two(s);
    return out;
}

std::string SecondsToHM(std::int64_t seconds)
{
    std::string s = SecondsToHMS(seconds, ":");
    // Drops the seconds without rounding: 119 gives "0:01".
    return s.substr(0, s.rfind(':'));
}

std::int64_t HMSToSeconds64(std::string_view text, bool hoursOnly)
{
    const std::size_t colon = text.find(':');
    // Parts are read tolerantly and not limited, so "1:90" gives 9000.
    if (colon != std::string_view::npos) {
        const std::int64_t hours = StrToIntTolerant(text.substr(0, colon));
        std::string_view rest = text.substr(colon + 1);
        std::int64_t minutes = 0;
        std::int64_t seconds = 0;
        if (const std::size_t second = rest.find(':'); second != std::string_view::npos) {
            minutes = StrToIntTolerant(rest.substr(0, second));
            seconds = StrToIntTolerant(rest.substr(second + 1));
        } else {
            minutes = StrToIntTolerant(rest);
        }
        return hours * 3600 + minutes * 60 + seconds;
    }
    if (hoursOnly) return std::int64_t{StrToIntTolerant(text)} * 3600;
    // Otherwise the text is right-aligned in six places and read as hhmmss: "13000" gives 1 hour
    // and 30 minutes, 5400; a longer text counts by its first six characters.
    const std::string padded = PadLeft(text, 6);
    const std::string_view p = padded;
    const std::int64_t hours = StrToIntTolerant(p.substr(0, 2));
    const std::int64_t minutes = StrToIntTolerant(p.substr(2, 2));
    const std::int64_t seconds = StrToIntTolerant(p.substr(4, 2));
    return hours * 3600 + minutes * 60 + seconds;
}

std::int32_t HMSToSeconds(std::string_view text, bool hoursOnly)
{
    return SaturateToInt32(HMSToSeconds64(text, hoursOnly));
}

std::int32_t MSToSeconds(std::string_view text)
{
    const std::size_t colon = text.find(':');
    // A bare number counts as minutes here, as hours in HMToSeconds.
    if (colon == std::string_view::npos) return SaturateToInt32(std::int64_t{StrToIntTolerant(text)} * 60);
    const std::int64_t minutes = StrToIntTolerant(text.substr(0, colon));
    const std::int64_t seconds = StrToIntTolerant(text.substr(colon + 1));
    return SaturateToInt32(minutes * 60 + seconds);
}

std::int32_t HMToSeconds(std::string_view text)
{
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos) return SaturateToInt32(std::int64_t{StrToIntTolerant(text)} * 3600);
    const std::int64_t hours = StrToIntTolerant(text.substr(0, colon));
    const std::int64_t minutes = StrToIntTolerant(text.substr(colon + 1));
    return SaturateToInt32(hours * 3600 + minutes * 60);
}

// ---- dates -----------------------------------------------------------------------------

TDateTime Jetzt()
{
    // tm counts years from 1900 and months from 0, hence the offsets below.
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

std::string DateStrFromDateTime(const TDateTime& dt)
{
    // 2005-04-30 13:05:09 gives "20050430130509".
    return IntToStrZero(dt.Jahr, 4) + Two(dt.Monat) + Two(dt.Tag) + Two(dt.Stunde) + Two(dt.Minute) + Two(dt.Sekunde);
}

std::optional<TDateTime> DateTimeFromDateStr(std::string_view dateStr)
{
    const DateFields date = ReadDateFields(dateStr);
    // Missing time digits read as 0, so an eight-digit date gives midnight.
    TDateTime dt{date.Jahr,
                 date.Monat,
                 date.Tag,
                 StrToIntTolerant(SafeSubstr(dateStr, 8, 2)),
                 StrToIntTolerant(SafeSubstr(dateStr, 10, 2)),
                 StrToIntTolerant(SafeSubstr(dateStr, 12, 2))};
    if (!IsCalendarDate(date)) return std::nullopt;
    if (dt.Stunde < 0 || dt.Stunde > 23 || dt.Minute < 0 || dt.Minute > 59 || dt.Sekunde < 0 || dt.Sekunde > 59)
        return std::nullopt;
    return dt;
}

std::string DateStrDisplay(std::string_view dateStr, std::string_view sep, int yearMode, bool weekday)
{
    const DateFields f = ReadDateFields(dateStr);
    std::string out;
    // The weekday is only prefixed for a real calendar date.
    if (weekday && IsCalendarDate(f)) {
        out += Wochentage[DayOfWeek(f.Jahr, f.Monat, f.Tag)];
        out += ", ";
    }
    out += Two(f.Tag);
    out += sep;
    out += Two(f.Monat);
    out += sep;
    // yearMode 1 with "." turns "20050430" into "30.04.05"; a mode other than 0 or 1 writes no
    // year and leaves the trailing separator.
    if (yearMode == 0)
        out += IntToStrZero(f.Jahr, 4);
    else if (yearMode == 1)
        out += Two(std::abs(f.Jahr) % 100);
    return out;
}

int DaysInMonth(int month, int year)
{
    // Months outside 1..12 count as 31 days.
    if (month == 2) return IsLeapYear(year) ? 29 : 28;
    if (month == 4 || month == 6 || month == 9 || month == 11) return 30;
    return 31;
}

int DayOfWeek(int year, int month, int day)
{
    const std::int64_t days = DaysFromCivil(year, month, day);  // 1970-01-01 was a Thursday
    // Adding 7 keeps days before 1970 non-negative: 1970-01-01 gives 4, 1969-12-31 gives 3.
    return static_cast<int>(((days % 7) + 7 + 4) % 7);
}

namespace {
// The date string of the given day with the time part of dateStr.
std::string DateWithTimeOf(std::int64_t year, int month, int day, std::string_view dateStr)
{
    std::string out = IntToStrZero(year, 4) + Two(month) + Two(day);
    if (dateStr.size() > 8) out += dateStr.substr(8);
    return out;
}
}  // namespace

std::string AddDays(std::string_view dateStr, int n)
{
    DateFields f = ReadDateFields(dateStr);
    std::int64_t year = f.Jahr;
    int month = f.Monat;
    int day = f.Tag;
    if (IsCalendarDate(f)) {
        // Moves through the day count, so months and years roll over: "20051231" plus 1 gives
        // "20060101".
        CivilFromDays(DaysFromCivil(year, month, day) + n, year, month, day);
    } else {
        // A date string that is no calendar date still moves by the month lengths, forwards
        // for a later day and backwards for an earlier one; the loops end because the month
        // always comes back into 1..12.
        std::int64_t d = std::int64_t{day} + n;
        // "20050431" plus 1 gives day 32, beyond April's 30, so the result is "20050502".
        while (n > 0 && d > DaysInMonth(month, static_cast<int>(year))) {
            d -= DaysInMonth(month, static_cast<int>(year));
            if (++month > 12) month = 1, ++year;
        }
        while (n < 0 && d < 1) {
            if (--month < 1) month = 12, --year;
            d += DaysInMonth(month, static_cast<int>(year));
        }
        day = static_cast<int>(d);
    }
    return DateWithTimeOf(year, month, day, dateStr);
}

// Counted on by one day: past the end of its month the day turns into the first of the next
// month, also for a date string that is no calendar date ("20050431" -> "20050501").
std::string NextDay(std::string_view dateStr)
{
    const DateFields f = ReadDateFields(dateStr);
    std::int64_t year = f.Jahr;
    int month = f.Monat;
    int day = f.Tag + 1;
    // "20051231" wraps into "20060101".
    if (day > DaysInMonth(month, f.Jahr)) {
        day = 1;
        if (++month > 12) month = 1, ++year;
    }
    return DateWithTimeOf(year, month, day, dateStr);
}

// Counted back by one day: before the first the day turns into the last of the previous month.
std::string PrevDay(std::string_view dateStr)
{
    const DateFields f = ReadDateFields(dateStr);
    std::int64_t year = f.Jahr;
    int month = f.Monat;
    int day = f.Tag - 1;
    // "20050301" gives "20050228", and "20050101" gives "20041231".
    if (day < 1) {
        if (--month < 1) month = 12, --year;
        day = DaysInMonth(month, static_cast<int>(year));
    }
    return DateWithTimeOf(year, month, day, dateStr);
}

bool DateInRange(std::string_view dateStr, std::string_view from, std::string_view to)
{
    // Only the first eight characters are compared, as strings, which for eight digits is date
    // order; both ends count as inside and times are ignored.
    const std::string_view d = dateStr.substr(0, std::min<std::size_t>(8, dateStr.size()));
    return d >= from.substr(0, std::min<std::size_t>(8, from.size())) &&
           d <= to.substr(0, std::min<std::size_t>(8, to.size()));
}

// ---- flags and texts -------------------------------------------------------------------

bool TextToBool(std::string_view text)
{
    const std::string u = UpperText(text);
    // Any other text, such as "1" or "", gives false.
    return u == "TRUE" || u == "WAHR" || u == "JA" || u == "+";
}

char BoolToChar(bool b) { return b ? '+' : '-'; }

char UpperChar(char c)
{
    const auto b = static_cast<unsigned char>(c);
    // Works on single bytes: a-z, then 0xE0 to 0xFE except 0xF7 move down by 0x20, four more bytes
    // map as listed, all others stay.
    if (b >= 'a' && b <= 'z') return static_cast<char>(b - 0x20);
    if (b >= 0xE0 && b <= 0xFE && b != 0xF7) return static_cast<char>(b - 0x20);
    switch (b) {
    case 0x9A: return static_cast<char>(0x8A);  // š
    case 0x9C: return static_cast<char>(0x8C);  // œ
    case 0x9E: return static_cast<char>(0x8E);  // ž
    case 0xFF: return static_cast<char>(0x9F);  // ÿ
    default: return c;
    }
}

std::string UpperText(std::string_view text)
{
    std::string out(text);
    for (char& c : out) c = UpperChar(c);
    return out;
}

namespace {
// Every byte up to the space, so tabs and line ends count as blanks; the unsigned cast keeps bytes
// above 0x7F out.
bool IsBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }
}  // namespace

std::string TrimLeft(std::string_view text)
{
    std::size_t b = 0;
    while (b < text.size() && IsBlank(text[b])) ++b;
    return std::string(text.substr(b));
}

std::string TrimRight(std::string_view text)
{
    std::size_t e = text.size();
    while (e > 0 && IsBlank(text[e - 1])) --e;
    return std::string(text.substr(0, e));
}

std::string Trim(std::string_view text)
{
    std::size_t b = 0;
    std::size_t e = text.size();
    while (b < e && IsBlank(text[b])) ++b;
    while (e > b && IsBlank(text[e - 1])) --e;
    return std::string(text.substr(b, e - b));
}

std::string FirstWord(std::string_view text)
{
    const std::string t = Trim(text);
    // Only a space ends the word: "  ab cd " gives "ab".
    return t.substr(0, t.find(' '));
}

std::string RestAfterFirstWord(std::string_view text)
{
    const std::string t = Trim(text);
    const std::size_t blank = t.find(' ');
    if (blank == std::string::npos) return {};
    // The rest is trimmed again: "ab  cd " gives "cd", a single word gives "".
    return Trim(std::string_view(t).substr(blank + 1));
}

std::string StripChars(std::string_view text, std::string_view set)
{
    const std::size_t b = text.find_first_not_of(set);
    if (b == std::string_view::npos) return {};
    const std::size_t e = text.find_last_not_of(set);
    return std::string(text.substr(b, e - b + 1));
}

std::string FirstToken(std::string_view text, std::string_view delimiters)
{
    const std::string t = StripChars(text, delimiters);
    // With delimiters ", ", " a, b" gives "a", and RestAfterFirstToken gives "b".
    return t.substr(0, t.find_first_of(delimiters));
}

std::string RestAfterFirstToken(std::string_view text, std::string_view delimiters)
{
    const std::string t = StripChars(text, delimiters);
    const std::size_t d = t.find_first_of(delimiters);
    if (d == std::string::npos) return {};
    return StripChars(std::string_view(t).substr(d + 1), delimiters);
}

namespace {
// DOS code page 437 and Windows-1252 bytes of the seven German letters.
constexpr std::array<std::pair<unsigned char, unsigned char>, 7> kOemAnsi{{
    {0x8E, 0xC4},
    {0x84, 0xE4},
    {0x99, 0xD6},
    {0x94, 0xF6},
    {0x9A, 0xDC},
    {0x81, 0xFC},
    {0xE1, 0xDF},
}};
}  // namespace

char OemToAnsiChar(char c)
{
    // Bytes outside the table pass unchanged; AnsiToOemChar searches the same pairs the other way.
    for (auto [oem, ansi] : kOemAnsi)
        if (static_cast<unsigned char>(c) == oem) return static_cast<char>(ansi);
    return c;
}

char AnsiToOemChar(char c)
{
    for (auto [oem, ansi] : kOemAnsi)
        if (static_cast<unsigned char>(c) == ansi) return static_cast<char>(oem);
    return c;
}

std::string OemToAnsiUmlauts(std::string_view text)
{
    std::string out(text);
    for (char& c : out) c = OemToAnsiChar(c);
    return out;
}

std::string PadLeft(std::string_view text, int width)
{
    std::string out(text);
    // Never cuts a longer text; widths of 0 or below change nothing.
    if (static_cast<int>(out.size()) < width) out.insert(0, static_cast<std::size_t>(width) - out.size(), ' ');
    return out;
}

std::string PadRight(std::string_view text, int width)
{
    std::string out(text);
    if (static_cast<int>(out.size()) < width) out.append(static_cast<std::size_t>(width) - out.size(), ' ');
    return out;
}

std::string FitText(std::string_view text, int width)
{
    std::string s(text);
    if (s.empty() && width >= 3) s = "./.";
    if (s.compare(0, 4, "    ") == 0) s = "... " + Trim(s);
    const auto len = static_cast<int>(s.size());
    // A positive width cuts from the right with '>': "abcdef" at 4 gives "abc>"; a negative width
    // keeps the end, at -4 "<def"; 0 never cuts.
    if (width > 0 && len > width) return s.substr(0, static_cast<std::size_t>(width - 1)) + ">";
    if (width < 0 && len > -width) return "<" + s.substr(static_cast<std::size_t>(len - (-width - 1)));
    return s;
}

// ---- colours ---------------------------------------------------------------------------

std::optional<TColor> HtmlColorToColor(std::string_view text)
{
    // Only the full "#RRGGBB" form is read, in either case; "#F00" goes on to the names and fails.
    if (text.size() == 7 && text[0] == '#') {
        TColor rgb = 0;
        for (char c : text.substr(1)) {
            const int v = HexValue(c);
            if (v < 0) return std::nullopt;
            rgb = rgb * 16 + static_cast<TColor>(v);
        }
        // "#FF0000" and "red" both give 0x0000FF.
        return SwapRedBlue(rgb);
    }
    const std::string upper = UpperText(text);
    for (const NamedColor& named : kHtmlColors)
        if (upper == UpperText(named.Name)) return SwapRedBlue(named.Rgb);
    return std::nullopt;
}

std::string ColorToHtmlColor(TColor color)
{
    // Only the low 24 bits count; an unnamed colour is written in uppercase hex, platform value
    // 0x123456 giving "#563412".
    const TColor rgb = SwapRedBlue(color & 0xFFFFFF);
    for (const NamedColor& named : kHtmlColors)
        if (named.Rgb == rgb) return named.Name;
    static const char* hex = "0123456789ABCDEF";
    std::string out = "#";
    for (int shift = 20; shift >= 0; shift -= 4) out += hex[(rgb >> shift) & 0xF];
    return out;
}

}  // namespace pendrix
