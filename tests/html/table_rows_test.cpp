// The fast copy for plain table rows must write what the general cell writer writes, for
// every kind of row: plain ones (which the copy takes) and ones with codes (which it hands
// back), under every column format and head style.
#include "html/tabdata.h"
#include "html/table_stream.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace pendrix {

namespace {

class Collect final : public LineSink {
public:
    void Put(std::string_view line) override { Text.append(line).append("\n"); }
    std::string Text;
};

std::string Table(const TTabData& tab, const TTableLook& look, const std::vector<std::string>& rows, RowCells cells)
{
    Collect out;
    TTableStream table;
    table.Begin(tab, look, out, cells);
    for (const std::string& row : rows) table.Add(row);
    table.End();
    return out.Text;
}

TEST(TTableStream, PlainCopyWritesWhatTheGeneralWriterWrites)
{
    const std::vector<std::string> pieces = {
        "{Z}",   "{z}", "{Z}", "M\xfc" "ller", "&",        "<",    ">",         "\"",  "_",    "\r\n",  "\r",
        "\n",    " ",   "x",   "12,5",         "\xe4\xdf", "\x84", "\x1c" "FT", "{R}", "{F+}", "{Z x}", "{*<b>*}",
        "{H-a}", "{",   "}",   "{T+}",         "\t",
    };
    const std::vector<std::string> options = {".tb", ".tb fetterkopf; s=L | RF | ZKN", ".tb fukopf; fuss; s=F K N R",
                                              ".tb kopf; s=LF12 RK"};
    const TTableLook look{"#FFEADF", "#FFE0CF", "Courier New,courier,monospace"};
    std::mt19937 random(20261213);
    std::uniform_int_distribution<std::size_t> piece(0, pieces.size() - 1);
    std::uniform_int_distribution<std::size_t> length(0, 24);
    for (const std::string& option : options) {
        TTabData tab;
        tab.ParseOptions(option, 100, 100);
        for (int n = 0; n < 1500; ++n) {
            std::vector<std::string> rows;
            for (int r = n % 4; r >= 0; --r) {
                // Most rows plain: only the first pieces, which have no codes but "{Z}".
                const std::size_t kinds = (n + r) % 3 == 0 ? pieces.size() : 17;
                std::string row;
                for (std::size_t k = length(random); k > 0; --k) row += pieces[piece(random) % kinds];
                rows.push_back(row);
            }
            const std::string plain = Table(tab, look, rows, RowCells::PlainCopy);
            ASSERT_EQ(plain, Table(tab, look, rows, RowCells::General)) << option << ": " << rows.front();
        }
    }
}

}  // namespace

}  // namespace pendrix
