/*
 * Computes the data behind the diary's chart. GrafikBerechnen groups the units into week, month or
 * day periods and turns each period into one point of the chosen quantity. It then takes the value
 * range and builds a rounded axis with SkalaBerechnen. The drawing helpers map that result onto a
 * pixel surface from ZeichenflaecheVon. PunktBei, TGrafikMaus and EinheitZumPunkt map a mouse
 * position back to a point, and a point to a unit. The choices are stored in the "Grafik" section
 * of the settings file, where out-of-range numbers are replaced by defaults, and GrafikAuswahlAus
 * turns them into the selection that GrafikBerechnen takes.
 */
#include "reports/chart.h"

#include "core/metrics.h"
#include "reports/report_settings.h"
#include "shell/bettermem.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace pendrix {

// The settings reader keeps Pro, Massstab and Als within the sizes of these lists (3, 2 and 2).
const char* const GrafikProListe[3] = {"Woche", "Monat", "Tag"};
const char* const GrafikMassstabListe[2] = {"0 - Maximum", "Min - Max"};
const char* const GrafikAlsListe[2] = {"Balken", "Kurve"};

namespace {

constexpr const char* kGrafik = "Grafik";

// Nearest integer, halves to even; values beyond the 64-bit range saturate, others give 0.
std::int64_t Rnd(double x)
{
    if (!std::isfinite(x)) return 0;
    constexpr double grenze = 9.2e18;
    // nearbyint rounds in the current rounding mode, which is to-nearest by default. The clamp to
    // ±9.2e18 keeps the cast below the int64 limit of about 9.22e18.
    return static_cast<std::int64_t>(std::nearbyint(std::clamp(x, -grenze, grenze)));
}

// Days since 1 January 1970 of a date string's calendar day (0 for a date that is none).
std::int64_t Tagesnummer(const std::string& datum)
{
    const std::optional<TDateTime> dt = DateTimeFromDateStr(datum);
    if (!dt) return 0;
    const std::int64_t m = dt->Monat;
    // Counting the year from March puts a leap day at the year's end, and 400-year eras of 146097
    // days cover negative years. For 1 January 1970: y = 1969, era = 4, yoe = 369, doy = 306, doe
    // = 135080, and 4 * 146097 + 135080 - 719468 = 0.
    const std::int64_t y = dt->Jahr - (m <= 2 ? 1 : 0);
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + dt->Tag - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

// Dates are compared by these prefixes as strings, so any text after the first eight characters
// does not count; a shorter string is taken whole.
std::string_view Tag8(const std::string& datum) { return std::string_view(datum).substr(0, 8); }

int PeriodenModus(int pro)
{
    // Any Pro value not recognised means weeks.
    switch (pro) {
    case kProMonat: return kPeriodeMonate;
    case kProTag: return kPeriodeTage;
    default: return kPeriodeWochen;
    }
}

const char* Periodenname(int modus)
{
    switch (modus) {
    case kPeriodeMonate: return "Monate";
    case kPeriodeTage: return "Tage";
    default: return "Wochen";
    }
}

std::string Einheitname(const TLauftagebuch& tagebuch, const TNachEintrag& nach)
{
    switch (nach.Groesse) {
    case TGroesse::Zeit: return "Stunden";
    case TGroesse::Strecke: return "Km";
    case TGroesse::Gewicht: return "Kg";
    case TGroesse::Tempo: return "min/km";
    case TGroesse::Greifpunkte: return "GP";
    // GrafikBerechnen only passes Frei with Feld 1 to 4 here; any other Frei choice becomes Zeit
    // first.
    case TGroesse::Frei: return tagebuch.FreieFelder[nach.Feld].Einheit;
    }
    // Reached only for a value outside the listed quantities.
    return {};
}

struct TWert {
    double Y = 0;
    std::string Text;
};

TWert WertDerPeriode(const TPeriode& p, const TNachEintrag& nach, const TFreieEinheit* feld)
{
    TWert w;
    switch (nach.Groesse) {
    case TGroesse::Zeit:
        w.Y = static_cast<double>(p.SummeDauer);
        w.Text = SecondsToHMS(p.SummeDauer, ":") + " h";
        break;
    case TGroesse::Strecke:
        w.Y = static_cast<double>(p.SummeStrecke) / 1000;
        w.Text = FloatToStrSep(w.Y, 2, ',') + " km";
        break;
    case TGroesse::Gewicht:
        // The average over the weighed units. The max(1, …) gives 0 instead of a division by zero
        // when no unit had a weight.
        w.Y = static_cast<double>(p.SummeGewicht) / (std::max(1, p.AnzahlGewicht) * 1000.0);
        w.Text = FloatToStrSep(w.Y, 2, ',') + " kg";
        break;
    case TGroesse::Tempo:
        // Minutes per kilometre, left at 0 below one distance unit. For example, 3000 s over 10000
        // gives 50 min / 10 km = 5.0, shown as "5:00".
        if (p.SummeStrecke >= 1)
            w.Y = (static_cast<double>(p.SummeDauer) / 60) / (static_cast<double>(p.SummeStrecke) / 1000);
        w.Text = TempoText(w.Y);
        break;
    case TGroesse::Greifpunkte:
        w.Y = static_cast<double>(p.SummeGreif);
        w.Text = FloatToStrSep(w.Y, 0, ',') + " GP";
        break;
    case TGroesse::Frei: {
        const int k = nach.Feld;
        // Auswertung 2 averages over the units that had the field; any other value sums. feld is
        // non-null here because GrafikBerechnen ensures it for Frei.
        w.Y = feld->Auswertung == 2 ? p.SummeFrei[k] / std::max(1, p.AnzahlFrei[k]) : p.SummeFrei[k];
        if (!std::isfinite(w.Y)) w.Y = 0;  // a sum of absurd values
        w.Text = feld->Zeitformat == 1 ? SecondsToHMS(Rnd(w.Y), ":") : FloatToStrShort(w.Y, 7, ',');
        w.Text += " " + feld->Einheit;
        break;
    }
    }
    return w;
}

std::string PeriodenText(int modus, const TGrafikPunkt& p)
{
    switch (modus) {
    case kPeriodeMonate: {
        const std::string_view von = p.Von;
        // Month periods read year and month from the first six characters of Von and show them as
        // MM/YYYY.
        return std::string(von.substr(4, 2)) + "/" + std::string(von.substr(0, 4));
    }
    case kPeriodeTage: return p.Start;
    default: return p.Start + "-" + p.Ende;
    }
}

std::string SkalenText(double wert, bool dauer)
{
    return dauer ? SecondsToHMS(Rnd(wert), ":") : FloatToStrShort(wert, 5, ',');
}

// With "0 - Maximum" the axis runs from 0 to its upper end; when that end is not above 0
// (every value negative) there is no such range and the axis runs from end to end.
bool AbNull(int massstab, double oben) { return massstab == kMassstabNullMaximum && oben > 0; }

// The grid unit: for durations 10 minutes, half an hour, or a power of ten hours; for other
// quantities a power of ten, at least 10.
double Rastereinheit(double oben, double spanne, bool dauer)
{
    // For example, a span of 250 gives log10 − 1 ≈ 1.4, rounded to 1, so 10; a span of 5000 gives
    // ≈ 2.7, so 1000. For durations of 10 hours (36000 s), log10(10) − 1 = 0 is raised to 1, so 10
    // hours.
    if (!dauer) return std::pow(10.0, static_cast<double>(std::max<std::int64_t>(1, Rnd(std::log10(spanne) - 1))));
    if (oben <= 7200) return 600;
    if (oben <= 27000) return 1800;
    return std::pow(10.0, static_cast<double>(std::max<std::int64_t>(1, Rnd(std::log10(oben / 3600) - 1)))) * 3600;
}

}  // namespace

// The Nach setting stores an index into this list, so turning a free field on or off shifts the
// entries behind it.
std::vector<TNachEintrag> GrafikNachListe(const TLauftagebuch& tagebuch)
{
    std::vector<TNachEintrag> liste{
        {"Zeit", TGroesse::Zeit, 0},    {"Strecke", TGroesse::Strecke, 0},         {"Gewicht", TGroesse::Gewicht, 0},
        {"min/km", TGroesse::Tempo, 0}, {"Greifpunkte", TGroesse::Greifpunkte, 0},
    };
    for (int k = 1; k <= 4; ++k) {
        const TFreieEinheit& f = tagebuch.FreieFelder[k];
        // Only free fields in use and with an evaluation (Auswertung not 0) can be charted.
        if (f.Verwenden && f.Auswertung != 0) liste.push_back({f.Bezeichnung, TGroesse::Frei, k});
    }
    return liste;
}

std::string TempoText(double minutenProKm)
{
    std::int64_t minuten = Rnd(std::floor(minutenProKm));
    std::int64_t sekunden = Rnd((minutenProKm - std::floor(minutenProKm)) * 60);
    // Rounding the seconds can give 60. For example, 4.999 gives 4 minutes and Rnd(59.94) = 60, so
    // the result is "5:00" rather than "4:60".
    if (sekunden == 60) {
        ++minuten;
        sekunden = 0;
    }
    return std::to_string(minuten) + ":" + IntToStrZero(sekunden, 2);
}

TSkala SkalaBerechnen(double yMin, double yMax, bool negativ, bool dauer, int massstab)
{
    TSkala s;
    // A span of at least 1 keeps equal values, or a single point, from giving a zero margin and a
    // log10 of 0.
    const double spanne = std::max(yMax - yMin, 1.0);
    // The ends get 15 % of the span as margin. For example, yMin 20 and yMax 100 give a span of
    // 80, lower 8 and upper 115, a grid of 10, and an axis from 0 to 120 with a middle label of
    // 60.
    double unten = yMin - 0.15 * spanne;
    if (!negativ && unten < 0) unten = 0;
    double oben = yMax + 0.15 * spanne;
    s.Raster = Rastereinheit(oben, spanne, dauer);
    // Rounding the lower end down keeps the smallest value on the axis, and a grid unit
    // between the ends keeps the axis from being empty.
    s.Unten = std::floor(unten / s.Raster) * s.Raster;
    s.Oben = std::ceil(oben / s.Raster) * s.Raster;
    if (s.Oben <= s.Unten) s.Oben = s.Unten + s.Raster;
    s.LabelUnten = SkalenText(s.Unten, dauer);
    s.LabelOben = SkalenText(s.Oben, dauer);
    // With "0 - Maximum" the middle is half the upper end, matching Hoehenanteil, which then
    // measures heights from 0.
    s.LabelMitte = SkalenText(AbNull(massstab, s.Oben) ? s.Oben / 2 : (s.Unten + s.Oben) / 2, dauer);
    return s;
}

TGrafik GrafikBerechnen(const TLauftagebuch& tagebuch, const TGrafikAuswahl& auswahl)
{
    TGrafik g;
    const TNachEintrag& nach = auswahl.Nach;
    const bool frei = nach.Groesse == TGroesse::Frei && nach.Feld >= 1 && nach.Feld <= 4;
    const TFreieEinheit* feld = frei ? &tagebuch.FreieFelder[nach.Feld] : nullptr;
    TNachEintrag groesse = nach;
    // A Frei choice whose field is outside 1 to 4 is charted as time.
    if (nach.Groesse == TGroesse::Frei && !frei) groesse = {"Zeit", TGroesse::Zeit, 0};
    const int modus = PeriodenModus(auswahl.Pro);

    g.Einheitname = Einheitname(tagebuch, groesse);
    g.Periodenname = Periodenname(modus);
    g.Negativ = feld != nullptr && feld->NegativZulaessig;
    g.Dauer = groesse.Groesse == TGroesse::Zeit || (feld != nullptr && feld->Zeitformat == 1);
    // Any unrecognised Massstab becomes Min - Max, and any unrecognised Als becomes bars.
    g.Massstab = auswahl.Massstab == kMassstabNullMaximum ? kMassstabNullMaximum : kMassstabMinMax;
    g.Als = auswahl.Als == kAlsKurve ? kAlsKurve : kAlsBalken;

    TPeriodenArray perioden;
    BuildPeriods(perioden, modus, auswahl.Von, auswahl.Bis);
    bool mitGewicht = false;
    bool mitGreif = false;
    AddUnitsToPeriods(tagebuch, auswahl.Von, auswahl.Bis, modus, perioden, mitGewicht, mitGreif);

    g.Punkte.reserve(perioden.size());
    for (const TPeriode& p : perioden) {
        TWert wert = WertDerPeriode(p, groesse, feld);
        // Days without data would crowd a daily chart; with negatives a 0 is a value.
        if (modus == kPeriodeTage && wert.Y == 0 && !g.Negativ) continue;
        TGrafikPunkt punkt;
        punkt.X = Tagesnummer(p.Von);
        punkt.Y = wert.Y;
        punkt.Wert = std::move(wert.Text);
        punkt.Von = p.Von;
        punkt.Bis = p.Bis;
        punkt.Start = DateStrDisplay(p.Von, ".", 1, false);
        if (!p.Bis.empty()) punkt.Ende = DateStrDisplay(p.Bis, ".", 1, false);
        punkt.Periode = PeriodenText(modus, punkt);
        g.Punkte.push_back(std::move(punkt));
    }
    if (g.Punkte.empty()) return g;  // nothing to scale: the window draws the axes only

    g.XMin = g.XMax = g.Punkte.front().X;
    g.YMax = g.Punkte.front().Y;
    bool positiv = false;
    for (const TGrafikPunkt& p : g.Punkte) {
        g.XMin = std::min(g.XMin, p.X);
        g.XMax = std::max(g.XMax, p.X);
        g.YMax = std::max(g.YMax, p.Y);
        // Unless negatives are allowed, only values above 0 set YMin, so empty periods do not pull
        // the axis down to 0. With no such value, YMin is set to YMax below.
        if (g.Negativ || p.Y > 0) {
            g.YMin = positiv ? std::min(g.YMin, p.Y) : p.Y;
            positiv = true;
        }
    }
    if (!positiv) g.YMin = g.YMax;
    g.StartText = g.Punkte.front().Start;
    // Empty when the last period has no Bis, since Ende is only set from a non-empty Bis.
    g.EndText = g.Punkte.back().Ende;

    TSkala s = SkalaBerechnen(g.YMin, g.YMax, g.Negativ, g.Dauer, g.Massstab);
    g.Unten = s.Unten;
    g.Oben = s.Oben;
    g.Raster = s.Raster;
    g.LabelUnten = std::move(s.LabelUnten);
    g.LabelMitte = std::move(s.LabelMitte);
    g.LabelOben = std::move(s.LabelOben);
    return g;
}

TZeichenflaeche ZeichenflaecheVon(int w, int h)
{
    w = std::max(w, 0);
    h = std::max(h, 0);
    // The left and top margins are a tenth of the size, at most 50 and 20 pixels; the right and
    // bottom margins are a tenth, at most 20. For a width of 800 the horizontal range is 50 to
    // 780.
    return {std::min(50, w / 10), std::min(20, h / 10), std::max(w - w / 10, w - 20), std::max(h - h / 10, h - 20)};
}

int GrafikMindestbreite(const TGrafik& grafik)
{
    // Curves need no minimum width, only bars do.
    if (grafik.Als != kAlsBalken) return 0;
    // The point count is capped so that the width still fits in an int.
    const auto n = static_cast<std::int64_t>(std::min<std::size_t>(grafik.Punkte.size(), 100'000'000));
    // The area is never wider than the surface plus one pixel.
    int w = static_cast<int>(std::max<std::int64_t>(n - 1, 0));
    // Searches upward for the smallest width that gives every bar a pixel. For 100 bars, a width
    // of 122 gives 12 to 110 (99 pixels) and 123 gives 12 to 111 (100 pixels), so the result is
    // 123.
    while (true) {
        const TZeichenflaeche f = ZeichenflaecheVon(w, 0);
        if (f.X1 - f.X0 + 1 >= n) return w;
        ++w;
    }
}

double PixelProTag(const TGrafik& grafik, const TZeichenflaeche& f)
{
    const std::int64_t tage = grafik.XMax - grafik.XMin;
    // When every point falls on one day, a fixed 20 pixels per day stands in for the range.
    if (tage <= 0) return 20;
    return static_cast<double>(f.X1 - f.X0 + 1) / static_cast<double>(tage);
}

int Balkenbreite(const TGrafik& grafik, const TZeichenflaeche& f)
{
    const std::int64_t breite = f.X1 - f.X0 + 1;
    const std::int64_t n = std::max<std::int64_t>(1, static_cast<std::int64_t>(grafik.Punkte.size()));
    // Integer division can leave unused pixels at the right; each bar gets at least one pixel, so
    // the bars may run past the surface.
    return static_cast<int>(std::max<std::int64_t>(1, breite / n));
}

double Hoehenanteil(const TGrafik& grafik, double wert)
{
    // AbNull only holds when Oben > 0, so this division is by a positive number.
    if (AbNull(grafik.Massstab, grafik.Oben)) return wert / grafik.Oben;
    const double spanne = grafik.Oben - grafik.Unten;
    return spanne > 0 ? (wert - grafik.Unten) / spanne : 0;
}

int YVonWert(const TGrafik& grafik, const TZeichenflaeche& f, double wert)
{
    // Far outside the axis a value is drawn at the surface's edge region rather than wrapped.
    const double anteil = std::clamp(Hoehenanteil(grafik, wert), -10.0, 10.0);
    // Screen y grows downward, so the height is subtracted from the bottom edge Y1.
    return f.Y1 - static_cast<int>(Rnd(anteil * (f.Y1 - f.Y0)));
}

std::optional<std::size_t> PunktBei(const TGrafik& grafik, int w, int h, int x, int y)
{
    const TZeichenflaeche f = ZeichenflaecheVon(w, h);
    if (grafik.Punkte.empty() || x < f.X0 || x > f.X1 || y < f.Y0 || y > f.Y1) return std::nullopt;
    const std::vector<TGrafikPunkt>& punkte = grafik.Punkte;
    if (grafik.Als == kAlsBalken) {
        // Bars sit side by side at equal widths, so the column gives the index. A column past the
        // last bar finds nothing.
        const std::size_t i = static_cast<std::size_t>((x - f.X0) / Balkenbreite(grafik, f));
        if (i >= punkte.size()) return std::nullopt;
        return i;
    }
    // For a curve, x is turned back into a day number using the same scale the drawing uses.
    const double tag = (x - f.X0) / PixelProTag(grafik, f) + static_cast<double>(grafik.XMin);
    // The points run in date order: the nearest is the first at or after the day or the one
    // before it, which wins a tie.
    const auto danach = std::partition_point(punkte.begin(), punkte.end(),
                                             [tag](const TGrafikPunkt& p) { return static_cast<double>(p.X) < tag; });
    std::size_t i = static_cast<std::size_t>(danach - punkte.begin());
    if (i == punkte.size()) return i - 1;
    if (i > 0 && tag - static_cast<double>(punkte[i - 1].X) <= static_cast<double>(punkte[i].X) - tag) --i;
    return i;
}

std::string BalkenText(const TGrafik& grafik, std::size_t punkt)
{
    if (punkt >= grafik.Punkte.size()) return {};
    const TGrafikPunkt& p = grafik.Punkte[punkt];
    return p.Wert + ": " + p.Periode;
}

std::optional<std::string> TGrafikMaus::Bewegt(const TGrafik& grafik, int w, int h, int x, int y)
{
    const std::optional<std::size_t> punkt = PunktBei(grafik, w, h, x, y);
    // Returns nothing while the mouse stays over the same point, or stays off all points. Leaving
    // the points gives an empty text so the caller can clear it.
    if (punkt == Letzter) return std::nullopt;
    Letzter = punkt;
    return punkt ? BalkenText(grafik, *punkt) : std::string();
}

std::optional<std::size_t> EinheitZumPunkt(const TLauftagebuch& tagebuch, const TGrafik& grafik, std::size_t punkt)
{
    if (punkt >= grafik.Punkte.size()) return std::nullopt;
    const TGrafikPunkt& p = grafik.Punkte[punkt];
    const auto& einheiten = tagebuch.Einheiten;
    // Takes the first unit in list order whose day is not before the point's first day.
    const auto e = std::find_if(einheiten.begin(), einheiten.end(),
                                [&p](const TEinheit& u) { return Tag8(u.Datum) >= Tag8(p.Von); });
    if (e == einheiten.end()) return std::nullopt;
    // A unit in a later period belongs to another point; the last point ends on its Bis.
    if (punkt + 1 < grafik.Punkte.size()) {
        if (Tag8(grafik.Punkte[punkt + 1].Von) <= Tag8(e->Datum)) return std::nullopt;
    } else if (Tag8(e->Datum) > Tag8(p.Bis)) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(e - einheiten.begin());
}

TGrafikEinstellungen GrafikEinstellungenLesen(const TBetterMemIniFile& ini, const TLauftagebuch& tagebuch,
                                              std::size_t anzahlNach)
{
    // Out-of-range numbers from the file fall back to the given default.
    const auto imBereich = [](int wert, int anzahl, int sonst) { return wert >= 0 && wert < anzahl ? wert : sonst; };
    TGrafikEinstellungen e;
    e.Von = ReadDateSetting(ini, kGrafik, "Von", TagDerEinheit(tagebuch, false));
    e.Bis = ReadDateSetting(ini, kGrafik, "Bis", TagDerEinheit(tagebuch, true));
    const std::int32_t nach = ini.ReadInteger(kGrafik, "Nach", 0);
    // An out-of-range Nach leaves the default of TGrafikEinstellungen as it is.
    if (nach >= 0 && static_cast<std::size_t>(nach) < anzahlNach) e.Nach = nach;
    e.Pro = imBereich(ini.ReadInteger(kGrafik, "Pro", kProWoche), 3, kProWoche);
    e.Massstab = imBereich(ini.ReadInteger(kGrafik, "Massstab", kMassstabMinMax), 2, kMassstabMinMax);
    e.Als = imBereich(ini.ReadInteger(kGrafik, "Als", kAlsBalken), 2, kAlsBalken);
    return e;
}

void GrafikEinstellungenSchreiben(TBetterMemIniFile& ini, const TGrafikEinstellungen& e)
{
    WriteDateSetting(ini, kGrafik, "Von", e.Von);
    WriteDateSetting(ini, kGrafik, "Bis", e.Bis);
    ini.WriteInteger(kGrafik, "Nach", e.Nach);
    ini.WriteInteger(kGrafik, "Pro", e.Pro);
    ini.WriteInteger(kGrafik, "Massstab", e.Massstab);
    ini.WriteInteger(kGrafik, "Als", e.Als);
}

TGrafikAuswahl GrafikAuswahlAus(const TGrafikEinstellungen& e, const std::vector<TNachEintrag>& nach)
{
    TGrafikAuswahl a;
    a.Von = BerichtsDatum(e.Von);
    a.Bis = BerichtsDatum(e.Bis);
    // An invalid index falls back to the first quantity. An empty list keeps TGrafikAuswahl's
    // default Nach.
    if (e.Nach >= 0 && static_cast<std::size_t>(e.Nach) < nach.size())
        a.Nach = nach[static_cast<std::size_t>(e.Nach)];
    else if (!nach.empty())
        a.Nach = nach.front();
    a.Pro = e.Pro;
    a.Massstab = e.Massstab;
    a.Als = e.Als;
    return a;
}

}  // namespace pendrix
