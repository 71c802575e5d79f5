// An HTML page of the program: the engine with the page's colours, the document head with
// the title and the user's style lines, the markup of the body, the foot. Every page (the unit
// report, the overviews, the training plan, the data export) is written here, so that they
// all follow the same steps; the caller writes the lines to the file and shows it.
#pragma once

#include "html/line_sink.h"
#include "html/vektext.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace pendrix {

struct PageFrame {
    std::string PageColor{kDefaultPageColor};
    std::string TableColor{kDefaultTableColor};
    std::string HeaderColor{kDefaultHeaderColor};
    std::string Title;
    std::vector<std::string> StyleLines;  // each goes into the head as raw HTML
};

using MarkupLineTarget = std::function<void(std::string_view)>;

// The markup of a page's body in steps that its progress counts: a report's units, an
// overview's weeks. Write(from, to, line) hands the lines of the steps from up to to
// (excluded) to line, in order, and the lines of a range split in two are those of the whole
// range; Write(0, 0, ...) is asked for when there are no steps. The page has the next run of
// steps written on another thread while it converts the run before, so Write may only read
// what it shares.
struct PageBody {
    std::size_t Steps = 0;
    std::function<void(std::size_t from, std::size_t to, const MarkupLineTarget& line)> Write;
};

// Called after each run of steps with the steps done and the steps in all.
using PageProgress = std::function<void(std::size_t done, std::size_t total)>;

// Converts the page and hands its HTML lines to out.
void WritePage(const PageFrame& frame, const PageBody& body, const PageProgress& progress, LineSink& out);

}  // namespace pendrix
