// pendrix-cli import-track DIARY PATH... [--art TEXT] -o OUT.LTB: imports activity files of
// GPS watches (GPX, TCX, FIT; a folder stands for the ones in it) into a diary as the window
// does, prints one line per file and saves the result under OUT with the rules of saving.
#include "cli/cli_support.h"
#include "cli/commands.h"
#include "core/diary_file.h"
#include "core/encoding.h"
#include "dialogs/track_import.h"

#include <optional>

namespace pendrix::cli {

namespace {

struct Optionen {
    std::string Tagebuch;
    std::vector<std::string> Pfade;
    std::string Art;
    std::string Ausgabe;
};

std::optional<Optionen> Lesen(const Args& args)
{
    Optionen o;
    std::vector<std::string> namen;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--art" || a == "-o") {
            if (i + 1 >= args.size()) return std::nullopt;
            const std::string& wert = args[++i];
            if (a == "-o")
                o.Ausgabe = wert;
            else
                o.Art = AlsWin1252(wert);
            continue;
        }
        if (a.starts_with("-")) return std::nullopt;
        namen.push_back(a);
    }
    if (namen.size() < 2 || o.Ausgabe.empty()) return std::nullopt;
    o.Tagebuch = namen.front();
    o.Pfade.assign(namen.begin() + 1, namen.end());
    return o;
}

}  // namespace

int RunImportTrack(const Args& args)
{
    const std::optional<Optionen> o = Lesen(args);
    if (!o) return UsageError(FindCommand("import-track"));
    StderrSink sink;
    TTagebuchDokument dokument;
    if (!Laden(dokument, o->Tagebuch)) return 1;
    const std::vector<TTrackDatei> gelesen = TrainingsdateienLesen(Trainingsdateien(o->Pfade), {});

    TLeereListen listen;
    const std::vector<TTrackErgebnis> ergebnisse =
        TrainingsdateienUebernehmen(dokument.Tagebuch, listen.Listen(), gelesen, o->Art);

    std::string zeilen;
    for (const TTrackErgebnis& ergebnis : ergebnisse) zeilen += Win1252ToUtf8(TrackErgebnisZeile(ergebnis)) + "\n";
    if (!Speichern(dokument, o->Ausgabe)) return 1;
    return WriteStandardOutput(zeilen) ? 0 : 1;
}

}  // namespace pendrix::cli
