// pendrix-cli export DIARY [-o OUT]: the data table of a diary, every training unit one row,
// exactly the page "HTML-Datentabelle speichern..." writes, to standard output or to OUT
// (whose former content is kept as its ".BAK", as the command keeps it).
#include "cli/cli_support.h"
#include "cli/commands.h"
#include "core/diary_file.h"
#include "reports/data_export.h"

#include <optional>

namespace pendrix::cli {

namespace {

struct Optionen {
    std::string Tagebuch;
    std::string Ausgabe;
};

std::optional<Optionen> Lesen(const Args& args)
{
    Optionen o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "-o") {
            if (i + 1 >= args.size() || !o.Ausgabe.empty()) return std::nullopt;
            o.Ausgabe = args[++i];
            if (o.Ausgabe.empty()) return std::nullopt;
            continue;
        }
        if (a.starts_with("-") || !o.Tagebuch.empty()) return std::nullopt;
        o.Tagebuch = a;
    }
    if (o.Tagebuch.empty()) return std::nullopt;
    return o;
}

}  // namespace

int RunExport(const Args& args)
{
    const std::optional<Optionen> o = Lesen(args);
    if (!o) return UsageError(FindCommand("export"));
    StderrSink sink;
    TTagebuchDokument dokument;
    if (!Laden(dokument, o->Tagebuch)) return 1;
    if (o->Ausgabe.empty()) return WriteStandardOutput(ExportHtml(dokument.Tagebuch)) ? 0 : 1;
    return ExportSpeichern(o->Ausgabe, dokument.Tagebuch) ? 0 : 1;
}

}  // namespace pendrix::cli
