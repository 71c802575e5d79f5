// Translation of markup lines into HTML lines, one line at a time: table blocks are written
// while their rows come in, ".HG" boxes and dot commands handled, every other line converted
// as text. Every finished line passes the style block placer (which puts the block after the
// last body line when the document has a table) and then the clean-up pass, which also
// looks at the style lines, on its way to the sink.
#include "core/conversions.h"
#include "html/cleanup.h"
#include "html/inline_markup.h"
#include "html/markup_lines.h"
#include "html/style_block.h"
#include "html/table_stream.h"
#include "html/vektext.h"

namespace pendrix {

namespace {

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

}  // namespace

struct TVektext::Document {
    explicit Document(LineSink& sink) : cleanup(sink), placer(cleanup) {}

    CleanupFilter cleanup;
    StyleBlockPlacer placer;  // hands on to cleanup
    TTableStream table;
    StyleBlockPlacer::Mark tableMark;  // where the open table began
    std::string scratch;
    std::string html;
};

TVektext::TVektext() = default;
TVektext::~TVektext() = default;
TVektext::TVektext(TVektext&&) noexcept = default;
TVektext& TVektext::operator=(TVektext&&) noexcept = default;

void TVektext::Convert(LineSink& sink)
{
    BeginLines(sink);
    const std::size_t total = Source.size();
    for (std::size_t i = 0; i < total; ++i) {
        ConvertLine(Source[i]);
        if (Progress) Progress(i + 1, total);
    }
    EndLines();
}

void TVektext::BeginLines(LineSink& sink)
{
    InPre = false;
    LineMode = false;
    InTable = false;
    document_ = std::make_unique<Document>(sink);
}

void TVektext::ConvertLine(std::string_view source)
{
    Document& d = *document_;
    const std::string_view line = PrepareLine(source, d.scratch);
    if (InTable) {
        if (EqualsUpper(line, ".ET")) {
            EndTable();
            return;
        }
        if (IsTableRow(line)) {
            d.table.Add(line);
            return;
        }
        EndTable();
    }
    if (IsTableRow(line)) {
        TabData.Reset();
        BeginTable();
        d.table.Add(line);
    } else if (const std::string_view word = FirstWordView(line); EqualsUpper(word, ".TB")) {
        TabData.ParseOptions(line, FixedFontPercent, PropFontPercent);
        BeginTable();
    } else if (EqualsUpper(word, ".HG")) {
        d.html.clear();
        AppendBackground(line, d.html);
        d.placer.Take(d.html);
    } else {
        ZeileZuHTML(line, d.html);
        d.placer.Take(d.html);
    }
}

void TVektext::EndLines()
{
    Document& d = *document_;
    // A table still open at the end is not written: every page ends with its foot, which
    // closes it. Its lines are still held by the placer.
    if (InTable) {
        d.table.Drop();
        d.placer.DropBackTo(d.tableMark);
        InTable = false;
    }
    d.placer.Finish();
    d.cleanup.Finish();
    document_.reset();
}

void TVektext::BeginTable()
{
    Document& d = *document_;
    InTable = true;
    d.placer.TableSeen();
    d.tableMark = d.placer.GetMark();
    d.table.Begin(TabData, TTableLook{TableColor, HeaderColor, FontFamily}, d.placer);
}

void TVektext::EndTable()
{
    document_->table.End();
    InTable = false;
}

void TVektext::AppendBackground(std::string_view line, std::string& html) const
{
    std::string colour = UpperText(RestAfterFirstWord(line));
    if (colour == "ENDE") {
        html += "</td></tr></table>";
        return;
    }
    if (colour == "GRAU")
        colour = "#eeeeee";
    else if (colour == "TBBGCOLOR")
        colour = TableColor;
    else if (colour == "HTBBGCOLOR")
        colour = HeaderColor;
    else if (colour == "BGCOLOR")
        colour = PageColor;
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
    // Only a rule without text gives nothing; a width of 0 still ends the line.
    if (RestAfterFirstWord(line).empty()) return;
    const std::string rule = RuleText(line, LineWidth);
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

}  // namespace pendrix
