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
    if (IsBodyLine(line)) {
        Release();
        bodySeen_ = true;
    }
    held_.push_back(line);
}

void StyleBlockPlacer::Finish()
{
    if (table_) {
        std::size_t i = 0;
        if (bodySeen_ && !held_.empty()) next_.Put(held_[i++]);
        PutStyleBlock(next_);
        for (; i < held_.size(); ++i) next_.Put(held_[i]);
        held_.clear();
    }
    Release();
}

void StyleBlockPlacer::Release()
{
    for (std::string_view line : held_) next_.Put(line);
    held_.clear();
}

}  // namespace pendrix
