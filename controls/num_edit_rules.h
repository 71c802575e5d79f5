// The rules of the numeric edit, free of any widget: which typed character may enter the
// text of a number or duration field, and how the field's text and its value convert into
// each other. TUlNumEdit (controls/gui) only wires these to a line edit.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace pendrix {

enum TUlNumInputFormat { ulnumReal = 0, ulnumTime = 1 };
enum TUlNumTimeFormat { ulnumHourMinSec = 0, ulNumHourMin = 1, ulNumMinSec = 2 };

// The properties of a numeric edit that its rules depend on, with the defaults of a new edit.
struct TUlNumSettings {
    std::int32_t Decimals = 2;  // most digits after the decimal point; 0 forbids one; < 0 unlimited
    std::int32_t Digits = 4;    // most digits before it, a minus sign not counted; < 0 unlimited
    char Decimalpoint = '.';
    long double MinValue = 0;  // below 0 a minus sign may be typed
    TUlNumInputFormat InputFormat = ulnumReal;
    TUlNumTimeFormat TimeFormat = ulnumHourMinSec;
    // The value is kept as value x StoreFactor rounded to a 32-bit whole number (1000 for
    // kilometres kept as metres); 0 when it is kept as a number of its own. Durations are
    // always kept as 32-bit seconds.
    long double StoreFactor = 0;
};

constexpr char kBackspace = 8;

// What becomes of one typed character: Key is the character to insert at Caret (0 when it
// is cancelled); Text is the field's text before that insertion, which the filter may have
// changed (a leading "0" dropped), and Caret moves with such a change.
struct TNumKeyResult {
    char Key = 0;
    std::string Text;
    int Caret = 0;
    bool operator==(const TNumKeyResult&) const = default;
};

// Filters a character typed into text with the insertion point at caret (0 = before the
// first character), by the number or duration rules of the settings' InputFormat.
TNumKeyResult NumEditKeyFilter(const TUlNumSettings& settings, std::string_view text, int caret, char key);

// The text a field shows for value: a number in its shortest general form with the
// settings' Decimalpoint, or a duration of whole seconds in the settings' TimeFormat.
std::string NumEditValueToText(const TUlNumSettings& settings, long double value);
// The value of a field's text, read tolerantly; a duration is seconds, and a bare number
// in a duration field counts as hours (minutes in the minutes:seconds form).
long double NumEditTextToValue(const TUlNumSettings& settings, std::string_view text);

// Whether a field can hold a value: a number has at most Digits places before the point and
// fits its store, a duration fits 32-bit seconds, and only a field whose MinValue is below 0
// holds a value below 0.
enum class TNumFit { Fits, TooLarge, TooSmall };

// What becomes of a field's text when the user leaves it. A text whose value the field cannot
// hold is refused (Fit tells why, Text is empty). Otherwise Text is what the field shows from
// then on: a duration in the field's own form ("99:99:99" becomes "100:40:39", "90" in hours
// becomes "90:00:00"); a number with more decimals than the field takes, or with other
// characters than a number has, as its value rounded to Decimals; any other text, and an
// empty one, as it stands.
struct TNumLeave {
    TNumFit Fit = TNumFit::Fits;
    std::string Text;
    bool operator==(const TNumLeave&) const = default;
};
TNumLeave NumEditLeave(const TUlNumSettings& settings, std::string_view text);

// The message of a refused value.
std::string NumFitMessage(TNumFit fit);

// value rounded to 15 significant digits, without trailing zeros, with sep as decimal
// point; very large or very small values in exponent form ("1E20", "1,5E-7").
std::string GeneralFloatText(long double value, char sep);

}  // namespace pendrix
