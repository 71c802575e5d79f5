// A whole document converted while its lines are still being made, for documents too long
// to keep their markup: the head goes out at once, every line is converted as it comes, and
// Finish adds the foot. The HTML is that of adding the same lines to the engine, then
// WriteHeader, WriteFooter and Convert, with one exception Finish owns up to: the style
// block goes in behind the last body line seen once the document has shown a table, so a
// body line after that (raw "<body" markup in the text) leaves the block in the wrong place.
// As the foot ends every table, rows are written while they come in.
#pragma once

#include "html/cleanup.h"
#include "html/line_sink.h"
#include "html/style_block.h"
#include "html/table_stream.h"
#include "html/vektext.h"

#include <string>
#include <string_view>
#include <vector>

namespace pendrix {

class TVektextStrom {
public:
    // Reads the engine's colours and fonts; the engine converts nothing else meanwhile.
    TVektextStrom(TVektext& engine, LineSink& sink, std::string_view title,
                  const std::vector<std::string>& headLines = {});
    ~TVektextStrom();
    TVektextStrom(const TVektextStrom&) = delete;
    TVektextStrom& operator=(const TVektextStrom&) = delete;

    void Add(std::string_view line);
    // Converts the foot and hands on what is held; call once after the last line. False
    // when a body line came after the style block went in: the caller then converts the
    // document in one piece instead.
    bool Finish();

private:
    TVektext& engine_;
    CleanupFilter cleanup_;
    StyleBlockPlacer placer_;
    TTableStream table_;
    std::string scratch_;
    std::string html_;
};

}  // namespace pendrix
