// The style block that makes table cells align at their top. A document with a table gets it
// right after its last body line, or at the very top when it has none.
#pragma once

#include "html/line_list.h"
#include "html/line_sink.h"

#include <cstddef>
#include <string_view>

namespace pendrix {

// Puts the style block into a document while its lines pass on to next. Which body line is
// the last one is known only at the end, so the lines from the latest body line on (from the
// start while there is none) are held; a new body line lets everything before it go.
//
// No line of a table is a body line (each begins with "<t" or "</t"), so the
// lines of a table are all held until the document ends or a body line follows the table:
// a table that never ends can still be taken back (Mark, DropBackTo).
class StyleBlockPlacer final : public LineSink {
public:
    explicit StyleBlockPlacer(LineSink& next) : next_(next) {}
    void Put(std::string_view line) override;
    // The document has a table: it gets the block.
    void TableSeen() { table_ = true; }
    // The place after the lines so far, and going back to it; only lines passed since the
    // mark and no body line among them can be taken back.
    std::size_t Mark() const { return held_.size(); }
    void DropBackTo(std::size_t mark) { held_.truncate(mark); }
    // Hands on what is held, with the block where it belongs; call once after the last line.
    void Finish();

private:
    LineSink& next_;
    LineList held_;
    bool table_ = false;
    bool bodySeen_ = false;  // held_ begins with the latest body line
};

}  // namespace pendrix
