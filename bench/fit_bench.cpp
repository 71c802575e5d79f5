// The FIT decoder on one-hour activities (3 600 records each, with laps, a session and an
// activity): the time for one file, and the share of it that goes into the CRC alone. With
// PENDRIX_FIT_FOLDER naming a folder (pendrix-gen-fit writes one), also every .fit file of
// that folder read from disk and decoded. bench/run-track-import compares whole imports of
// such files with gpsbabel.
#include "bench/fit_tracks.h"
#include "dialogs/fit_reader.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace pendrix::bench {
namespace {

const std::vector<std::string>& Tracks()
{
    static const std::vector<std::string> tracks = [] {
        std::vector<std::string> v;
        for (std::size_t i = 0; i < 16; ++i) v.push_back(FitTrack(i, 1));
        return v;
    }();
    return tracks;
}

void BM_FitLesenOneHour(benchmark::State& state)
{
    const auto& tracks = Tracks();
    std::size_t i = 0, bytes = 0;
    for (auto _ : state) {
        const std::string& track = tracks[i++ % tracks.size()];
        const TTrackLesung lesung = FitLesen(track);
        if (!lesung.Aktivitaet) std::abort();
        benchmark::DoNotOptimize(lesung.Aktivitaet->Strecke);
        bytes += track.size();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
    state.counters["records/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * 3600, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FitLesenOneHour)->UseRealTime();

// A file whose CRC is wrong: the decoder stops after checking it, before the messages.
void BM_FitLesenCrcOnly(benchmark::State& state)
{
    std::string track = Tracks().front();
    track.back() = static_cast<char>(track.back() ^ 1);
    for (auto _ : state) {
        const TTrackLesung lesung = FitLesen(track);
        benchmark::DoNotOptimize(lesung.Grund.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * track.size()));
}
BENCHMARK(BM_FitLesenCrcOnly)->UseRealTime();

std::string ReadFile(const std::string& path)
{
    std::string bytes;
    if (std::FILE* f = std::fopen(path.c_str(), "rb")) {
        char buffer[65536];
        std::size_t n = 0;
        while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) bytes.append(buffer, n);
        std::fclose(f);
    }
    return bytes;
}

void BM_FitLesenFolder(benchmark::State& state)
{
    const char* folder = std::getenv("PENDRIX_FIT_FOLDER");
    if (folder == nullptr) {
        state.SkipWithError("PENDRIX_FIT_FOLDER is not set");
        return;
    }
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".fit") files.push_back(entry.path().string());
    std::size_t bytes = 0;
    for (auto _ : state) {
        for (const std::string& file : files) {
            const std::string track = ReadFile(file);
            const TTrackLesung lesung = FitLesen(track);
            if (!lesung.Aktivitaet) std::abort();
            benchmark::DoNotOptimize(lesung.Aktivitaet->Strecke);
            bytes += track.size();
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
    state.counters["files"] = static_cast<double>(files.size());
}
BENCHMARK(BM_FitLesenFolder)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pendrix::bench
