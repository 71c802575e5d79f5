/*
 * Computes the week or month overview of the diary, turns it into table markup and a saved HTML
 * page, and reads and writes the overview window's settings. UebersichtBerechnen builds the
 * periods, adds the units to them and produces the rows: the titles, one row per period, then
 * "Summe" and "Schnitt". The weight and points columns appear only when asked for and when a unit
 * in the range has such values. UebersichtZeilen writes these rows in slices the page writer asks
 * for and relies on the last two rows being the sum lines.
 */
#include "reports/overview.h"

#include "core/files.h"
#include "core/metrics.h"
#include "html/page.h"
#include "reports/report_settings.h"
#include "shell/bettermem.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace pendrix {

namespace {

constexpr const char* kZeiten = "Zeiten";
constexpr const char* kVerschiedenes = "Verschiedenes";

// The whole number nearest to x, halves to the even neighbour.
std::int64_t HalbGerade(long double x) { return static_cast<std::int64_t>(std::nearbyintl(x)); }

// The number without leading zeros.
std::string Zahl(std::int64_t n) { return IntToStrZero(n, 0); }

// Two decimals with a comma; 12.34 gives "12,34".
std::string Kilometer(double km) { return FloatToStrSep(km, 2, ','); }

double AlsKm(std::int64_t meter) { return static_cast<double>(meter) / 1000; }

// The average of gramm over anzahl units in kilograms, one decimal; 145000 g over 2 units gives
// "72,5". anzahl must not be zero; each caller checks or clamps it.
std::string Kilogramm(std::int64_t gramm, std::int64_t anzahl)
{
    return FloatToStrSep(static_cast<double>(gramm) / (static_cast<double>(anzahl) * 1000), 1, ',');
}

std::string PeriodenName(TUebersichtArt art, const TPeriode& p)
{
    // A week is named by its first and last day, a month by its start date as month, "/" and
    // four-digit year; a start date that cannot be read gives the default TDateTime.
    if (art == TUebersichtArt::Wochen)
        return DateStrDisplay(p.Von, ".", 1, false) + "-" + DateStrDisplay(p.Bis, ".", 1, false);
    const TDateTime von = DateTimeFromDateStr(p.Von).value_or(TDateTime{});
    return Zahl(von.Monat) + "/" + IntToStrZero(von.Jahr, 4);
}

// The totals over all periods; weight and points are added only from periods that have them.
struct TSummen {
    std::int64_t Strecke = 0;
    std::int64_t Dauer = 0;
    std::int64_t Laeufe = 0;
    std::int64_t Gewicht = 0;
    std::int64_t AnzahlGewicht = 0;
    std::int64_t Greif = 0;
    std::int64_t AnzahlGreif = 0;
};

std::vector<std::string> Titelzeile(const TUebersicht& u)
{
    // The optional columns follow the same two flags as every row below, so all rows have the same
    // number of cells.
    std::vector<std::string> z{u.Art == TUebersichtArt::Wochen ? "Woche" : "Monat", "km", "Zeit", "L\xe4ufe"};
    if (u.MitKg) z.emplace_back("kg");
    if (u.MitGp) z.emplace_back("GP");
    return z;
}

}  // namespace

TUebersicht UebersichtBerechnen(const TLauftagebuch& tagebuch, TUebersichtArt art, const std::string& von,
                                const std::string& bis, bool mitGewicht, bool mitGreif)
{
    const int mode = art == TUebersichtArt::Wochen ? kPeriodeWochen : kPeriodeMonate;
    TPeriodenArray perioden;
    BuildPeriods(perioden, mode, von, bis);
    bool gewichtDa = false;
    bool greifDa = false;
    // Besides filling the sums of each period, this reports whether any unit in the range has a
    // weight or grip points.
    AddUnitsToPeriods(tagebuch, von, bis, mode, perioden, gewichtDa, greifDa);

    TUebersicht u;
    u.Art = art;
    u.Von = von;
    u.Bis = bis;
    // A column appears only when it is ticked and there is data for it.
    u.MitKg = gewichtDa && mitGewicht;
    u.MitGp = greifDa && mitGreif;
    u.Zeilen.push_back(Titelzeile(u));

    TSummen s;
    for (const TPeriode& p : perioden) {
        std::vector<std::string> z{PeriodenName(art, p), Kilometer(AlsKm(p.SummeStrecke)),
                                   SecondsToHMS(p.SummeDauer, ":"), Zahl(p.AnzahlEinheiten)};
        s.Strecke += p.SummeStrecke;
        s.Dauer += p.SummeDauer;
        s.Laeufe += p.AnzahlEinheiten;
        // A period without a weight gets an empty cell, written as a hard blank in the markup.
        if (u.MitKg) z.push_back(p.AnzahlGewicht > 0 ? Kilogramm(p.SummeGewicht, p.AnzahlGewicht) : "");
        if (u.MitGp) z.push_back(p.AnzahlGreif > 0 ? Zahl(p.SummeGreif) : "");
        if (p.AnzahlGewicht > 0) {
            s.Gewicht += p.SummeGewicht;
            s.AnzahlGewicht += p.AnzahlGewicht;
        }
        if (p.AnzahlGreif > 0) {
            s.Greif += p.SummeGreif;
            s.AnzahlGreif += p.AnzahlGreif;
        }
        u.Zeilen.push_back(std::move(z));
    }

    std::vector<std::string> summe{"Summe", Kilometer(AlsKm(s.Strecke)), SecondsToHMS(s.Dauer, ":"), Zahl(s.Laeufe)};
    // The weight cell of "Summe" stays empty; the points are summed.
    if (u.MitKg) summe.emplace_back();
    if (u.MitGp) summe.push_back(Zahl(s.Greif));
    u.Zeilen.push_back(std::move(summe));

    // Every period counts, partial and empty ones too; the weight and the points are
    // averaged over the units that have them.
    const auto n = static_cast<double>(std::max<std::size_t>(perioden.size(), 1));
    // Example: 4 periods with 100000 m, 36002 s and 10 runs give "25,00" km, 9000.5 rounded to
    // 9000 s, and "2,50" runs.
    std::vector<std::string> schnitt{"Schnitt", Kilometer(AlsKm(s.Strecke) / n),
                                     SecondsToHMS(HalbGerade(static_cast<long double>(s.Dauer) / n), ":"),
                                     FloatToStrSep(static_cast<double>(s.Laeufe) / n, 2, ',')};
    // The clamp to 1 keeps the divisor non-zero.
    if (u.MitKg) schnitt.push_back(Kilogramm(s.Gewicht, std::max<std::int64_t>(s.AnzahlGewicht, 1)));
    if (u.MitGp)
        schnitt.push_back(Zahl(HalbGerade(static_cast<long double>(s.Greif) /
                                          static_cast<long double>(std::max<std::int64_t>(s.AnzahlGreif, 1)))));
    u.Zeilen.push_back(std::move(schnitt));
    return u;
}

std::string UebersichtUeberschrift(const TUebersicht& u)
{
    const char* wort = u.Art == TUebersichtArt::Wochen ? "Wochen\xfc" "bersicht von " : "Monats\xfc" "bersicht von ";
    return wort + DateStrDisplay(u.Von, ".", 0, false) + " bis " + DateStrDisplay(u.Bis, ".", 0, false);
}

namespace {

// The markup of the grid rows from..to (excluded); the heading and the table's start come
// before the first row, its end after the last.
void UebersichtZeilen(const TUebersicht& u, std::size_t von, std::size_t bis, const MarkupLineTarget& ziel)
{
    // Only the slice that starts at row 0 writes the heading and the table's start.
    if (von == 0) {
        ziel("{*<h1>*}{F+}{U+}" + UebersichtUeberschrift(u) + "{F-}{U-}{*</h1>*}");
        // The first column is left-aligned and the others right-aligned, one extra column for each
        // optional one, so the count matches the rows.
        std::string tb = ".tb fetterkopf; csp=-1; geschlossen; s=L | R | R | R";
        if (u.MitKg) tb += " | R";
        if (u.MitGp) tb += " | R";
        ziel(tb);
    }
    // The last two rows are "Summe" and "Schnitt"; a table from UebersichtBerechnen always has at
    // least three rows, so this never underflows.
    const std::size_t summe = u.Zeilen.size() - 2;
    std::string zeile;
    for (std::size_t r = von; r < bis; ++r) {
        const std::vector<std::string>& z = u.Zeilen[r];
        // The sum lines are set in italics; an empty cell holds a hard blank.
        const bool kursiv = r >= summe;
        zeile.clear();
        for (std::size_t c = 0; c < z.size(); ++c) {
            // Cells are separated by {Z}; the first cell has no separator in front.
            if (c > 0) zeile += "{Z}";
            if (z[c].empty()) {
                zeile += "_";
            } else if (kursiv) {
                zeile += "{K+}";
                zeile += z[c];
                zeile += "{K-}";
            } else {
                zeile += z[c];
            }
        }
        ziel(zeile);
    }
    // Only the slice that reaches the last row closes the table.
    if (bis == u.Zeilen.size()) ziel(".et");
}

}  // namespace

std::vector<std::string> UebersichtMarkup(const TUebersicht& u)
{
    std::vector<std::string> zeilen;
    // The whole table is written as one slice.
    UebersichtZeilen(u, 0, u.Zeilen.size(), [&zeilen](std::string_view z) { zeilen.emplace_back(z); });
    return zeilen;
}

std::string UebersichtHtml(const TUebersicht& u, const TGlobalSettings& layout)
{
    const PageFrame frame{layout.Bg, layout.TabBg, layout.TabHeaderBg, UebersichtUeberschrift(u),
                          layout.Stilanweisungen};
    // The steps are the grid's rows: the titles, the periods, "Summe" and "Schnitt".
    const PageBody body{u.Zeilen.size(), [&u](std::size_t von, std::size_t bis, const MarkupLineTarget& ziel) {
                            UebersichtZeilen(u, von, bis, ziel);
                        }};
    std::string html;
    // Only reserves capacity; the length is an estimate.
    html.reserve(u.Zeilen.size() * 160 + 4096);
    CrLfBytes seite(html);
    WritePage(frame, body, {}, seite);
    return html;
}

bool UebersichtSpeichern(const std::string& fileName, const std::string& html)
{
    return WriteFileSafely(fileName, html, "Konnte & nicht anlegen.", Backup::None);
}

const char* UebersichtDatei(TUebersichtArt art) { return art == TUebersichtArt::Wochen ? kWochenDatei : kMonateDatei; }

TZeitEinstellungen ZeitEinstellungenLesen(const TBetterMemIniFile& ini, const TLauftagebuch& tagebuch)
{
    TZeitEinstellungen z;
    // When no date is stored, the default comes from TagDerEinheit, with false for Von and true
    // for Bis.
    z.Von = ReadDateSetting(ini, kZeiten, "Von", TagDerEinheit(tagebuch, false));
    z.Bis = ReadDateSetting(ini, kZeiten, "Bis", TagDerEinheit(tagebuch, true));
    // Both ticks live in section "Verschiedenes" and are set when nothing is stored.
    z.MitGewicht = ini.ReadBool(kVerschiedenes, "Mitgewicht", true);
    z.MitGreif = ini.ReadBool(kVerschiedenes, "Mitgreif", true);
    return z;
}

void ZeitEinstellungenSchreiben(TBetterMemIniFile& ini, const TZeitEinstellungen& z)
{
    ini.WriteBool(kVerschiedenes, "Mitgewicht", z.MitGewicht);
    ini.WriteBool(kVerschiedenes, "Mitgreif", z.MitGreif);
    WriteDateSetting(ini, kZeiten, "Von", z.Von);
    WriteDateSetting(ini, kZeiten, "Bis", z.Bis);
}

}  // namespace pendrix
