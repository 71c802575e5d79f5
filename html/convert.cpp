// Translation of the engine's markup lines into HTML lines: table blocks are collected and
// written, ".HG" boxes and dot commands handled, every other line converted as text; then
// the style block goes in after the body line (only when the document has a table) and the
// clean-up pass runs over the result.
#include "core/conversions.h"
#include "html/cleanup.h"
#include "html/inline_markup.h"
#include "html/markup_lines.h"
#include "html/style_block.h"
#include "html/convert.h"
#include "html/table_stream.h"
#include "html/vektext.h"

#include <array>

namespace pendrix {

namespace {

class Collector final : public LineSink {
public:
    explicit Collector(LineList& lines) : lines_(lines) {}
    void Put(std::string_view line) override { lines_.push_back(line); }

private:
    LineList& lines_;
};

// Only table rows and ".tb" lines begin tables.
bool StartsTable(std::string_view line)
{
    return IsTableRow(line) || EqualsUpper(FirstWordView(line), ".TB");
}

// The first character that Trim keeps, or 0. Every line is looked at for it before the
// conversion, so only its beginning is read.
char FirstVisibleChar(std::string_view line)
{
    for (const char c : line)
        if (static_cast<unsigned char>(c) > ' ') return c;
    return '\0';
}

bool EndsWithPreOff(std::string_view line)
{
    const std::size_t first = line.find("{T-}");
    return first != std::string_view::npos && first + 4 == line.size();
}

bool IsMarkupOnly(std::string_view line)
{
    // Every code begins with "{" or the FS byte: a line whose first byte that is neither a
    // blank nor FS begins no code has visible text.
    std::size_t first = 0;
    while (first < line.size() && static_cast<unsigned char>(line[first]) <= ' ' && line[first] != '\x1C') ++first;
    if (first < line.size() && line[first] != '{' && line[first] != '\x1C') return false;
    thread_local std::string visible;
    thread_local std::string scratch;
    VisibleText(line, visible, scratch);
    return TrimView(visible).empty() && !TrimView(line).empty();
}

enum class BodyAnswer { No, Yes, Unsure };

// Whether a line outside a table yields a line that starts the document body. The answer
// does not depend on the engine's state except for one odd case, a text converting to
// "<body" and a blank, which is a body line only when a line break follows it.
BodyAnswer YieldsBodyLine(std::string_view line, std::int32_t lineWidth, std::string& html)
{
    // Plain text never yields "<" and a tag of its own codes never "<body": such a line
    // starts with a raw or link code, or it is a rule line.
    const char first = FirstVisibleChar(line);
    if (first != '{' && first != '.') return BodyAnswer::No;
    if (StartsTable(line) || EqualsUpper(FirstWordView(line), ".HG")) return BodyAnswer::No;
    html.clear();
    bool pre = false;
    const DotCommand dot = DotCommandOf(line);
    if (dot == DotCommand::Rule) {
        const std::string rule = RuleText(line, lineWidth);
        if (rule.empty()) return BodyAnswer::No;
        ConvertInline(rule, pre, html);
        html += "<br>";
        return IsBodyLine(html) ? BodyAnswer::Yes : BodyAnswer::No;
    }
    const std::string_view t = TrimView(line);
    const bool raw = t.substr(0, 2) == "{*";
    if (dot != DotCommand::None || !(raw || FindLinkCode(t.substr(0, 2), 0) == 0)) return BodyAnswer::No;
    ConvertInline(line, pre, html);
    LineBreaksToHtml(html, 0);
    if (html.empty()) return BodyAnswer::No;
    const bool alone = IsBodyLine(html);
    html += "<br>";
    if (alone != IsBodyLine(html)) return BodyAnswer::Unsure;
    return alone ? BodyAnswer::Yes : BodyAnswer::No;
}

// Where the style block goes, found before converting so that the lines can stream: after
// the last line that yields a body line, at the top when there is none, nowhere without a
// table; Unknown when that cannot be told in advance.
struct StylePlace {
    enum Kind { Nowhere, Top, AfterLine, Unknown } Where = Nowhere;
    std::size_t Line = 0;
};

StylePlace FindStylePlace(const LineList& source, std::int32_t lineWidth)
{
    std::string scratch;
    std::string html;
    bool table = false;
    for (std::string_view raw : source) {
        const char first = FirstVisibleChar(raw);
        if (first != '.' && raw.find('{') == std::string_view::npos) continue;
        if (StartsTable(PrepareLine(raw, scratch))) {
            table = true;
            break;
        }
    }
    if (!table) return {};
    for (std::size_t k = source.size(); k-- > 0;) {
        const char first = FirstVisibleChar(source[k]);
        if (first != '{' && first != '.') continue;
        switch (YieldsBodyLine(PrepareLine(source[k], scratch), lineWidth, html)) {
        case BodyAnswer::Yes: return {StylePlace::AfterLine, k};
        case BodyAnswer::Unsure: return {StylePlace::Unknown, 0};
        case BodyAnswer::No: break;
        }
    }
    return {StylePlace::Top, 0};
}

// The literal way for documents whose body line depends on the line mode: every line
// collected first, the style block put after the last body line.
void PutWithStyleBlock(const LineList& lines, LineSink& sink)
{
    std::size_t after = 0;  // 0: at the top, else after line after - 1
    for (std::size_t i = lines.size(); i-- > 0;) {
        if (IsBodyLine(lines[i])) {
            after = i + 1;
            break;
        }
    }
    if (after == 0) PutStyleBlock(sink);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        sink.Put(lines[i]);
        if (i + 1 == after) PutStyleBlock(sink);
    }
}

}  // namespace

void TVektext::Convert(LineSink& sink) { ConvertDocument(*this, sink, true); }

void TVektext::ConvertSource(LineSink& sink, bool predictStylePlace)
{
    InPre = false;
    LineMode = false;
    // A table left open by an earlier conversion belongs to that one.
    InTable = false;
    TableCopies.clear();

    CleanupFilter cleanup(sink);
    LineList collected;
    Collector collector(collected);
    StylePlace place = FindStylePlace(Source, LineWidth);
    if (!predictStylePlace && place.Where != StylePlace::Nowhere) place.Where = StylePlace::Unknown;
    LineSink& target = place.Where == StylePlace::Unknown ? static_cast<LineSink&>(collector) : cleanup;
    if (place.Where == StylePlace::Top) PutStyleBlock(cleanup);

    std::string scratch;
    std::string html;
    const std::size_t total = Source.size();
    // A table still open at the end is not written: only when the last line leaves none
    // open can a table be written while its rows come in.
    const bool holdTables = total > 0 && StartsTable(PrepareLine(Source[total - 1], scratch));
    TTableStream table;
    for (std::size_t i = 0; i < total; ++i) {
        const std::string_view line = PrepareLine(Source[i], scratch);
        if (ConvertLine(table, line, Source[i], target, holdTables, html) && place.Where == StylePlace::AfterLine &&
            i == place.Line)
            PutStyleBlock(cleanup);
        if (Progress) Progress(i + 1, total);
    }
    // A table still open at the end is not written: every document ends with its foot.
    table.Drop();
    if (place.Where == StylePlace::Unknown) PutWithStyleBlock(collected, cleanup);
    cleanup.Finish();
}

bool TVektext::ConvertLine(TTableStream& table, std::string_view line, std::string_view source, LineSink& target,
                           bool holdTables, std::string& html)
{
    if (InTable) {
        if (EqualsUpper(line, ".ET")) {
            EndTable(table);
            return false;
        }
        if (IsTableRow(line)) {
            AddTableRow(table, line, source);
            return false;
        }
        EndTable(table);
    }
    if (IsTableRow(line)) {
        TabData.Reset();
        BeginTable(table, target, holdTables);
        AddTableRow(table, line, source);
    } else if (const std::string_view word = FirstWordView(line); EqualsUpper(word, ".TB")) {
        TabData.ParseOptions(line, FixedFontPercent, PropFontPercent);
        BeginTable(table, target, holdTables);
    } else if (EqualsUpper(word, ".HG")) {
        html.clear();
        AppendBackground(line, html);
        target.Take(html);
    } else {
        ZeileZuHTML(line, html);
        target.Take(html);
    }
    return true;
}

void TVektext::BeginTable(TTableStream& table, LineSink& sink, bool hold)
{
    InTable = true;
    table.Begin(TabData, TTableLook{TableColor, HeaderColor, FontFamily}, sink, hold);
}

// A row is handed on as a view of the source unless preparing changed it: a long table then
// costs no copy of its rows. While streaming, the line is gone once the next one comes: the
// table writer holds on to the last two rows, which are kept apart.
void TVektext::AddTableRow(TTableStream& table, std::string_view line, std::string_view source)
{
    if (streaming_) {
        std::string& row = streamRows_[streamRow_++ % streamRows_.size()];
        row.assign(line);
        table.Add(row);
        return;
    }
    if (line.data() == source.data()) {
        table.Add(line);
        return;
    }
    TableCopies.push_back(line);
    table.Add(TableCopies.back());
}

void TVektext::EndTable(TTableStream& table)
{
    table.End();
    TableCopies.clear();
    InTable = false;
}

void TVektext::AppendBackground(std::string_view line, std::string& html) const
{
    std::string colour = UpperText(RestAfterFirstWord(line));
    if (colour == "ENDE") {
        html += "</td></tr></table>";
        return;
    }
    if (colour == "GRAU") colour = "#eeeeee";
    else if (colour == "TBBGCOLOR") colour = TableColor;
    else if (colour == "HTBBGCOLOR") colour = HeaderColor;
    else if (colour == "BGCOLOR") colour = PageColor;
    html.append("<table bgcolor=").append(colour).append("><tr><td>");
}

void TVektext::ZeileZuHTML(std::string_view line, std::string& html)
{
    html.clear();
    switch (DotCommandOf(line)) {
    case DotCommand::None: ConvertTextLine(line, html); break;
    case DotCommand::Rule: AppendRuleLine(line, html); break;
    case DotCommand::PreOn:
        html = "<pre>";
        InPre = true;
        break;
    case DotCommand::PreOff:
        html = "</pre>";
        InPre = false;
        break;
    case DotCommand::LinesOn:
        html = "<br>";
        LineMode = true;
        break;
    case DotCommand::LinesOff: LineMode = false; break;
    case DotCommand::ParagraphOn: html = "<p>"; break;
    case DotCommand::ParagraphOff: html = "</p>"; break;
    case DotCommand::Background:
    case DotCommand::Silent: break;
    }
}

void TVektext::AppendRuleLine(std::string_view line, std::string& html)
{
    const std::string rule = RuleText(line, LineWidth);
    if (rule.empty()) return;
    ConvertInline(rule, InPre, html);
    html += "<br>";
}

void TVektext::ConvertTextLine(std::string_view line, std::string& html)
{
    ConvertInline(line, InPre, html);
    if (line.find('\r') != std::string_view::npos) LineBreaksToHtml(html, 0);
    if (InPre) return;
    if (!LineMode && !html.empty()) return;
    if (EndsWithPreOff(line)) return;
    if (LineMode) {
        if (!IsMarkupOnly(line)) html += "<br>";
        return;
    }
    html = "<p>";
}

void ConvertDocument(TVektext& engine, LineSink& sink, bool predictStylePlace)
{
    engine.ConvertSource(sink, predictStylePlace);
}

}  // namespace pendrix
