// The weekly overview and the shoe evaluation of a large diary must each cost no more than
// loading that diary: all are measured here on the same 200 000 generated units (about
// 21 000 weeks), the evaluations over the whole diary as their windows compute them.
#include "bench/diary_generator.h"
#include "core/diary_file.h"
#include "reports/overview.h"
#include "reports/shoe_evaluation.h"

#include <benchmark/benchmark.h>

namespace pendrix::bench {
namespace {

constexpr std::size_t kEinheiten = 200000;

const TLauftagebuch& Diary() { return LongDiary(); }

// The diary's file, written once into the temporary folder.
const std::string& DiaryFile()
{
    static const std::string name = WriteDiaryFile("pendrix-overview-bench.LTB", Diary());
    return name;
}

void BM_LoadDiary(benchmark::State& state)
{
    const std::string& file = DiaryFile();
    for (auto _ : state) {
        TTagebuchDokument dokument;
        benchmark::DoNotOptimize(Laden(dokument, file));
        benchmark::DoNotOptimize(dokument.Tagebuch.Einheiten.data());
    }
    state.counters["units"] = static_cast<double>(kEinheiten);
}

// The grid's texts of the weekly overview ("Neu auswerten", weeks).
void BM_WeeklyOverview(benchmark::State& state)
{
    const TLauftagebuch& diary = Diary();
    std::size_t zeilen = 0;
    for (auto _ : state) {
        const TUebersicht u = UebersichtBerechnen(diary, TUebersichtArt::Wochen, diary.Einheiten.front().Datum,
                                                  diary.Einheiten.back().Datum, true, true);
        zeilen = u.Zeilen.size();
        benchmark::DoNotOptimize(u.Zeilen.data());
    }
    state.counters["weeks"] = static_cast<double>(zeilen - 3);
}

// The weekly page as "HTML-Wochentabelle erzeugen" makes it before writing the file.
void BM_WeeklyPage(benchmark::State& state)
{
    const TLauftagebuch& diary = Diary();
    const TGlobalSettings layout;
    for (auto _ : state) {
        const TUebersicht u = UebersichtBerechnen(diary, TUebersichtArt::Wochen, diary.Einheiten.front().Datum,
                                                  diary.Einheiten.back().Datum, true, true);
        const std::string html = UebersichtHtml(u, layout);
        benchmark::DoNotOptimize(html.data());
    }
}

// The shoe grid's texts over the whole diary.
void BM_ShoeEvaluation(benchmark::State& state)
{
    const TLauftagebuch& diary = Diary();
    std::size_t schuhe = 0;
    for (auto _ : state) {
        const auto tabelle = SchuhTabelle(
            SchuhAuswertung(diary, diary.Einheiten.front().Datum, diary.Einheiten.back().Datum, std::nullopt));
        schuhe = tabelle.size() - 1;
        benchmark::DoNotOptimize(tabelle.data());
    }
    state.counters["shoes"] = static_cast<double>(schuhe);
}

BENCHMARK(BM_LoadDiary)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
BENCHMARK(BM_WeeklyOverview)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
BENCHMARK(BM_WeeklyPage)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
BENCHMARK(BM_ShoeEvaluation)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

}  // namespace
}  // namespace pendrix::bench
