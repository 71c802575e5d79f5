#include "html/tabdata.h"

#include "core/conversions.h"

#include <array>
#include <utility>

namespace pendrix {

namespace {

// value × scale / 100, rounded to the nearest integer with halves to the even neighbour.
std::int32_t ScalePercent(std::int32_t value, std::int32_t scale)
{
    const std::int64_t product = std::int64_t{value} * scale;
    std::int64_t quotient = product / 100;
    const std::int64_t remainder = product % 100;
    const std::int64_t twice = 2 * (remainder < 0 ? -remainder : remainder);
    if (twice > 100 || (twice == 100 && quotient % 2 != 0)) quotient += product < 0 ? -1 : 1;
    return SaturateToInt32(quotient);
}

void ApplyWord(TTabData& tab, const std::string& word)
{
    if (word == "BLIND") tab.Frame = 0;
    else if (word == "OFFEN") tab.Frame = 1;
    else if (word == "GESCHLOSSEN") tab.Frame = 2;
    else if (word == "GRUPPEN") tab.Frame = 3;
    else if (word == "SPALTEN") tab.Frame = 4;
    else if (word == "KOPF") tab.Head = true;
    else if (word == "FUSS") tab.Foot = true;
    else if (word == "FETTERKOPF") tab.Head = tab.BoldHead = true;
    else if (word == "FUKOPF") tab.Head = tab.BoldUnderlinedHead = true;
    else if (word == "FESTBREITE") tab.FixedWidth = true;
    else if (word == "PROPORTIONAL") tab.FixedWidth = false;
}

void ApplyKeyValue(TTabData& tab, const std::string& key, const std::string& value)
{
    if (key == "CSP") tab.CellSpacing = StrToIntTolerant(value);
    else if (key == "CPD") tab.CellPadding = StrToIntTolerant(value);
    else if (key == "RSG") tab.FontPercent = StrToIntTolerant(value);
    else if (key == "BC") tab.BgColor = value;
    else if (key == "HBC") tab.HeadBgColor = value;
    else if (key == "INDENT") tab.Indent = StrToIntTolerant(value);
    else if (key == "S") tab.ParseColumnFormats(value);
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool StartsFormat(std::string_view token)
{
    if (NumberKind(token) == 1) return true;
    switch (UpperChar(token[0])) {
    case 'R':
    case 'L':
    case 'Z':
    case 'F':
    case 'N':
    case 'K':
        return true;
    default:
        return false;
    }
}

}  // namespace

void TTabData::Reset() { *this = TTabData{}; }

void TTabData::ParseOptions(std::string_view tbLine, std::int32_t fixedFontPercent, std::int32_t propFontPercent)
{
    Reset();
    std::string rest = RestAfterFirstWord(tbLine);
    while (!rest.empty()) {
        const std::string item = Trim(FirstToken(rest, ";"));
        rest = Trim(RestAfterFirstToken(rest, ";"));
        ApplyWord(*this, UpperText(item));
        ApplyKeyValue(*this, UpperText(FirstToken(item, "=")), RestAfterFirstToken(item, "="));
    }
    if (FontPercent == 0) FontPercent = 100;
    const std::int32_t scale = FixedWidth ? fixedFontPercent : propFontPercent;
    if (scale >= 1 && scale != 100) FontPercent = ScalePercent(FontPercent, scale);
}

void TTabData::ParseColumnFormats(std::string_view value)
{
    std::size_t column = 0;
    for (std::string rest = Trim(value); !rest.empty();) {
        std::string token = FirstWord(rest);
        rest = RestAfterFirstWord(rest);
        if (!StartsFormat(token)) {
            std::string separator = Trim(token);
            for (char& c : separator)
                if (c == '_') c = ' ';
            Separators.push_back(std::move(separator));
            continue;
        }
        const std::string format = UpperText(token);
        std::uint8_t align = AlignLeft;
        bool bold = false;
        bool italic = false;
        bool noWrap = false;
        std::size_t pos = 0;
        for (; pos < format.size() && !IsDigit(format[pos]); ++pos) {
            switch (format[pos]) {
            case 'R': align = AlignRight; break;
            case 'L': align = AlignLeft; break;
            case 'Z': align = AlignCenter; break;
            case 'F': bold = true; break;
            case 'K': italic = true; break;
            case 'N': noWrap = true; break;
            default: break;
            }
        }
        Widths.Set(column, pos < format.size() ? StrToIntTolerant(std::string_view(format).substr(pos)) : 0);
        Align.Set(column, align);
        Bold.Set(column, bold);
        Italic.Set(column, italic);
        NoWrap.Set(column, noWrap);
        ++column;
    }
}

}  // namespace pendrix
