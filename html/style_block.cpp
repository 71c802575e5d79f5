#include "html/style_block.h"

#include "html/markup_lines.h"

#include <array>

namespace pendrix {

namespace {

constexpr std::array<std::string_view, 3> kStyleBlock{
    "<style type=\"text/css\">",
    "td {vertical-align:top}",
    "</style>",
};

}  // namespace

void PutStyleBlock(LineSink& sink)
{
    for (std::string_view line : kStyleBlock) sink.Put(line);
}

void StyleBlockPlacer::Put(std::string_view line)
{
    if (Placed(line)) {
        next_.Put(line);
        return;
    }
    Hold(line);
}

void StyleBlockPlacer::Take(std::string& line)
{
    if (Placed(line)) {
        next_.Take(line);
        return;
    }
    Hold(line);
}

// Whether the line passes at once: the block is in, or goes in now that the document has
// shown a table and a body line and this line is none. A body line after the block loses
// the bet.
bool StyleBlockPlacer::Placed(std::string_view line)
{
    if (placed_) {
        if (IsBodyLine(line)) lost_ = true;
        return true;
    }
    if (!table_ || !bodySeen_ || IsBodyLine(line)) return false;
    PlaceBlock();
    placed_ = true;
    return true;
}

// The block behind the last body line, which starts what is held, or in front of everything
// when there was none.
void StyleBlockPlacer::PlaceBlock()
{
    if (bodySeen_) next_.Put(held_[0]);
    PutStyleBlock(next_);
    for (std::size_t i = bodySeen_ ? 1 : 0; i < held_.size(); ++i) next_.Put(held_[i]);
    held_.clear();
}

void StyleBlockPlacer::Hold(std::string_view line)
{
    if (IsBodyLine(line)) {
        Release();
        bodySeen_ = true;
    }
    held_.push_back(line);
}

bool StyleBlockPlacer::Finish()
{
    if (table_ && !placed_)
        PlaceBlock();
    else
        Release();
    return !lost_;
}

void StyleBlockPlacer::Release()
{
    for (std::string_view line : held_) next_.Put(line);
    held_.clear();
}

}  // namespace pendrix
