// A list of byte strings (lines) kept in large shared blocks instead of one allocation per
// line, so that documents of millions of lines cost little more memory than their bytes.
// Lines never move once added; adding at either end is cheap, which lets the document head
// go in front of a long body without shifting it.
#pragma once

#include <cstddef>
#include <deque>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace pendrix {

class LineList {
public:
    using const_iterator = std::deque<std::string_view>::const_iterator;

    LineList() = default;
    LineList(std::initializer_list<std::string_view> lines);
    LineList(const LineList& other);
    LineList& operator=(const LineList& other);
    LineList(LineList&& other) noexcept;
    LineList& operator=(LineList&& other) noexcept;

    std::size_t size() const { return lines_.size(); }
    bool empty() const { return lines_.empty(); }
    std::string_view operator[](std::size_t i) const { return lines_[i]; }
    std::string_view back() const { return lines_.back(); }
    const_iterator begin() const { return lines_.begin(); }
    const_iterator end() const { return lines_.end(); }

    void push_back(std::string_view line) { lines_.push_back(Store(line)); }
    void push_front(std::string_view line) { lines_.push_front(Store(line)); }
    // Drops every line; the first block is kept for the next lines.
    void clear();

private:
    std::string_view Store(std::string_view line);

    std::vector<std::unique_ptr<char[]>> blocks_;
    char* free_ = nullptr;       // next free byte of the current block
    std::size_t room_ = 0;       // free bytes left in the current block
    std::size_t blockSize_ = 0;  // size of the current block
    std::deque<std::string_view> lines_;
};

}  // namespace pendrix
