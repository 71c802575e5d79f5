// The style block that makes table cells align at their top. A document with a table gets it
// right after its last body line, or at the very top when it has none.
#pragma once

#include "html/line_sink.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace pendrix {

// Puts the style block into a document while its lines pass on to next. Which body line is
// the last one is known only at the end, so the lines from the latest body line on (from the
// start while there is none) are held; a new body line lets everything before it go.
//
// No line of a table is a body line (each begins with "<t" or "</t"), so the lines of a table
// are all held until the document ends or a body line follows the table: a table that never
// ends can still be taken back (GetMark, DropBackTo).
class StyleBlockPlacer final : public LineSink {
public:
    struct Mark {
        std::size_t Block = 0;
        std::size_t Bytes = 0;
    };

    explicit StyleBlockPlacer(LineSink& next) : next_(next) {}
    void Put(std::string_view line) override;
    // The document has a table: it gets the block.
    void TableSeen() { table_ = true; }
    // The place after the lines so far, and going back to it; only lines passed since the
    // mark, with no body line among them, can be taken back.
    Mark GetMark() const;
    void DropBackTo(Mark mark);
    // Hands on what is held, with the block where it belongs; call once after the last line.
    void Finish();

private:
    // Hands on the held lines, the style block behind the first when blockAfterFirst.
    void Release(bool blockAfterFirst);

    LineSink& next_;
    // The held lines, each as its length and its bytes, in blocks that are freed as soon as
    // their lines are handed on: a page held to its end costs its own size once.
    std::vector<std::string> blocks_;
    bool table_ = false;
    bool bodySeen_ = false;  // the held lines begin with the latest body line
};

}  // namespace pendrix
