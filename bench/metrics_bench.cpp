// Period sums over twenty years of training: the overviews and the graphic evaluation run
// these on every refresh, the daily mode with some 7 300 buckets.
#include "bench/diary_generator.h"
#include "core/metrics.h"

#include <benchmark/benchmark.h>

namespace pendrix::bench {
namespace {

constexpr const char* kVon = "19900101000000";
constexpr const char* kBis = "20091231000000";

// Enough units to reach past the end of the range.
const TLauftagebuch& TwentyYears()
{
    static const TLauftagebuch diary = GenerateDiary({6000, 7, false});
    return diary;
}

void BM_BuildPeriods(benchmark::State& state)
{
    const int mode = static_cast<int>(state.range(0));
    TPeriodenArray perioden;
    for (auto _ : state) {
        BuildPeriods(perioden, mode, kVon, kBis);
        benchmark::DoNotOptimize(perioden.data());
    }
    state.counters["buckets"] = static_cast<double>(perioden.size());
}

void BM_AddUnitsToPeriods(benchmark::State& state)
{
    const int mode = static_cast<int>(state.range(0));
    const TLauftagebuch& diary = TwentyYears();
    TPeriodenArray perioden;
    BuildPeriods(perioden, mode, kVon, kBis);
    bool mitGewicht = false;
    bool mitGreif = false;
    for (auto _ : state) {
        // The sums keep growing from run to run; that costs the same as starting from zero.
        AddUnitsToPeriods(diary, kVon, kBis, mode, perioden, mitGewicht, mitGreif);
        benchmark::DoNotOptimize(perioden.data());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(diary.Einheiten.size()));
    state.counters["buckets"] = static_cast<double>(perioden.size());
}

BENCHMARK(BM_BuildPeriods)->ArgName("mode")->Arg(kPeriodeWochen)->Arg(kPeriodeMonate)->Arg(kPeriodeTage);
BENCHMARK(BM_AddUnitsToPeriods)->ArgName("mode")->Arg(kPeriodeWochen)->Arg(kPeriodeMonate)->Arg(kPeriodeTage);

}  // namespace
}  // namespace pendrix::bench
