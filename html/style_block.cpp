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

void StyleBlockPlacer::Put(std::string_view line)
{
    if (IsBodyLine(line)) {
        for (std::string_view held : held_) next_.Put(held);
        held_.clear();
        bodySeen_ = true;
    }
    held_.push_back(line);
}

void StyleBlockPlacer::Finish()
{
    std::size_t i = 0;
    if (table_) {
        if (bodySeen_) next_.Put(held_[i++]);
        for (std::string_view line : kStyleBlock) next_.Put(line);
    }
    for (; i < held_.size(); ++i) next_.Put(held_[i]);
    held_.clear();
}

}  // namespace pendrix
