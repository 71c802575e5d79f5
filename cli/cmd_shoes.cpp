// pendrix-cli shoes DIARY [options]: the shoe evaluation's grid as tab-separated lines, the
// title row first. The range defaults to the diary's first to last unit; --exclude-until
// leaves out the shoes last used on or before that day, as the window's exclusion box does.
#include "cli/cli_support.h"
#include "cli/commands.h"
#include "core/diary_file.h"
#include "reports/report_settings.h"
#include "reports/shoe_evaluation.h"

#include <cstdio>
#include <optional>

namespace pendrix::cli {

namespace {

// Options from the command line; an option not given stays empty, so RunShoes can fall back to the
// diary's own first or last unit day.
struct Optionen {
    std::string Tagebuch;
    std::optional<TDateTime> Von;
    std::optional<TDateTime> Bis;
    std::optional<TDateTime> Ausschluss;
};

// Walks the arguments once: a word starting with "-" takes the next argument as its date, and any
// other word is the diary path, of which only one may be given. An unknown option, a missing or
// unreadable date, or a second path returns nothing after a message on stderr. A missing path
// returns nothing with no message, and the caller prints the usage in both cases.
std::optional<Optionen> Lesen(const Args& args)
{
    Optionen o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const auto falsch = [&a](const char* was) {
            std::fprintf(stderr, "pendrix-cli shoes: %s %s\n", a.c_str(), was);
            return std::nullopt;
        };
        // A lone "-" is too short to be an option, so it is taken as the diary path.
        if (a.size() > 1 && a[0] == '-') {
            if (i + 1 >= args.size()) return falsch("needs a value");
            const std::string& wert = args[++i];
            std::optional<TDateTime>* ziel = a == "--from"            ? &o.Von
                                             : a == "--to"            ? &o.Bis
                                             : a == "--exclude-until" ? &o.Ausschluss
                                                                      : nullptr;
            if (ziel == nullptr) return falsch("is not an option");
            // An empty result from DayArgument fails this test and also leaves the option empty.
            if (!(*ziel = DayArgument(wert))) return falsch("needs a date TT.MM.JJJJ");
        } else if (!o.Tagebuch.empty()) {
            return falsch("is a second diary; the evaluation reads one");
        } else {
            o.Tagebuch = a;
        }
    }
    if (o.Tagebuch.empty()) return std::nullopt;
    return o;
}

}  // namespace

int RunShoes(const Args& args)
{
    const std::optional<Optionen> o = Lesen(args);
    if (!o) return UsageError(FindCommand("shoes"));
    StderrSink sink;
    TTagebuchDokument dokument;
    // Loaded together with its units, which both the default range and the evaluation read.
    if (!LadenMitEinheiten(dokument, o->Tagebuch)) return 1;
    const TLauftagebuch& tagebuch = dokument.Tagebuch;
    // --from and --to are each optional: a bound that is not given comes from TagDerEinheit, with
    // false for the start and true for the end.
    const std::string von = DateStrFromDateTime(o->Von.value_or(TagDerEinheit(tagebuch, false)));
    const std::string bis = DateStrFromDateTime(o->Bis.value_or(TagDerEinheit(tagebuch, true)));
    std::optional<std::string> ausschluss;
    if (o->Ausschluss) ausschluss = DateStrFromDateTime(*o->Ausschluss);
    // The status is 0 only when writing the lines to stdout succeeds.
    return WriteStandardOutput(TabLines(SchuhTabelle(SchuhAuswertung(tagebuch, von, bis, ausschluss)))) ? 0 : 1;
}

}  // namespace pendrix::cli
