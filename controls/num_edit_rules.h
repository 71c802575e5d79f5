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

// value rounded to 15 significant digits, without trailing zeros, with sep as decimal
// point; very large or very small values in exponent form ("1E20", "1,5E-7").
std::string GeneralFloatText(long double value, char sep);

}  // namespace pendrix
