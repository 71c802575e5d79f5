// Saving and loading generated diaries of 10 000 and 200 000 units, as text in memory and
// through real files (the way the program does it), so that file handling and parsing can
// be told apart.
#include "bench/diary_generator.h"
#include "core/diary_file.h"
#include "core/report_error.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>

namespace pendrix::bench {
namespace {

// Each unit count is generated once (seed 1, date order) on first request, keeping generation
// outside the timed loops. References stay valid as further sizes are added, because std::map
// never moves its elements.
const TLauftagebuch& Diary(std::size_t einheiten)
{
    static std::map<std::size_t, TLauftagebuch> diaries;
    auto it = diaries.find(einheiten);
    if (it == diaries.end()) it = diaries.emplace(einheiten, GenerateDiary({einheiten, 1, false})).first;
    return it->second;
}

const std::string& Text(std::size_t einheiten)
{
    // The text form of the cached diary, made once per count, so every parsing iteration reads
    // identical input.
    static std::map<std::size_t, std::string> texts;
    auto it = texts.find(einheiten);
    if (it == texts.end()) it = texts.emplace(einheiten, TagebuchText(Diary(einheiten))).first;
    return it->second;
}

std::string BenchFile(const char* name)
{
    // The process id in the name keeps concurrent benchmark runs from sharing a temporary file.
    return (std::filesystem::temp_directory_path() / ("pendrix-bench-" + std::to_string(::getpid()) + "-" + name))
        .string();
}

void SetBytes(benchmark::State& state, std::size_t bytes)
{
    // Throughput is iterations times the per-iteration size. Callers pass the text or file size,
    // which is the same on every iteration.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(bytes));
}

void BM_TagebuchText(benchmark::State& state)
{
    const TLauftagebuch& diary = Diary(static_cast<std::size_t>(state.range(0)));
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string text = TagebuchText(diary);
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    SetBytes(state, bytes);
}

void BM_TagebuchAusText(benchmark::State& state)
{
    const std::string& text = Text(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        TLauftagebuch diary;
        std::string fehler;
        if (!TagebuchAusText(text, diary, fehler)) state.SkipWithError("the generated text did not read");
        benchmark::DoNotOptimize(diary.Einheiten.data());
    }
    SetBytes(state, text.size());
}

void BM_Speichern(benchmark::State& state)
{
    TTagebuchDokument dokument;
    // The diary is copied before the loop, so only Speichern is timed.
    dokument.Tagebuch = Diary(static_cast<std::size_t>(state.range(0)));
    const std::string file = BenchFile("save.LTB");
    for (auto _ : state)
        if (!Speichern(dokument, file)) state.SkipWithError("saving failed");
    SetBytes(state, std::filesystem::file_size(file));
    std::filesystem::remove(file);
    // Also removes a save.BAK in the same folder if one exists; remove simply returns false when
    // it does not.
    std::filesystem::remove(BenchFile("save.BAK"));
}

void BM_Laden(benchmark::State& state)
{
    const std::string file = BenchFile("load.LTB");
    {
        TTagebuchDokument dokument;
        dokument.Tagebuch = Diary(static_cast<std::size_t>(state.range(0)));
        // The file is written once with Speichern before timing, so Laden always reads the
        // program's own output.
        if (!Speichern(dokument, file)) state.SkipWithError("writing the file failed");
    }
    for (auto _ : state) {
        TTagebuchDokument dokument;
        if (!Laden(dokument, file)) state.SkipWithError("loading failed");
        benchmark::DoNotOptimize(dokument.Tagebuch.Einheiten.data());
    }
    SetBytes(state, std::filesystem::file_size(file));
    std::filesystem::remove(file);
}

// Every benchmark runs at 10 000 and 200 000 units, so per-unit cost can be compared between
// sizes.
BENCHMARK(BM_TagebuchText)->Arg(10000)->Arg(200000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TagebuchAusText)->Arg(10000)->Arg(200000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Speichern)->Arg(10000)->Arg(200000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Laden)->Arg(10000)->Arg(200000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pendrix::bench
