// pendrix-cli delete-range DIARY --from TT.MM.JJJJ --to TT.MM.JJJJ [--units] [--plan] [--remarks]
// -o OUT.LTB: deletes the ticked parts of the range as the window "Bereiche löschen" does,
// prints the window's result line and saves the diary under OUT with the rules of saving.
#include "cli/cli_support.h"
#include "cli/commands.h"
#include "core/diary_file.h"
#include "core/encoding.h"
#include "dialogs/range_deletion.h"

#include <cstdio>
#include <optional>

namespace pendrix::cli {

namespace {

// The parsed command line: the diary to read, the day range, which parts to delete and the file to
// save to.
struct Optionen {
    std::string Tagebuch;
    TDateTime Von;
    TDateTime Bis;
    TLoeschAuswahl Auswahl;
    std::string Ausgabe;
};

// Walks the arguments once. A flag ticks one part, and "--from", "--to" and "-o" each take the
// next argument as their value. Any other word that starts with a dash fails, and every other word
// is taken as a diary name. A later "--from" or "--to" replaces an earlier one.
std::optional<Optionen> Lesen(const Args& args)
{
    Optionen o;
    std::optional<TDateTime> von;
    std::optional<TDateTime> bis;
    std::vector<std::string> dateien;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--units") {
            o.Auswahl.Uebungseinheiten = true;
        } else if (a == "--plan") {
            o.Auswahl.GeplanteEinheiten = true;
        } else if (a == "--remarks") {
            o.Auswahl.Bemerkungen = true;
        } else if (a == "--from" || a == "--to" || a == "-o") {
            // An option that needs a value but comes last counts as wrong usage.
            if (i + 1 >= args.size()) return std::nullopt;
            const std::string& wert = args[++i];
            if (a == "-o") {
                o.Ausgabe = wert;
            } else {
                std::optional<TDateTime>& ziel = a == "--from" ? von : bis;
                // Stores the parsed day in the slot for "--from" or "--to" and tests it in one
                // step. A date that cannot be read is named on standard error before the usage
                // text is shown.
                if (!(ziel = DayArgument(wert))) {
                    std::fprintf(stderr, "pendrix-cli delete-range: %s needs a date TT.MM.JJJJ\n", a.c_str());
                    return std::nullopt;
                }
            }
        } else if (a.starts_with("-")) {
            return std::nullopt;
        } else {
            dateien.push_back(a);
        }
    }
    // Needs exactly one diary, both days and an output name. For example, "a.ltb --from 01.01.2020
    // --to 31.01.2020" without "-o" fails here.
    if (dateien.size() != 1 || !von || !bis || o.Ausgabe.empty()) return std::nullopt;
    o.Tagebuch = dateien[0];
    o.Von = *von;
    o.Bis = *bis;
    return o;
}

}  // namespace

int RunDeleteRange(const Args& args)
{
    const std::optional<Optionen> o = Lesen(args);
    if (!o) return UsageError(FindCommand("delete-range"));
    StderrSink sink;
    TTagebuchDokument dokument;
    if (!Laden(dokument, o->Tagebuch)) return 1;
    // The deletion works on date strings, so both days are converted back from day values.
    const TLoeschErgebnis ergebnis =
        BereicheLoeschen(dokument.Tagebuch, DateStrFromDateTime(o->Von), DateStrFromDateTime(o->Bis), o->Auswahl);
    // The document is marked changed whatever the deletion removed, before it is saved.
    dokument.Geaendert = true;
    if (!Speichern(dokument, o->Ausgabe)) return 1;
    // The result line is printed only after saving succeeds, converted from Windows-1252 to UTF-8.
    return WriteStandardOutput(Win1252ToUtf8(LoeschErgebnisText(ergebnis)) + "\n") ? 0 : 1;
}

}  // namespace pendrix::cli
