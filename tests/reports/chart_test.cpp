// The graphic evaluation's model: the list "nach", points and their texts per quantity and
// period, the scale, the drawing area, the mouse and the double click, and the settings.
#include "reports/chart.h"

#include "shell/bettermem.h"
#include "tests/support/diary_builder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace pendrix {
namespace {

using Texte = std::vector<std::string>;

// Leaves Massstab and Als at the defaults of TGrafikAuswahl, since these tests only look at points
// and texts.
TGrafikAuswahl Auswahl(const char* von, const char* bis, TNachEintrag nach, int pro)
{
    TGrafikAuswahl a;
    a.Von = von;
    a.Bis = bis;
    a.Nach = std::move(nach);
    a.Pro = pro;
    return a;
}

const TNachEintrag kZeit{"Zeit", TGroesse::Zeit, 0};
const TNachEintrag kStrecke{"Strecke", TGroesse::Strecke, 0};
const TNachEintrag kGewicht{"Gewicht", TGroesse::Gewicht, 0};
const TNachEintrag kTempo{"min/km", TGroesse::Tempo, 0};
const TNachEintrag kGreif{"Greifpunkte", TGroesse::Greifpunkte, 0};

// Collects the period texts in point order so that a whole chart is compared with one EXPECT.
Texte Perioden(const TGrafik& g)
{
    Texte t;
    for (const TGrafikPunkt& p : g.Punkte) t.push_back(p.Periode);
    return t;
}

// Collects the value texts in point order, as Perioden does for the periods.
Texte Werte(const TGrafik& g)
{
    Texte t;
    for (const TGrafikPunkt& p : g.Punkte) t.push_back(p.Wert);
    return t;
}

// In the FreieFelder entries, the first member marks the field in use and the sixth is its
// evaluation; field 2 is unused and field 3 has evaluation 0.
TEST(GrafikNach, FreeFieldsInUseWithAnEvaluationFollowTheFixedItems)
{
    TLauftagebuch tb;
    tb.FreieFelder[1] = {true, "Ruhepuls", "1/min", 0, "", 2, 0, 0, false};
    tb.FreieFelder[2] = {false, "Unbenutzt", "", 0, "", 1, 0, 0, false};
    tb.FreieFelder[3] = {true, "Ohne Auswertung", "", 0, "", 0, 0, 0, false};
    tb.FreieFelder[4] = {true, "Schlaf", "h", 0, "", 1, 1, 0, false};
    const std::vector<TNachEintrag> liste = GrafikNachListe(tb);
    // Five fixed entries plus the two free fields that pass (1 and 4) make 7, and the free fields
    // follow in field order.
    ASSERT_EQ(liste.size(), 7u);
    EXPECT_EQ(liste[0], kZeit);
    EXPECT_EQ(liste[3], kTempo);
    EXPECT_EQ(liste[4], kGreif);
    EXPECT_EQ(liste[5], (TNachEintrag{"Ruhepuls", TGroesse::Frei, 1}));
    EXPECT_EQ(liste[6], (TNachEintrag{"Schlaf", TGroesse::Frei, 4}));
}

TEST(GrafikPunkte, PeriodLabelsForWeeksMonthsAndDays)
{
    const TLauftagebuch tb =
        test::Tagebuch({test::Einheit("20050105000000", 3600, 10000), test::Einheit("20050211000000", 1800, 5000)});
    // The range starts on a Wednesday, so the first week is cut to 05-09 January. Later weeks run
    // Monday to Sunday, and the last is cut at the range end of 18 January.
    const TGrafik wochen = GrafikBerechnen(tb, Auswahl("20050105000000", "20050118000000", kZeit, kProWoche));
    EXPECT_EQ(Perioden(wochen), (Texte{"05.01.05-09.01.05", "10.01.05-16.01.05", "17.01.05-18.01.05"}));
    EXPECT_EQ(wochen.Periodenname, "Wochen");
    EXPECT_EQ(wochen.StartText, "05.01.05");
    EXPECT_EQ(wochen.EndText, "18.01.05");

    const TGrafik monate = GrafikBerechnen(tb, Auswahl("20041215000000", "20050220000000", kZeit, kProMonat));
    EXPECT_EQ(Perioden(monate), (Texte{"12/2004", "01/2005", "02/2005"}));
    // December to February gives one point per calendar month. Only the last point carries an end
    // text, and EndText is the range end, not the month end.
    EXPECT_EQ(monate.Punkte[0].Ende, "") << "a month's last day is known only for the last";
    EXPECT_EQ(monate.EndText, "20.02.05");
    EXPECT_EQ(monate.Periodenname, "Monate");

    const TGrafik tage = GrafikBerechnen(tb, Auswahl("20050101000000", "20050228000000", kZeit, kProTag));
    EXPECT_EQ(Perioden(tage), (Texte{"05.01.05", "11.02.05"})) << "days without data are left out";
    EXPECT_EQ(tage.Periodenname, "Tage");
    // Only days with data become points. X counts days: 5 January to 11 February is 26 + 11 = 37.
    EXPECT_EQ(tage.Punkte[1].X - tage.Punkte[0].X, 37);
}

TEST(GrafikPunkte, ValueLabelsPerQuantity)
{
    TLauftagebuch tb = test::Tagebuch({
        test::Einheit("20050103000000",
                      [](TEinheit& e) {
                          e.Dauer = 3000;
                          e.Streckenlaenge = 10000;
                          e.Gewicht = 72500;
                          e.Frei[1] = 48.25;
                          e.Frei[2] = 27000;
                      }),
        test::Einheit("20050104000000",
                      [](TEinheit& e) {
                          e.Dauer = 1850;
                          e.Streckenlaenge = 2500;
                          e.Gewicht = 73000;
                          e.Frei[1] = 50;
                      }),
        // Next week: load points only, no distance for the pace.
        test::Einheit("20050110000000",
                      [](TEinheit& e) {
                          e.Dauer = 1850;
                          e.Streckenlaenge = 500;
                          e.Puls = 189;
                      }),
        test::Einheit("20050111000000", [](TEinheit& e) { e.Dauer = 600; }),
    });
    // A maximum pulse is set because load points need one; without it every value is 0, as
    // NothingToShow shows.
    tb.Person.Maximalpuls = 190;
    // Field 1 has evaluation 2 and field 2 has evaluation 1 with the seventh member set, which
    // makes it a duration.
    tb.FreieFelder[1] = {true, "Ruhepuls", "1/min", 0, "", 2, 0, 0, false};
    tb.FreieFelder[2] = {true, "Schlaf", "h", 0, "", 1, 1, 0, false};
    const auto werte = [&tb](TNachEintrag nach) {
        return Werte(GrafikBerechnen(tb, Auswahl("20050103000000", "20050116000000", nach, kProWoche)));
    };
    // Week 1 is 3000 + 1850 = 4850 s, shown as 1:20:50; week 2 is 1850 + 600 = 2450 s, shown as
    // 0:40:50.
    EXPECT_EQ(werte(kZeit), (Texte{"1:20:50 h", "0:40:50 h"}));
    // Distances are in metres: 10000 + 2500 = 12500 gives 12,50 km, and the 500 m of week 2 gives
    // 0,50 km.
    EXPECT_EQ(werte(kStrecke), (Texte{"12,50 km", "0,50 km"}));
    EXPECT_EQ(werte(kGewicht), (Texte{"72,75 kg", "0,00 kg"})) << "the average of the weighed units";
    // 4850 s over 12.5 km are 6.4667 min/km; 2450 s over 0.5 km are 81.667 min/km.
    EXPECT_EQ(werte(kTempo), (Texte{"6:28", "81:40"}));
    EXPECT_EQ(werte(kGreif), (Texte{" 0 GP", " 7 GP"})) << "one digit keeps its leading blank";
    // With evaluation 2 week 1 shows the mean (48.25 + 50) / 2 = 49,125. Week 2 has no value and
    // shows 0.
    EXPECT_EQ(werte({"Ruhepuls", TGroesse::Frei, 1}), (Texte{"49,125 1/min", "0 1/min"}));
    // As a duration field, 27000 s is shown as h:mm:ss.
    EXPECT_EQ(werte({"Schlaf", TGroesse::Frei, 2}), (Texte{"7:30:00 h", "0:00:00 h"}));

    const TGrafik ruhepuls =
        GrafikBerechnen(tb, Auswahl("20050103000000", "20050116000000", {"Ruhepuls", TGroesse::Frei, 1}, kProWoche));
    EXPECT_EQ(ruhepuls.Einheitname, "1/min");
    // Dauer follows the field's duration member, which is 0 for field 1.
    EXPECT_FALSE(ruhepuls.Dauer);
    const TGrafik schlaf =
        GrafikBerechnen(tb, Auswahl("20050103000000", "20050116000000", {"Schlaf", TGroesse::Frei, 2}, kProWoche));
    EXPECT_TRUE(schlaf.Dauer);
    // A time field is scaled as a duration: 7.5 h plus a little is above 27000 s, so ten hours.
    EXPECT_EQ(schlaf.Raster, 36000);
    // Labels come from the 0 to 36000 axis: 0, its midpoint 18000 s = 5:00:00, and 10:00:00.
    EXPECT_EQ(Texte({schlaf.LabelUnten, schlaf.LabelMitte, schlaf.LabelOben}),
              (Texte{"0:00:00", "5:00:00", "10:00:00"}));
    EXPECT_EQ(schlaf.Einheitname, "h");
}

TEST(GrafikPunkte, PaceSecondsCarryIntoTheMinutes)
{
    const struct {
        const char* name;
        double minuten;
        const char* text;
    } cases[] = {
        {"whole", 5.0, "5:00"},           {"half", 4.5, "4:30"},      {"rounds down", 12.08, "12:05"},
        {"59.94 s carry", 4.999, "5:00"}, {"no distance", 0, "0:00"},
    };
    // Minutes become m:ss rounded to whole seconds: 12.08 min is 12 min 4.8 s, giving "12:05".
    // 4.999 min is 59.94 s, which rounds to 60 and carries into the minutes.
    for (const auto& c : cases) EXPECT_EQ(TempoText(c.minuten), c.text) << c.name;

    // 3000 s over 10 km in one week, nothing with a distance in the next.
    const TLauftagebuch tb =
        test::Tagebuch({test::Einheit("20050103000000", 3000, 10000), test::Einheit("20050110000000", 900, 0)});
    // Week 1 is 3000 s over 10 km = 5 min/km. Week 2 has no distance and gives Y 0, not a division
    // by zero.
    const TGrafik g = GrafikBerechnen(tb, Auswahl("20050103000000", "20050116000000", kTempo, kProWoche));
    ASSERT_EQ(g.Punkte.size(), 2u);
    EXPECT_EQ(g.Punkte[0].Y, 5.0);
    EXPECT_EQ(g.Punkte[1].Y, 0.0);
    EXPECT_EQ(g.Einheitname, "min/km");
}

TEST(GrafikPunkte, DaysKeepZeroValuesOnlyWhereNegativesAreAllowed)
{
    // 4 January has a unit but no field value, so its day value is 0.
    TLauftagebuch tb = test::Tagebuch({
        test::Einheit("20050103000000", [](TEinheit& e) { e.Frei[1] = -3; }),
        test::Einheit("20050104000000", [](TEinheit& e) { e.Dauer = 60; }),
        test::Einheit("20050105000000", [](TEinheit& e) { e.Frei[1] = 4; }),
    });
    tb.FreieFelder[1] = {true, "Temperatur", "Grad", 0, "", 1, 0, 0, true};
    const TNachEintrag temperatur{"Temperatur", TGroesse::Frei, 1};
    const TGrafik mitNull = GrafikBerechnen(tb, Auswahl("20050103000000", "20050105000000", temperatur, kProTag));
    EXPECT_TRUE(mitNull.Negativ);
    EXPECT_EQ(Werte(mitNull), (Texte{"-3 Grad", "0 Grad", "4 Grad"}));
    EXPECT_EQ(mitNull.YMin, -3) << "with negatives the minimum is over every point";

    tb.FreieFelder[1].NegativZulaessig = false;
    const TGrafik ohne = GrafikBerechnen(tb, Auswahl("20050103000000", "20050105000000", temperatur, kProTag));
    // Without negatives the zero day is dropped, but the -3 day stays as a point.
    EXPECT_EQ(Werte(ohne), (Texte{"-3 Grad", "4 Grad"}));
    // YMin takes only values above 0, here 4, while -3 is still shown.
    EXPECT_EQ(ohne.YMin, 4) << "without negatives the minimum is over the values above 0";
    EXPECT_EQ(ohne.YMax, 4);
}

TEST(GrafikPunkte, NothingToShowGivesNoPointsAndNoLabels)
{
    // Weights per day without any weighed unit, load points without a maximum pulse: every
    // day is 0 and removed.
    const TLauftagebuch tb = test::Tagebuch({test::Einheit("20050103000000", 3600, 10000)});
    for (const TNachEintrag& nach : {kGewicht, kGreif}) {
        const TGrafik g = GrafikBerechnen(tb, Auswahl("20050101000000", "20050131000000", nach, kProTag));
        EXPECT_TRUE(g.Punkte.empty()) << nach.Text;
        EXPECT_EQ(g.LabelOben, "") << nach.Text;
        EXPECT_EQ(g.StartText, "") << nach.Text;
        EXPECT_FALSE(PunktBei(g, 800, 400, 400, 200)) << nach.Text;
        EXPECT_FALSE(EinheitZumPunkt(tb, g, 0)) << nach.Text;
        // With no points, YVonWert returns the bottom row of the area, 380 on 800 by 400.
        EXPECT_EQ(YVonWert(g, ZeichenflaecheVon(800, 400), 5), 380) << "no division by an empty axis";
    }
}

TEST(GrafikPunkte, NoValueAboveZeroTakesTheMaximumAsMinimum)
{
    // A rest day with no duration or distance still yields a point for each of the two weeks, both
    // with value 0.
    const TLauftagebuch tb = test::Tagebuch({test::Einheit("20050103000000", 0, 0, "Ruhetag")});
    const TGrafik g = GrafikBerechnen(tb, Auswahl("20050103000000", "20050116000000", kStrecke, kProWoche));
    ASSERT_EQ(g.Punkte.size(), 2u);
    EXPECT_EQ(g.YMin, 0);
    EXPECT_EQ(g.YMax, 0);
    EXPECT_EQ(g.Unten, 0);
    // YMin falls back to YMax, 0. An axis with equal ends becomes 0 to 10, as the "equal minimum
    // and maximum" scale case also gives for 8.
    EXPECT_EQ(g.Oben, 10);
}

// Each TSkala is the lower end, upper end, grid step, and lower, middle and upper labels. For
// min-max the middle label is the midpoint: 1200 and 6000 give 3600 = 1:00:00.
TEST(GrafikSkala, GridUnitsEndsAndLabels)
{
    const struct {
        const char* name;
        double yMin, yMax;
        bool negativ, dauer;
        int massstab;
        TSkala skala;
    } cases[] = {
        {"1.5 h: ten minutes",
         1800,
         5400,
         false,
         true,
         kMassstabMinMax,
         {1200, 6000, 600, "0:20:00", "1:00:00", "1:40:00"}},
        {"5 h: half hours",
         7200,
         18000,
         false,
         true,
         kMassstabMinMax,
         {5400, 19800, 1800, "1:30:00", "3:30:00", "5:30:00"}},
        {"20 h: ten hours",
         36000,
         72000,
         false,
         true,
         kMassstabMinMax,
         {0, 108000, 36000, "0:00:00", "15:00:00", "30:00:00"}},
        {"duration, 0 - Maximum",
         1800,
         5400,
         false,
         true,
         kMassstabNullMaximum,
         {1200, 6000, 600, "0:20:00", "0:50:00", "1:40:00"}},
        {"upper end just 2 h: still ten minutes",
         6050,
         7050,
         false,
         true,
         kMassstabMinMax,
         {5400, 7200, 600, "1:30:00", "1:45:00", "2:00:00"}},
        {"upper end above 2 h: half hours",
         6050,
         7051,
         false,
         true,
         kMassstabMinMax,
         {5400, 9000, 1800, "1:30:00", "2:00:00", "2:30:00"}},
        {"upper end just 7.5 h: still half hours",
         15500,
         25500,
         false,
         true,
         kMassstabMinMax,
         {12600, 27000, 1800, "3:30:00", "5:30:00", "7:30:00"}},
        {"upper end above 7.5 h: ten hours",
         15501,
         25501,
         false,
         true,
         kMassstabMinMax,
         {0, 36000, 36000, "0:00:00", "5:00:00", "10:00:00"}},
        {"400 h: a hundred hours",
         1440000,
         1440000,
         false,
         true,
         kMassstabMinMax,
         {1080000, 1800000, 360000, "300:00:00", "400:00:00", "500:00:00"}},
        {"kilometres", 5, 21.1, false, false, kMassstabMinMax, {0, 30, 10, "0", "15", "30"}},
        {"range 316 rounds to tens", 100, 416, false, false, kMassstabMinMax, {50, 470, 10, "50", "260", "470"}},
        {"range 317 rounds to hundreds", 100, 417, false, false, kMassstabMinMax, {0, 500, 100, "0", "250", "500"}},
        {"negatives, 0 - Maximum", -20, 50, true, false, kMassstabNullMaximum, {-40, 70, 10, "-40", "35", "70"}},
        {"hundreds", 100, 1500, false, false, kMassstabMinMax, {0, 1800, 100, "0", "900", "1800"}},
        {"thousands", 20000, 90000, false, false, kMassstabMinMax, {0, 110000, 10000, "0", "55000", "110000"}},
        {"equal minimum and maximum", 8, 8, false, false, kMassstabMinMax, {0, 10, 10, "0", "5", "10"}},
        {"lower end rounds down below the data", 38, 40, false, false, kMassstabMinMax, {30, 50, 10, "30", "40", "50"}},
        {"fractions", 72.5, 73, false, false, kMassstabMinMax, {70, 80, 10, "70", "75", "80"}},
        {"negatives allowed", -20, 50, true, false, kMassstabMinMax, {-40, 70, 10, "-40", "15", "70"}},
        {"all negative, 0 - Maximum",
         -200,
         -100,
         true,
         false,
         kMassstabNullMaximum,
         {-220, -80, 10, "-220", "-150", "-80"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SkalaBerechnen(c.yMin, c.yMax, c.negativ, c.dauer, c.massstab), c.skala) << c.name;
}

TEST(GrafikSkala, ValuesReachTheirShareOfTheAxis)
{
    TGrafik g;
    g.Unten = 20;
    g.Oben = 60;
    g.Massstab = kMassstabMinMax;
    // (40 - 20) / (60 - 20) = 0.5.
    EXPECT_EQ(Hoehenanteil(g, 40), 0.5);
    const TZeichenflaeche f = ZeichenflaecheVon(800, 400);
    EXPECT_EQ(YVonWert(g, f, 20), 380);
    EXPECT_EQ(YVonWert(g, f, 60), 20);
    // Rows run from 380 at the lower end to 20 at the upper. 30 is a quarter of the way up: 380 -
    // 360 * 0.25 = 290.
    EXPECT_EQ(YVonWert(g, f, 30), 290);
    g.Massstab = kMassstabNullMaximum;
    // 0-to-maximum measures from 0: 30 / 60 = 0.5.
    EXPECT_EQ(Hoehenanteil(g, 30), 0.5);
    // Every value negative: 0 .. upper is no range, the axis runs from end to end.
    g.Unten = -220;
    g.Oben = -80;
    EXPECT_EQ(Hoehenanteil(g, -150), 0.5);
}

TEST(GrafikFlaeche, DrawingAreaBarWidthAndPixelsPerDay)
{
    const struct {
        const char* name;
        int w, h;
        TZeichenflaeche flaeche;
    } cases[] = {
        {"ordinary", 800, 400, {50, 20, 780, 380}},
        {"small", 100, 50, {10, 5, 90, 45}},
        {"wide and low", 2000, 120, {50, 12, 1980, 108}},
        {"nothing", 0, 0, {0, 0, 0, 0}},
    };
    // The cases fit margins of a tenth of the size, at most 50 pixels on the left and 20 on the
    // other sides. A 0 by 0 surface gives an empty area at the origin.
    for (const auto& c : cases) EXPECT_EQ(ZeichenflaecheVon(c.w, c.h), c.flaeche) << c.name;

    TGrafik g;
    g.Punkte.resize(5);
    const TZeichenflaeche f = ZeichenflaecheVon(800, 400);
    EXPECT_EQ(Balkenbreite(g, f), 146) << "731 pixels shared by 5";
    g.Punkte.resize(1000);
    EXPECT_EQ(Balkenbreite(g, f), 1) << "at least one pixel";
    g.XMin = 100;
    g.XMax = 117;
    // 731 pixels over the 17 days from XMin to XMax give 731 / 17 = 43 pixels per day.
    EXPECT_EQ(PixelProTag(g, f), 43);

    // A week's range per week: one point, 20 pixels per day.
    const TLauftagebuch tb = test::Tagebuch({test::Einheit("20050103000000", 3600, 0)});
    const TGrafik woche = GrafikBerechnen(tb, Auswahl("20050103000000", "20050109000000", kZeit, kProWoche));
    ASSERT_EQ(woche.Punkte.size(), 1u);
    EXPECT_EQ(PixelProTag(woche, f), 20);
}

TEST(GrafikFlaeche, NarrowestSurfaceGivesEveryBarAPixel)
{
    TGrafik g;
    for (const std::size_t n : {3u, 731u, 732u, 7305u}) {
        g.Punkte.resize(n);
        g.Als = kAlsBalken;
        const int w = GrafikMindestbreite(g);
        const TZeichenflaeche f = ZeichenflaecheVon(w, 100);
        const TZeichenflaeche schmaler = ZeichenflaecheVon(w - 1, 100);
        EXPECT_GE(f.X1 - f.X0 + 1, static_cast<int>(n)) << n;
        EXPECT_LT(schmaler.X1 - schmaler.X0 + 1, static_cast<int>(n)) << n << ": one pixel less would not do";
        g.Als = kAlsKurve;
        EXPECT_EQ(GrafikMindestbreite(g), 0) << n << ": a curve fits any width";
    }
}

// Builds a chart of points on the given day numbers, each with Y 1 and texts "<x> km" and "Tag
// <x>". XMin and XMax come from the first and last day, so the list must be non-empty and
// ascending.
TGrafik Punkte(std::vector<std::int64_t> tage, int als)
{
    TGrafik g;
    for (std::int64_t x : tage) {
        TGrafikPunkt p;
        p.X = x;
        p.Y = 1;
        p.Wert = std::to_string(x) + " km";
        p.Periode = "Tag " + std::to_string(x);
        g.Punkte.push_back(p);
    }
    g.XMin = tage.front();
    g.XMax = tage.back();
    g.Als = als;
    return g;
}

TEST(GrafikMaus, PointerOverBars)
{
    // Five bars of 731 / 5 = 146 pixels from x 50: the first covers 50 to 195, and the last ends
    // at 779.
    const TGrafik g = Punkte({0, 7, 14, 21, 28}, kAlsBalken);
    const struct {
        const char* name;
        int x, y;
        std::optional<std::size_t> punkt;
    } cases[] = {
        {"left edge", 50, 200, 0},
        {"end of the first bar", 195, 200, 0},
        {"second bar", 196, 20, 1},
        {"last bar", 779, 380, 4},
        {"right of the bars", 780, 200, std::nullopt},
        {"left of the area", 49, 200, std::nullopt},
        {"above the area", 100, 19, std::nullopt},
        {"below the area", 100, 381, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(PunktBei(g, 800, 400, c.x, c.y), c.punkt) << c.name;
}

TEST(GrafikMaus, PointerOverTheCurveNamesTheNearestDay)
{
    // 731 pixels over 17 days: 43 pixels per day.
    const TGrafik g = Punkte({0, 2, 17}, kAlsKurve);
    const struct {
        const char* name;
        int x;
        std::size_t punkt;
    } cases[] = {
        {"on the first", 50, 0},
        {"tie goes to the earlier", 93, 0},
        {"just past the middle", 94, 1},
        {"nearer the second", 140, 1},
        {"far right", 780, 2},
        {"between, nearer the second", 450, 1},
        {"between, nearer the last", 500, 2},
    };
    for (const auto& c : cases) EXPECT_EQ(PunktBei(g, 800, 400, c.x, 200), c.punkt) << c.name;
}

TEST(GrafikMaus, TheTextChangesOnlyWithThePoint)
{
    const TGrafik g = Punkte({0, 7}, kAlsBalken);
    // TGrafikMaus remembers the last named point between calls. It returns a text only on a
    // change, and an empty text once when the pointer leaves every point.
    TGrafikMaus maus;
    EXPECT_EQ(maus.Bewegt(g, 800, 400, 60, 200), "0 km: Tag 0");
    EXPECT_EQ(maus.Bewegt(g, 800, 400, 70, 250), std::nullopt) << "still the same bar";
    EXPECT_EQ(maus.Bewegt(g, 800, 400, 500, 250), "7 km: Tag 7");
    EXPECT_EQ(maus.Bewegt(g, 800, 400, 10, 250), "") << "outside: cleared";
    EXPECT_EQ(maus.Bewegt(g, 800, 400, 5, 250), std::nullopt);
}

TEST(GrafikDoppelklick, OpensTheFirstUnitOfThePeriod)
{
    const TLauftagebuch tb = test::Tagebuch({
        test::Einheit("20050104000000", 3600, 0),
        test::Einheit("20050105000000", 1800, 0),
        test::Einheit("20050119000000", 1800, 0),
        test::Einheit("20050125000000", 1800, 0),
    });
    // Weeks from Monday 3 to Sunday 23 January: the second week has no unit.
    const TGrafik g = GrafikBerechnen(tb, Auswahl("20050103000000", "20050123000000", kZeit, kProWoche));
    ASSERT_EQ(g.Punkte.size(), 3u);
    // The first unit of the week is named: 4 January, index 0, not 5 January.
    EXPECT_EQ(EinheitZumPunkt(tb, g, 0), 0u);
    EXPECT_EQ(EinheitZumPunkt(tb, g, 1), std::nullopt) << "the next unit lies in a later week";
    EXPECT_EQ(EinheitZumPunkt(tb, g, 2), 2u);
    // An index beyond the points gives no unit.
    EXPECT_EQ(EinheitZumPunkt(tb, g, 3), std::nullopt);

    // The last point ends on its last day; a unit after it is no unit of that point.
    const TGrafik bis22 = GrafikBerechnen(tb, Auswahl("20050103000000", "20050118000000", kZeit, kProWoche));
    EXPECT_EQ(EinheitZumPunkt(tb, bis22, 2), std::nullopt);
    // The only unit is on 25 January, before the range, so no unit is found.
    const TGrafik danach = GrafikBerechnen(tb, Auswahl("20050126000000", "20050130000000", kZeit, kProWoche));
    EXPECT_EQ(EinheitZumPunkt(tb, danach, 0), std::nullopt) << "no unit on or after the day";
}

TLauftagebuch ZweiEinheiten()
{
    // Units on 3 and 31 January give the default range when no settings are stored.
    return test::Tagebuch({test::Einheit("20050103000000", 60, 0), test::Einheit("20050131000000", 60, 0)});
}

TEST(GrafikEinstellungen, DefaultsAndStoredValues)
{
    // The third argument is the length of the "nach" list. An empty ini gives a range from the
    // first to the last unit, with Nach 0, Pro 0, Massstab 1 and Als 0.
    const TGrafikEinstellungen standard = GrafikEinstellungenLesen(TBetterMemIniFile::FromText(""), ZweiEinheiten(), 5);
    EXPECT_EQ(standard, (TGrafikEinstellungen{{2005, 1, 3, 0, 0, 0}, {2005, 1, 31, 0, 0, 0}, 0, 0, 1, 0}));

    const TBetterMemIniFile ini = TBetterMemIniFile::FromText(
        "[Grafik]\r\nVon=20040101000000\r\nBis=20041231000000\r\nNach=5\r\nPro=2\r\nMassstab=0\r\nAls=1\r\n");
    EXPECT_EQ(GrafikEinstellungenLesen(ini, ZweiEinheiten(), 6),
              (TGrafikEinstellungen{{2004, 1, 1, 0, 0, 0}, {2004, 12, 31, 0, 0, 0}, 5, 2, 0, 1}));
}

TEST(GrafikEinstellungen, OutOfRangeValuesFallBackToTheDefaults)
{
    const struct {
        const char* text;
        std::size_t anzahlNach;
        int nach, pro, massstab, als;
    } cases[] = {
        {"Nach=5\r\nPro=3\r\nMassstab=2\r\nAls=2", 5, 0, 0, 1, 0},
        {"Nach=-1\r\nPro=-1\r\nMassstab=-1\r\nAls=-1", 6, 0, 0, 1, 0},
        {"Nach=x\r\nPro=\r\nMassstab=0\r\nAls=1", 6, 0, 0, 0, 1},
        {"Nach=4\r\nPro=1", 5, 4, 1, 1, 0},
    };
    for (const auto& c : cases) {
        const TBetterMemIniFile ini = TBetterMemIniFile::FromText(std::string("[Grafik]\r\n") + c.text + "\r\n");
        const TGrafikEinstellungen e = GrafikEinstellungenLesen(ini, ZweiEinheiten(), c.anzahlNach);
        EXPECT_EQ(e.Nach, c.nach) << c.text;
        EXPECT_EQ(e.Pro, c.pro) << c.text;
        EXPECT_EQ(e.Massstab, c.massstab) << c.text;
        EXPECT_EQ(e.Als, c.als) << c.text;
    }
}

TEST(GrafikEinstellungen, WritesEveryKeyInOrder)
{
    TBetterMemIniFile ini = TBetterMemIniFile::FromText("");
    GrafikEinstellungenSchreiben(ini, {{2004, 1, 1, 0, 0, 0}, {2004, 12, 31, 0, 0, 0}, 5, 2, 0, 1});
    EXPECT_EQ(
        ini.Text(),
        "[Grafik]\r\nVon=20040101000000\r\nBis=20041231000000\r\nNach=5\r\nPro=2\r\nMassstab=0\r\n" "Als=1\r\n\r\n");
}

TEST(GrafikEinstellungen, ChoicesFromTheSettings)
{
    TLauftagebuch tb = ZweiEinheiten();
    tb.FreieFelder[2] = {true, "Schlaf", "h", 0, "", 1, 1, 0, false};
    const std::vector<TNachEintrag> nach = GrafikNachListe(tb);
    // The time of day 13:05 in Von is not carried into the selection string.
    const TGrafikAuswahl a = GrafikAuswahlAus({{2004, 1, 1, 13, 5, 0}, {2004, 12, 31, 0, 0, 0}, 5, 2, 0, 1}, nach);
    EXPECT_EQ(a.Von, "20040101000000");
    EXPECT_EQ(a.Bis, "20041231000000");
    // Nach 5 is the sixth entry: the five fixed ones, then the free field 2.
    EXPECT_EQ(a.Nach, (TNachEintrag{"Schlaf", TGroesse::Frei, 2}));
    EXPECT_EQ(a.Pro, kProTag);
    EXPECT_EQ(a.Massstab, kMassstabNullMaximum);
    // Pro 2, Massstab 0 and Als 1 map to day, 0-to-maximum and curve.
    EXPECT_EQ(a.Als, kAlsKurve);
}

}  // namespace
}  // namespace pendrix
