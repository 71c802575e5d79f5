/*
 * Builds the shoe evaluation in three passes. The first pass walks the units and makes one line
 * per shoe name, in the order of first counted use, starting from the shoe list's earlier
 * kilometres. The second pass drops lines by the exclusion day and records where each kept line
 * moved. The third pass adds the distances and durations of the kept lines' units. SchuhTabelle
 * turns the lines into grid texts, and the settings functions keep the window's range and
 * exclusion in section "Schuhe".
 */
#include "reports/shoe_evaluation.h"

#include "reports/report_settings.h"
#include "shell/bettermem.h"

#include <algorithm>

namespace pendrix {

namespace {

constexpr const char* kSchuhe = "Schuhe";

bool ImBereich(const TEinheit& e, const std::string& von, const std::string& bis)
{
    // Only the first eight characters, the day, are compared, as fixed-width digit text. So a unit
    // in the evening of the Bis day still counts, even though its full string sorts after Bis at
    // midnight.
    const std::string_view tag = std::string_view(e.Datum).substr(0, 8);
    return tag >= std::string_view(von).substr(0, 8) && tag <= std::string_view(bis).substr(0, 8);
}

bool Gezaehlt(const TEinheit& e, const std::string& von, const std::string& bis)
{
    return !e.Schuh.empty() && (e.Streckenlaenge > 0 || e.Dauer > 0) && ImBereich(e, von, bis);
}

// The kilometres a shoe of the diary's list had before the diary; 0 for a name not listed.
std::int64_t VorlaufMeter(const TLauftagebuch& tagebuch, const std::string& grossName)
{
    for (const TSchuh& s : tagebuch.Schuhe)
        if (UpperText(s.Name) == grossName) return static_cast<std::int64_t>(s.Vorlauf) * 1000;
    return 0;
}

std::string Anteil(std::int64_t teil, std::int64_t ganzes)
{
    // ganzes is never 0 here, because SchuhTabelle raises both totals to at least 1.
    return FloatToStrSep(static_cast<double>(teil) / static_cast<double>(ganzes) * 100, 2, ',') + "%";
}

std::string Tag(const std::string& datum) { return DateStrDisplay(datum, ".", 0, false); }

}  // namespace

std::vector<TSchuhZeile> SchuhAuswertung(const TLauftagebuch& tagebuch, const std::string& von, const std::string& bis,
                                         const std::optional<std::string>& ausschluss)
{
    std::vector<TSchuhZeile> zeilen;
    std::vector<std::string> grossNamen;  // the names upper-cased, beside the lines
    // Each counted unit's line, so that the second pass need not look the names up again.
    std::vector<std::ptrdiff_t> zeileDerEinheit(tagebuch.Einheiten.size(), -1);
    for (std::size_t i = 0; i < tagebuch.Einheiten.size(); ++i) {
        const TEinheit& e = tagebuch.Einheiten[i];
        if (!Gezaehlt(e, von, bis)) continue;
        const std::string gross = UpperText(e.Schuh);
        // A linear search, since the number of distinct shoes is small compared with the units.
        auto it = std::find(grossNamen.begin(), grossNamen.end(), gross);
        if (it == grossNamen.end()) {
            TSchuhZeile neu;
            neu.Name = e.Schuh;
            neu.ErsterEinsatz = e.Datum;
            neu.Meter = VorlaufMeter(tagebuch, gross);
            zeilen.push_back(std::move(neu));
            grossNamen.push_back(gross);
            // Points it at the name just added, so the code below treats new and known shoes
            // alike.
            it = grossNamen.end() - 1;
        }
        const auto k = it - grossNamen.begin();
        TSchuhZeile& z = zeilen[static_cast<std::size_t>(k)];
        ++z.Einsaetze;
        // Each later counted unit overwrites this field, so it ends as the date of the last such
        // unit in diary order; ErsterEinsatz is set only once, by the first.
        z.LetzterEinsatz = e.Datum;
        zeileDerEinheit[i] = k;
    }

    // A shoe last used on the exclusion day itself is left out as well, at whatever time of
    // that day either date stands: the days are compared.
    std::vector<std::ptrdiff_t> neueStelle(zeilen.size(), -1);
    std::vector<TSchuhZeile> behalten;
    for (std::size_t k = 0; k < zeilen.size(); ++k) {
        // Keeps a line only when its last day lies strictly after the exclusion day; without an
        // exclusion date every line is kept.
        if (ausschluss &&
            !(std::string_view(zeilen[k].LetzterEinsatz).substr(0, 8) > std::string_view(*ausschluss).substr(0, 8)))
            continue;
        neueStelle[k] = static_cast<std::ptrdiff_t>(behalten.size());
        behalten.push_back(std::move(zeilen[k]));
    }

    for (std::size_t i = 0; i < tagebuch.Einheiten.size(); ++i) {
        if (zeileDerEinheit[i] < 0) continue;
        // neueStelle maps a line's first-pass position to its place in behalten; -1 marks a
        // dropped line, whose units add nothing.
        const std::ptrdiff_t k = neueStelle[static_cast<std::size_t>(zeileDerEinheit[i])];
        if (k < 0) continue;
        const TEinheit& e = tagebuch.Einheiten[i];
        // Meter already holds the earlier kilometres from the first pass, so the units' distances
        // add onto them.
        behalten[static_cast<std::size_t>(k)].Meter += e.Streckenlaenge;
        behalten[static_cast<std::size_t>(k)].Sekunden += e.Dauer;
    }
    return behalten;
}

std::vector<std::vector<std::string>> SchuhTabelle(const std::vector<TSchuhZeile>& zeilen)
{
    std::vector<std::vector<std::string>> tabelle{
        {"Schuh", "km", "% km", "Zeit", "% Zeit", "Eins\xe4tze", "zuerst", "zuletzt"}};
    std::int64_t meter = 0;
    std::int64_t sekunden = 0;
    for (const TSchuhZeile& z : zeilen) {
        meter += z.Meter;
        sekunden += z.Sekunden;
    }
    // A floor of 1 prevents division by zero when every shoe has neither distance nor time; each
    // share then shows as 0. For example, 3000 and 1000 metres give a total of 4000 and shares of
    // 75 and 25 percent.
    meter = std::max<std::int64_t>(meter, 1);
    sekunden = std::max<std::int64_t>(sekunden, 1);
    for (const TSchuhZeile& z : zeilen) {
        tabelle.push_back({z.Name, FloatToStrSep(static_cast<double>(z.Meter) / 1000, 2, ','), Anteil(z.Meter, meter),
                           SecondsToHMS(z.Sekunden, ":"), Anteil(z.Sekunden, sekunden), IntToStrZero(z.Einsaetze, 0),
                           Tag(z.ErsterEinsatz), Tag(z.LetzterEinsatz)});
    }
    return tabelle;
}

TSchuhEinstellungen SchuhEinstellungenLesen(const TBetterMemIniFile& ini, const TLauftagebuch& tagebuch)
{
    TSchuhEinstellungen s;
    s.Von = ReadDateSetting(ini, kSchuhe, "Von", TagDerEinheit(tagebuch, false));
    s.Bis = ReadDateSetting(ini, kSchuhe, "Bis", TagDerEinheit(tagebuch, true));
    // Without a stored date the exclusion day is now, and the exclusion itself starts off.
    s.Ausschlussdatum = ReadDateSetting(ini, kSchuhe, "Ausschlussdatum", Jetzt());
    s.Ausschluss = ini.ReadBool(kSchuhe, "Ausschluss", false);
    return s;
}

void SchuhEinstellungenSchreiben(TBetterMemIniFile& ini, const TSchuhEinstellungen& s)
{
    WriteDateSetting(ini, kSchuhe, "Von", s.Von);
    WriteDateSetting(ini, kSchuhe, "Bis", s.Bis);
    WriteDateSetting(ini, kSchuhe, "Ausschlussdatum", s.Ausschlussdatum);
    ini.WriteBool(kSchuhe, "Ausschluss", s.Ausschluss);
}

}  // namespace pendrix
