#include "html/line_list.h"

#include <algorithm>
#include <cstring>

namespace pendrix {

namespace {
// Blocks grow from small to large, so that short documents stay small.
constexpr std::size_t kFirstBlock = 4 * 1024;
constexpr std::size_t kLargestBlock = 256 * 1024;
// Longer lines get a block of their own, so that a long line never wastes the rest of one.
constexpr std::size_t kOwnBlock = kLargestBlock / 8;
}  // namespace

LineList::LineList(std::initializer_list<std::string_view> lines)
{
    for (std::string_view line : lines) push_back(line);
}

LineList::LineList(const LineList& other)
{
    for (std::string_view line : other) push_back(line);
}

LineList& LineList::operator=(const LineList& other)
{
    if (this != &other) {
        LineList copy(other);
        *this = std::move(copy);
    }
    return *this;
}

LineList::LineList(LineList&& other) noexcept
        : blocks_(std::move(other.blocks_)), free_(other.free_), room_(other.room_), blockSize_(other.blockSize_),
          lines_(std::move(other.lines_))
{
    other.blocks_.clear();
    other.free_ = nullptr;
    other.room_ = 0;
    other.blockSize_ = 0;
    other.lines_.clear();
}

LineList& LineList::operator=(LineList&& other) noexcept
{
    if (this != &other) {
        blocks_ = std::move(other.blocks_);
        free_ = other.free_;
        room_ = other.room_;
        blockSize_ = other.blockSize_;
        lines_ = std::move(other.lines_);
        other.blocks_.clear();
        other.free_ = nullptr;
        other.room_ = 0;
        other.blockSize_ = 0;
        other.lines_.clear();
    }
    return *this;
}

void LineList::clear()
{
    lines_.clear();
    if (free_ == nullptr) {
        blocks_.clear();
        room_ = 0;
        return;
    }
    // While short lines are stored, the last block is the one they go into.
    std::unique_ptr<char[]> current = std::move(blocks_.back());
    blocks_.clear();
    free_ = current.get();
    room_ = blockSize_;
    blocks_.push_back(std::move(current));
}

std::string_view LineList::Store(std::string_view line)
{
    if (line.empty()) return {};
    if (line.size() > kOwnBlock) {
        auto own = std::make_unique_for_overwrite<char[]>(line.size());
        std::memcpy(own.get(), line.data(), line.size());
        const char* data = own.get();
        // Kept in front of the current block, which goes on taking short lines.
        blocks_.insert(blocks_.empty() ? blocks_.end() : blocks_.end() - 1, std::move(own));
        return {data, line.size()};
    }
    if (line.size() > room_) {
        blockSize_ = std::max(line.size(), blockSize_ == 0 ? kFirstBlock : std::min(2 * blockSize_, kLargestBlock));
        blocks_.push_back(std::make_unique_for_overwrite<char[]>(blockSize_));
        free_ = blocks_.back().get();
        room_ = blockSize_;
    }
    std::memcpy(free_, line.data(), line.size());
    const std::string_view stored(free_, line.size());
    free_ += line.size();
    room_ -= line.size();
    return stored;
}

}  // namespace pendrix
