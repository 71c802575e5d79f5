// The weekly and monthly overviews: periods, their cells, "Summe" and "Schnitt", and the
// markup of the pages.
#include "reports/overview.h"

#include "core/diary_file.h"
#include "core/metrics.h"
#include "shell/bettermem.h"
#include "tests/support/diary_builder.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace pendrix {
namespace {

using Zeilen = std::vector<std::vector<std::string>>;

// Collects column c of every row, with the header, each period, "Summe" and "Schnitt" included;
// z[c] is unchecked, so every row needs at least c+1 cells.
std::vector<std::string> Spalte(const TUebersicht& u, std::size_t c)
{
    std::vector<std::string> v;
    for (const auto& z : u.Zeilen) v.push_back(z[c]);
    return v;
}

// Wednesday 5 January starts a week clipped to 05.01–09.01, and 18 January ends one clipped at
// 17.01. The average divides by all three weeks, the empty one too: 22,50 km / 3 = 7,50, 8100 s /
// 3 = 0:45:00 and 3 runs / 3 = 1,00.
TEST(Uebersicht, WeeksRunMondayToSundayAndTheAverageCountsEveryWeek)
{
    // Wednesday 5 January to Tuesday 18 January 2005: a part week, a whole one, a part one.
    const TLauftagebuch tb =
        test::Tagebuch({test::Einheit("20050105000000", 3600, 10000), test::Einheit("20050109000000", 1800, 5000),
                        test::Einheit("20050118000000", 2700, 7500)});
    const TUebersicht u =
        UebersichtBerechnen(tb, TUebersichtArt::Wochen, "20050105000000", "20050118000000", true, true);
    // No unit has a weight or a pulse, so neither extra column appears although both flags are
    // passed as true.
    EXPECT_FALSE(u.MitKg);
    EXPECT_FALSE(u.MitGp);
    EXPECT_EQ(u.Zeilen, (Zeilen{
                            {"Woche", "km", "Zeit", "L\xe4ufe"},
                            {"05.01.05-09.01.05", "15,00", "1:30:00", "2"},
                            {"10.01.05-16.01.05", "0,00", "0:00:00", "0"},
                            {"17.01.05-18.01.05", "7,50", "0:45:00", "1"},
                            {"Summe", "22,50", "2:15:00", "3"},
                            {"Schnitt", "7,50", "0:45:00", "1,00"},
                        }));
}

TEST(Uebersicht, MonthsAreNamedByNumberAndYear)
{
    // The range 15 March to 10 May gives three month rows, named without a leading zero, and only
    // April holds the unit.
    const TLauftagebuch tb = test::Tagebuch({test::Einheit("20050401000000", 1000, 1000)});
    const TUebersicht u =
        UebersichtBerechnen(tb, TUebersichtArt::Monate, "20050315000000", "20050510000000", true, true);
    // Labels go from "Monat" through the three months to "Summe" and "Schnitt", so the months are
    // clipped to the range but not dropped.
    EXPECT_EQ(Spalte(u, 0), (std::vector<std::string>{"Monat", "3/2005", "4/2005", "5/2005", "Summe", "Schnitt"}));
    // The average divides by the three months and not by the one with a run: 1000 m / 3 is 0,33 km
    // and 1000 s / 3 is 333 s, shown as 0:05:33.
    EXPECT_EQ(u.Zeilen.back(), (std::vector<std::string>{"Schnitt", "0,33", "0:05:33", "0,33"}))
        << "1000 s / 3 = 333.3 s";
}

// Weeks from Wednesday 29.12.04 close on Sunday 02.01.05, so 31 Dec (1 km) and 1 Jan (2 km) share
// a week for 3,00 km. Months split them instead: 1,00 km in December and 5,00 km in January. Both
// kinds sum to 6 km and average 3,00 over two periods.
TEST(Uebersicht, PeriodsAcrossTheTurnOfTheYear)
{
    // Units on the last day of a year, the first of the next and the range's last day.
    const TLauftagebuch tb =
        test::Tagebuch({test::Einheit("20041231000000", 600, 1000), test::Einheit("20050101000000", 1200, 2000),
                        test::Einheit("20050104000000", 1800, 3000)});
    // Each case gives the period kind, the range start and the expected first two columns, the
    // labels and the km.
    struct Case {
        const char* name;
        TUebersichtArt art;
        const char* von;
        std::vector<std::string> labels;
        std::vector<std::string> km;
    } cases[] = {
        {"weeks",
         TUebersichtArt::Wochen,
         "20041229000000",
         {"Woche", "29.12.04-02.01.05", "03.01.05-04.01.05", "Summe", "Schnitt"},
         {"km", "3,00", "3,00", "6,00", "3,00"}},
        {"months",
         TUebersichtArt::Monate,
         "20041215000000",
         {"Monat", "12/2004", "1/2005", "Summe", "Schnitt"},
         {"km", "1,00", "5,00", "6,00", "3,00"}},
    };
    // Each case uses the same diary and the same range end, 4 January 2005, and differs only in
    // its kind and start.
    for (const Case& c : cases) {
        const TUebersicht u = UebersichtBerechnen(tb, c.art, c.von, "20050104000000", true, true);
        EXPECT_EQ(Spalte(u, 0), c.labels) << c.name;
        EXPECT_EQ(Spalte(u, 1), c.km) << c.name;
    }
}

TEST(Uebersicht, OneDayRangeAveragesToTheSum)
{
    // 10001 m is shown as "10,00" with two decimals, and 3601 s as 1:00:01.
    const TLauftagebuch tb = test::Tagebuch({test::Einheit("20050105000000", 3601, 10001)});
    const TUebersicht u =
        UebersichtBerechnen(tb, TUebersichtArt::Wochen, "20050105000000", "20050105000000", true, true);
    // A one-day range gives four rows: the header, one week, "Summe" and "Schnitt". Dividing by
    // one period leaves the average equal to the sum, apart from the run count, which is shown
    // with two decimals.
    ASSERT_EQ(u.Zeilen.size(), 4u);
    EXPECT_EQ(u.Zeilen[2], (std::vector<std::string>{"Summe", "10,00", "1:00:01", "1"}));
    EXPECT_EQ(u.Zeilen[3], (std::vector<std::string>{"Schnitt", "10,00", "1:00:01", "1,00"}));
}

TEST(Uebersicht, AverageDurationRoundsHalvesToEven)
{
    // 5 s over two weeks is 2.5 s, which rounds to 2; 7 s is 3.5 s, which rounds to 4.
    for (const auto& [dauer, schnitt] : {std::pair{5, "0:00:02"}, std::pair{7, "0:00:04"}}) {
        // The unit has a duration but no distance. The range 5 to 11 January spans the weeks
        // 05.01–09.01 and 10.01–11.01, so the divisor is 2.
        const TLauftagebuch tb = test::Tagebuch({test::Einheit("20050105000000", dauer, 0)});
        const TUebersicht u =
            UebersichtBerechnen(tb, TUebersichtArt::Wochen, "20050105000000", "20050111000000", true, true);
        // Index 2 of the last row is the average time.
        EXPECT_EQ(u.Zeilen.back()[2], schnitt) << dauer;
    }
}

TEST(Uebersicht, WeightIsAveragedOverWeighedUnitsAndCountsNoRun)
{
    // The second and third units hold only a weight, given in grams: 70000 is shown as 70,0 kg.
    TLauftagebuch tb = test::Tagebuch({test::Einheit("20050105000000", 3600, 10000),
                                       test::Einheit("20050106000000", [](TEinheit& e) { e.Gewicht = 70000; }),
                                       test::Einheit("20050111000000", [](TEinheit& e) { e.Gewicht = 71500; })});
    const TUebersicht u =
        UebersichtBerechnen(tb, TUebersichtArt::Wochen, "20050105000000", "20050118000000", true, true);
    ASSERT_TRUE(u.MitKg);
    // Runs are 1, 0, 0 over the weeks 5–9, 10–16 and 17–18 January. The sum is 1, and 1 / 3 weeks
    // gives 0,33.
    EXPECT_EQ(Spalte(u, 3), (std::vector<std::string>{"L\xe4ufe", "1", "0", "0", "1", "0,33"}))
        << "a weighing without distance or duration is no run";
    // Weeks without a weighing and the "Summe" row leave the kg cell empty. The average takes only
    // the two weighings: (70,0 + 71,5) / 2 = 70,75, shown as 70,8.
    EXPECT_EQ(Spalte(u, 4), (std::vector<std::string>{"kg", "70,0", "71,5", "", "", "70,8"}));

    // The fifth argument turns the kg column off even when weights exist.
    const TUebersicht ohne =
        UebersichtBerechnen(tb, TUebersichtArt::Wochen, "20050105000000", "20050118000000", false, true);
    EXPECT_FALSE(ohne.MitKg) << "not ticked";
    // The range 1 to 5 January holds only the run of 5 January, which has no weight.
    const TUebersicht keine =
        UebersichtBerechnen(tb, TUebersichtArt::Wochen, "20050101000000", "20050105000000", true, true);
    EXPECT_FALSE(keine.MitKg) << "no unit of the range has a weight";
}

TEST(Uebersicht, PointsAreAveragedPerUnitWithPoints)
{
    TLauftagebuch tb;
    // A maximum pulse is set so that the pulse-carrying units get load points.
    tb.Person.Maximalpuls = 200;
    // Three units with load points in one week, and two empty weeks after it.
    for (const char* tag : {"20050103000000", "20050104000000", "20050105000000"})
        tb.Einheiten.push_back(test::Einheit(tag, [](TEinheit& e) {
            e.Dauer = 3600;
            e.Streckenlaenge = 10000;
            e.Puls = 150;
        }));
    tb.Einheiten[1].Puls = 160;
    tb.Einheiten[2].Puls = 170;
    std::int64_t summe = 0;
    // The expected values come from the diary's own points per unit, so the test does not depend
    // on how points are worked out.
    for (std::size_t i = 0; i < 3; ++i) summe += tb.GreifPunkteDerEinheit(i);
    // Without points the later checks would compare empty columns and prove nothing.
    ASSERT_GT(summe, 0);

    // 3 to 23 January is three Monday-to-Sunday weeks, and all three units fall in the first.
    const TUebersicht u =
        UebersichtBerechnen(tb, TUebersichtArt::Wochen, "20050103000000", "20050123000000", true, true);
    ASSERT_TRUE(u.MitGp);
    // With no weight the kg column is absent, so the points take index 4.
    ASSERT_FALSE(u.MitKg);
    const std::vector<std::string> gp = Spalte(u, 4);
    EXPECT_EQ(gp[1], std::to_string(summe));
    EXPECT_EQ(gp[2], "") << "a week without points";
    EXPECT_EQ(gp[4], std::to_string(summe)) << "Summe";
    // nearbyint rounds under the current rounding mode, half to even by default, as the expected
    // average does.
    EXPECT_EQ(gp[5], std::to_string(static_cast<std::int64_t>(std::nearbyint(static_cast<double>(summe) / 3.0))))
        << "Schnitt divides by the units with points, not by the weeks";
    // A false sixth argument turns the points column off.
    EXPECT_FALSE(
        UebersichtBerechnen(tb, TUebersichtArt::Wochen, "20050103000000", "20050123000000", true, false).MitGp);
}

// Cells are joined by {Z}. The "Summe" and "Schnitt" cells are wrapped in {K+}…{K-}, and an empty
// cell becomes "_". The table opens with a ".tb" line, one L and then one R per further column,
// and closes with ".et".
TEST(UebersichtMarkup, WritesHeadingTableSumsAndHardBlanks)
{
    TLauftagebuch tb = test::Tagebuch({test::Einheit("20050105000000", 3600, 10000),
                                       test::Einheit("20050106000000", [](TEinheit& e) { e.Gewicht = 70000; })});
    const TUebersicht u =
        UebersichtBerechnen(tb, TUebersichtArt::Wochen, "20050103000000", "20050116000000", true, true);
    // The literal is split after \xfc because a following "b" would otherwise be read as another
    // hex digit of the escape.
    EXPECT_EQ(UebersichtUeberschrift(u), "Wochen\xfc" "bersicht von 03.01.2005 bis 16.01.2005");
    // The average over two weeks is 10 km / 2 = 5,00, 3600 s / 2 = 0:30:00 and 1 run / 2 = 0,50,
    // while kg is the single weighing, 70,0.
    EXPECT_EQ(UebersichtMarkup(u),
              (std::vector<std::string>{
                  "{*<h1>*}{F+}{U+}Wochen\xfc" "bersicht von 03.01.2005 bis 16.01.2005{F-}{U-}{*</h1>*}",
                  ".tb fetterkopf; csp=-1; geschlossen; s=L | R | R | R | R",
                  "Woche{Z}km{Z}Zeit{Z}L\xe4ufe{Z}kg",
                  "03.01.05-09.01.05{Z}10,00{Z}1:00:00{Z}1{Z}70,0",
                  "10.01.05-16.01.05{Z}0,00{Z}0:00:00{Z}0{Z}_",
                  "{K+}Summe{K-}{Z}{K+}10,00{K-}{Z}{K+}1:00:00{K-}{Z}{K+}1{K-}{Z}_",
                  "{K+}Schnitt{K-}{Z}{K+}5,00{K-}{Z}{K+}0:30:00{K-}{Z}{K+}0,50{K-}{Z}{K+}70,0{K-}",
                  ".et",
              }));
    // Each kind has a fixed file name.
    EXPECT_STREQ(UebersichtDatei(TUebersichtArt::Wochen), "WOCHEN.HTM");
    EXPECT_STREQ(UebersichtDatei(TUebersichtArt::Monate), "MONATE.HTM");
}

TEST(UebersichtMarkup, MonthPageHasItsOwnHeadingAndColumns)
{
    TLauftagebuch tb;
    tb.Person.Maximalpuls = 200;
    tb.Einheiten.push_back(test::Einheit("20050105000000", [](TEinheit& e) {
        e.Dauer = 3600;
        e.Streckenlaenge = 10000;
        e.Puls = 150;
    }));
    // The points are taken from the diary so the expected cells match whatever the unit scores.
    const std::string gp = std::to_string(tb.GreifPunkteDerEinheit(0));
    const TUebersicht u =
        UebersichtBerechnen(tb, TUebersichtArt::Monate, "20050101000000", "20050131000000", true, true);
    const std::vector<std::string> m = UebersichtMarkup(u);
    // Seven lines: heading, table line, header, one month, "Summe", "Schnitt" and ".et".
    ASSERT_EQ(m.size(), 7u);
    EXPECT_EQ(m[0], "{*<h1>*}{F+}{U+}Monats\xfc" "bersicht von 01.01.2005 bis 31.01.2005{F-}{U-}{*</h1>*}");
    EXPECT_EQ(m[1], ".tb fetterkopf; csp=-1; geschlossen; s=L | R | R | R | R");
    EXPECT_EQ(m[2], "Monat{Z}km{Z}Zeit{Z}L\xe4ufe{Z}GP");
    EXPECT_EQ(m[3], "1/2005{Z}10,00{Z}1:00:00{Z}1{Z}" + gp);
    EXPECT_EQ(m[4], "{K+}Summe{K-}{Z}{K+}10,00{K-}{Z}{K+}1:00:00{K-}{Z}{K+}1{K-}{Z}{K+}" + gp + "{K-}");
}

// The pages of the January fixture, with kg and GP columns, a week without units and the
// user's colours and style lines, against pages checked by eye.
TEST(UebersichtHtml, WeekAndMonthPagesOfADiary)
{
    TLauftagebuch tb;
    std::string fehler;
    // The fixture is parsed from its raw bytes, and on failure the parser's message is shown.
    ASSERT_TRUE(TagebuchAusText(test::ReadFileBytes(test::FixturePath("reports/januar.LTB")), tb, fehler)) << fehler;
    TGlobalSettings layout;
    // The user's background colour and style lines go into the page and must show up in the
    // fixture pages.
    layout.Bg = "#000080";
    layout.Stilanweisungen = {"<style>td {padding:2px}</style>"};
    for (const auto& [art, datei] : {std::pair{TUebersichtArt::Wochen, "reports/januar_wochen.htm"},
                                     std::pair{TUebersichtArt::Monate, "reports/januar_monate.htm"}}) {
        // Both pages use the same range, 3 January to 1 February.
        const TUebersicht u = UebersichtBerechnen(tb, art, "20050103000000", "20050201000000", true, true);
        // The fixtures are compared line by line with the pages built from the same overview data.
        EXPECT_TRUE(test::SameLines(test::ReadFileBytes(test::FixturePath(datei)), UebersichtHtml(u, layout))) << datei;
    }
}

TEST(UebersichtSpeichern, WritesThePageOrSaysWhyNot)
{
    test::TempDir dir;
    // The sink records the messages issued while it exists, so the failure text can be checked.
    test::RecordingSink sink;
    const std::string name = dir.File("WOCHEN.HTM");
    // The page text is written byte for byte, and the CRLF is kept.
    ASSERT_TRUE(UebersichtSpeichern(name, "<html>\r\n"));
    EXPECT_EQ(test::ReadFileBytes(name), "<html>\r\n");
    // The missing directory "fehlt" makes the file impossible to create, so saving returns false
    // and reports the full path.
    const std::string fehlt = dir.File("fehlt/WOCHEN.HTM");
    EXPECT_FALSE(UebersichtSpeichern(fehlt, "<html>\r\n"));
    EXPECT_EQ(sink.Messages, std::vector<std::string>{"Konnte " + fehlt + " nicht anlegen."});
}

TEST(ZeitEinstellungen, DefaultsCoverTheDiaryAndAreWrittenInOrder)
{
    // An empty settings text falls back to the diary's first and last unit dates, with both
    // columns on.
    const TLauftagebuch tb = test::Tagebuch({test::Einheit("20050103000000"), test::Einheit("20050131000000")});
    TBetterMemIniFile ini = TBetterMemIniFile::FromText("");
    const TZeitEinstellungen z = ZeitEinstellungenLesen(ini, tb);
    EXPECT_EQ(z, (TZeitEinstellungen{{2005, 1, 3, 0, 0, 0}, {2005, 1, 31, 0, 0, 0}, true, true}));

    // Writing puts the flags as 0/1 under [Verschiedenes] and the 14-digit dates under [Zeiten],
    // each line ending in CRLF and each section followed by an empty line.
    ZeitEinstellungenSchreiben(ini, {{2004, 2, 1, 0, 0, 0}, {2004, 3, 1, 0, 0, 0}, false, true});
    EXPECT_EQ(
        ini.Text(),
        "[Verschiedenes]\r\nMitgewicht=0\r\nMitgreif=1\r\n\r\n[Zeiten]\r\nVon=20040201000000\r\n" "Bis=20040301000000\r\n\r\n");
    // Reading back the written text gives the same settings, the kg flag false and the points flag
    // true.
    EXPECT_EQ(ZeitEinstellungenLesen(ini, tb),
              (TZeitEinstellungen{{2004, 2, 1, 0, 0, 0}, {2004, 3, 1, 0, 0, 0}, false, true}));
}

}  // namespace
}  // namespace pendrix
