// Fuzzes the markup engine: any bytes, split into lines at LF, must convert without a crash,
// the same when converted a second time, the same when each line comes from a buffer that is
// overwritten right after it was converted, and, with the document head and foot, the same
// when written as a page whose body comes in runs of steps. The first byte chooses whether
// the document head and foot are added.
#include "html/page.h"
#include "html/vektext.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace pendrix;

class Collect final : public LineSink {
public:
    void Put(std::string_view line) override { Text.append(line).append("\n"); }
    std::string Text;
};

std::vector<std::string> Lines(std::string_view input)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < input.size()) {
        std::size_t lf = input.find('\n', start);
        if (lf == std::string_view::npos) lf = input.size();
        lines.emplace_back(input.substr(start, lf - start));
        start = lf + 1;
    }
    return lines;
}

const char* const kTitle = "T\xe4tigkeit";
const std::vector<std::string> kHeadLines = {"<meta a>", "{Z}"};

void Check(bool ok, const char* what)
{
    if (ok) return;
    std::fprintf(stderr, "markup fuzz: %s\n", what);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) return 0;
    const bool withHead = (data[0] & 1) != 0;
    const std::vector<std::string> lines = Lines(std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));

    TVektext engine;
    for (const std::string& line : lines) engine.Add(line);
    if (withHead) {
        engine.WriteHeader(kTitle, kHeadLines);
        engine.WriteFooter();
    }
    Collect whole;
    engine.Convert(whole);
    Collect again;
    engine.Convert(again);
    Check(again.Text == whole.Text, "a second conversion of the same lines differs from the first");

    // Lines fed one at a time from one buffer, overwritten after each.
    Collect fed;
    TVektext feeder;
    feeder.BeginLines(fed);
    std::string buffer;
    for (std::string_view line : engine.Source) {
        buffer.assign(line);
        feeder.ConvertLine(buffer);
        buffer.assign(buffer.size(), '#');
    }
    feeder.EndLines();
    Check(fed.Text == whole.Text, "lines fed one at a time convert differently");

    if (withHead) {
        PageFrame frame;
        frame.Title = kTitle;
        frame.StyleLines = kHeadLines;
        // Steps of three lines: the page asks for ranges of steps, not of lines.
        const std::size_t steps = (lines.size() + 2) / 3;
        const PageBody body{steps, [&lines](std::size_t from, std::size_t to, const MarkupLineTarget& line) {
                                for (std::size_t i = 3 * from; i < 3 * to && i < lines.size(); ++i) line(lines[i]);
                            }};
        Collect page;
        WritePage(frame, body, {}, page);
        Check(page.Text == whole.Text, "the page differs from the engine's conversion");
    }
    return 0;
}
