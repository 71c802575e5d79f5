#include "reports/data_export.h"

#include "core/conversions.h"
#include "core/files.h"
#include "core/metrics.h"
#include "html/diary_text.h"
#include "html/page.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <string>

namespace pendrix {

namespace {

// The decimal digits of n, as IntToStrZero(n, 0) writes them, without a string of their own.
void Zahl(std::string& zeile, std::int64_t n)
{
    char ziffern[24];
    const auto ende = std::to_chars(ziffern, ziffern + sizeof ziffern, n).ptr;
    zeile.append(ziffern, ende);
}

void Text(std::string& zeile, const std::string& text)
{
    zeile += "{Z}";
    AppendDiaryText(zeile, text);
}

// The lines of the units von..bis (excluded); the table's start comes with the first unit,
// its end with the last, and both with an empty diary.
void ExportAbschnitt(const TLauftagebuch& tagebuch, std::size_t von, std::size_t bis,
                     const std::function<void(std::string_view)>& zeile)
{
    if (von == 0) {
        zeile(".tb fetterkopf; csp=-1; geschlossen; s=R | R | R | R | R | R | R | L | L | L | L | L | L | L | L");
        zeile(
            "Datum{Z}Dauer{Z}L\xe4nge{Z}Puls{Z}%Puls{Z}Gewicht{Z}BMI{Z}Art{Z}Details{Z}Profil{Z}Wetter{Z}Schuhe{Z}" "Beschreibung{Z}Befindlichkeit{Z}Bemerkung");
    }
    const std::int32_t maximalpuls = std::max(1, tagebuch.Person.Maximalpuls);
    const std::int32_t groesse = std::max(1, tagebuch.Person.Groesse);
    // The body-mass index depends only on the weight, which repeats from unit to unit (most
    // often as 0): it is formatted again only when the weight changes.
    std::int32_t bmiGewicht = 0;
    std::string bmi = BmiText(groesse, 0);
    std::string z;
    for (std::size_t i = von; i < bis; ++i) {
        const TEinheit& e = tagebuch.Einheiten[i];
        z.assign(DateStrDisplay(e.Datum, ".", 0, false));
        for (const std::int64_t wert : {std::int64_t{e.Dauer}, std::int64_t{e.Streckenlaenge}, std::int64_t{e.Puls},
                                        std::int64_t{PulsProzent(e.Puls, maximalpuls)}, std::int64_t{e.Gewicht}}) {
            z += "{Z}";
            Zahl(z, wert);
        }
        z += "{Z}";
        if (e.Gewicht != bmiGewicht) {
            bmiGewicht = e.Gewicht;
            bmi = BmiText(groesse, static_cast<double>(e.Gewicht) / 1000);
        }
        z += bmi;
        for (const std::string* text :
             {&e.Art, &e.Details, &e.Profil, &e.Wetter, &e.Schuh, &e.Streckenbeschreibung, &e.Befinden, &e.Bemerkung})
            Text(z, *text);
        zeile(z);
    }
    if (bis == tagebuch.Einheiten.size()) zeile(".et");
}

}  // namespace

void ExportZeilen(const TLauftagebuch& tagebuch, const std::function<void(std::string_view)>& zeile)
{
    ExportAbschnitt(tagebuch, 0, tagebuch.Einheiten.size(), zeile);
}

namespace {

void ExportSeite(const TLauftagebuch& tagebuch, LineSink& out)
{
    PageFrame frame;
    frame.Title = kExportTitel;
    const PageBody body{tagebuch.Einheiten.size(),
                        [&tagebuch](std::size_t von, std::size_t bis, const MarkupLineTarget& zeile) {
                            ExportAbschnitt(tagebuch, von, bis, zeile);
                        }};
    WritePage(frame, body, {}, out);
}

// The page's lines straight into the file, each with CR LF.
class DateiZeilen final : public LineSink {
public:
    explicit DateiZeilen(TTextFile& datei) : datei_(datei) {}
    void Put(std::string_view zeile) override { WriteLine(datei_, zeile); }

private:
    TTextFile& datei_;
};

}  // namespace

std::string ExportHtml(const TLauftagebuch& tagebuch)
{
    std::string html;
    html.reserve(tagebuch.Einheiten.size() * 400 + 4096);
    CrLfBytes seite(html);
    ExportSeite(tagebuch, seite);
    return html;
}

std::string ExportDateiname(const std::string& gewaehlt)
{
    if (gewaehlt.empty()) return "";
    const TFileNameParts teile = SplitFileName(std::filesystem::absolute(gewaehlt).lexically_normal().string(), false);
    if (teile.Name.empty()) return "";
    return teile.Verzeichnis + teile.Name + ".htm";
}

bool ExportSpeichern(const std::string& datei, const TLauftagebuch& tagebuch)
{
    return WriteFileSafely(
        datei,
        [&tagebuch](TTextFile& file) {
            DateiZeilen zeilen(file);
            ExportSeite(tagebuch, zeilen);
        },
        "Konnte & nicht anlegen.", Backup::Keep);
}

}  // namespace pendrix
