// The clean-up pass over a finished document: no line break directly before a paragraph
// start, directly after an empty paragraph line or after a preformatted block, and at most two
// line breaks in a row at line starts.
//
// The rules are stated for a pass from the last line up to the second, each look at line i
// and the two lines above it. Each line's outcome depends only on the original lines above it
// and on whether the line below starts a paragraph, so the same result comes from one pass
// downwards that holds three lines back: lines stream through without collecting the document.
#pragma once

#include "html/line_sink.h"

#include <array>
#include <cstddef>
#include <string>

namespace pendrix {

class CleanupFilter final : public LineSink {
public:
    explicit CleanupFilter(LineSink& next) : next_(next) {}
    void Put(std::string_view line) override;
    void Take(std::string& line) override;
    void PutLasting(std::string_view line) override;
    // Copies the lasting lines still held back.
    void Settle() override;
    // Hands on the last line held back; call once after the last Put.
    void Finish();

private:
    void Release(const std::string_view* below);
    void Received();
    std::string_view& Slot(std::size_t line) { return held_[line % held_.size()]; }
    std::string& Owned(std::size_t line) { return owned_[line % owned_.size()]; }

    LineSink& next_;
    // Originals of lines i-2, i-1, i and the one below (ring): views of lasting lines or of
    // the copies in owned_.
    std::array<std::string_view, 4> held_;
    std::array<std::string, 4> owned_;
    std::size_t count_ = 0;  // lines received
};

}  // namespace pendrix
