// The style block that makes table cells align at their top. A document with a table gets it
// right after its last body line, or at the very top when it has none.
#pragma once

#include "html/line_list.h"
#include "html/line_sink.h"

#include <string_view>

namespace pendrix {

void PutStyleBlock(LineSink& sink);

// Puts the style block into a document while its lines pass: the lines from the last body
// line on are held, as a later one would take the block along, and go on at Finish. Lines
// before the first body line are held as well, for a document without one gets the block
// in front of everything.
class StyleBlockPlacer final : public LineSink {
public:
    explicit StyleBlockPlacer(LineSink& next) : next_(next) {}
    void Put(std::string_view line) override;
    // The document has a table: it gets the block.
    void TableSeen() { table_ = true; }
    // Hands on the lines held, with the block where it belongs.
    void Finish();

private:
    void Release();

    LineSink& next_;
    LineList held_;
    bool table_ = false;
    bool bodySeen_ = false;
};

}  // namespace pendrix
