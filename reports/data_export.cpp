#include "reports/data_export.h"

#include "core/conversions.h"
#include "core/metrics.h"
#include "html/diary_text.h"

#include <algorithm>
#include <string>

namespace pendrix {

namespace {

void Zahl(std::string& zeile, std::int64_t n) { zeile += IntToStrZero(n, 0); }

void Text(std::string& zeile, const std::string& text)
{
    zeile += "{Z}";
    AppendDiaryText(zeile, text);
}

}  // namespace

void ExportZeilen(const TLauftagebuch& tagebuch, const std::function<void(std::string_view)>& zeile)
{
    zeile(".tb fetterkopf; csp=-1; geschlossen; s=R | R | R | R | R | R | R | L | L | L | L | L | L | L | L");
    zeile("Datum{Z}Dauer{Z}L\xe4nge{Z}Puls{Z}%Puls{Z}Gewicht{Z}BMI{Z}Art{Z}Details{Z}Profil{Z}Wetter{Z}Schuhe{Z}"
          "Beschreibung{Z}Befindlichkeit{Z}Bemerkung");
    const std::int32_t maximalpuls = std::max(1, tagebuch.Person.Maximalpuls);
    const std::int32_t groesse = std::max(1, tagebuch.Person.Groesse);
    std::string z;
    for (const TEinheit& e : tagebuch.Einheiten) {
        z.assign(DateStrDisplay(e.Datum, ".", 0, false));
        for (const std::int64_t wert : {std::int64_t{e.Dauer}, std::int64_t{e.Streckenlaenge}, std::int64_t{e.Puls},
                                        std::int64_t{PulsProzent(e.Puls, maximalpuls)}, std::int64_t{e.Gewicht}}) {
            z += "{Z}";
            Zahl(z, wert);
        }
        z += "{Z}";
        z += BmiText(groesse, static_cast<double>(e.Gewicht) / 1000);
        for (const std::string* text : {&e.Art, &e.Details, &e.Profil, &e.Wetter, &e.Schuh, &e.Streckenbeschreibung,
                                        &e.Befinden, &e.Bemerkung})
            Text(z, *text);
        zeile(z);
    }
    zeile(".et");
}

}  // namespace pendrix
