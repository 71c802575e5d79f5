// The HTML of one collected table: the opening line with the table's attributes, one line
// per row with its cells, and the closing line.
#include "core/conversions.h"
#include "html/inline_markup.h"
#include "html/line_sink.h"
#include "html/markup_lines.h"
#include "html/tabdata.h"

#include <algorithm>
#include <charconv>

namespace pendrix {

namespace {

constexpr std::string_view kDefaultFontFamily = "Courier New,courier,monospace";

void AppendNumber(std::string& out, std::int32_t n)
{
    char digits[16];
    const auto result = std::to_chars(digits, digits + sizeof digits, n);
    out.append(digits, result.ptr);
}

std::string_view FrameAttributes(std::uint8_t frame)
{
    switch (frame) {
    case 0: return "border=0";
    case 1: return "border=1 frame=void";
    case 3: return "border=1 rules=groups";
    case 4: return "border=1 rules=cols";
    default: return "border=1";
    }
}

std::string OpeningLine(const TTabData& tab, const TTableLook& look)
{
    std::string line = "<table bgcolor=\"";
    line.append(tab.BgColor.empty() ? look.TableColor : std::string_view(tab.BgColor)).append("\"");
    if (tab.CellSpacing != 0) {
        line += " cellspacing=";
        AppendNumber(line, tab.CellSpacing);
    }
    if (tab.CellPadding != 0) {
        line += " cellpadding=";
        AppendNumber(line, tab.CellPadding);
    }
    line.append(" ").append(FrameAttributes(tab.Frame));
    const bool sized = tab.FontPercent > 0 && tab.FontPercent != 100;
    if (sized || tab.FixedWidth) {
        line += " style=\"";
        if (sized) {
            line += "font-size:";
            AppendNumber(line, tab.FontPercent);
            line += "%;";
        }
        if (tab.FixedWidth)
            line.append("font-family:").append(look.FontFamily.empty() ? kDefaultFontFamily : look.FontFamily).append(";");
        line += "\"";
    }
    line += ">";
    return line;
}

// First "{Z" or "{z" at or after from.
std::size_t FindCellCode(std::string_view row, std::size_t from)
{
    for (std::size_t pos = FindChar(row, '{', from); pos != std::string_view::npos; pos = FindChar(row, '{', pos + 1))
        if (pos + 1 < row.size() && (row[pos + 1] == 'Z' || row[pos + 1] == 'z')) return pos;
    return std::string_view::npos;
}

// The first "{R}" (upper-case R only), which marks a bold row.
std::size_t FindBoldMark(std::string_view row)
{
    for (std::size_t pos = FindChar(row, '{', 0); pos != std::string_view::npos; pos = FindChar(row, '{', pos + 1))
        if (pos + 2 < row.size() && row[pos + 1] == 'R' && row[pos + 2] == '}') return pos;
    return std::string_view::npos;
}

class RowWriter {
public:
    RowWriter(const TTabData& tab, const TTableLook& look) : tab_(tab), look_(look) {}

    // Appends the "<tr ...>...</tr>" of row r (without the grouping tags) to out.
    void Write(std::string_view s, std::size_t r, std::string& out)
    {
        const bool boldHeadRow = r == 0 && (tab_.BoldHead || tab_.BoldUnderlinedHead);
        bool bold = boldHeadRow;
        if (const std::size_t mark = FindBoldMark(s); mark != std::string_view::npos) {
            withoutMark_.assign(s.substr(0, mark)).append(s.substr(mark + 3));
            s = withoutMark_;
            bold = true;
        }
        out += "<tr";
        if (bold)
            out += r == 0 && tab_.BoldUnderlinedHead ? " style=\"font-weight:bold;text-decoration:underline\""
                                                     : " style=\"font-weight:bold\"";
        if (r == 0 && tab_.Head)
            out.append(" bgcolor=\"")
                .append(tab_.HeadBgColor.empty() ? look_.HeaderColor : std::string_view(tab_.HeadBgColor))
                .append("\"");
        out += ">";
        std::size_t column = 0;
        std::size_t pos = 0;
        for (std::size_t code = FindCellCode(s, 0); code != std::string_view::npos; code = FindCellCode(s, pos)) {
            // A "{Z" that is never closed cannot split the row: the rest is the last cell.
            const std::size_t close = FindChar(s, '}', code + 2);
            if (close == std::string_view::npos) break;
            WriteCell(s.substr(pos, code - pos), column++, boldHeadRow, out);
            pos = close + 1;
        }
        WriteCell(s.substr(pos), column, boldHeadRow, out);
        out += "</tr>";
    }

private:
    void WriteCell(std::string_view cell, std::size_t c, bool boldHeadRow, std::string& out)
    {
        out += "<td";
        if (tab_.Align[c] == AlignRight) out += " align=right";
        if (tab_.Align[c] == AlignCenter) out += " align=center";
        if (tab_.NoWrap[c]) out += " nowrap";
        out += ">";
        const bool bold = tab_.Bold[c] && !boldHeadRow;
        const bool italic = tab_.Italic[c];
        if (bold) out += "<b>";
        if (italic) out += "<i>";
        // The preformatted codes of a cell act on the cell alone.
        bool cellPre = false;
        const std::size_t start = out.size();
        ConvertInline(cell, cellPre, out);
        FinishCellText(out, start);
        if (italic) out += "</i>";
        if (bold) out += "</b>";
        out += "</td>";
    }

    // "_" left in raw HTML or link targets is a hard blank as well, CR LF a line break, and an
    // empty cell gets a hard blank to keep its borders.
    void FinishCellText(std::string& out, std::size_t start)
    {
        if (out.size() == start) {
            out += "&nbsp;";
            return;
        }
        const std::string_view text = std::string_view(out).substr(start);
        if (std::none_of(text.begin(), text.end(), [](char c) { return c == '_' || c == '\r'; })) return;
        text_.assign(text);
        out.resize(start);
        for (std::size_t pos = 0; pos < text_.size(); ++pos) {
            const char c = text_[pos];
            if (c == '_') {
                out += "&nbsp;";
            } else if (c == '\r' && pos + 1 < text_.size() && text_[pos + 1] == '\n') {
                out += "<br>";
                ++pos;
            } else {
                out += c;
            }
        }
    }

    const TTabData& tab_;
    const TTableLook& look_;
    std::string withoutMark_;
    std::string text_;
};

}  // namespace

void TTabData::WriteTable(const LineList& rows, const TTableLook& look, LineSink& out) const
{
    out.Put(OpeningLine(*this, look));
    RowWriter writer(*this, look);
    std::string line;
    const std::size_t last = rows.empty() ? 0 : rows.size() - 1;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const std::string_view s = TrimView(rows[r]);
        if (EqualsUpper(s, "{Z}")) continue;
        line.clear();
        if (r == 0 && Head) {
            line += "<thead>";
            writer.Write(s, r, line);
            line += "</thead>";
        } else if (r == last && Foot) {
            line += "<tfoot>";
            writer.Write(s, r, line);
            line += "</tfoot>";
        } else {
            if ((r == 0 && !Head) || (r == 1 && Head)) line += "<tbody>";
            writer.Write(s, r, line);
            if ((r == last && !Foot) || (r + 1 == last && Foot)) line += "</tbody>";
        }
        out.Put(line);
    }
    out.Put("</table>");
}

}  // namespace pendrix
