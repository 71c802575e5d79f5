// pendrix-gen-markup LINES MARKUP_OUT COMMONMARK_OUT [SEED]: writes a report-like markup
// document of LINES lines and a CommonMark document of at least the same size, for
// bench/run-markup.
#include "bench/generator_tools.h"
#include "bench/markup_generator.h"

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 4 && argc != 5) {
        std::fputs("usage: pendrix-gen-markup LINES MARKUP_OUT COMMONMARK_OUT [SEED]\n", stderr);
        return 2;
    }
    const auto lines = static_cast<std::size_t>(std::strtoull(argv[1], nullptr, 10));
    const std::uint64_t seed = argc == 5 ? std::strtoull(argv[4], nullptr, 10) : 1;
    const std::string markup = pendrix::bench::GenerateMarkup(lines, seed);
    if (!pendrix::bench::WriteAll(argv[2], markup)) {
        std::perror(argv[2]);
        return 1;
    }
    if (!pendrix::bench::WriteAll(argv[3], pendrix::bench::GenerateCommonMark(markup.size(), seed))) {
        std::perror(argv[3]);
        return 1;
    }
    return 0;
}
