/*
 * Rules of the date field with no widget behind them: DateEditKeyFilter checks one key at a time,
 * and ReadDateText turns the finished text into a date. ReadDateText trims the text, makes ",",
 * "-" and "/" into ".", and splits it with SplitTyped. It then fills any missing month or year
 * from the shown date and checks the result against the calendar and the range. Dates are compared
 * as the first eight characters of DateStrFromDateTime with the time set to zero, so only the day
 * counts. DateRefusalMessage words what the user is told for each kind of failure.
 */
#include "controls/date_edit_rules.h"

#include <algorithm>
#include <vector>

namespace pendrix {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool AllDigits(std::string_view text) { return std::all_of(text.begin(), text.end(), IsDigit); }

// Splits at every "." and keeps empty pieces: "1..26" gives "1", "" and "26", and a text with no
// dots gives one part.
std::vector<std::string_view> SplitAtDots(std::string_view text)
{
    std::vector<std::string_view> parts;
    for (;;) {
        const std::size_t dot = text.find('.');
        parts.push_back(text.substr(0, dot));
        if (dot == std::string_view::npos) return parts;
        text.remove_prefix(dot + 1);
    }
}

int Number(std::string_view digits) { return StrToIntTolerant(digits); }

// The year ending in the typed one or two digits, from 80 years before shownYear to 19 after.
int FullYear(std::string_view digits, int shownYear)
{
    // Three or more digits are taken as the year exactly as typed.
    if (digits.size() > 2) return Number(digits);
    const int earliest = shownYear - 80;
    // With 2026 shown, earliest is 1946 and the century base is 1900: "78" gives 1978, which is
    // kept, and "26" gives 1926, which is below 1946 and becomes 2026.
    const int year = earliest - earliest % 100 + Number(digits);
    return year < earliest ? year + 100 : year;
}

// Day, month and year as typed: each part digits only; day and month one or two of them, the
// year one, two or four (or none, for the shown year).
struct TTypedDate {
    std::string_view Day, Month, Year;
};

bool SplitTyped(std::string_view text, TTypedDate& typed)
{
    std::vector<std::string_view> parts = SplitAtDots(text);
    // The swap puts the four-digit year last, so "2026.12.01" reads as day 01, month 12, year
    // 2026.
    if (parts.size() == 3 && parts[0].size() == 4) std::swap(parts[0], parts[2]);  // year first
    if (parts.size() == 1) {
        // Digits alone: dd, ddmm, ddmmyy or ddmmyyyy.
        const std::string_view d = parts[0];
        if (!AllDigits(d)) return false;
        switch (d.size()) {
        case 1:
        case 2: typed = {d, {}, {}}; return true;
        // "0112" gives day 01 and month 12, and the year comes from the shown date.
        case 4: typed = {d.substr(0, 2), d.substr(2, 2), {}}; return true;
        case 6:
        // "011226" gives 01, 12 and 26; the year keeps the last two or four digits.
        case 8: typed = {d.substr(0, 2), d.substr(2, 2), d.substr(4)}; return true;
        default: return false;
        }
    }
    // Only two or three parts remain at this point; with two, the year stays empty.
    if (parts.size() > 3) return false;
    typed = {parts[0], parts[1], parts.size() == 3 ? parts[2] : std::string_view{}};
    const auto okPart = [](std::string_view p, bool mayBeEmpty) {
        // Day and month must be digits, one or two of them; the empty part in "1..26" is refused.
        return AllDigits(p) && (p.empty() ? mayBeEmpty : p.size() <= 2);
    };
    if (!okPart(typed.Day, false) || !okPart(typed.Month, false)) return false;
    // The year may be empty or have one, two or four digits; three digits are refused.
    return AllDigits(typed.Year) && (typed.Year.size() <= 2 || typed.Year.size() == 4);
}

std::string DateKey(const TDateTime& d) { return DateStrFromDateTime({d.Jahr, d.Monat, d.Tag, 0, 0, 0}).substr(0, 8); }

}  // namespace

TDateKeyResult DateEditKeyFilter(std::string_view text, int caret, char key, bool startsNew)
{
    if (key == ',' || key == '-' || key == '/') key = '.';
    // The caret is clamped so it never points past the end of the text.
    caret = std::clamp(caret, 0, static_cast<int>(text.size()));
    if (!IsDigit(key) && key != '.') return {0, std::string(text), caret};
    // A digit on a fresh field throws the old text away: it is inserted at 0 into an empty text.
    if (startsNew && IsDigit(key)) return {key, {}, 0};
    // The length check comes after the fresh-start case, so a full field still takes a first digit
    // that replaces it.
    if (static_cast<int>(text.size()) >= kDateTextLength) return {0, std::string(text), caret};
    return {key, std::string(text), caret};
}

TDateReading ReadDateText(std::string_view text, const TDateTime& shown, const TDateTime& from, const TDateTime& to)
{
    std::string trimmed = Trim(text);
    std::replace_if(trimmed.begin(), trimmed.end(), [](char c) { return c == ',' || c == '-' || c == '/'; }, '.');
    if (trimmed.empty()) return {TDateReadResult::Empty, {}};
    TTypedDate typed;
    if (!SplitTyped(trimmed, typed)) return {TDateReadResult::Impossible, {}};

    // The day is always typed; month and year start as the shown date's and are replaced only when
    // typed.
    TDateTime d{shown.Jahr, shown.Monat, Number(typed.Day), 0, 0, 0};
    if (!typed.Month.empty()) d.Monat = Number(typed.Month);
    if (!typed.Year.empty()) d.Jahr = FullYear(typed.Year, shown.Jahr);
    // DaysInMonth gets the final year, so 29.02 is checked against the year the user actually
    // typed.
    if (d.Monat < 1 || d.Monat > 12 || d.Tag < 1 || d.Tag > DaysInMonth(d.Monat, d.Jahr))
        return {TDateReadResult::Impossible, {}};
    // OutOfRange still carries the date, so the message can name it.
    if (DateKey(d) < DateKey(from) || DateKey(d) > DateKey(to)) return {TDateReadResult::OutOfRange, d};
    return {TDateReadResult::Ok, d};
}

std::string DateEditText(const TDateTime& date)
{
    return DateStrDisplay(DateStrFromDateTime({date.Jahr, date.Monat, date.Tag, 0, 0, 0}), ".", 0, false);
}

std::string DateRefusalMessage(const TDateReading& reading, std::string_view text, const TDateTime& from,
                               const TDateTime& to)
{
    switch (reading.Result) {
    case TDateReadResult::Impossible: return "\"" + Trim(text) + "\" ist kein g\xfcltiges Datum.";
    case TDateReadResult::OutOfRange:
        return "Das Datum " + DateEditText(reading.Date) + " liegt nicht zwischen " + DateEditText(from) + " und " +
               DateEditText(to) + ".";
    case TDateReadResult::Ok:
    case TDateReadResult::Empty: break;
    }
    // Ok and Empty produce no message.
    return {};
}

}  // namespace pendrix
