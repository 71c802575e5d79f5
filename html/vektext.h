// The markup engine: every HTML document of the program is written as lines of its small
// line-oriented markup language and translated here. Lines are converted one at a time
// (BeginLines, ConvertLine, EndLines); Convert runs the lines added to Source through the same
// steps. The pages of the program go through WritePage (html/page.h), which feeds the head,
// the body and the foot in turn.
#pragma once

#include "html/line_list.h"
#include "html/line_sink.h"
#include "html/tabdata.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace pendrix {

inline constexpr std::string_view kDefaultTableColor = "#ffeadf";
inline constexpr std::string_view kDefaultHeaderColor = "#ffe0cf";
inline constexpr std::string_view kDefaultPageColor = "#ffeedd";

class TVektext {
public:
    TVektext();
    ~TVektext();
    TVektext(TVektext&&) noexcept;
    TVektext& operator=(TVektext&&) noexcept;

    LineList Output;  // the HTML lines of the last conversion
    LineList Source;  // the markup lines, in the order added
    bool Modified = false;
    bool InPre = false;     // inside a preformatted block
    bool LineMode = false;  // between ".ZA" and ".ZE": every line ends with a line break
    bool InTable = false;
    TTabData TabData;
    std::int32_t LineWidth = 70;  // characters of a ".RC" rule line
    std::string TableColor{kDefaultTableColor};
    std::string HeaderColor{kDefaultHeaderColor};
    std::string PageColor{kDefaultPageColor};  // empty: the page gets no colour attribute
    std::string FontFamily = "Courier New,courier,monospace";
    std::int32_t FixedFontPercent = 100;
    std::int32_t PropFontPercent = 100;

    // Called once per source line while converting (lines done, lines in all), so that the
    // window program can repaint and move a progress bar.
    std::function<void(std::size_t done, std::size_t total)> Progress;

    void Add(std::string_view line);
    // Puts the document head in front of the lines added so far; reads PageColor.
    void WriteHeader(std::string_view title, const std::vector<std::string>& headLines = {});
    void WriteFooter();

    // Translates Source into Output.
    void Convert();
    // Translates Source and hands every finished HTML line to sink instead of keeping it.
    // Output and Modified stay as they are.
    void Convert(LineSink& sink);

    // A document converted while its lines come in: BeginLines starts it, ConvertLine takes
    // each line in order (it need not outlive the call), EndLines ends it. The finished HTML
    // lines go to sink; colours and fonts must stay as they are until EndLines.
    void BeginLines(LineSink& sink);
    void ConvertLine(std::string_view line);
    void EndLines();

    // Converts first when Source changed since the last conversion, then writes every line
    // of Output followed by CR LF. A failing stream raises std::ios_base::failure.
    void WriteTo(std::ostream& out);
    // The same bytes as a string.
    std::string WriteTo();

    // The HTML of one line outside a table; may switch InPre and LineMode.
    void ZeileZuHTML(std::string_view line, std::string& html);

private:
    struct Document;  // the conversion under way

    void ConvertTextLine(std::string_view line, std::string& html);
    void AppendRuleLine(std::string_view line, std::string& html);
    void AppendBackground(std::string_view line, std::string& html) const;
    void BeginTable();
    void EndTable();

    std::unique_ptr<Document> document_;
};

// The lines WriteHeader puts in front of a document and WriteFooter behind it.
std::vector<std::string> DocumentHead(std::string_view title, const std::vector<std::string>& headLines,
                                      std::string_view pageColor);
std::vector<std::string> DocumentFoot();

}  // namespace pendrix
