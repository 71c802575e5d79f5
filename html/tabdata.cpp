/*
 * Reads a table's options into TTabData. ParseOptions resets the fields and splits the text after
 * the first word into ";" items. It tries each item both as a keyword and as a key=value pair,
 * then scales the font size. An "S=" value goes to ParseColumnFormats, which fills the per-column
 * arrays and collects every other token as a separator. The helpers return views into the line, so
 * nothing is copied while the options are read.
 */
#include "html/tabdata.h"

#include "core/conversions.h"
#include "html/markup_lines.h"

#include <array>
#include <utility>

namespace pendrix {

namespace {

// value × scale / 100, rounded to the nearest integer with halves to the even neighbour.
std::int32_t ScalePercent(std::int32_t value, std::int32_t scale)
{
    // The product is taken in 64 bits so it cannot overflow. For example, 125 × 90 = 11250 gives
    // quotient 112 and remainder 50; twice that is exactly 100 and 112 is even, so the result
    // stays 112. By contrast, 115 × 90 = 10350 gives 103, which is odd, so the result becomes 104.
    // For a negative product, the remainder is negative and the quotient is truncated toward zero,
    // so rounding moves it away from zero.
    const std::int64_t product = std::int64_t{value} * scale;
    std::int64_t quotient = product / 100;
    const std::int64_t remainder = product % 100;
    const std::int64_t twice = 2 * (remainder < 0 ? -remainder : remainder);
    if (twice > 100 || (twice == 100 && quotient % 2 != 0)) quotient += product < 0 ? -1 : 1;
    return SaturateToInt32(quotient);
}

// Views with the meaning of FirstToken and RestAfterFirstToken for one delimiter: delimiters
// stripped at both ends, then cut at the first delimiter. Tables come by the thousand in a long export, so
// their options are read without copying.
std::string_view StripView(std::string_view text, char delimiter)
{
    std::size_t b = 0;
    std::size_t e = text.size();
    while (b < e && text[b] == delimiter) ++b;
    while (e > b && text[e - 1] == delimiter) --e;
    return text.substr(b, e - b);
}

std::string_view FirstTokenView(std::string_view text, char delimiter)
{
    const std::string_view t = StripView(text, delimiter);
    return t.substr(0, t.find(delimiter));
}

std::string_view RestAfterFirstTokenView(std::string_view text, char delimiter)
{
    const std::string_view t = StripView(text, delimiter);
    const std::size_t d = t.find(delimiter);
    // For example, ";;a;b;" strips to "a;b", giving "a" and a rest of "b". With no delimiter left,
    // the rest is empty, and that ends the item loop in ParseOptions.
    return d == std::string_view::npos ? std::string_view() : StripView(t.substr(d + 1), delimiter);
}

std::string_view RestAfterFirstWordView(std::string_view text)
{
    const std::string_view t = TrimView(text);
    const std::size_t blank = t.find(' ');
    return blank == std::string_view::npos ? std::string_view() : TrimView(t.substr(blank + 1));
}

void ApplyWord(TTabData& tab, std::string_view word)
{
    // Words are matched in any letter case, and unknown words are ignored. A key=value item also
    // passes through here and matches none of the words. FETTERKOPF and FUKOPF turn the head row
    // on as well.
    if (EqualsUpper(word, "BLIND"))
        tab.Frame = 0;
    else if (EqualsUpper(word, "OFFEN"))
        tab.Frame = 1;
    else if (EqualsUpper(word, "GESCHLOSSEN"))
        tab.Frame = 2;
    else if (EqualsUpper(word, "GRUPPEN"))
        tab.Frame = 3;
    else if (EqualsUpper(word, "SPALTEN"))
        tab.Frame = 4;
    else if (EqualsUpper(word, "KOPF"))
        tab.Head = true;
    else if (EqualsUpper(word, "FUSS"))
        tab.Foot = true;
    else if (EqualsUpper(word, "FETTERKOPF"))
        tab.Head = tab.BoldHead = true;
    else if (EqualsUpper(word, "FUKOPF"))
        tab.Head = tab.BoldUnderlinedHead = true;
    else if (EqualsUpper(word, "FESTBREITE"))
        tab.FixedWidth = true;
    else if (EqualsUpper(word, "PROPORTIONAL"))
        tab.FixedWidth = false;
}

void ApplyKeyValue(TTabData& tab, std::string_view key, std::string_view value)
{
    // A value is taken after the first "=" with only "=" stripped from its ends. A repeated key
    // keeps the last value read.
    if (EqualsUpper(key, "CSP"))
        tab.CellSpacing = StrToIntTolerant(value);
    else if (EqualsUpper(key, "CPD"))
        tab.CellPadding = StrToIntTolerant(value);
    else if (EqualsUpper(key, "RSG"))
        tab.FontPercent = StrToIntTolerant(value);
    else if (EqualsUpper(key, "BC"))
        tab.BgColor = value;
    else if (EqualsUpper(key, "HBC"))
        tab.HeadBgColor = value;
    else if (EqualsUpper(key, "INDENT"))
        tab.Indent = StrToIntTolerant(value);
    else if (EqualsUpper(key, "S"))
        tab.ParseColumnFormats(value);
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool StartsFormat(std::string_view token)
{
    // A token is a format when it begins with one of the format letters, or when NumberKind gives
    // 1 for it; any other token is a separator.
    switch (UpperChar(token[0])) {
    case 'R':
    case 'L':
    case 'Z':
    case 'F':
    case 'N':
    case 'K': return true;
    default: return NumberKind(token) == 1;
    }
}

}  // namespace

void TTabData::Reset()
{
    // Cleared rather than replaced: the arrays keep their room for the next table.
    Widths.Clear();
    Align.Clear();
    Bold.Clear();
    Italic.Clear();
    NoWrap.Clear();
    Separators.clear();
    BgColor.clear();
    HeadBgColor.clear();
    CellSpacing = 0;
    CellPadding = 1;
    Indent = 0;
    Frame = 2;
    Head = false;
    Foot = false;
    BoldHead = false;
    BoldUnderlinedHead = false;
    FixedWidth = false;
    FontPercent = 100;
}

void TTabData::ParseOptions(std::string_view tbLine, std::int32_t fixedFontPercent, std::int32_t propFontPercent)
{
    Reset();
    // The first word of the line is skipped; the options follow it.
    std::string_view rest = RestAfterFirstWordView(tbLine);
    while (!rest.empty()) {
        const std::string_view item = TrimView(FirstTokenView(rest, ';'));
        rest = TrimView(RestAfterFirstTokenView(rest, ';'));
        // Each item goes through both readers; at most one of them finds a match for it.
        ApplyWord(*this, item);
        ApplyKeyValue(*this, FirstTokenView(item, '='), RestAfterFirstTokenView(item, '='));
    }
    // A missing or zero size means the normal size. For example, RSG=0 with a proportional scale
    // of 90 becomes 100, then 90.
    if (FontPercent == 0) FontPercent = 100;
    // The scale follows the last FESTBREITE or PROPORTIONAL word read. A scale below 1, or exactly
    // 100, leaves the size as read.
    const std::int32_t scale = FixedWidth ? fixedFontPercent : propFontPercent;
    if (scale >= 1 && scale != 100) FontPercent = ScalePercent(FontPercent, scale);
}

void TTabData::ParseColumnFormats(std::string_view value)
{
    std::size_t column = 0;
    for (std::string_view rest = TrimView(value); !rest.empty();) {
        const std::string_view token = FirstWordView(rest);
        rest = RestAfterFirstWordView(rest);
        // Separators do not advance the column count, so the formats of "L | R" fill columns 0 and
        // 1.
        if (!StartsFormat(token)) {
            std::string separator(TrimView(token));
            for (char& c : separator)
                if (c == '_') c = ' ';
            Separators.push_back(std::move(separator));
            continue;
        }
        std::uint8_t align = AlignLeft;
        bool bold = false;
        bool italic = false;
        bool noWrap = false;
        std::size_t pos = 0;
        // Letters are read up to the first digit. The last alignment letter wins and unknown
        // letters are skipped.
        for (; pos < token.size() && !IsDigit(token[pos]); ++pos) {
            switch (UpperChar(token[pos])) {
            case 'R': align = AlignRight; break;
            case 'L': align = AlignLeft; break;
            case 'Z': align = AlignCenter; break;
            case 'F': bold = true; break;
            case 'K': italic = true; break;
            case 'N': noWrap = true; break;
            default: break;
            }
        }
        // The digits after the letters give the width, or 0 when there are none. For example,
        // "RF12" gives a right-aligned, bold column of width 12.
        Widths.Set(column, pos < token.size() ? StrToIntTolerant(token.substr(pos)) : 0);
        Align.Set(column, align);
        Bold.Set(column, bold);
        Italic.Set(column, italic);
        NoWrap.Set(column, noWrap);
        ++column;
    }
}

}  // namespace pendrix
