// pendrix-cli plan DIARY: the training plan without a window. With --from and --to it writes
// the page "TRAINING.HTM" exactly as the plan window's "Erzeugen" does (to a file or to
// standard output); with --week it prints the 8 rows of the week that holds that day as the
// window's grid shows them, one tab-separated line of the six columns per row. The countdown
// in the sum rows is the person's stored one unless --countdown and --weeks give another.
#include "cli/cli_support.h"
#include "cli/commands.h"
#include "core/conversions.h"
#include "core/diary_file.h"
#include "core/encoding.h"
#include "dialogs/training_plan.h"
#include "shell/bettermem.h"
#include "shell/global_settings.h"

#include <charconv>
#include <cstdio>
#include <optional>

namespace pendrix::cli {

namespace {

// The days are kept as date strings that Tag has already checked. Wochen is only set together with
// Rennen.
struct Optionen {
    std::string Tagebuch;
    std::optional<std::string> Von;
    std::optional<std::string> Bis;
    std::optional<std::string> Woche;
    std::optional<std::string> Rennen;
    std::optional<std::int32_t> Wochen;
    std::string Ini;
    std::string Ausgabe;
};

// Parses the whole text as a decimal int. For example, "07" gives 7, while "7a", an empty text or
// a value too large for int gives nothing.
std::optional<int> Zahl(const std::string& text)
{
    int n = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, n);
    if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
    return n;
}

// "TT.MM.JJJJ" as the date string of a calendar day.
std::optional<std::string> Tag(const std::string& text)
{
    // Only the shape TT.MM.JJJJ passes this check, with the dots at positions 2 and 5.
    if (text.size() != 10 || text[2] != '.' || text[5] != '.') return std::nullopt;
    const auto tag = Zahl(text.substr(0, 2));
    const auto monat = Zahl(text.substr(3, 2));
    const auto jahr = Zahl(text.substr(6, 4));
    if (!tag || !monat || !jahr) return std::nullopt;
    // The three numbers are built into a date string, which must read back through
    // DateTimeFromDateStr or the text is not taken as a day.
    const std::string datum = DateStrFromDateTime({*jahr, *monat, *tag, 0, 0, 0});
    if (!DateTimeFromDateStr(datum)) return std::nullopt;
    return datum;
}

std::optional<Optionen> Lesen(const Args& args)
{
    Optionen o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const auto falsch = [&a](const char* was) {
            std::fprintf(stderr, "pendrix-cli plan: %s %s\n", a.c_str(), was);
            return std::nullopt;
        };
        // Any word longer than one character that starts with a dash is an option with a value. A
        // lone "-" counts as a diary name.
        if (a.size() > 1 && a[0] == '-') {
            if (i + 1 >= args.size()) return falsch("needs a value");
            const std::string& wert = args[++i];
            // A valid date stores the value and moves on. An invalid one falls through to the date
            // message below.
            if (a == "--from" && (o.Von = Tag(wert))) continue;
            if (a == "--to" && (o.Bis = Tag(wert))) continue;
            if (a == "--week" && (o.Woche = Tag(wert))) continue;
            if (a == "--countdown" && (o.Rennen = Tag(wert))) continue;
            if (a == "--from" || a == "--to" || a == "--week" || a == "--countdown")
                return falsch("needs a date TT.MM.JJJJ");
            // The week count is taken only if it parses and lies in 0..9999. For example, "10000"
            // gives the range message.
            if (a == "--weeks" && (o.Wochen = Zahl(wert)) && *o.Wochen >= 0 && *o.Wochen <= 9999) continue;
            if (a == "--weeks") return falsch("needs a number 0..9999");
            if (a == "--ini")
                o.Ini = wert;
            else if (a == "-o")
                o.Ausgabe = wert;
            else
                return falsch("is not an option");
            // Every option with a value ends here, so it is never read as the diary name.
            continue;
        }
        // A second bare word stops the parse, since the plan reads one diary.
        if (!o.Tagebuch.empty()) return falsch("is a second diary; the plan reads one");
        o.Tagebuch = a;
    }
    // The page mode needs both days and the week mode needs "--week", never both. For example,
    // "--from" alone sets seite but not Woche, so it fails on the missing "--to". "--week"
    // together with "--from" fails because seite equals Woche.has_value().
    const bool seite = o.Von || o.Bis;
    if (o.Tagebuch.empty() || seite == o.Woche.has_value() || (seite && !(o.Von && o.Bis))) {
        std::fprintf(stderr, "pendrix-cli plan: give either --from and --to, or --week\n");
        return std::nullopt;
    }
    // A countdown day without a week count, or a count without a day, is rejected.
    if (o.Rennen.has_value() != o.Wochen.has_value()) {
        std::fprintf(stderr, "pendrix-cli plan: --countdown and --weeks go together\n");
        return std::nullopt;
    }
    return o;
}

}  // namespace

int RunPlan(const Args& args)
{
    const std::optional<Optionen> o = Lesen(args);
    if (!o) return UsageError(FindCommand("plan"));
    StderrSink sink;
    TTagebuchDokument dokument;
    if (!Laden(dokument, o->Tagebuch)) return 1;
    const TLauftagebuch& tagebuch = dokument.Tagebuch;
    // Given options build the countdown. Otherwise the person's stored countdown is used, which
    // may be empty.
    const std::optional<TCountdown> countdown =
        o->Rennen ? std::optional<TCountdown>(TCountdown{*o->Rennen, *o->Wochen}) : PersonCountdown(tagebuch.Person);

    // The week mode needs no settings file and always writes to standard output; "-o" is ignored
    // here.
    if (o->Woche) {
        // The rows are computed for the Monday of the week that holds the given day.
        const TPlanWoche w = WocheBerechnen(tagebuch, MontagDerWoche(*o->Woche), countdown);
        std::string text;
        for (const auto& zeile : w) {
            // Cells are joined by tabs, with no tab before the first, and each cell is converted
            // from Windows-1252 to UTF-8.
            for (std::size_t c = 0; c < zeile.size(); ++c) text += (c > 0 ? "\t" : "") + Win1252ToUtf8(zeile[c]);
            text += "\n";
        }
        return WriteStandardOutput(text) ? 0 : 1;
    }

    // The settings file is read only for the page, whose layout comes from it.
    std::optional<TBetterMemIniFile> einstellungen = EinstellungenAus(o->Ini);
    if (!einstellungen) return 1;
    TBetterMemIniFile& ini = *einstellungen;
    TGlobalSettings layout;
    ReadGlobalSettings(ini, layout);
    // PlanHtml gives nothing when the range is in the wrong order. That case exits with 2, which
    // differs from the 1 returned for a failed load or write.
    const std::optional<std::string> html = PlanHtml(tagebuch, *o->Von, *o->Bis, countdown, layout);
    if (!html) {
        std::fprintf(stderr, "pendrix-cli plan: --from must be before --to\n");
        return 2;
    }
    if (o->Ausgabe.empty()) return WriteStandardOutput(*html) ? 0 : 1;
    return PlanDateiSchreiben(o->Ausgabe, *html) ? 0 : 1;
}

}  // namespace pendrix::cli
