// The HTML training plan over 20 years (about 1 000 weeks) of a 200 000-unit diary with
// 80 000 plan units must take at most twice as long as loading that diary: both are measured
// here, the plan for a diary in date order and for one whose units and plan units are mixed
// up. The plan units all lie within the 20 years of the page, so that every week shows some.
#include "bench/diary_generator.h"
#include "core/diary_file.h"
#include "dialogs/training_plan.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <random>

namespace pendrix::bench {
namespace {

constexpr std::size_t kEinheiten = 200000;
constexpr std::size_t kPlaneinheiten = 80000;
constexpr const char* kVon = "20000103000000";
constexpr const char* kBis = "20191229000000";

TLauftagebuch MitPlan(bool mischen)
{
    TLauftagebuch tb = GenerateDiary({kEinheiten, 15, mischen});
    tb.Plan.clear();
    std::mt19937 random(15);
    std::string datum = kVon;
    const char* arten[] = {"Lockerer DL", "Tempodauerlauf", "Intervalle", "Langer Lauf", ""};
    for (std::size_t i = 0; i < kPlaneinheiten; ++i) {
        const auto zeit = static_cast<std::int32_t>(random() % 7200);
        const auto laenge = static_cast<std::int32_t>(random() % 25000);
        tb.Plan.push_back({datum, zeit, laenge, arten[random() % 5]});
        if (i % 11 == 10) datum = AddDays(datum, 1);
    }
    if (mischen) std::shuffle(tb.Plan.begin(), tb.Plan.end(), random);
    return tb;
}

const TLauftagebuch& Diary(bool mischen)
{
    static const TLauftagebuch geordnet = MitPlan(false);
    static const TLauftagebuch gemischt = MitPlan(true);
    return mischen ? gemischt : geordnet;
}

const std::string& DiaryFile()
{
    static const std::string name = WriteDiaryFile("pendrix-plan-bench.LTB", Diary(false));
    return name;
}

void BM_LoadDiary(benchmark::State& state)
{
    const std::string& file = DiaryFile();
    for (auto _ : state) {
        TTagebuchDokument dokument;
        benchmark::DoNotOptimize(Laden(dokument, file));
        benchmark::DoNotOptimize(dokument.Tagebuch.Plan.data());
    }
    state.counters["file_MB"] = static_cast<double>(std::filesystem::file_size(file)) / 1e6;
}

// The page as "Erzeugen" makes it before writing the file, with a countdown in the sum rows.
void BM_PlanHtml(benchmark::State& state)
{
    const TLauftagebuch& diary = Diary(state.range(0) != 0);
    const TGlobalSettings layout;
    const TCountdown countdown{"20191013000000", 9999};
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::optional<std::string> html = PlanHtml(diary, kVon, kBis, countdown, layout);
        bytes = html->size();
        benchmark::DoNotOptimize(html->data());
    }
    state.counters["html_MB"] = static_cast<double>(bytes) / 1e6;
}

BENCHMARK(BM_LoadDiary)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
BENCHMARK(BM_PlanHtml)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("mixed")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();

}  // namespace
}  // namespace pendrix::bench
