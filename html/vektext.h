// The markup engine: every HTML document of the program is written as lines of its small
// line-oriented markup language and translated here. Reports add their lines, the document
// head and foot, and write the HTML with WriteTo; the caller opens and writes the file.
#pragma once

#include "html/line_list.h"
#include "html/line_sink.h"
#include "html/tabdata.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace pendrix {

class TTableStream;

class TVektext {
public:
    LineList Output;  // the HTML lines of the last conversion
    LineList Source;  // the markup lines, in the order added
    bool Modified = false;
    bool InPre = false;     // inside a preformatted block
    bool LineMode = false;  // between ".ZA" and ".ZE": every line ends with a line break
    // The rows of the table block being written that preparing changed; the others are read
    // from Source, which does not change while it is converted.
    LineList TableCopies;
    bool InTable = false;
    TTabData TabData;
    std::int32_t LineWidth = 70;  // characters of a ".RC" rule line
    std::string TableColor = "#ffeadf";
    std::string HeaderColor = "#ffe0cf";
    std::string PageColor = "#ffeedd";  // empty: the page gets no colour attribute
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
    // Translates Source and hands every finished HTML line to sink instead of keeping it, so
    // that a long document needs no memory for its HTML. Output and Modified stay as they are.
    void Convert(LineSink& sink);

    // Converts first when Source changed since the last conversion, then writes every line
    // of Output followed by CR LF. A failing stream raises std::ios_base::failure.
    void WriteTo(std::ostream& out);
    // The same bytes as a string.
    std::string WriteTo();

    // The HTML of one line outside a table; may switch InPre and LineMode.
    void ZeileZuHTML(std::string_view line, std::string& html);

private:
    friend void ConvertDocument(TVektext& engine, LineSink& sink, bool predictStylePlace);
    friend class TVektextStrom;
    void ConvertSource(LineSink& sink, bool predictStylePlace);
    // Converts one prepared line into target; false for a line that went into an open table
    // or ended it.
    bool ConvertLine(TTableStream& table, std::string_view line, std::string_view source, LineSink& target,
                     bool holdTables, std::string& html);
    void ConvertTextLine(std::string_view line, std::string& html);
    void AppendRuleLine(std::string_view line, std::string& html);
    void AppendBackground(std::string_view line, std::string& html) const;
    void BeginTable(TTableStream& table, LineSink& sink, bool hold);
    void AddTableRow(TTableStream& table, std::string_view line, std::string_view source);
    void EndTable(TTableStream& table);

    bool streaming_ = false;
    std::array<std::string, 3> streamRows_;
    std::size_t streamRow_ = 0;
};

// The lines WriteHeader puts in front of a document and WriteFooter behind it.
std::vector<std::string> DocumentHead(std::string_view title, const std::vector<std::string>& headLines,
                                      std::string_view pageColor);
std::vector<std::string> DocumentFoot();

}  // namespace pendrix
