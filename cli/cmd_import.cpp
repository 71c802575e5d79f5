// pendrix-cli import DIARY FILE --sep TEXT --columns LIST [--append] -o OUT.LTB: imports a
// delimited file into a diary as the import window does and saves the result under OUT with
// the rules of saving. LIST names the meanings of the fields in order, by the names the
// window lists (UTF-8 or Windows-1252), separated by commas.
#include "cli/cli_support.h"
#include "cli/commands.h"
#include "core/diary_file.h"
#include "core/encoding.h"
#include "dialogs/import.h"

#include <algorithm>
#include <cstdio>
#include <optional>

namespace pendrix::cli {

namespace {

struct Optionen {
    std::string Tagebuch;
    std::string Datei;
    std::optional<std::string> Separator;
    std::vector<std::string> Spalten;
    bool Dazu = false;
    std::string Ausgabe;
};

// The meanings of LIST; nothing when a name is not one of the import's.
std::optional<std::vector<std::string>> Spalten(const std::string& liste)
{
    std::vector<std::string> spalten;
    std::size_t von = 0;
    while (von <= liste.size()) {
        const std::size_t komma = std::min(liste.find(',', von), liste.size());
        const std::string name = AlsWin1252(liste.substr(von, komma - von));
        if (std::find(Importspalten.begin(), Importspalten.end(), name) == Importspalten.end()) {
            std::fprintf(stderr, "pendrix-cli import: unknown column '%s'\n", Win1252ToUtf8(name).c_str());
            return std::nullopt;
        }
        spalten.push_back(name);
        von = komma + 1;
    }
    return spalten;
}

std::optional<Optionen> Lesen(const Args& args)
{
    Optionen o;
    std::vector<std::string> dateien;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--append") {
            o.Dazu = true;
            continue;
        }
        if (a == "--sep" || a == "--columns" || a == "-o") {
            if (i + 1 >= args.size()) return std::nullopt;
            const std::string& wert = args[++i];
            if (a == "--sep") {
                o.Separator = AlsWin1252(wert);
            } else if (a == "-o") {
                o.Ausgabe = wert;
            } else {
                std::optional<std::vector<std::string>> spalten = Spalten(wert);
                if (!spalten) return std::nullopt;
                o.Spalten = std::move(*spalten);
            }
            continue;
        }
        if (a.starts_with("-")) return std::nullopt;
        dateien.push_back(a);
    }
    if (dateien.size() != 2 || !o.Separator || o.Spalten.empty() || o.Ausgabe.empty()) return std::nullopt;
    o.Tagebuch = dateien[0];
    o.Datei = dateien[1];
    return o;
}

}  // namespace

int RunImport(const Args& args)
{
    const std::optional<Optionen> o = Lesen(args);
    if (!o) return UsageError(FindCommand("import"));
    StderrSink sink;
    TTagebuchDokument dokument;
    if (!Laden(dokument, o->Tagebuch)) return 1;
    std::optional<TImportErgebnis> ergebnis = ImportLesen(o->Datei, *o->Separator, o->Spalten);
    if (!ergebnis) return 1;
    const std::size_t importiert = ergebnis->Einheiten.size();
    const std::size_t uebersprungen = ergebnis->Uebersprungen;

    TLeereListen listen;
    ImportUebernehmen(dokument.Tagebuch, listen.Listen(), std::move(*ergebnis), o->Dazu);
    if (!Speichern(dokument, o->Ausgabe)) return 1;
    std::printf("%s\n", Win1252ToUtf8(ImportMeldung(importiert, uebersprungen)).c_str());
    return 0;
}

}  // namespace pendrix::cli
