#include "html/vektext_stream.h"

#include "html/markup_lines.h"

namespace pendrix {

TVektextStrom::TVektextStrom(TVektext& engine, LineSink& sink, std::string_view title,
                             const std::vector<std::string>& headLines)
    : engine_(engine), cleanup_(sink), placer_(cleanup_)
{
    engine_.InPre = false;
    engine_.LineMode = false;
    engine_.InTable = false;
    engine_.TableCopies.clear();
    engine_.streaming_ = true;
    for (const std::string& line : DocumentHead(title, headLines, engine_.PageColor)) Add(line);
}

TVektextStrom::~TVektextStrom() { engine_.streaming_ = false; }

void TVektextStrom::Add(std::string_view line)
{
    const std::string_view prepared = PrepareLine(line, scratch_);
    const bool wasInTable = engine_.InTable;
    // The foot ends every table, so none is held back for want of an end.
    engine_.ConvertLine(table_, prepared, {}, placer_, false, html_);
    if (engine_.InTable && !wasInTable) placer_.TableSeen();
}

bool TVektextStrom::Finish()
{
    // The foot has ended every table.
    for (const std::string& line : DocumentFoot()) Add(line);
    const bool exact = placer_.Finish();
    cleanup_.Finish();
    return exact;
}

}  // namespace pendrix
