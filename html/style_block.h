// The style block that makes table cells align at their top. A document with a table gets it
// right after its last body line, or at the very top when it has none.
#pragma once

#include "html/line_list.h"
#include "html/line_sink.h"

#include <string_view>

namespace pendrix {

void PutStyleBlock(LineSink& sink);

// Puts the style block into a document while its lines pass. Lines are held until the
// document has shown a table and a body line; then the block goes in behind the last body
// line and everything after it passes at once, on the bet that no further body line comes,
// which would want the block behind it. Lines before the first body line are held as well,
// for a document without one gets the block in front of everything.
class StyleBlockPlacer final : public LineSink {
public:
    explicit StyleBlockPlacer(LineSink& next) : next_(next) {}
    void Put(std::string_view line) override;
    void Take(std::string& line) override;
    // The document has a table: it gets the block.
    void TableSeen() { table_ = true; }
    // Hands on the lines held, with the block where it belongs. False when the bet was lost:
    // a body line came after the block had gone in, so the block is not where it belongs.
    bool Finish();

private:
    bool Placed(std::string_view line);
    void Hold(std::string_view line);
    void PlaceBlock();
    void Release();

    LineSink& next_;
    LineList held_;
    bool table_ = false;
    bool bodySeen_ = false;
    bool placed_ = false;  // the block went in; lines pass at once
    bool lost_ = false;
};

}  // namespace pendrix
