/*
 * Holds passing lines in byte blocks, each stored as its length followed by its bytes, and hands
 * them on to the next sink. Put releases everything held before a body line and then holds from
 * that line on. At Finish, the style block goes in front of all lines when no body line came, or
 * right behind the held body line. GetMark and DropBackTo cut the held bytes back to an earlier
 * end.
 */
#include "html/style_block.h"

#include "html/markup_lines.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace pendrix {

namespace {

constexpr std::array<std::string_view, 3> kStyleBlock{
    "<style type=\"text/css\">",
    "td {vertical-align:top}",
    "</style>",
};

constexpr std::size_t kBlockSize = 256 * 1024;

}  // namespace

void StyleBlockPlacer::Put(std::string_view line)
{
    if (IsBodyLine(line)) {
        Release(false);
        bodySeen_ = true;
    }
    const std::size_t size = line.size();
    // A line too large for the current block starts a new one, reserved to at least the line's own
    // size.
    if (blocks_.empty() || blocks_.back().size() + sizeof size + size > kBlockSize) {
        blocks_.emplace_back();
        blocks_.back().reserve(std::max(kBlockSize, sizeof size + size));
    }
    std::string& block = blocks_.back();
    block.append(reinterpret_cast<const char*>(&size), sizeof size).append(line);
}

StyleBlockPlacer::Mark StyleBlockPlacer::GetMark() const
{
    return blocks_.empty() ? Mark{} : Mark{blocks_.size() - 1, blocks_.back().size()};
}

void StyleBlockPlacer::DropBackTo(Mark mark)
{
    if (blocks_.empty()) return;
    blocks_.resize(mark.Block + 1);
    blocks_.back().resize(mark.Bytes);
}

void StyleBlockPlacer::Finish()
{
    if (table_ && !bodySeen_)
        for (std::string_view line : kStyleBlock) next_.Put(line);
    Release(table_ && bodySeen_);
}

void StyleBlockPlacer::Release(bool blockAfterFirst)
{
    for (std::string& block : blocks_) {
        for (std::size_t pos = 0; pos < block.size();) {
            std::size_t size = 0;
            // The length prefix can sit at any byte offset, so it is copied out rather than read
            // in place.
            std::memcpy(&size, block.data() + pos, sizeof size);
            pos += sizeof size;
            next_.PutLasting(std::string_view(block).substr(pos, size));
            pos += size;
            if (blockAfterFirst)
                for (std::string_view line : kStyleBlock) next_.PutLasting(line);
            blockAfterFirst = false;
        }
        next_.Settle();
        std::string().swap(block);
    }
    blocks_.clear();
}

}  // namespace pendrix
