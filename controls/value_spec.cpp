/*
 * Parses a column's value rule into a TValueSpec and applies it twice: GridCellKey judges each
 * keystroke against the cell's current text by Kind, and NormalizeCellText corrects the text when
 * the cell is left. The key filters judge a key by the cell's last character and its character
 * counts, as if it were appended at the end. Number and duration cells use the caller's decimal
 * separator, while range texts are always written with '.'.
 */
#include "controls/value_spec.h"

#include "core/conversions.h"

#include <algorithm>

namespace pendrix {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Splits at every '|' and keeps empty entries, so "a||b" gives three; the result always has at
// least one entry.
std::vector<std::string> SplitChoices(std::string_view spec)
{
    std::vector<std::string> out;
    std::size_t start = 0;
    for (std::size_t bar = spec.find('|'); bar != std::string_view::npos; bar = spec.find('|', start)) {
        out.emplace_back(spec.substr(start, bar - start));
        start = bar + 1;
    }
    out.emplace_back(spec.substr(start));
    return out;
}

void ParseNumberRange(std::string_view params, TValueSpec& spec)
{
    // params is what follows the spec's first comma, so "Z,0-999,3" arrives as "0-999,3": the next
    // comma gives Decimals 3 and leaves "0-999".
    if (const std::size_t comma = params.find(','); comma != std::string_view::npos) {
        spec.Decimals = StrToIntTolerant(params.substr(comma + 1));
        params = params.substr(0, comma);
    }
    // A blank separates the range; without one the first "-" that is not the sign of the minimum.
    std::size_t sep = params.find(' ');
    // Searching from index 1 keeps a leading minus as the minimum's sign: "-10-10" splits at index
    // 3 into -10 and 10; "-10 -5" splits at the blank. Without a separator the defaults 0 and
    // 2147483647 stay.
    if (sep == std::string_view::npos && !params.empty()) sep = params.find('-', 1);
    if (sep == std::string_view::npos) return;
    spec.Minimum = StrToFloatTolerant(params.substr(0, sep));
    spec.Maximum = StrToFloatTolerant(params.substr(sep + 1));
}

std::size_t Count(std::string_view text, char c)
{
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), c));
}

bool Contains(std::string_view text, char c) { return text.find(c) != std::string_view::npos; }

TGridKeyResult Discard() { return {}; }

TGridKeyResult Accept(char key) { return {key, std::nullopt, false}; }

TGridKeyResult YesNoKey(std::string_view cell, char key)
{
    // Key stays 0, so the typed key is never inserted; space or Enter turns "-" into "+" and any
    // other text into "-", and unlisted keys leave the cell alone.
    TGridKeyResult r;
    if (Contains("JjYy+", key))
        r.CellText = "+";
    else if (Contains("Nn-", key) || key == kKeyBackspace)
        r.CellText = "-";
    else if (key == ' ' || key == kKeyEnter)
        r.CellText = cell == "-" ? "+" : "-";
    return r;
}

TGridKeyResult DurationKey(const TValueSpec& spec, std::string_view cell, char key, char d)
{
    if (!IsDigit(key) && !Contains(":,.", key) && key != kKeyBackspace) return Discard();
    if (key == ',' || key == '.') key = d;
    // The format's colon count caps the colons: "00:00:00" allows two, "00:00" one.
    if (key == ':') {
        // No colon after the decimal part: neither after a "." nor after the separator.
        // Nor right behind another colon, where only the tens digit of minutes or seconds goes.
        const bool ok = Count(cell, ':') < Count(spec.Format, ':') && !cell.empty() && cell.back() != ':' &&
                        !Contains(cell, '.') && !Contains(cell, d);
        return ok ? Accept(key) : Discard();
    }
    if (key == d) {
        // A decimal separator needs a digit before it and is only possible when the format itself
        // contains that separator.
        const bool ok = !cell.empty() && IsDigit(cell.back()) && !Contains(cell, d) && Contains(spec.Format, d);
        return ok ? Accept(key) : Discard();
    }
    // The tens of minutes and seconds are 0 to 5, and a colon has at most two digits behind it.
    if (!cell.empty() && cell.back() == ':' && !(key >= '0' && key <= '5') && key != kKeyBackspace) return Discard();
    // A digit is refused once two characters follow the last colon: "12:3" takes one more, "12:34"
    // none.
    if (const std::size_t last = cell.rfind(':');
        IsDigit(key) && last != std::string_view::npos && cell.size() - last - 1 >= 2)
        return Discard();
    return Accept(key);
}

// Always written with '.' and the column's decimals: a maximum of 100 with 2 decimals gives
// "100.00".
std::string RangeText(double value, const TValueSpec& spec) { return Trim(FloatToStrSep(value, spec.Decimals, '.')); }

TGridKeyResult NumberKey(const TValueSpec& spec, std::string_view cell, char key, char d)
{
    if (key == ',' || key == '.') key = d;
    if (key == d && (Contains(cell, d) || spec.Decimals == 0)) return Discard();
    if (key == '-' && !(spec.Minimum < 0)) return Discard();
    if (!IsDigit(key) && key != d && key != '-' && key != kKeyBackspace && key != kKeyEnter && key != kKeyEscape)
        return Discard();
    // Going above the maximum replaces the cell by the maximum instead of inserting the key: with
    // maximum 100, "10" and '5' give "100". A trailing control key is trimmed by the reader and
    // adds nothing.
    if (StrToFloatTolerant(std::string(cell) + key) > spec.Maximum) return {0, RangeText(spec.Maximum, spec), false};
    return Accept(key);
}

std::string CompleteDuration(const TValueSpec& spec, std::string t, char d)
{
    if (t.empty()) return t;
    // With "00:00:00", "12:" becomes "12:00:00", "5" becomes "5:00:00" and ":30" becomes
    // "0:30:00".
    if (t.back() == ':') t += "00";
    if (t.back() == d) t.pop_back();
    for (std::size_t n = Count(t, ':'); n < Count(spec.Format, ':'); ++n) t += ":00";
    if (!t.empty() && t.front() == ':') t.insert(0, "0");
    return t;
}

std::string ChosenEntry(const TValueSpec& spec, std::string_view t)
{
    const std::string upper = UpperText(t);
    // An exact entry wins over an earlier one that merely begins with the text, so that a
    // choice taken from the list is never replaced by a longer one ("b" in "berg|b").
    for (const std::string& c : spec.Choices)
        if (UpperText(c) == upper) return c;
    for (const std::string& c : spec.Choices)
        if (UpperText(c).starts_with(upper)) return c;
    // Text that begins no entry, "x" for "berg|b", yields the first entry; an empty list yields an
    // empty text.
    return spec.Choices.empty() ? std::string() : spec.Choices.front();
}

std::string NumberInRange(const TValueSpec& spec, const std::string& t, bool emptyNumberAllowed)
{
    const std::string trimmed = Trim(t);
    // Blank text kept here only when empty numbers are allowed; otherwise NumberKind turns it into
    // the minimum.
    if (trimmed.empty() && emptyNumberAllowed) return t;
    // NumberKind knows no sign: with a negative minimum one leading "-" must not turn a
    // negative value into "no number".
    std::string_view judged = trimmed;
    if (spec.Minimum < 0 && judged.starts_with('-')) judged.remove_prefix(1);
    // With minimum 0, "abc", "1e3" and "-5" all become "0".
    if (NumberKind(judged) == 0) return RangeText(spec.Minimum, spec);
    const double value = StrToFloatTolerant(t);
    if (value < spec.Minimum) return RangeText(spec.Minimum, spec);
    if (value > spec.Maximum) return RangeText(spec.Maximum, spec);
    // Values inside the range keep the text as typed, so "1,5" stays "1,5".
    return t;
}

}  // namespace

TValueSpec ParseValueSpec(std::string_view text)
{
    TValueSpec spec;
    // A '|' anywhere makes the whole text a choice list, letters before the first bar included.
    if (Contains(text, '|')) {
        spec.Kind = 'A';
        spec.Choices = SplitChoices(text);
        return spec;
    }
    const char first = text.empty() ? 'T' : UpperChar(text.front());
    // Only the first character, in either case, decides the kind, so any text starting with H, B
    // or Z takes it.
    spec.Kind = Contains("HBZ", first) ? first : 'T';
    const std::size_t comma = text.find(',');
    const std::string_view params = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
    // Without a comma the format stays empty, and the duration filter then allows no colon.
    if (spec.Kind == 'H') spec.Format = Trim(params);
    if (spec.Kind == 'Z') ParseNumberRange(params, spec);
    return spec;
}

TGridKeyResult GridCellKey(const TValueSpec& spec, std::string_view cell, char key, char decimalSep)
{
    switch (spec.Kind) {
    // Every key is swallowed and opens the drop-down list instead.
    case 'A': return {0, std::nullopt, true};
    case 'B': return YesNoKey(cell, key);
    case 'H': return DurationKey(spec, cell, key, decimalSep);
    case 'Z': return NumberKey(spec, cell, key, decimalSep);
    default: return Accept(key);
    }
}

std::string NormalizeCellText(const TValueSpec& spec, std::string_view text, char decimalSep, bool emptyNumberAllowed)
{
    std::string t(text);
    switch (spec.Kind) {
    case 'B':
        // An accepted text such as "ja" is kept as written.
        if (!TextToBool(t)) t = "-";
        break;
    case 'H': t = CompleteDuration(spec, t, decimalSep); break;
    case 'A': t = ChosenEntry(spec, t); break;
    case 'Z': t = NumberInRange(spec, t, emptyNumberAllowed); break;
    default: break;
    }
    return Trim(t);
}

}  // namespace pendrix
