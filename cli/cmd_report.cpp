// pendrix-cli report DIARY [options]: writes the unit report of a diary as HTML, exactly as
// the report window's "Erzeugen" does, to a file or to standard output. Every choice the
// window offers has an option; what is not given comes from the report's settings (of the
// file named by --ini, or the defaults). The record filter is a choice of the window only.
#include "cli/cli_support.h"
#include "cli/commands.h"
#include "core/conversions.h"
#include "core/diary_file.h"
#include "core/encoding.h"
#include "reports/report_builder.h"
#include "reports/report_html.h"
#include "reports/report_settings.h"
#include "shell/bettermem.h"
#include "shell/global_settings.h"
#include "shell/hist.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <optional>

namespace pendrix::cli {

namespace {

// Each optional field overrides the report settings only when it was given. The free fields and
// texts are held in Windows-1252.
struct Optionen {
    std::string Tagebuch;
    std::optional<TDateTime> Von;
    std::optional<TDateTime> Bis;
    std::optional<int> Stil;
    std::optional<TBerichtsteile> Teile;
    std::vector<std::string> Freie;
    std::optional<int> Filter;
    std::optional<std::string> Art;
    std::optional<std::string> Titel;
    std::optional<std::string> Ueberschrift;
    bool OhneWochentag = false;
    std::string Ini;
    std::string Ausgabe;
};

// Parses the whole text as a decimal int. For example, "3" gives 3, and "3x" or an empty text
// gives nothing.
std::optional<int> Zahl(const std::string& text)
{
    int n = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, n);
    if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
    return n;
}

// "0,1,5": report part numbers 0..15; an empty list ticks none.
std::optional<TBerichtsteile> Teile(const std::string& liste)
{
    // Starts with every part unticked, so an empty list returns all parts off. A trailing comma is
    // accepted: "1," ticks part 1 and then ends. An empty item such as in "1,,2" fails.
    TBerichtsteile teile{};
    std::size_t start = 0;
    while (start < liste.size()) {
        std::size_t komma = liste.find(',', start);
        if (komma == std::string::npos) komma = liste.size();
        const auto n = Zahl(liste.substr(start, komma - start));
        // Numbers outside 0..kBerichtsteile-1 fail, which keeps the index inside the array.
        if (!n || *n < 0 || *n >= static_cast<int>(kBerichtsteile)) return std::nullopt;
        teile[static_cast<std::size_t>(*n)] = true;
        start = komma + 1;
    }
    return teile;
}

// Reads the arguments; nothing on wrong usage (after saying what is wrong).
std::optional<Optionen> Lesen(const Args& args)
{
    Optionen o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const bool mitWert = i + 1 < args.size();
        // The next argument is copied up front. It is used only when the current word is an
        // option.
        const std::string wert = mitWert ? args[i + 1] : std::string();
        const auto falsch = [&a](const char* was) {
            std::fprintf(stderr, "pendrix-cli report: %s %s\n", a.c_str(), was);
            return std::nullopt;
        };
        // "--no-weekday" is the only option that takes no value.
        if (a == "--no-weekday") {
            o.OhneWochentag = true;
            continue;
        }
        if (a.size() > 1 && a[0] == '-') {
            if (!mitWert) return falsch("needs a value");
            // The value is consumed before it is checked. A bad value then ends the parse with a
            // message anyway.
            ++i;
            if (a == "--from" && (o.Von = DayArgument(wert))) continue;
            if (a == "--to" && (o.Bis = DayArgument(wert))) continue;
            if (a == "--from" || a == "--to") return falsch("needs a date TT.MM.JJJJ");
            if (a == "--style" && (wert == "spalten" || wert == "journal")) {
                // Only the two names map to a style; any other value gives the message below.
                o.Stil = wert == "journal" ? kStilJournal : kStilSpalten;
                continue;
            }
            if (a == "--style") return falsch("is spalten or journal");
            if (a == "--parts" && (o.Teile = Teile(wert))) continue;
            if (a == "--parts") return falsch("needs part numbers 0..15 separated by commas");
            // The filter is taken only if it parses and lies in 0..5.
            if (a == "--filter" && (o.Filter = Zahl(wert)) && *o.Filter >= 0 && *o.Filter <= 5) continue;
            if (a == "--filter") return falsch("needs a number 0..5");
            // Text values are converted from UTF-8 to Windows-1252. "--free" can repeat, and its
            // names keep their order.
            if (a == "--free")
                o.Freie.push_back(Utf8ToWin1252(wert));
            else if (a == "--art")
                o.Art = Utf8ToWin1252(wert);
            else if (a == "--title")
                o.Titel = Utf8ToWin1252(wert);
            else if (a == "--heading")
                o.Ueberschrift = Utf8ToWin1252(wert);
            else if (a == "--ini")
                o.Ini = wert;
            else if (a == "-o")
                o.Ausgabe = wert;
            else
                return falsch("is not an option");
            continue;
        }
        if (!o.Tagebuch.empty()) return falsch("is a second diary; the report reads one");
        o.Tagebuch = a;
    }
    // A report without a diary is wrong usage; no extra message is printed.
    if (o.Tagebuch.empty()) return std::nullopt;
    return o;
}

}  // namespace

int RunReport(const Args& args)
{
    const std::optional<Optionen> o = Lesen(args);
    if (!o) return UsageError(FindCommand("report"));
    StderrSink sink;
    TTagebuchDokument dokument;
    // Loads the diary together with its units, which the report lists.
    if (!LadenMitEinheiten(dokument, o->Tagebuch)) return 1;
    const TLauftagebuch& tagebuch = dokument.Tagebuch;

    std::optional<TBetterMemIniFile> einstellungen = EinstellungenAus(o->Ini);
    if (!einstellungen) return 1;
    TBetterMemIniFile& ini = *einstellungen;
    TGlobalSettings layout;
    ReadGlobalSettings(ini, layout);
    // The list of training types as the program holds it, for the position "Artfilter".
    THistList arten(&ini, "Trainingsarten");
    // Default training types are added to the list read from the settings, so the list has entries
    // even without a settings file.
    AddDefaultTrainingsarten(arten);
    // Every free field name must be one the diary offers. The first unknown name exits with 2
    // before anything is written.
    for (const std::string& name : o->Freie) {
        const std::vector<std::string> angebot = FreieFelderAngebot(tagebuch);
        if (std::find(angebot.begin(), angebot.end(), name) == angebot.end()) {
            std::fprintf(stderr, "pendrix-cli report: the diary offers no free field '%s'\n",
                         Win1252ToUtf8(name).c_str());
            return 2;
        }
    }

    // The settings are read with the number of training types, and options that were given
    // override them one by one.
    TBerichtEinstellungen e = BerichtEinstellungenLesen(ini, tagebuch, arten.size());
    if (o->Von) e.Von = *o->Von;
    if (o->Bis) e.Bis = *o->Bis;
    if (o->Stil) e.Stil = *o->Stil;
    if (o->Teile) e.Teile = *o->Teile;
    if (o->Filter) e.Filter = *o->Filter;
    if (o->Titel) e.Titel = *o->Titel;
    if (o->Ueberschrift) e.Ueberschrift = *o->Ueberschrift;
    if (o->OhneWochentag) e.MitWochentag = false;
    // The selection is built from the settings and the type names. The free fields and the type
    // are set afterwards, so they replace what the settings chose.
    TBerichtsAuswahl a = BerichtsAuswahlAus(e, arten.Items());
    a.FreieFelder = o->Freie;
    if (o->Art) a.Art = *o->Art;

    // An empty filter setting is passed, so no record filter from the window applies.
    const std::string html = BerichtHtml(tagebuch, a, TFilterEinstellungen{}, layout);
    if (o->Ausgabe.empty()) return WriteStandardOutput(html) ? 0 : 1;
    return BerichtSpeichern(o->Ausgabe, html) ? 0 : 1;
}

}  // namespace pendrix::cli
