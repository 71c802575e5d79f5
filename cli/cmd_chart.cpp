// pendrix-cli chart DIARY --nach N --pro N --massstab N --als N [options]: the graphic
// evaluation of a diary as the window computes it, written as an SVG picture of a surface of
// the given size, or as the points and the scale (--points), or as the text the window shows
// under the drawing for a pointer position (--at). The range defaults to the first and the
// last unit's day, as in the window.
#include "cli/cli_support.h"
#include "cli/commands.h"
#include "core/conversions.h"
#include "core/diary_file.h"
#include "core/encoding.h"
#include "core/files.h"
#include "reports/chart.h"
#include "reports/chart_drawing.h"
#include "reports/report_settings.h"
#include "reports/svg.h"

#include <charconv>
#include <cstdio>
#include <optional>

namespace pendrix::cli {

namespace {

// Filled by Lesen. The diary and Nach, Pro, Massstab and Als are required, the picture defaults to
// 800 × 400, and an empty Ausgabe means standard output.
struct Optionen {
    std::string Tagebuch;
    std::optional<int> Nach;
    std::optional<int> Pro;
    std::optional<int> Massstab;
    std::optional<int> Als;
    std::optional<TDateTime> Von;
    std::optional<TDateTime> Bis;
    int Breite = 800;
    int Hoehe = 400;
    bool Punkte = false;
    std::optional<std::pair<int, int>> Bei;
    std::string Ausgabe;
};

// The whole text must be one decimal int: "12a", "" and a number out of int's range all give
// nothing.
std::optional<int> Zahl(std::string_view text)
{
    int n = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, n);
    if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
    return n;
}

// Two numbers joined by the separator: "800x400", "120,200".
std::optional<std::pair<int, int>> Paar(std::string_view text, char trenner)
{
    // Splits at the first separator, and both sides must be whole numbers, so "800x" and "x400"
    // give nothing.
    const std::size_t pos = text.find(trenner);
    if (pos == std::string_view::npos) return std::nullopt;
    const auto a = Zahl(text.substr(0, pos));
    const auto b = Zahl(text.substr(pos + 1));
    if (!a || !b) return std::nullopt;
    return std::pair{*a, *b};
}

// A number 0 .. anzahl - 1 of a fixed list.
std::optional<int> Position(const std::string& text, int anzahl)
{
    const auto n = Zahl(text);
    // With anzahl 3, "2" is accepted and "3" or "-1" are not.
    if (!n || *n < 0 || *n >= anzahl) return std::nullopt;
    return n;
}

// Reads the arguments; nothing on wrong usage (after saying what is wrong).
std::optional<Optionen> Lesen(const Args& args)
{
    Optionen o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Prints the offending argument with its complaint and returns nullopt, which becomes the
        // empty result of Lesen.
        const auto falsch = [&a](const char* was) {
            std::fprintf(stderr, "pendrix-cli chart: %s %s\n", a.c_str(), was);
            return std::nullopt;
        };
        if (a == "--points") {
            o.Punkte = true;
            continue;
        }
        // Any argument of two or more characters starting with '-' takes the next one as its
        // value, consumed even before the option name is checked; a lone "-" is read as the diary
        // name.
        if (a.size() > 1 && a[0] == '-') {
            if (i + 1 >= args.size()) return falsch("needs a value");
            const std::string& wert = args[++i];
            if (a == "--nach") {
                // The items after the fixed five depend on the diary; checked once it is read.
                if (!(o.Nach = Zahl(wert)) || *o.Nach < 0) return falsch("needs a position of the list \"nach\"");
            } else if (a == "--pro") {
                if (!(o.Pro = Position(wert, 3))) return falsch("is 0 (Woche), 1 (Monat) or 2 (Tag)");
            } else if (a == "--massstab") {
                if (!(o.Massstab = Position(wert, 2))) return falsch("is 0 (0 - Maximum) or 1 (Min - Max)");
            } else if (a == "--als") {
                if (!(o.Als = Position(wert, 2))) return falsch("is 0 (Balken) or 1 (Kurve)");
            } else if (a == "--from" || a == "--to") {
                std::optional<TDateTime>& tag = a == "--from" ? o.Von : o.Bis;
                if (!(tag = DayArgument(wert))) return falsch("needs a date TT.MM.JJJJ");
            } else if (a == "--size") {
                const auto groesse = Paar(wert, 'x');
                if (!groesse || groesse->first < 1 || groesse->second < 1 || groesse->first > 20000 ||
                    groesse->second > 20000)
                    return falsch("needs a size WxH of 1 to 20000 pixels each");
                o.Breite = groesse->first;
                o.Hoehe = groesse->second;
            } else if (a == "--at") {
                if (!(o.Bei = Paar(wert, ','))) return falsch("needs a position X,Y");
            } else if (a == "-o") {
                o.Ausgabe = wert;
            } else {
                return falsch("is not an option");
            }
            continue;
        }
        if (!o.Tagebuch.empty()) return falsch("is a second diary; the chart reads one");
        o.Tagebuch = a;
    }
    // A missing required argument gives nothing without a message of its own; RunChart then
    // returns UsageError for the command.
    if (o.Tagebuch.empty() || !o.Nach || !o.Pro || !o.Massstab || !o.Als) return std::nullopt;
    if (o.Punkte && o.Bei) {
        std::fputs("pendrix-cli chart: --points and --at exclude each other\n", stderr);
        return std::nullopt;
    }
    return o;
}

// Unlike WriteStandardOutput this reports nothing; the caller turns false into exit code 1.
bool AufStandardausgabe(const std::string& bytes)
{
    return std::fwrite(bytes.data(), 1, bytes.size(), stdout) == bytes.size() && std::fflush(stdout) == 0;
}

// Writes one line per point with period and value, then a line "Skala" with the bottom, middle and
// top labels, all converted to UTF-8.
std::string PunkteText(const TGrafik& grafik)
{
    std::string text;
    for (const TGrafikPunkt& p : grafik.Punkte) text += p.Periode + "\t" + p.Wert + "\n";
    text += "Skala\t" + grafik.LabelUnten + "\t" + grafik.LabelMitte + "\t" + grafik.LabelOben + "\n";
    return Win1252ToUtf8(text);
}

}  // namespace

int RunChart(const Args& args)
{
    const std::optional<Optionen> o = Lesen(args);
    if (!o) return UsageError(FindCommand("chart"));
    // The sink is made after the arguments are read, so messages from Laden onward reach stderr as
    // UTF-8, while Lesen writes its own lines directly.
    StderrSink sink;
    TTagebuchDokument dokument;
    if (!Laden(dokument, o->Tagebuch)) return 1;
    const TLauftagebuch& tagebuch = dokument.Tagebuch;

    const std::vector<TNachEintrag> nach = GrafikNachListe(tagebuch);
    // The list depends on the diary, so --nach can only be bounded here; exit code 2 sets this
    // apart from a failed load, which gives 1.
    if (static_cast<std::size_t>(*o->Nach) >= nach.size()) {
        std::fprintf(stderr, "pendrix-cli chart: --nach %d is not in the list \"nach\" of this diary (0..%zu)\n",
                     *o->Nach, nach.size() - 1);
        return 2;
    }
    TGrafikAuswahl auswahl;
    auswahl.Von = BerichtsDatum(o->Von.value_or(TagDerEinheit(tagebuch, false)));
    auswahl.Bis = BerichtsDatum(o->Bis.value_or(TagDerEinheit(tagebuch, true)));
    auswahl.Nach = nach[static_cast<std::size_t>(*o->Nach)];
    auswahl.Pro = *o->Pro;
    auswahl.Massstab = *o->Massstab;
    auswahl.Als = *o->Als;
    const TGrafik grafik = GrafikBerechnen(tagebuch, auswahl);

    // The outputs exclude each other and are tried in order: points, then the text for a pointer
    // position, then the SVG. -o applies only to the SVG, and --size also sets the surface that
    // the pointer position refers to.
    if (o->Punkte) return AufStandardausgabe(PunkteText(grafik)) ? 0 : 1;
    if (o->Bei) {
        TGrafikMaus maus;
        // A position with no text gives an empty line.
        const std::string text = maus.Bewegt(grafik, o->Breite, o->Hoehe, o->Bei->first, o->Bei->second).value_or("");
        return AufStandardausgabe(Win1252ToUtf8(text) + "\n") ? 0 : 1;
    }
    const std::string svg = SvgDokument(GrafikZeichnen(grafik, o->Breite, o->Hoehe));
    if (o->Ausgabe.empty()) return AufStandardausgabe(svg) ? 0 : 1;
    // The file is written through WriteFileSafely without a backup; the result is 1 when writing
    // fails.
    return WriteFileSafely(o->Ausgabe, svg, "Konnte & nicht anlegen.", Backup::None) ? 0 : 1;
}

}  // namespace pendrix::cli
