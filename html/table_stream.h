// A table's HTML written while its rows come in. A row is written as soon as two more rows
// are known (the body group closes one row before a foot row), so that a long table is never
// collected; the last two rows are kept and go when the table ends.
#pragma once

#include "html/line_sink.h"
#include "html/tabdata.h"

#include <memory>
#include <string_view>

namespace pendrix {

// Most report rows are plain: text and "{Z}" separators only. Their cells are written by a
// fast copy beside the general cell writer (table_writer.cpp), which a benchmark
// (bench/markup_bench.cpp) shows to pay; the engine always has the copy tried first. The
// general writer alone is there for the test that holds the two equal and for the benchmark.
enum class RowCells { General, PlainCopy };

class TTableStream {
public:
    TTableStream();
    ~TTableStream();
    TTableStream(const TTableStream&) = delete;
    TTableStream& operator=(const TTableStream&) = delete;

    // Starts a table with these options. tab and the texts of look must stay as they are
    // until the table ends.
    void Begin(const TTabData& tab, const TTableLook& look, LineSink& out, RowCells cells = RowCells::PlainCopy);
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
