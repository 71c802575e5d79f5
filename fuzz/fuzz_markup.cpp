// Fuzzes the markup engine: any bytes, split into lines at LF, must convert without a crash,
// the same when converted a second time, with the style block in the same place whether its
// place is predicted before converting or found in the collected lines, and the same when
// converted while the lines come in (unless that owns up to a body line that came too late). The first byte chooses
// whether the document head and foot are added.
#include "html/convert.h"
#include "html/vektext.h"
#include "html/vektext_stream.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

using namespace pendrix;

class Collect final : public LineSink {
public:
    void Put(std::string_view line) override { Text.append(line).append("\n"); }
    std::string Text;
};

template <typename F>
void ForEachLine(std::string_view input, F&& line)
{
    std::size_t start = 0;
    while (start < input.size()) {
        std::size_t lf = input.find('\n', start);
        if (lf == std::string_view::npos) lf = input.size();
        line(input.substr(start, lf - start));
        start = lf + 1;
    }
}

void Fill(TVektext& engine, std::string_view input, bool withHead)
{
    ForEachLine(input, [&engine](std::string_view line) { engine.Add(line); });
    if (withHead) {
        engine.WriteHeader("T\xe4tigkeit", {"<meta a>", "{Z}"});
        engine.WriteFooter();
    }
}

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
    const std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);

    TVektext predicted;
    Fill(predicted, input, withHead);
    Collect streamed;
    ConvertDocument(predicted, streamed, true);

    TVektext plain;
    Fill(plain, input, withHead);
    Collect collected;
    ConvertDocument(plain, collected, false);
    Check(streamed.Text == collected.Text, "predicted style block place differs from the collected one");

    // A document with head and foot converts the same while its lines come in.
    if (withHead) {
        TVektext engine;
        Collect whileComing;
        TVektextStrom strom(engine, whileComing, "T\xe4tigkeit", {"<meta a>", "{Z}"});
        std::string line;  // one buffer for every line, overwritten after use
        ForEachLine(input, [&](std::string_view l) {
            line.assign(l);
            strom.Add(line);
            line.assign(line.size(), '#');
        });
        // Unless Finish owns up to a body line after the table began.
        if (strom.Finish())
            Check(whileComing.Text == collected.Text, "converting while the lines come in differs");
        else
            Check(whileComing.Text != collected.Text, "converting while the lines come in says it differs, but does not");
    }

    TVektext twice;
    Fill(twice, input, withHead);
    const std::string first = twice.WriteTo();
    twice.Convert();
    Check(twice.WriteTo() == first, "a second conversion of the same lines differs from the first");
    return 0;
}
