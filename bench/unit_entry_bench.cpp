// The unit entry window on a diary of 200 000 units: storing the screen into a unit and
// showing the next one (the work of every paging step), a store whose changed date moves the
// unit across the whole diary, and searches that test every unit once before they give up.
#include "bench/diary_generator.h"
#include "dialogs/search.h"
#include "dialogs/unit_entry_fields.h"
#include "dialogs/unit_entry_moves.h"

#include <benchmark/benchmark.h>

namespace pendrix::bench {
namespace {

constexpr std::size_t kEinheiten = 200000;
const TDateTime kHeute{2024, 3, 9, 12, 0, 0};

const TLauftagebuch& GrossesTagebuch()
{
    static const TLauftagebuch diary = GenerateDiary({kEinheiten, 3, false});
    return diary;
}

struct Listen {
    THistList Profile{nullptr, ""};
    THistList Wetter{nullptr, ""};
    THistList Arten{nullptr, ""};
    TAuswahllisten Refs() { return {Profile, Wetter, Arten}; }
};

// One paging step: the screen (with a changed remark) is stored into the unit, then the next
// unit is shown.
void BM_SpeichernUndZeigen(benchmark::State& state)
{
    TLauftagebuch tb = GrossesTagebuch();
    Listen listen;
    std::size_t index = tb.Einheiten.size() / 2;
    TEinheitMaske maske = MaskeAusEinheit(tb.Einheiten[index], kHeute);
    TGeaenderteFelder geaendert;
    geaendert.Setzen(TEingabeFeld::Bemerkung);
    for (auto _ : state) {
        maske.Bemerkung = "gelaufen";
        const TEinheit neu = EinheitAusMaske(tb.Einheiten[index], maske, geaendert);
        index = EinheitSpeichern(tb, index, neu, listen.Refs()).NeuerIndex;
        index = BlaetterZiel(TBlaettern::Vor, index, tb.Einheiten.size());
        maske = MaskeAusEinheit(tb.Einheiten[index], kHeute);
        benchmark::DoNotOptimize(maske);
    }
}

// The worst store: the last unit gets a date before all others and moves to the front, then
// back again, so that every iteration shifts the whole diary once.
void BM_SpeichernMitVerschieben(benchmark::State& state)
{
    TLauftagebuch tb = GrossesTagebuch();
    Listen listen;
    const std::string erster = tb.Einheiten.front().Datum;
    const std::string letzter = tb.Einheiten.back().Datum;
    std::size_t index = tb.Einheiten.size() - 1;
    TGeaenderteFelder geaendert;
    geaendert.Setzen(TEingabeFeld::Datum);
    bool nachVorn = true;
    for (auto _ : state) {
        TEinheitMaske maske = MaskeAusEinheit(tb.Einheiten[index], kHeute);
        maske.Datum = nachVorn ? "19800101000000" : "20991231000000";
        const TEinheit neu = EinheitAusMaske(tb.Einheiten[index], maske, geaendert);
        index = EinheitSpeichern(tb, index, neu, listen.Refs()).NeuerIndex;
        maske = MaskeAusEinheit(tb.Einheiten[index], kHeute);
        benchmark::DoNotOptimize(maske);
        nachVorn = !nachVorn;
    }
    state.counters["units"] = static_cast<double>(tb.Einheiten.size());
}

// A search that finds nothing walks round the whole diary.
void BM_SucheOhneTreffer(benchmark::State& state, const char* antwort)
{
    const TLauftagebuch& tb = GrossesTagebuch();
    for (auto _ : state) {
        benchmark::DoNotOptimize(EinheitSuchen(tb.Einheiten, antwort, tb.Einheiten.size() / 2));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(tb.Einheiten.size()));
}

BENCHMARK(BM_SpeichernUndZeigen)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SpeichernMitVerschieben)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SucheOhneTreffer, text_forwards, "V|gibt es nicht")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SucheOhneTreffer, text_backwards, "R|gibt es nicht")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SucheOhneTreffer, date, "V|29.2.1900")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pendrix::bench
