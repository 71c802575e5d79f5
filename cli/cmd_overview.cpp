// pendrix-cli overview weeks|months DIARY [options]: the weekly or monthly overview of a diary,
// either as the page the overview window's HTML button writes or, with --grid, as the window's
// grid in tab-separated lines. The range and the two ticks come from the overview settings
// (of the file named by --ini, or the defaults: the diary's first to last unit, weight and
// points shown where the range has them); the options override them.
#include "cli/cli_support.h"
#include "cli/commands.h"
#include "core/diary_file.h"
#include "core/encoding.h"
#include "reports/overview.h"
#include "shell/bettermem.h"
#include "shell/global_settings.h"

#include <cstdio>
#include <optional>

namespace pendrix::cli {

namespace {

struct Optionen {
    TUebersichtArt Art = TUebersichtArt::Wochen;
    std::string Tagebuch;
    std::optional<TDateTime> Von;
    std::optional<TDateTime> Bis;
    bool OhneGewicht = false;
    bool OhneGreif = false;
    bool Raster = false;
    std::string Ini;
    std::string Ausgabe;
};

// Reads the arguments; nothing on wrong usage (after saying what is wrong).
std::optional<Optionen> Lesen(const Args& args)
{
    Optionen o;
    if (args.empty() || (args[0] != "weeks" && args[0] != "months")) return std::nullopt;
    o.Art = args[0] == "weeks" ? TUebersichtArt::Wochen : TUebersichtArt::Monate;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& a = args[i];
        const auto falsch = [&a](const char* was) {
            std::fprintf(stderr, "pendrix-cli overview: %s %s\n", a.c_str(), was);
            return std::nullopt;
        };
        if (a == "--no-weight")
            o.OhneGewicht = true;
        else if (a == "--no-gp")
            o.OhneGreif = true;
        else if (a == "--grid")
            o.Raster = true;
        else if (a.size() > 1 && a[0] == '-') {
            if (i + 1 >= args.size()) return falsch("needs a value");
            const std::string& wert = args[++i];
            if (a == "--from" && (o.Von = DayArgument(wert))) continue;
            if (a == "--to" && (o.Bis = DayArgument(wert))) continue;
            if (a == "--from" || a == "--to") return falsch("needs a date TT.MM.JJJJ");
            if (a == "--ini")
                o.Ini = wert;
            else if (a == "-o")
                o.Ausgabe = wert;
            else
                return falsch("is not an option");
        } else if (!o.Tagebuch.empty()) {
            return falsch("is a second diary; the overview reads one");
        } else {
            o.Tagebuch = a;
        }
    }
    if (o.Tagebuch.empty()) return std::nullopt;
    return o;
}

}  // namespace

int RunOverview(const Args& args)
{
    const std::optional<Optionen> o = Lesen(args);
    if (!o) return UsageError(FindCommand("overview"));
    StderrSink sink;
    TTagebuchDokument dokument;
    if (!LadenMitEinheiten(dokument, o->Tagebuch)) return 1;
    const TLauftagebuch& tagebuch = dokument.Tagebuch;
    std::optional<TBetterMemIniFile> einstellungen = EinstellungenAus(o->Ini);
    if (!einstellungen) return 1;
    const TBetterMemIniFile& ini = *einstellungen;
    TZeitEinstellungen e = ZeitEinstellungenLesen(ini, tagebuch);
    if (o->Von) e.Von = *o->Von;
    if (o->Bis) e.Bis = *o->Bis;
    if (o->OhneGewicht) e.MitGewicht = false;
    if (o->OhneGreif) e.MitGreif = false;

    const TUebersicht u = UebersichtBerechnen(tagebuch, o->Art, DateStrFromDateTime(e.Von), DateStrFromDateTime(e.Bis),
                                              e.MitGewicht, e.MitGreif);
    if (o->Raster) {
        const std::string text = TabLines(u.Zeilen);
        if (o->Ausgabe.empty()) return WriteStandardOutput(text) ? 0 : 1;
        return UebersichtSpeichern(o->Ausgabe, text) ? 0 : 1;
    }
    TGlobalSettings layout;
    ReadGlobalSettings(ini, layout);
    const std::string html = UebersichtHtml(u, layout);
    if (o->Ausgabe.empty()) return WriteStandardOutput(html) ? 0 : 1;
    return UebersichtSpeichern(o->Ausgabe, html) ? 0 : 1;
}

}  // namespace pendrix::cli
