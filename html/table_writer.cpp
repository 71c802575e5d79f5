// The HTML of one table: the opening line with the table's attributes, one line per row with
// its cells, and the closing line.
#include "core/conversions.h"
#include "html/byte_finder.h"
#include "html/html_chars.h"
#include "html/inline_markup.h"
#include "html/line_sink.h"
#include "html/markup_lines.h"
#include "html/tabdata.h"
#include "html/table_stream.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstring>
#include <vector>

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
            line.append("font-family:")
                .append(look.FontFamily.empty() ? kDefaultFontFamily : look.FontFamily)
                .append(";");
        line += "\"";
    }
    line += ">";
    return line;
}

// Every brace of a row, the first bold mark "{R}" (upper-case R only) and the bytes a cell
// must be finished for ("_" and CR), found in one pass.
struct RowScan {
    std::vector<std::size_t> Braces;
    std::vector<std::size_t> Specials;
    std::size_t BoldMark = std::string_view::npos;
};

const ByteFinder kRowBytes({'{', '_', '\r'}, false);
// What finishing a converted cell replaces: "_" and the CR of CR LF.
const ByteFinder kCellBytes({'_', '\r'}, false);

void ScanRow(std::string_view row, RowScan& scan)
{
    scan.Braces.clear();
    scan.Specials.clear();
    scan.BoldMark = std::string_view::npos;
    for (std::size_t pos = kRowBytes.Next(row, 0); pos < row.size(); pos = kRowBytes.Next(row, pos + 1)) {
        const char c = row[pos];
        if (c == '{') {
            scan.Braces.push_back(pos);
            if (scan.BoldMark == std::string_view::npos && pos + 2 < row.size() && row[pos + 1] == 'R' &&
                row[pos + 2] == '}')
                scan.BoldMark = pos;
        } else {
            scan.Specials.push_back(pos);
        }
    }
}

// A plain row's only codes are "{Z}" cell separators (any letter case), and it holds no FS
// byte: nearly every row of a report. Its text is looked at for the separators, the CR of a
// line break and the keys of one-byte entries of the character table (all high bytes).
const ByteFinder kPlainRowBytes({'{', '\r', '&', '<', '>', '"', '_', 0x1C}, true);

// OneByteValue looked up in a table of its own, made on first use (the character table's
// own lookup belongs to another file, whose globals may not be made yet at start-up).
std::string_view OneByteHtml(char c)
{
    static const std::array<std::string_view, 256> kValues = [] {
        std::array<std::string_view, 256> values{};
        for (std::size_t b = 0; b < values.size(); ++b) values[b] = OneByteValue(static_cast<char>(b));
        return values;
    }();
    return kValues[static_cast<unsigned char>(c)];
}

bool IsCellSeparator(std::string_view row, std::size_t brace)
{
    return brace + 2 < row.size() && (row[brace + 1] == 'Z' || row[brace + 1] == 'z') && row[brace + 2] == '}';
}

// The opening and closing tags of a column's cells, made once per table.
struct CellTags {
    std::string Open;      // "<td ...>" with "<b>" and "<i>" as the column wants them
    std::string Close;     // the same closed in reverse order and "</td>"
    std::string OpenHead;  // in the head row of a bold head, without "<b>"
    std::string CloseHead;
    std::string CloseOpen;  // Close and the next column's Open, which always follow each other
    std::string CloseOpenHead;
};

CellTags TagsOf(const TTabData& tab, std::size_t c)
{
    CellTags tags;
    std::string td = "<td";
    if (tab.Align[c] == AlignRight) td += " align=right";
    if (tab.Align[c] == AlignCenter) td += " align=center";
    if (tab.NoWrap[c]) td += " nowrap";
    td += ">";
    const std::string italicOpen = tab.Italic[c] ? "<i>" : "";
    const std::string italicClose = tab.Italic[c] ? "</i>" : "";
    tags.OpenHead = td + italicOpen;
    tags.CloseHead = italicClose + "</td>";
    tags.Open = td + (tab.Bold[c] ? "<b>" : "") + italicOpen;
    tags.Close = italicClose + (tab.Bold[c] ? "</b>" : "") + "</td>";
    return tags;
}

class RowWriter {
public:
    RowWriter(const TTabData& tab, const TTableLook& look, RowCells cells)
            : tab_(tab), look_(look), plainCopy_(cells == RowCells::PlainCopy)
    {
        // Past the formatted columns every cell is a plain "<td>".
        const std::size_t formatted =
            std::max({tab.Align.Count(), tab.Bold.Count(), tab.Italic.Count(), tab.NoWrap.Count()});
        for (std::size_t c = 0; c <= formatted; ++c) {
            tags_.push_back(TagsOf(tab, c));
            const CellTags& t = tags_.back();
            longestTags_ =
                std::max({longestTags_, t.Open.size() + t.Close.size(), t.OpenHead.size() + t.CloseHead.size()});
        }
        for (std::size_t c = 0; c < tags_.size(); ++c) {
            const CellTags& next = TagsOfColumn(c + 1);
            tags_[c].CloseOpen = tags_[c].Close + next.Open;
            tags_[c].CloseOpenHead = tags_[c].CloseHead + next.OpenHead;
        }
    }

    // Appends the "<tr ...>...</tr>" of row r (without the grouping tags) to out.
    void Write(std::string_view s, std::size_t r, std::string& out)
    {
        const bool boldHeadRow = r == 0 && (tab_.BoldHead || tab_.BoldUnderlinedHead);
        bool bold = boldHeadRow;
        // A plain row has no bold mark, so its cells can be written before the row's tag.
        const char* const plainEnd = plainCopy_ ? WritePlainCells(s, boldHeadRow) : nullptr;
        if (plainEnd == nullptr) {
            ScanRow(s, scan_);
            if (scan_.BoldMark != std::string_view::npos) {
                withoutMark_.assign(s.substr(0, scan_.BoldMark)).append(s.substr(scan_.BoldMark + 3));
                s = withoutMark_;
                ScanRow(s, scan_);
                bold = true;
            }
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
        if (plainEnd != nullptr)
            out.append(buffer_.data(), static_cast<std::size_t>(plainEnd - buffer_.data()));
        else
            WriteCells(s, boldHeadRow, out);
        out += "</tr>";
    }

private:
    // The cells of a row with codes, cell by cell; they join the row at once.
    void WriteCells(std::string_view s, bool boldHeadRow, std::string& out)
    {
        char* at = CellBuffer(s);
        std::size_t column = 0;
        std::size_t pos = 0;
        special_ = 0;
        for (std::size_t brace : scan_.Braces) {
            // Braces inside a cell code already passed are skipped; any "{Z" or "{z" ends a cell.
            if (brace < pos || brace + 1 >= s.size() || (s[brace + 1] != 'Z' && s[brace + 1] != 'z')) continue;
            // A "{Z" that is never closed cannot split the row: the rest is the last cell.
            const std::size_t close = s.find('}', brace + 2);
            if (close == std::string_view::npos) break;
            at = WriteCell(s, pos, brace, column++, boldHeadRow, at, out);
            pos = close + 1;
        }
        at = WriteCell(s, pos, s.size(), column, boldHeadRow, at, out);
        out.append(buffer_.data(), static_cast<std::size_t>(at - buffer_.data()));
    }

    // Most pieces of a row are a few bytes long, where calling the library's copy costs more
    // than copying: up to 16 bytes go as two overlapping moves of a fixed size.
    static char* Put(char* at, std::string_view s)
    {
        const std::size_t n = s.size();
        const char* from = s.data();
        if (n > 16) {
            std::memcpy(at, from, n);
        } else if (n >= 8) {
            std::memcpy(at, from, 8);
            std::memcpy(at + n - 8, from + n - 8, 8);
        } else if (n >= 4) {
            std::memcpy(at, from, 4);
            std::memcpy(at + n - 4, from + n - 4, 4);
        } else {
            for (std::size_t i = 0; i < n; ++i) at[i] = from[i];
        }
        return at + n;
    }

    // The cells go into a buffer with room for all of them (a "{Z...}" code is at least three
    // bytes, so a row has at most a third of its length in cells).
    char* CellBuffer(std::string_view s)
    {
        const std::size_t room = InlineRoom(s.size()) + (s.size() / 3 + 1) * (longestTags_ + 8);
        if (buffer_.size() < room) buffer_.resize(room);
        return buffer_.data();
    }

    const CellTags& TagsOfColumn(std::size_t c) const { return tags_[std::min(c, tags_.size() - 1)]; }

    // The cells of a plain row in one pass into the buffer, with the result each cell would
    // get on its own: without codes, a cell's text only has its one-byte keys replaced, then
    // CR LF becomes "<br>" (a "_" was replaced already); an empty cell gets a hard blank.
    // Returns the end of the cells, or null for a row that is not plain.
    char* WritePlainCells(std::string_view s, bool boldHeadRow)
    {
        char* at = CellBuffer(s);
        std::size_t column = 0;
        at = Put(at, boldHeadRow ? TagsOfColumn(0).OpenHead : TagsOfColumn(0).Open);
        char* cellStart = at;
        std::size_t copied = 0;
        const auto copyUpTo = [&](std::size_t pos) { at = Put(at, s.substr(copied, pos - copied)); };
        // Report rows hold a byte to look at every few bytes: the hits are taken 64 bytes at
        // a time.
        for (std::size_t block = 0; block < s.size(); block += 64) {
            for (std::uint64_t hits = kPlainRowBytes.Hits(s, block); hits != 0; hits &= hits - 1) {
                const std::size_t pos = block + static_cast<std::size_t>(std::countr_zero(hits));
                if (pos < copied) continue;  // a byte of a separator or line break written already
                const char c = s[pos];
                if (c == '{') {
                    if (!IsCellSeparator(s, pos)) return nullptr;
                    copyUpTo(pos);
                    if (at == cellStart) at = Put(at, "&nbsp;");
                    const CellTags& done = TagsOfColumn(column++);
                    at = Put(at, boldHeadRow ? done.CloseOpenHead : done.CloseOpen);
                    cellStart = at;
                    copied = pos + 3;  // after "{Z}"
                } else if (c == '\x1C') {
                    return nullptr;
                } else if (c == '\r') {
                    if (pos + 1 == s.size() || s[pos + 1] != '\n') continue;
                    copyUpTo(pos);
                    at = Put(at, "<br>");
                    copied = pos + 2;
                } else if (const std::string_view value = OneByteHtml(c); !value.empty()) {
                    copyUpTo(pos);
                    at = Put(at, value);
                    copied = pos + 1;
                }
            }
        }
        copyUpTo(s.size());
        if (at == cellStart) at = Put(at, "&nbsp;");
        const CellTags& last = TagsOfColumn(column);
        return Put(at, boldHeadRow ? last.CloseHead : last.Close);
    }

    // The cell is row[begin, end).
    char* WriteCell(std::string_view row, std::size_t begin, std::size_t end, std::size_t c, bool boldHeadRow, char* at,
                    std::string& out)
    {
        const std::string_view cell = row.substr(begin, end - begin);
        const CellTags& tags = TagsOfColumn(c);
        at = Put(at, boldHeadRow ? tags.OpenHead : tags.Open);
        // "_" left in raw HTML or link targets is a hard blank as well and CR LF a line break;
        // both can only be there when the cell's markup has them. Such a cell is finished
        // apart, with the buffer handed on to the row first.
        while (special_ < scan_.Specials.size() && scan_.Specials[special_] < begin) ++special_;
        if (special_ < scan_.Specials.size() && scan_.Specials[special_] < end) {
            out.append(buffer_.data(), static_cast<std::size_t>(at - buffer_.data()));
            AppendFinishedCell(cell, out);
            at = buffer_.data();
        } else {
            // The preformatted codes of a cell act on the cell alone; an empty cell gets a
            // hard blank to keep its borders.
            bool cellPre = false;
            char* const start = at;
            at = ConvertInlineAt(cell, cellPre, at);
            if (at == start) at = Put(at, "&nbsp;");
        }
        return Put(at, boldHeadRow ? tags.CloseHead : tags.Close);
    }

    void AppendFinishedCell(std::string_view cell, std::string& out)
    {
        text_.clear();
        bool cellPre = false;
        ConvertInline(cell, cellPre, text_);
        if (text_.empty()) {
            out += "&nbsp;";
            return;
        }
        // Most of a finished cell is ordinary text: it is copied in runs between the bytes
        // that change.
        const std::string_view text = text_;
        std::size_t copied = 0;
        for (std::size_t pos = kCellBytes.Next(text, 0); pos < text.size(); pos = kCellBytes.Next(text, pos + 1)) {
            if (text[pos] == '_') {
                out.append(text.substr(copied, pos - copied)).append("&nbsp;");
                copied = pos + 1;
            } else if (pos + 1 < text.size() && text[pos + 1] == '\n') {
                out.append(text.substr(copied, pos - copied)).append("<br>");
                copied = ++pos + 1;
            }
        }
        out.append(text.substr(copied));
    }

    const TTabData& tab_;
    const TTableLook& look_;
    const bool plainCopy_;
    std::vector<CellTags> tags_;
    std::size_t longestTags_ = 0;  // of an opening and a closing tag together
    std::vector<char> buffer_;
    RowScan scan_;
    std::size_t special_ = 0;  // the first of scan_.Specials not before the current cell
    std::string withoutMark_;
    std::string text_;
};

}  // namespace

class TTableStream::Writer {
public:
    Writer(const TTabData& tab, const TTableLook& look, LineSink& out, RowCells cells)
            : tab_(tab), look_(look), out_(out), rows_(tab_, look_, cells)
    {}

    void Add(std::string_view row)
    {
        pending_[count_ % pending_.size()].assign(row);
        ++count_;
        // Two rows later a row is neither the last nor the one before it.
        if (count_ > 2) WriteRow(count_ - 3, kLastUnknown);
    }

    void End()
    {
        const std::size_t last = count_ == 0 ? 0 : count_ - 1;
        for (std::size_t r = count_ < 2 ? 0 : count_ - 2; r < count_; ++r) WriteRow(r, last);
        Open();
        out_.Put("</table>");
    }

private:
    static constexpr std::size_t kLastUnknown = std::string_view::npos;

    void Open()
    {
        if (opened_) return;
        out_.Put(OpeningLine(tab_, look_));
        opened_ = true;
    }

    void WriteRow(std::size_t r, std::size_t last)
    {
        Open();
        const std::string_view s = TrimView(pending_[r % pending_.size()]);
        if (EqualsUpper(s, "{Z}")) return;
        line_.clear();
        if (r == 0 && tab_.Head) {
            line_ += "<thead>";
            rows_.Write(s, r, line_);
            line_ += "</thead>";
        } else if (r == last && tab_.Foot) {
            line_ += "<tfoot>";
            rows_.Write(s, r, line_);
            line_ += "</tfoot>";
        } else {
            if ((r == 0 && !tab_.Head) || (r == 1 && tab_.Head)) line_ += "<tbody>";
            rows_.Write(s, r, line_);
            if ((r == last && !tab_.Foot) || (r + 1 == last && tab_.Foot)) line_ += "</tbody>";
        }
        out_.Take(line_);
    }

    const TTabData& tab_;
    const TTableLook look_;
    LineSink& out_;
    RowWriter rows_;
    std::array<std::string, 3> pending_;  // row r is pending_[r % 3] until it is written
    std::size_t count_ = 0;               // rows added
    bool opened_ = false;
    std::string line_;
};

TTableStream::TTableStream() = default;
TTableStream::~TTableStream() = default;

void TTableStream::Begin(const TTabData& tab, const TTableLook& look, LineSink& out, RowCells cells)
{
    writer_ = std::make_unique<Writer>(tab, look, out, cells);
}

void TTableStream::Add(std::string_view row) { writer_->Add(row); }

void TTableStream::End()
{
    writer_->End();
    writer_.reset();
}

void TTableStream::Drop() { writer_.reset(); }

}  // namespace pendrix
