// The rules of the date field, free of any widget. The field holds a whole date typed as
// text: which keys may enter it, how a typed text is read as a date, and what the user is
// told when a text is no date the field can hold. TDateEdit (controls/gui) wires these to a
// line edit with a calendar.
#pragma once

#include "core/conversions.h"

#include <string>
#include <string_view>

namespace pendrix {

// The longest text of a date: "dd.mm.yyyy".
constexpr int kDateTextLength = 10;

// What becomes of one typed character: Key is the character to insert at Caret (0 when it is
// cancelled); Text is the field's text before the insertion, emptied when the key starts a new
// date.
struct TDateKeyResult {
    char Key = 0;
    std::string Text;
    int Caret = 0;
    bool operator==(const TDateKeyResult&) const = default;
};

// Filters a character typed into text at caret. Digits and "." pass ("," "-" "/" become ".");
// nothing passes once the text is as long as a date. With startsNew (the first key after the
// field was entered or clicked, nothing selected) a digit replaces the whole text, so a whole
// date can be typed from wherever the caret stands.
TDateKeyResult DateEditKeyFilter(std::string_view text, int caret, char key, bool startsNew);

enum class TDateReadResult { Ok, Empty, Impossible, OutOfRange };

struct TDateReading {
    TDateReadResult Result = TDateReadResult::Empty;
    TDateTime Date;  // the date read (only the day) when Result is Ok
    bool operator==(const TDateReading&) const = default;
};

// Reads a typed date: day, month and year separated by "." ("1.12.2026", "01.12.26"; "," "-"
// and "/" count as "."), the year first when it has four digits ("2026-12-01"), or digits
// alone ("01122026", "011226", "0112"). shown is the date the field showed before: a missing
// year (or month) is its year (or month), and a year of one or two digits is the year with
// those last digits from 80 years before the shown year to 19 after it ("78" is 1978 and "26"
// is 2026 while 2026 is shown). A text that is no calendar date (31.02.2026, month 13, three
// year digits, letters) is Impossible; a date outside from..to is OutOfRange.
TDateReading ReadDateText(std::string_view text, const TDateTime& shown, const TDateTime& from, const TDateTime& to);

// "dd.mm.yyyy".
std::string DateEditText(const TDateTime& date);

// What the user is told when text was not taken (empty for an empty text, which is simply
// undone).
std::string DateRefusalMessage(const TDateReading& reading, std::string_view text, const TDateTime& from,
                               const TDateTime& to);

}  // namespace pendrix
