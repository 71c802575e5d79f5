// The markup engine on report-like documents: whole conversions by document size (the time
// must grow linearly), the conversion into a sink, the worst cases for the parts that could
// grow faster (one very long line, many clean-up lines, a long head in front), and the fast
// copy for plain table rows against the general cell writer.
#include "bench/markup_generator.h"
#include "html/inline_markup.h"
#include "html/tabdata.h"
#include "html/table_stream.h"
#include "html/vektext.h"

#include <benchmark/benchmark.h>

#include <string>
#include <string_view>
#include <vector>

namespace pendrix::bench {
namespace {

class NullSink final : public LineSink {
public:
    void Put(std::string_view line) override { bytes += line.size(); }
    std::size_t bytes = 0;
};

void AddLines(TVektext& engine, std::string_view text)
{
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t lf = text.find('\n', start);
        if (lf == std::string_view::npos) lf = text.size();
        std::size_t end = lf;
        if (end > start && text[end - 1] == '\r') --end;
        engine.Add(text.substr(start, end - start));
        start = lf + 1;
    }
}

void BM_ConvertReport(benchmark::State& state)
{
    const std::string markup = GenerateMarkup(static_cast<std::size_t>(state.range(0)), 1);
    TVektext engine;
    AddLines(engine, markup);
    engine.WriteHeader("Bericht", {"<meta name=\"generator\" content=\"Pendrix\">"});
    engine.WriteFooter();
    for (auto _ : state) {
        engine.Convert();
        benchmark::DoNotOptimize(engine.Output.size());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * markup.size()));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ConvertReport)->RangeMultiplier(10)->Range(1000, 1000000)->Unit(benchmark::kMillisecond)->Complexity();

void BM_ConvertStreaming(benchmark::State& state)
{
    const std::string markup = GenerateMarkup(static_cast<std::size_t>(state.range(0)), 2);
    TVektext engine;
    AddLines(engine, markup);
    engine.WriteHeader("Bericht");
    engine.WriteFooter();
    for (auto _ : state) {
        NullSink sink;
        engine.Convert(sink);
        benchmark::DoNotOptimize(sink.bytes);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * markup.size()));
}
BENCHMARK(BM_ConvertStreaming)->Arg(200000)->Unit(benchmark::kMillisecond);

void BM_AddAndWriteHeader(benchmark::State& state)
{
    const std::string markup = GenerateMarkup(static_cast<std::size_t>(state.range(0)), 3);
    for (auto _ : state) {
        TVektext engine;
        AddLines(engine, markup);
        engine.WriteHeader("Bericht", {"<meta a>", "<meta b>"});
        benchmark::DoNotOptimize(engine.Source.size());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * markup.size()));
}
BENCHMARK(BM_AddAndWriteHeader)->Arg(200000)->Unit(benchmark::kMillisecond);

// One text line of n bytes full of umlauts, entities and codes.
void BM_OneLongLine(benchmark::State& state)
{
    std::string line;
    while (line.size() < static_cast<std::size_t>(state.range(0)))
        line += "M\xfcller & S\xf6hne {F+}fett{F-} <5> {H-a.htm}x{H} \x1c" "FTb\x1c" "ft _ ";
    bool pre = false;
    std::string out;
    for (auto _ : state) {
        out.clear();
        ConvertInline(line, pre, out);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * line.size()));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_OneLongLine)->RangeMultiplier(10)->Range(1000, 10000000)->Complexity();

// Line breaks the clean-up pass removes, and lines it deletes.
void BM_CleanupHeavy(benchmark::State& state)
{
    TVektext engine;
    for (std::int64_t i = 0; i < state.range(0); ++i) {
        engine.Add("{*<br>*}");
        engine.Add(i % 3 == 0 ? "" : "{*x</pre>*}");
    }
    for (auto _ : state) {
        engine.Convert();
        benchmark::DoNotOptimize(engine.Output.size());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_CleanupHeavy)->RangeMultiplier(10)->Range(1000, 1000000)->Unit(benchmark::kMillisecond)->Complexity();

// Report rows through the general cell writer and through the fast copy for plain rows,
// which the table writer keeps only as long as this shows that it pays.
void BM_PlainTableRows(benchmark::State& state)
{
    const RowCells cells = state.range(0) != 0 ? RowCells::PlainCopy : RowCells::General;
    TTabData tab;
    tab.ParseOptions(".tb fetterkopf; csp=-1; geschlossen; s=L | L | R | R | L | L | R", 100, 100);
    const TTableLook look{"#FFEADF", "#FFE0CF", "Courier New,courier,monospace"};
    std::vector<std::string> rows;
    for (int i = 0; i < 1000; ++i)
        rows.push_back("Mo, " + std::to_string(10 + i % 18) + ".01.05{Z}" + std::to_string(i * 7 % 10000) +
                       ",00 km{Z}" + std::to_string(i % 3) + ":" + std::to_string(10 + i % 50) +
                       ":00{Z}5:" + std::to_string(10 + i % 50) + "{Z}Dauerlauf M\xfcnchen & Umgebung{Z}" +
                       (i % 4 == 0 ? "Knie \"zwickt\"_etwas" : "") + "{Z}" + std::to_string(i % 190));
    std::size_t bytes = 0;
    for (const std::string& row : rows) bytes += row.size();
    for (auto _ : state) {
        NullSink sink;
        TTableStream table;
        table.Begin(tab, look, sink, cells);
        for (const std::string& row : rows) table.Add(row);
        table.End();
        benchmark::DoNotOptimize(sink.bytes);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_PlainTableRows)->Arg(0)->Arg(1)->ArgName("plain_copy");

}  // namespace
}  // namespace pendrix::bench
