// A daily chart over 20 years of a 200 000-unit diary must be computed and painted in at most
// the time it takes to load that diary: both are measured here on the same generated units.
// "Painted" is the drawing list the window paints; writing it as SVG is measured beside it.
#include "bench/diary_generator.h"
#include "core/diary_file.h"
#include "reports/chart.h"
#include "reports/chart_drawing.h"
#include "reports/svg.h"

#include <benchmark/benchmark.h>

namespace pendrix::bench {
namespace {

constexpr std::size_t kEinheiten = 200000;

const TLauftagebuch& Diary() { return LongDiary(); }

// The diary's file, written once into the temporary folder.
const std::string& DiaryFile()
{
    static const std::string name = WriteDiaryFile("pendrix-chart-bench.LTB", Diary());
    return name;
}

// Twenty years per day from the diary's first unit (1 January 1990).
TGrafikAuswahl Auswahl(int nach, int als)
{
    TGrafikAuswahl a;
    a.Von = "19900101000000";
    a.Bis = "20091231000000";
    a.Nach = GrafikNachListe(Diary()).at(static_cast<std::size_t>(nach));
    a.Pro = kProTag;
    a.Massstab = kMassstabMinMax;
    a.Als = als;
    return a;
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

// What "Auswerten" does: compute the chart and build the drawing list of an 800 x 400 surface.
// Arguments: the item "nach" (0 Zeit, 3 min/km, 7 a free field with negatives) and bars/curve.
void BM_ChartDaily(benchmark::State& state)
{
    const TLauftagebuch& diary = Diary();
    const TGrafikAuswahl auswahl = Auswahl(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    std::size_t punkte = 0;
    std::size_t schritte = 0;
    for (auto _ : state) {
        const TGrafik grafik = GrafikBerechnen(diary, auswahl);
        const TZeichenliste liste = GrafikZeichnen(grafik, 800, 400);
        punkte = grafik.Punkte.size();
        schritte = liste.Elemente.size();
        benchmark::DoNotOptimize(liste.Elemente.data());
    }
    state.counters["points"] = static_cast<double>(punkte);
    state.counters["steps"] = static_cast<double>(schritte);
}

// The same chart saved as an SVG document.
void BM_ChartDailySvg(benchmark::State& state)
{
    const TLauftagebuch& diary = Diary();
    const TGrafikAuswahl auswahl = Auswahl(0, kAlsBalken);
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string svg = SvgDokument(GrafikZeichnen(GrafikBerechnen(diary, auswahl), 800, 400));
        bytes = svg.size();
        benchmark::DoNotOptimize(svg.data());
    }
    state.counters["svg_MB"] = static_cast<double>(bytes) / 1e6;
}

BENCHMARK(BM_LoadDiary)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ChartDaily)
    ->Args({0, kAlsBalken})
    ->Args({0, kAlsKurve})
    ->Args({3, kAlsBalken})
    ->Args({7, kAlsBalken})
    ->ArgNames({"nach", "als"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_ChartDailySvg)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace pendrix::bench
