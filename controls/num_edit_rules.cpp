/*
 * Implements the widget-free rules of the numeric edit: a key filter that clamps the caret and
 * then routes each typed character to NumberKey or TimeKey by InputFormat, conversions between a
 * field's text and its value, and the check made when the field is left. Keys are judged against
 * the text before insertion, and a filter may first drop a leading zero, so the caller inserts the
 * returned Key into the returned Text at the returned Caret. On leaving, numbers are rounded to
 * Decimals and then tested against Digits, the sign rule and the 32-bit store, while durations are
 * converted to seconds and written again by DurationText.
 */
#include "controls/num_edit_rules.h"

#include "core/conversions.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace pendrix {

namespace {

// NumberKey lets only these and the field's Decimalpoint through; TimeKey below takes digits and
// colons only, since a duration has no decimal part.
constexpr std::string_view kNumberChars = "-0123456789";
constexpr std::string_view kTimeChars = "0123456789:";

bool IsDigit1To9(char c) { return c >= '1' && c <= '9'; }

// A cancelled key comes back as Key 0 with the given text and caret.
TNumKeyResult Cancelled(std::string_view text, int caret) { return {0, std::string(text), caret}; }

// Drops the leading "0" of text; the caret moves with the characters behind it, so a
// caret after the zero stays in front of the same character ("0,5" with the caret before
// the "," becomes ",5" with the caret still before the ",").
void DropLeadingZero(TNumKeyResult& r)
{
    r.Text.erase(0, 1);
    if (r.Caret > 0) --r.Caret;
}

TNumKeyResult NumberKey(const TUlNumSettings& s, std::string_view text, int caret, char key)
{
    if (key == '.' || key == ',') key = s.Decimalpoint;
    if (key == kBackspace) return {key, std::string(text), caret};
    if (key != s.Decimalpoint && kNumberChars.find(key) == std::string_view::npos) return Cancelled(text, caret);

    TNumKeyResult r{key, std::string(text), caret};
    const std::size_t point = r.Text.find(s.Decimalpoint);
    // p is the index just behind the decimal point, or 0 without one; "12.5" gives p = 3, so the
    // integer part ends at index p - 1.
    int p = point == std::string::npos ? 0 : static_cast<int>(point) + 1;
    // Evaluated when called, so it sees the text after a dropped zero; "-12.5" gives 2 and "-123"
    // gives 3.
    const auto integerLength = [&] {
        int n = p > 0 ? p - 1 : static_cast<int>(r.Text.size());
        if (!r.Text.empty() && r.Text.front() == '-') --n;
        return n;
    };
    // The caret before the point ("1|.5": caret 1 < p = 2), or anywhere in a text without a point,
    // lies in the integer part; the caret directly behind the point does not.
    const bool inIntegerPart = r.Caret < p || p == 0;

    // A digit 1 to 9 typed into the integer part replaces a leading "0": text "0.5", caret 1, key
    // '3' becomes ".5" with caret 0 and p = 1, and the caller's insertion gives "3.5" rather than
    // "03.5".
    if (IsDigit1To9(key) && inIntegerPart && !r.Text.empty() && r.Text.front() == '0') {
        DropLeadingZero(r);
        if (p > 0) --p;
    }
    const int fractionLength = p > 0 ? static_cast<int>(r.Text.size()) - p : 0;

    // A minus sign is only taken at the very start, and only when MinValue allows negative values.
    if (key == '-' && !(s.MinValue < 0 && r.Caret == 0)) return Cancelled(r.Text, r.Caret);
    if (key == s.Decimalpoint && (p > 0 || s.Decimals == 0)) return Cancelled(r.Text, r.Caret);
    // The caret directly behind the point counts as behind it too, or a digit could slip in
    // there past the limit of decimals.
    if (p >= 1 && r.Caret >= p && s.Decimals >= 0 && fractionLength >= s.Decimals) return Cancelled(r.Text, r.Caret);
    // With Digits 4, "1234" refuses every further character in the integer part except a point
    // when decimals are allowed, so it may still become "1234." and "1234.5"; a leading minus is
    // not counted.
    if (inIntegerPart && s.Digits >= 0 && integerLength() >= s.Digits && !(key == s.Decimalpoint && s.Decimals >= 1))
        return Cancelled(r.Text, r.Caret);
    return r;
}

TNumKeyResult TimeKey(const TUlNumSettings& s, std::string_view text, int caret, char key)
{
    if (key == kBackspace) return {key, std::string(text), caret};
    if (kTimeChars.find(key) == std::string_view::npos) return Cancelled(text, caret);

    TNumKeyResult r{key, std::string(text), caret};
    // The zero is only dropped while no colon exists, so "0" and '7' give "7" but the hour in
    // "0:30" stays.
    if (IsDigit1To9(key) && !r.Text.empty() && r.Text.front() == '0' && r.Text.find(':') == std::string::npos)
        DropLeadingZero(r);

    const auto colons = std::count(r.Text.begin(), r.Text.end(), ':');
    if (key == ':') {
        // A colon is refused at the start, as a third one, or as a second one unless the format
        // has seconds; ulNumHourMin and ulNumMinSec thus take one.
        if (r.Caret == 0 || colons >= 2 || (colons == 1 && s.TimeFormat != ulnumHourMinSec))
            return Cancelled(r.Text, r.Caret);
        if (colons == 1) {
            // Exactly two digits must stand between the two colons.
            const int q = static_cast<int>(r.Text.find(':')) + 1;
            // Behind the first colon the caret must be two places past it ("12:34", caret 5, gives
            // "12:34:"); in front of it the caret must stand two places before it, so "123:45"
            // with caret 1 becomes "1:23:45".
            const bool twoBetween = r.Caret >= q ? r.Caret - q == 2 : q - r.Caret == 3;
            if (!twoBetween) return Cancelled(r.Text, r.Caret);
        }
        return r;
    }
    // A digit: the tens of minutes and seconds are 0 to 5, and at most two digits follow a colon.
    if (r.Caret > 0 && r.Text[static_cast<std::size_t>(r.Caret) - 1] == ':' && key >= '6')
        return Cancelled(r.Text, r.Caret);
    const std::size_t last = r.Text.rfind(':');
    // A digit is refused once the caret stands two or more places behind the last colon: in "1:23"
    // caret 4 is two behind it; a caret before that colon gives a negative distance and passes.
    if (last != std::string::npos && r.Caret - (static_cast<int>(last) + 1) > 1) return Cancelled(r.Text, r.Caret);
    return r;
}

constexpr std::int64_t kInt32Max = 2147483647;

// The seconds of a duration text in 64 bits, so that a duration too long to store shows.
std::int64_t DurationSeconds(const TUlNumSettings& s, std::string_view text)
{
    // The minutes:seconds form is read as hours:minutes:seconds with zero hours: "5:30" gives 330
    // and a bare "90" gives 5400; other forms read a bare number as hours, "90" giving 324000.
    if (s.TimeFormat == ulNumMinSec) return HMSToSeconds64("0:" + std::string(text), true);
    return HMSToSeconds64(text, true);
}

bool AllDigits(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Text that the key filter could have let through: an optional "-", digits, at most one
// decimal point and no more decimals than the field takes.
bool IsPlainNumber(const TUlNumSettings& s, std::string_view text)
{
    // With Decimals 2, "-1.5", ".5" and "1." pass; "1.234", "1e3", "-", "." and "1,5" with a "."
    // point do not.
    if (!text.empty() && text.front() == '-') text.remove_prefix(1);
    const std::size_t point = text.find(s.Decimalpoint);
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? std::string_view{} : text.substr(point + 1);
    if (whole.size() + fraction.size() == 0 || !AllDigits(whole) || !AllDigits(fraction)) return false;
    if (point == std::string_view::npos) return true;
    return s.Decimals < 0 || (s.Decimals > 0 && fraction.size() <= static_cast<std::size_t>(s.Decimals));
}

// value rounded to decimals places, half away from zero on its decimal form.
long double RoundedToDecimals(long double value, std::int32_t decimals)
{
    if (decimals < 0) return value;
    // Rounds through FloatToStrSep's decimal digits, so 2.345 with 2 decimals gives 2.35; the
    // value passes through double on the way.
    return StrToFloatTolerant(Trim(FloatToStrSep(static_cast<double>(value), decimals, '.')));
}

TNumFit FitBySign(long double value) { return value < 0 ? TNumFit::TooSmall : TNumFit::TooLarge; }

TNumLeave DurationLeave(const TUlNumSettings& s, std::string_view text)
{
    // Read in 64 bits, so "999999:00:00" is reported as too large instead of being saturated.
    const std::int64_t seconds = DurationSeconds(s, text);
    if (seconds > kInt32Max) return {TNumFit::TooLarge, {}};
    if (seconds < -kInt32Max || (seconds < 0 && s.MinValue >= 0)) return {TNumFit::TooSmall, {}};
    // Fitting durations are always written again in the field's form: "1:5" in
    // hours:minutes:seconds is 3900 seconds and shows as "1:05:00".
    return {TNumFit::Fits, NumEditValueToText(s, static_cast<long double>(seconds))};
}

TNumLeave NumberLeave(const TUlNumSettings& s, std::string_view text)
{
    // Rounding comes first, so limits judge the value as it will be kept: with 2 decimals 9999.996
    // becomes 10000 and Digits 4 refuses it.
    const long double value = RoundedToDecimals(StrToFloatTolerant(text), s.Decimals);
    if (!std::isfinite(value)) return {FitBySign(value), {}};
    if (value < 0 && s.MinValue >= 0) return {TNumFit::TooSmall, {}};
    if (s.Digits >= 0 && std::fabs(value) >= std::pow(10.0L, static_cast<long double>(s.Digits)))
        return {FitBySign(value), {}};
    // The stored whole number must fit 32 bits: with StoreFactor 1000, 2147483.647 fits and
    // 2147484 gives 2147484000, too large.
    if (s.StoreFactor > 0 && std::fabs(std::round(value * s.StoreFactor)) > static_cast<long double>(kInt32Max))
        return {FitBySign(value), {}};
    // Text the key filter could have produced is kept as typed, trailing zeros such as "1.50"
    // included; "1.234" with 2 decimals or "1,5" with a "." point become "1.23" or "1.5".
    if (IsPlainNumber(s, text)) return {TNumFit::Fits, std::string(text)};
    return {TNumFit::Fits, GeneralFloatText(value, s.Decimalpoint)};
}

std::string TwoDigits(std::int64_t n) { return IntToStrZero(n, 2); }

std::string DurationText(TUlNumTimeFormat format, long double value)
{
    // Rounded to the nearest whole second and saturated at the 32-bit limits.
    const std::int64_t n = RoundToInt32(value);
    switch (format) {
    // The seconds are cut off, not rounded: 5430 gives "1:30".
    case ulNumHourMin: return SecondsToHM(n);
    case ulNumMinSec: {
        // The sign is taken out first so the remainder is never negative: -75 gives "-1:15", 330
        // gives "5:30".
        const std::int64_t a = n < 0 ? -n : n;
        return (n < 0 ? "-" : "") + IntToStrZero(a / 60, 0) + ":" + TwoDigits(a % 60);
    }
    case ulnumHourMinSec: break;
    }
    // Hours are not limited to 24: 90061 seconds gives "25:01:01".
    return SecondsToHMS(n, ":");
}

}  // namespace

TNumKeyResult NumEditKeyFilter(const TUlNumSettings& settings, std::string_view text, int caret, char key)
{
    // A caret past the end acts as one at the end, and the filters may read the character before
    // it.
    caret = std::clamp(caret, 0, static_cast<int>(text.size()));
    if (settings.InputFormat == ulnumTime) return TimeKey(settings, text, caret, key);
    return NumberKey(settings, text, caret, key);
}

std::string NumEditValueToText(const TUlNumSettings& settings, long double value)
{
    if (settings.InputFormat == ulnumTime) return DurationText(settings.TimeFormat, value);
    return GeneralFloatText(value, settings.Decimalpoint);
}

long double NumEditTextToValue(const TUlNumSettings& settings, std::string_view text)
{
    if (settings.InputFormat == ulnumReal) return StrToFloatTolerant(text);
    // Anything but ulnumReal is a duration; its seconds are saturated here instead of refused as
    // NumEditLeave does.
    return SaturateToInt32(DurationSeconds(settings, text));
}

TNumLeave NumEditLeave(const TUlNumSettings& settings, std::string_view text)
{
    // A blank text always fits and comes back untrimmed, so an empty field stays empty instead of
    // becoming 0.
    if (Trim(text).empty()) return {TNumFit::Fits, std::string(text)};
    if (settings.InputFormat == ulnumTime) return DurationLeave(settings, text);
    return NumberLeave(settings, text);
}

std::string NumFitMessage(TNumFit fit)
{
    switch (fit) {
    case TNumFit::TooLarge: return "Der Wert ist zu gro\xdf.";
    case TNumFit::TooSmall: return "Der Wert ist zu klein.";
    case TNumFit::Fits: break;
    }
    return {};
}

std::string GeneralFloatText(long double value, char sep)
{
    // Zero has nothing to strip from its exponent form; non-finite values have no digits and also
    // show as "0".
    if (value == 0 || !std::isfinite(value)) return "0";
    // 15 significant digits in exponent form: "-d.dddddddddddddde+XX".
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 14);
    const std::string_view sci(buf, static_cast<std::size_t>(res.ptr - buf));
    const std::size_t e = sci.find('e');
    int exponent = 0;
    // A '+' after 'e' is stepped over before from_chars reads the exponent: "e+05" gives 5, "e-07"
    // gives -7.
    std::from_chars(sci.data() + e + 1 + (sci[e + 1] == '+'), sci.data() + sci.size(), exponent);

    const bool negative = sci.front() == '-';
    std::string digits;
    // Keeps the significant digits without sign and point, then strips trailing zeros: 1200 leaves
    // "12" with exponent 3.
    for (char c : sci.substr(0, e))
        if (c >= '0' && c <= '9') digits += c;
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    std::string out = negative ? "-" : "";
    // Exponent form from 1E15 upwards and below 1E-5: 2.5e15 gives "2.5E15", while 0.00001
    // (exponent -5) still shows as "0.00001".
    if (exponent >= 15 || exponent < -5) {
        out += digits.front();
        if (digits.size() > 1) out += sep + digits.substr(1);
        out += 'E';
        out += std::to_string(exponent);
        return out;
    }
    // Small values get "0", the separator and -exponent - 1 zeros: 0.00123 has exponent -3 and
    // gives "0.00123".
    if (exponent < 0) return out + "0" + sep + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    const std::size_t whole = static_cast<std::size_t>(exponent) + 1;
    // Whole numbers are padded with zeros to exponent + 1 digits, 1200 giving "12" plus "00";
    // otherwise the separator splits the digits, 12.5 giving "12" and "5".
    if (digits.size() <= whole) return out + digits + std::string(whole - digits.size(), '0');
    return out + digits.substr(0, whole) + sep + digits.substr(whole);
}

}  // namespace pendrix
