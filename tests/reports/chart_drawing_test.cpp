// The chart's drawing list (what the window paints, in order) and its SVG form.
#include "reports/chart_drawing.h"

#include "reports/svg.h"
#include "tests/support/diary_builder.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace pendrix {
namespace {

using test::SameLines;

// Builds a selection from every field the drawing tests vary; von and bis are the 14-digit
// year-to-second strings that the settings tests in chart_test map to and from date fields.
TGrafikAuswahl Auswahl(const char* von, const char* bis, TNachEintrag nach, int pro, int massstab, int als)
{
    TGrafikAuswahl a;
    a.Von = von;
    a.Bis = bis;
    a.Nach = std::move(nach);
    a.Pro = pro;
    a.Massstab = massstab;
    a.Als = als;
    return a;
}

// Fixed quantities carry index 0; only free-field entries use the third member, as GrafikNachListe
// shows in chart_test.
const TNachEintrag kStrecke{"Strecke", TGroesse::Strecke, 0};

// Three weeks: 10 km, nothing, 15 km.
TLauftagebuch DreiWochen()
{
    // Within a 3 to 23 January selection per week, the two units fall in the first and third week,
    // leaving the middle week without data.
    return test::Tagebuch({test::Einheit("20050104000000", 3000, 10000), test::Einheit("20050118000000", 4500, 15000)});
}

TEST(GrafikZeichnen, SmallBarChartAsAWhole)
{
    // Min-max scale over the week values 10 and 15 km gives an axis of 0 to 20 with labels every
    // 10.
    const TGrafik g = GrafikBerechnen(
        DreiWochen(), Auswahl("20050103000000", "20050123000000", kStrecke, kProWoche, kMassstabMinMax, kAlsBalken));
    // The 200 by 100 surface gives an area from 20,10 to 180,90, which is 161 pixels wide, so each
    // bar is 161 / 3 = 53 pixels: 20-73, 73-126, 126-179. 10 km of 20 reaches row 90 - 80 * 10 /
    // 20 = 50, and 15 km reaches row 30. The empty week is a yellow block with a "?" text instead.
    // The grey line on row 50 belongs to the middle label.
    EXPECT_TRUE(SameLines(
        "Flaeche 200,100\n" "Linie 20,50 180,50 #808080 1\n" "Rechteck 20,50 73,90 #FF0000 #000000\n" "Rechteck 73,70 126,90 #FFFF00 #000000\n" "Text 74,70 126,90 links #000000 \"?\"\n" "Rechteck 126,30 179,90 #FF0000 #000000\n" "Linie 20,10 20,90 #000000 1\n" "Linie 20,90 180,90 #000000 1\n" "Text -30,10 17,30 rechts #000000 \"20\"\n" "Text -30,50 17,70 rechts #000000 \"10\"\n" "Text -30,70 17,90 rechts #000000 \"0\"\n" "Text -30,92 20,112 links #000000 \"Km\"\n" "Text 25,92 175,112 links #000000 \"03.01.05 (Wochen)\"\n" "Text 25,92 175,112 rechts #000000 \"23.01.05\"\n",
        ZeichenlisteText(GrafikZeichnen(g, 200, 100))));
}

TEST(GrafikZeichnen, CurveSkipsPeriodsWithoutDataAndLeavesOutTheLowerLabelFromZero)
{
    // 0-to-maximum keeps the same 0 to 20 axis, but the "0" label at the bottom no longer appears.
    const TGrafik g = GrafikBerechnen(DreiWochen(), Auswahl("20050103000000", "20050123000000", kStrecke, kProWoche,
                                                            kMassstabNullMaximum, kAlsKurve));
    // 161 pixels over 14 days; the empty middle week is not joined.
    EXPECT_TRUE(SameLines(
        "Flaeche 200,100\n" "Linie 20,50 180,50 #808080 1\n" "Linie 20,50 181,30 #FF0000 2\n" "Linie 20,10 20,90 #000000 1\n" "Linie 20,90 180,90 #000000 1\n" "Text -30,10 17,30 rechts #000000 \"20\"\n" "Text -30,50 17,70 rechts #000000 \"10\"\n" "Text -30,92 20,112 links #000000 \"Km\"\n" "Text 25,92 175,112 links #000000 \"03.01.05 (Wochen)\"\n" "Text 25,92 175,112 rechts #000000 \"23.01.05\"\n",
        ZeichenlisteText(GrafikZeichnen(g, 200, 100))));
}

TEST(GrafikZeichnen, MonthsWithoutWeightAreQuestionMarks)
{
    // January and March are weighed, February is not, so per month the middle bar must be the
    // empty-period block.
    const TLauftagebuch tb = test::Tagebuch({
        test::Einheit("20050110000000", [](TEinheit& e) { e.Gewicht = 72000; }),
        test::Einheit("20050310000000", [](TEinheit& e) { e.Gewicht = 71000; }),
    });
    const TGrafik g = GrafikBerechnen(tb, Auswahl("20050101000000", "20050331000000", {"Gewicht", TGroesse::Gewicht, 0},
                                                  kProMonat, kMassstabMinMax, kAlsBalken));
    // 800 by 400 gives 731 pixels from x 50, so three bars of 243 pixels each: 50-293, 293-536,
    // 536-779. The yellow block fills rows 360 to 380 above the baseline.
    const TZeichenliste liste = GrafikZeichnen(g, 800, 400);
    std::vector<TZeichenRechteck> balken;
    for (const TZeichenElement& e : liste.Elemente)
        if (const auto* r = std::get_if<TZeichenRechteck>(&e)) balken.push_back(*r);
    ASSERT_EQ(balken.size(), 3u);
    EXPECT_EQ(balken[0].Fuellung, kGrafikRot);
    EXPECT_EQ(balken[1], (TZeichenRechteck{293, 360, 536, 380, kGrafikGelb, kGrafikSchwarz}));
    EXPECT_EQ(balken[2].Fuellung, kGrafikRot);
}

TEST(GrafikZeichnen, BarsTooNarrowForAnOutlineStayRed)
{
    const TGrafik g = GrafikBerechnen(
        DreiWochen(), Auswahl("20050103000000", "20050123000000", kStrecke, kProWoche, kMassstabMinMax, kAlsBalken));
    // Collects the outline colour of each red bar; the yellow block of the empty week is filtered
    // out.
    const auto raender = [&g](int w) {
        std::vector<TColor> r;
        for (const TZeichenElement& e : GrafikZeichnen(g, w, 100).Elemente)
            if (const auto* b = std::get_if<TZeichenRechteck>(&e); b && b->Fuellung == kGrafikRot) r.push_back(b->Rand);
        return r;
    };
    // At 3 pixels wide a red bar keeps its black outline; at 2 pixels the outline takes the red
    // fill colour.
    EXPECT_EQ(raender(8), (std::vector<TColor>{kGrafikSchwarz, kGrafikSchwarz})) << "bars of 3 pixels";
    EXPECT_EQ(raender(5), (std::vector<TColor>{kGrafikRot, kGrafikRot})) << "bars of 2 pixels";
}

TEST(GrafikZeichnen, ZeroLineAndItsLabelWithNegativeValues)
{
    // One value below zero and one above, shown per day, so there are two bars of 731 / 2 = 365
    // pixels each.
    TLauftagebuch tb = test::Tagebuch({
        test::Einheit("20050103000000", [](TEinheit& e) { e.Frei[1] = -20; }),
        test::Einheit("20050104000000", [](TEinheit& e) { e.Frei[1] = 50; }),
    });
    // The last member allows negatives, which the -40 axis below depends on.
    tb.FreieFelder[1] = {true, "Temperatur", "Grad", 0, "", 1, 0, 0, true};
    const TGrafik g = GrafikBerechnen(tb, Auswahl("20050103000000", "20050104000000", {"Temperatur", TGroesse::Frei, 1},
                                                  kProTag, kMassstabMinMax, kAlsBalken));
    // Axis -40 .. 70 on rows 380 .. 20: 0 lies on row 249, the middle (15) on row 200.
    const std::string text = ZeichenlisteText(GrafikZeichnen(g, 800, 400));
    EXPECT_NE(text.find("Linie 50,200 780,200 #808080 1\nLinie 50,249 780,249 #808080 1\n"), std::string::npos) << text;
    // The -20 bar starts at the axis bottom, not at the zero line. Its top is 380 - 360 * 20 / 110
    // ≈ 314.5, drawn at row 315.
    EXPECT_NE(text.find("Rechteck 50,315 415,380 #FF0000"), std::string::npos) << text;
    // The zero label is centred on its line, from row 239 to 259.
    EXPECT_NE(text.find("Text 0,239 47,259 rechts #000000 \"0\"\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\"-40\""), std::string::npos) << text;
}

TEST(GrafikZeichnen, DayChartWithoutDataDrawsTheAxesOnly)
{
    // The diary's units are all in January, so a February range yields no points. Only the surface
    // and the two axes are drawn: no grid, no labels and no texts.
    const TGrafik g = GrafikBerechnen(
        DreiWochen(), Auswahl("20050201000000", "20050228000000", kStrecke, kProTag, kMassstabMinMax, kAlsKurve));
    EXPECT_TRUE(SameLines("Flaeche 800,400\n" "Linie 50,20 50,380 #000000 1\n" "Linie 50,380 780,380 #000000 1\n",
                          ZeichenlisteText(GrafikZeichnen(g, 800, 400))));
}

// Every choice on awkward diaries and surfaces: no crash, no value that is not a number, the
// mouse and the double click name only existing points and units, and the axes always drawn.
TEST(GrafikZeichnen, EveryChoiceOnAwkwardDiariesStaysInBounds)
{
    // A field in which every value is negative and negatives are allowed.
    TLauftagebuch negativ = test::Tagebuch({
        test::Einheit("20050103000000", [](TEinheit& e) { e.Frei[1] = -200; }),
        test::Einheit("20050111000000", [](TEinheit& e) { e.Frei[1] = -100; }),
    });
    negativ.FreieFelder[1] = {true, "Temperatur", "Grad", 0, "", 2, 0, 0, true};
    // Extreme values: the largest int duration over one metre of distance, and 1e300 in a field
    // flagged as a duration that does not allow negatives.
    TLauftagebuch riesig = test::Tagebuch({
        test::Einheit("20050103000000",
                      [](TEinheit& e) {
                          e.Dauer = 2147483647;
                          e.Streckenlaenge = 1;
                          e.Frei[1] = 1e300;
                      }),
        test::Einheit("20050104000000", [](TEinheit& e) { e.Frei[1] = 1e300; }),
    });
    riesig.FreieFelder[1] = {true, "Viel", "x", 0, "", 1, 1, 0, false};
    // The cases cover no units at all and a start later than its end.
    const struct {
        const char* name;
        TLauftagebuch tagebuch;
        const char* von;
        const char* bis;
    } diaries[] = {
        {"three weeks", DreiWochen(), "20050103000000", "20050123000000"},
        {"empty diary", TLauftagebuch{}, "20050103000000", "20050123000000"},
        {"start after end", DreiWochen(), "20050123000000", "20050103000000"},
        {"only negative values", negativ, "20050101000000", "20050131000000"},
        {"absurd values", riesig, "20050101000000", "20050110000000"},
    };
    // The surfaces include zero size and a single pixel, where the margins and bar widths leave
    // nothing to share.
    const std::pair<int, int> flaechen[] = {{800, 400}, {0, 0}, {1, 1}, {30, 15}};
    for (const auto& d : diaries) {
        // Each diary is run through every entry of its own "nach" list, pro values 0 to 3, both
        // scales and both chart kinds.
        std::vector<TNachEintrag> nach = GrafikNachListe(d.tagebuch);
        for (std::size_t n = 0; n < nach.size(); ++n)
            for (int pro = 0; pro < 4; ++pro)
                for (int massstab = 0; massstab < 2; ++massstab)
                    for (int als = 0; als < 2; ++als) {
                        const TGrafik g =
                            GrafikBerechnen(d.tagebuch, Auswahl(d.von, d.bis, nach[n], pro, massstab, als));
                        const std::string fall = std::string(d.name) + ", nach " + std::to_string(n) + ", pro " +
                                                 std::to_string(pro) + ", " + std::to_string(massstab) +
                                                 std::to_string(als);
                        // With no points, only Unten below 1 is required, since Oben may then
                        // equal it.
                        EXPECT_TRUE(std::isfinite(g.Unten) && std::isfinite(g.Oben)) << fall;
                        EXPECT_LT(g.Unten, g.Punkte.empty() ? 1 : g.Oben) << fall;
                        for (std::size_t i = 0; i < g.Punkte.size(); ++i) {
                            const auto e = EinheitZumPunkt(d.tagebuch, g, i);
                            // value_or(0) lets "no unit" pass. The bound of at least 1 keeps the
                            // check meaningful for the empty diary, whose unit count is 0.
                            EXPECT_LT(e.value_or(0), std::max<std::size_t>(1, d.tagebuch.Einheiten.size())) << fall;
                        }
                        for (const auto& [w, h] : flaechen) {
                            const TZeichenliste liste = GrafikZeichnen(g, w, h);
                            const TZeichenflaeche f = ZeichenflaecheVon(w, h);
                            // The bottom axis, from X0,Y1 to X1,Y1 in black at width 1, must
                            // appear on every surface, including 0 by 0.
                            EXPECT_NE(
                                std::find(liste.Elemente.begin(), liste.Elemente.end(),
                                          TZeichenElement{TZeichenLinie{f.X0, f.Y1, f.X1, f.Y1, kGrafikSchwarz, 1}}),
                                liste.Elemente.end())
                                << fall;
                            // Probes pointer positions from 5 pixels outside each edge. The step
                            // is at least 1, because w / 40 and h / 10 are 0 on small surfaces and
                            // would never advance the loop.
                            for (int x = -5; x <= w + 5; x += std::max(1, w / 40))
                                for (int y = -5; y <= h + 5; y += std::max(1, h / 10)) {
                                    const auto p = PunktBei(g, w, h, x, y);
                                    if (p) {
                                        EXPECT_LT(*p, g.Punkte.size()) << fall;
                                    }
                                }
                        }
                    }
    }
}

// Text is given as single bytes with XML specials and a control byte. The SVG must re-encode the
// two high bytes as two-byte UTF-8 sequences, escape all five specials and turn the control byte
// into a blank.
TEST(GrafikSvg, DocumentDeclaresUtf8AndEscapesTexts)
{
    TZeichenliste liste;
    liste.Breite = 300;
    liste.Hoehe = 100;
    liste.Elemente.emplace_back(TZeichenLinie{1, 2, 3, 4, kGrafikRot, 2});
    liste.Elemente.emplace_back(TZeichenRechteck{10, 20, 30, 50, kGrafikGelb, kGrafikSchwarz});
    liste.Elemente.emplace_back(
        TZeichenText{0, 0, 50, 20, "Gr\xf6\xdf" "e <a & \"b\" 'c'>\x1c", TTextAusrichtung::Rechts, kGrafikSchwarz});
    // Corner coordinates become x, y, width and height (10,20 to 30,50 gives 20 by 30). An
    // outlined rectangle is drawn as its outline colour, with the fill inset by one pixel (11,21,
    // 18 by 28). Right-aligned text anchors at the box's right edge, 50, and at its vertical
    // centre, 10. A white rectangle covers the whole surface first.
    EXPECT_TRUE(SameLines(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"300\" height=\"100\" viewBox=\"0 0 300 100\" " "font-family=\"sans-serif\" font-size=\"10\">\n" "<rect width=\"300\" height=\"100\" fill=\"#FFFFFF\"/>\n" "<line x1=\"1\" y1=\"2\" x2=\"3\" y2=\"4\" stroke=\"#FF0000\" stroke-width=\"2\" stroke-linecap=\"square\"/>\n" "<rect x=\"10\" y=\"20\" width=\"20\" height=\"30\" fill=\"#000000\"/>\n" "<rect x=\"11\" y=\"21\" width=\"18\" height=\"28\" fill=\"#FFFF00\"/>\n" "<text x=\"50\" y=\"10\" dominant-baseline=\"central\" text-anchor=\"end\" fill=\"#000000\">" "Gr\xc3\xb6\xc3\x9f" "e &lt;a &amp; &quot;b&quot; &apos;c&apos;&gt; </text>\n" "</svg>\n", SvgDokument(
                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                     liste)));
}

// A width-1 line is moved by half a pixel so it covers exactly one pixel row. The width-2 line in
// the test above keeps its whole coordinates.
TEST(GrafikSvg, OneLinePixelsLieOnPixelCentres)
{
    TZeichenliste liste;
    liste.Elemente.emplace_back(TZeichenLinie{50, 200, 780, 200, kGrafikGrau, 1});
    const std::string svg = SvgDokument(liste);
    EXPECT_NE(svg.find("<line x1=\"50.5\" y1=\"200.5\" x2=\"780.5\" y2=\"200.5\" stroke=\"#808080\""),
              std::string::npos)
        << svg;
}

}  // namespace
}  // namespace pendrix
