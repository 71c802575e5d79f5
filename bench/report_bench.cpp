// The unit report over a large diary must take less time than loading that diary: both are
// measured here on the same 200 000 generated units, the report in the table style from the
// first to the last unit (markup lines and the HTML page), loading from the diary file. The
// page has the markup of the next run of units written on another thread while the engine
// converts the run before, so times are wall-clock and the CPU column counts every thread of
// the process.
#include "bench/diary_generator.h"
#include "core/diary_file.h"
#include "reports/report_builder.h"
#include "reports/report_html.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>

namespace pendrix::bench {
namespace {

constexpr std::size_t kEinheiten = 200000;

const TLauftagebuch& Diary() { return LongDiary(); }

// The diary's file, written once into the temporary folder.
const std::string& DiaryFile()
{
    static const std::string name = WriteDiaryFile("pendrix-report-bench.LTB", Diary());
    return name;
}

TBerichtsAuswahl Auswahl(bool alleTeile)
{
    const TLauftagebuch& diary = Diary();
    TBerichtsAuswahl a;
    a.Von = diary.Einheiten.front().Datum;
    a.Bis = diary.Einheiten.back().Datum;
    a.Stil = kStilSpalten;
    if (alleTeile) a.Teile.fill(true);
    a.FreieFelder = FreieFelderAngebot(diary);
    a.Filter = bfAlle;
    a.Titel = "\xdc" "bungseinheiten";
    a.Ueberschrift = "L\xe4ufe von &von bis &bis";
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
    state.counters["file_MB"] = static_cast<double>(std::filesystem::file_size(file)) / 1e6;
}

// Markup and HTML, as "Erzeugen" makes them before writing the file.
void BM_ReportTable(benchmark::State& state)
{
    const TLauftagebuch& diary = Diary();
    const TBerichtsAuswahl auswahl = Auswahl(state.range(0) != 0);
    const TGlobalSettings layout;
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string html = BerichtHtml(diary, auswahl, {}, layout);
        bytes = html.size();
        benchmark::DoNotOptimize(html.data());
    }
    state.counters["html_MB"] = static_cast<double>(bytes) / 1e6;
}

// The markup lines alone, as they are handed to the engine.
void BM_ReportMarkup(benchmark::State& state)
{
    const TLauftagebuch& diary = Diary();
    const TBerichtsAuswahl auswahl = Auswahl(state.range(0) != 0);
    std::size_t bytes = 0;
    for (auto _ : state) {
        bytes = 0;
        BerichtSchreiben(diary, auswahl, {}, [&bytes](std::string_view zeile) { bytes += zeile.size(); });
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["markup_MB"] = static_cast<double>(bytes) / 1e6;
}

// The record filter on top: a range on the distance and a text condition.
void BM_ReportFiltered(benchmark::State& state)
{
    const TLauftagebuch& diary = Diary();
    const TBerichtsAuswahl auswahl = Auswahl(false);
    TFilterEinstellungen filter;
    filter.Unleer[0] = true;
    filter.Bedfeld1 = 1;
    filter.Ug1 = 5;
    filter.Og1 = 15;
    filter.Bedfeld2 = 14;
    filter.Text2 = "knie";
    filter.Und = false;
    std::size_t zeilen = 0;
    for (auto _ : state) {
        zeilen = 0;
        BerichtSchreiben(diary, auswahl, filter, [&zeilen](std::string_view) { ++zeilen; });
        benchmark::DoNotOptimize(zeilen);
    }
    state.counters["lines"] = static_cast<double>(zeilen);
}

BENCHMARK(BM_LoadDiary)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
BENCHMARK(BM_ReportTable)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("all_parts")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();
BENCHMARK(BM_ReportMarkup)->Arg(0)->Arg(1)->ArgName("all_parts")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReportFiltered)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pendrix::bench
