// The GPX and TCX readers on one generated one-hour run of one-second points (about 1.3 MB of
// GPX as a Garmin watch exports it): the time per file, and the bytes per second.
// bench/run-track-import compares whole imports of a thousand such files with gpsbabel.
#include "bench/track_generator.h"
#include "dialogs/track_xml.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace pendrix::bench {
namespace {

void LeseDatei(benchmark::State& state, const std::string& datei)
{
    TTrackLesung lesung;
    for (auto _ : state) {
        lesung = XmlTrackLesen(datei);
        benchmark::DoNotOptimize(lesung);
    }
    if (!lesung.Aktivitaet) {
        state.SkipWithError("no activity read");
        return;
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * datei.size()));
    state.counters["s"] = lesung.Aktivitaet->Dauer;
    state.counters["m"] = lesung.Aktivitaet->Strecke;
    state.counters["bpm"] = lesung.Aktivitaet->Puls;
}

void BM_GpxHour(benchmark::State& state) { LeseDatei(state, GenerateGpxTrack(1, 3600)); }
void BM_TcxHour(benchmark::State& state) { LeseDatei(state, GenerateTcxTrack(1, 3600)); }

BENCHMARK(BM_GpxHour)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TcxHour)->Unit(benchmark::kMillisecond);

// Every file of the folder PENDRIX_TRACK_DIR names, read from disk and then read as an
// activity, as the import does with each file (pendrix-gen-gpx writes such a folder).
void BM_Ordner(benchmark::State& state)
{
    const char* ordner = std::getenv("PENDRIX_TRACK_DIR");
    if (!ordner) {
        state.SkipWithError("PENDRIX_TRACK_DIR is not set");
        return;
    }
    std::vector<std::filesystem::path> dateien;
    for (const auto& eintrag : std::filesystem::directory_iterator(ordner))
        if (eintrag.is_regular_file()) dateien.push_back(eintrag.path());
    std::size_t bytes = 0;
    for (auto _ : state) {
        for (const auto& datei : dateien) {
            std::ifstream in(datei, std::ios::binary);
            std::string text(std::filesystem::file_size(datei), '\0');
            in.read(text.data(), static_cast<std::streamsize>(text.size()));
            TTrackLesung lesung = XmlTrackLesen(text);
            if (!lesung.Aktivitaet) state.SkipWithError("a file without activity");
            benchmark::DoNotOptimize(lesung);
            bytes += text.size();
        }
    }
    state.counters["files"] = static_cast<double>(dateien.size());
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
}
BENCHMARK(BM_Ordner)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace pendrix::bench
