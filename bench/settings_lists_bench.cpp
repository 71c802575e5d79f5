// The recent-first lists of "ZRT.INI" at start (reading a section, dropping duplicates) and
// at shut-down (rewriting the section), for lists far longer than the 24 entries the program
// keeps itself: a hand-kept or merged settings file may hold tens of thousands.
#include "shell/bettermem.h"
#include "shell/hist.h"

#include <benchmark/benchmark.h>

#include <string>

namespace pendrix::bench {
namespace {

// A section of n file names, every tenth a duplicate of an earlier one in other letter case.
std::string SettingsText(std::int64_t n)
{
    std::string text = "[Verschiedenes]\r\nImmerneu=0\r\n[Tagebuch]\r\n";
    for (std::int64_t i = 0; i < n; ++i) {
        const std::string name =
            i % 10 == 9 ? "/HOME/ANNA/LAUF" + std::to_string(i / 2) : "/home/anna/lauf" + std::to_string(i);
        text += std::to_string(i) + "=" + name + ".LTB\r\n";
    }
    return text + "[Wetter]\r\n0=sonnig\r\n";
}

void BM_HistListCreate(benchmark::State& state)
{
    const std::string text = SettingsText(state.range(0));
    for (auto _ : state) {
        TBetterMemIniFile ini = TBetterMemIniFile::FromText(text);
        THistList bound(&ini, "Tagebuch");
        benchmark::DoNotOptimize(bound.size());
        state.PauseTiming();
        bound.Items().clear();  // so that destroying it writes nothing
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_HistListStore(benchmark::State& state)
{
    const std::string text = SettingsText(state.range(0));
    TBetterMemIniFile ini = TBetterMemIniFile::FromText(text);
    THistList list(&ini, "Tagebuch");
    list.MaxCount = 0;
    for (auto _ : state) {
        list.Store();
        benchmark::DoNotOptimize(ini.SectionExists("Tagebuch"));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(list.size()));
}

BENCHMARK(BM_HistListCreate)->ArgName("entries")->Arg(1000)->Arg(40000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HistListStore)->ArgName("entries")->Arg(1000)->Arg(40000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pendrix::bench
