// The import and the data export against loading a diary, on generated units:
//  - importing 100 000 lines in reverse date order into a diary of 100 000 units (reading and
//    parsing the file, then sorting every unit in) must cost at most twice loading a diary of
//    200 000 units: sorting in one by one would be quadratic;
//  - exporting a diary of 200 000 units (the page and writing its file) must cost at most
//    twice loading it.
#include "bench/diary_generator.h"
#include "core/diary_file.h"
#include "dialogs/import.h"
#include "reports/data_export.h"
#include "shell/bettermem.h"
#include "shell/hist.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iomanip>
#include <optional>

namespace pendrix::bench {
namespace {

std::string TempFile(const char* name) { return (std::filesystem::temp_directory_path() / name).string(); }

const TLauftagebuch& Diary200k()
{
    static const TLauftagebuch diary = GenerateDiary({200000, 11, false});
    return diary;
}

const std::string& Diary200kFile()
{
    static const std::string name = [] {
        const std::string path = TempFile("pendrix-import-export-bench.LTB");
        std::ofstream(path, std::ios::binary) << TagebuchText(Diary200k());
        return path;
    }();
    return name;
}

// Every other unit of the 200 000 stays in the diary; the others come back from the file in
// reverse order, so that each one is sorted in between the diary's units.
const TLauftagebuch& Diary100k()
{
    static const TLauftagebuch diary = [] {
        TLauftagebuch d = Diary200k();
        std::vector<TEinheit> bleiben;
        for (std::size_t i = 0; i < d.Einheiten.size(); i += 2) bleiben.push_back(d.Einheiten[i]);
        d.Einheiten = std::move(bleiben);
        return d;
    }();
    return diary;
}

const std::vector<std::string> kSpalten{
    "Datum (TT.MM.JJJJ)", "Dauer (HH:MM:SS)", "Streckenl\xe4nge (km)", "Art", "Schuhe", "Bemerkung"};

const std::string& ImportFile()
{
    static const std::string name = [] {
        const std::string path = TempFile("pendrix-import-bench.txt");
        std::ofstream out(path, std::ios::binary);
        const auto& einheiten = Diary200k().Einheiten;
        for (std::size_t i = einheiten.size() - 1; i < einheiten.size(); i -= 2) {
            const TEinheit& e = einheiten[i];
            out << e.Datum.substr(6, 2) << '.' << e.Datum.substr(4, 2) << '.' << e.Datum.substr(0, 4) << '|'
                << SecondsToHMS(e.Dauer, ":") << '|' << e.Streckenlaenge / 1000 << ',' << std::setw(3)
                << std::setfill('0') << e.Streckenlaenge % 1000 << '|' << e.Art << '|' << e.Schuh << "|Import " << i
                << "\r\n";
        }
        return path;
    }();
    return name;
}

void BM_LoadDiary200k(benchmark::State& state)
{
    const std::string& file = Diary200kFile();
    for (auto _ : state) {
        TTagebuchDokument dokument;
        benchmark::DoNotOptimize(Laden(dokument, file));
        benchmark::DoNotOptimize(dokument.Tagebuch.Einheiten.data());
    }
}

// What OK of the import window does with "Zu vorhandenen Daten hinzuladen" ticked.
void BM_Import100kInto100k(benchmark::State& state)
{
    const std::string& file = ImportFile();
    std::size_t einheiten = 0;
    TLauftagebuch tagebuch;
    for (auto _ : state) {
        // The copy of the diary, and freeing the one of the run before, are not the import.
        state.PauseTiming();
        tagebuch = Diary100k();
        TBetterMemIniFile ini = TBetterMemIniFile::FromText("");
        THistList profile(&ini, "Profile");
        THistList wetter(&ini, "Wetter");
        THistList arten(&ini, "Trainingsarten");
        state.ResumeTiming();
        std::optional<TImportErgebnis> ergebnis = ImportLesen(file, "|", kSpalten);
        ImportUebernehmen(tagebuch, {profile, wetter, arten}, std::move(*ergebnis), true);
        einheiten = tagebuch.Einheiten.size();
        benchmark::DoNotOptimize(tagebuch.Einheiten.data());
    }
    state.counters["units"] = static_cast<double>(einheiten);
}

// The two halves of the import: reading and parsing the file, and sorting the units in.
void BM_ImportLesen100k(benchmark::State& state)
{
    const std::string& file = ImportFile();
    for (auto _ : state) benchmark::DoNotOptimize(ImportLesen(file, "|", kSpalten)->Einheiten.data());
}

void BM_ImportUebernehmen100k(benchmark::State& state)
{
    const TImportErgebnis gelesen = *ImportLesen(ImportFile(), "|", kSpalten);
    TLauftagebuch tagebuch;
    for (auto _ : state) {
        state.PauseTiming();
        tagebuch = Diary100k();
        TImportErgebnis ergebnis = gelesen;
        TBetterMemIniFile ini = TBetterMemIniFile::FromText("");
        THistList profile(&ini, "Profile");
        THistList wetter(&ini, "Wetter");
        THistList arten(&ini, "Trainingsarten");
        state.ResumeTiming();
        ImportUebernehmen(tagebuch, {profile, wetter, arten}, std::move(ergebnis), true);
        benchmark::DoNotOptimize(tagebuch.Einheiten.data());
    }
}

// The markup alone, as the page's second thread writes it.
void BM_ExportZeilen200k(benchmark::State& state)
{
    for (auto _ : state) {
        std::size_t bytes = 0;
        ExportZeilen(Diary200k(), [&bytes](std::string_view z) { bytes += z.size(); });
        benchmark::DoNotOptimize(bytes);
    }
}

// The page alone, without writing it.
void BM_ExportHtml200k(benchmark::State& state)
{
    for (auto _ : state) benchmark::DoNotOptimize(ExportHtml(Diary200k()).data());
}

// What "HTML-Datentabelle speichern..." does once the name is chosen.
void BM_Export200k(benchmark::State& state)
{
    const std::string file = TempFile("pendrix-export-bench.htm");
    for (auto _ : state) benchmark::DoNotOptimize(ExportSpeichern(file, Diary200k()));
    state.counters["html_MB"] = static_cast<double>(std::filesystem::file_size(file)) / 1e6;
}

BENCHMARK(BM_LoadDiary200k)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Import100kInto100k)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ImportLesen100k)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ImportUebernehmen100k)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ExportZeilen200k)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ExportHtml200k)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Export200k)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace pendrix::bench
