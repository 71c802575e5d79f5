// A table's HTML written while its rows come in. A row is written as soon as two more rows
// are known (the body group closes one row before a foot row), so that a long table is never
// collected; the last two rows are kept and go when the table ends.
#pragma once

#include "html/line_sink.h"
#include "html/tabdata.h"

#include <memory>
#include <string_view>

namespace pendrix {

class TTableStream {
public:
    TTableStream();
    ~TTableStream();
    TTableStream(const TTableStream&) = delete;
    TTableStream& operator=(const TTableStream&) = delete;

    // Starts a table with these options. tab and the texts of look must stay as they are
    // until the table ends.
    void Begin(const TTabData& tab, const TTableLook& look, LineSink& out);
    // The next row; it need not outlive the call.
    void Add(std::string_view row);
    // Writes what is left of the table and its closing line.
    void End();
    // Forgets the table without writing what is left of it.
    void Drop();

private:
    class Writer;
    std::unique_ptr<Writer> writer_;
};

}  // namespace pendrix
