// The shoe evaluation: which units count for a shoe, the kilometres before the diary, the
// exclusion date and the grid's texts.
#include "reports/shoe_evaluation.h"

#include "shell/bettermem.h"
#include "tests/support/diary_builder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pendrix {
namespace {

// Duration is in seconds and defaults to 0, so a unit can carry a distance alone.
TEinheit Lauf(const char* datum, const char* schuh, std::int32_t meter, std::int32_t dauer = 0)
{
    return test::Einheit(datum, [&](TEinheit& e) {
        e.Schuh = schuh;
        e.Streckenlaenge = meter;
        e.Dauer = dauer;
    });
}

// Vorlauf counts kilometres run before the diary; a shoe with 350 adds 350000 metres to its total.
TSchuh Schuh(const char* name, std::int32_t vorlauf)
{
    TSchuh s;
    s.Name = name;
    s.Vorlauf = vorlauf;
    return s;
}

TEST(SchuhAuswertung, NamesDifferingInCaseCountForOneShoeNamedAsFirstWritten)
{
    // The first two names differ only in letter case, so they add up to 2 uses, 10000 + 5000 =
    // 15000 m and 3600 + 1800 = 5400 s. Nike counts with 0 m because its 600 s of duration is
    // enough.
    TLauftagebuch tb =
        test::Tagebuch({Lauf("20050103000000", "Asics \xe4", 10000, 3600),
                        Lauf("20050105000000", "ASICS \xc4", 5000, 1800), Lauf("20050106000000", "Nike", 0, 600)});
    // No exclusion day, so every shoe with a counted unit in the range gets a row.
    const std::vector<TSchuhZeile> z = SchuhAuswertung(tb, "20050101000000", "20051231000000", std::nullopt);
    EXPECT_EQ(z, (std::vector<TSchuhZeile>{
                     {"Asics \xe4", "20050103000000", "20050105000000", 2, 15000, 5400},
                     {"Nike", "20050106000000", "20050106000000", 1, 0, 600},
                 }));
}

TEST(SchuhAuswertung, OnlyUnitsWithAShoeADistanceOrDurationAndADayInRangeCount)
{
    // The unit on the 4th has no shoe and so belongs to no row.
    TLauftagebuch tb = test::Tagebuch({Lauf("20050102000000", "Asics", 1000), Lauf("20050103000000", "Asics", 0),
                                       Lauf("20050104000000", "", 1000), Lauf("20050105000000", "Nike", 2000),
                                       Lauf("20050110000000", "Asics", 3000)});
    const std::vector<TSchuhZeile> z = SchuhAuswertung(tb, "20050103000000", "20050110000000", std::nullopt);
    ASSERT_EQ(z.size(), 2u);
    EXPECT_EQ(z[0].Name, "Nike") << "the Asics of the 3rd has neither distance nor duration";
    EXPECT_EQ(z[1].Name, "Asics");
    EXPECT_EQ(z[1].Meter, 3000) << "the 2nd lies before the range, the 10th is its last day";
    // A range holding no units gives no rows at all.
    EXPECT_TRUE(SchuhAuswertung(tb, "20060101000000", "20061231000000", std::nullopt).empty());
}

TEST(SchuhAuswertung, KilometresBeforeTheDiaryComeFromTheShoeList)
{
    // The lower-case shoe name in the unit still finds "Asics" in the shoe list.
    TLauftagebuch tb = test::Tagebuch({Lauf("20050103000000", "asics", 10000, 3600)});
    tb.Schuhe = {Schuh("Asics", 350)};
    const std::vector<TSchuhZeile> z = SchuhAuswertung(tb, "20050101000000", "20051231000000", std::nullopt);
    ASSERT_EQ(z.size(), 1u);
    // 350 km before the diary plus the 10000 m run gives 360000 m.
    EXPECT_EQ(z[0].Meter, 360000);
    const auto tabelle = SchuhTabelle(z);
    // Kilometres are shown with two decimals and a comma, and the single shoe holds the whole
    // total.
    EXPECT_EQ(tabelle[1][1], "360,00");
    EXPECT_EQ(tabelle[1][2], "100,00%");
}

TEST(SchuhAuswertung, ExclusionDropsShoesLastUsedOnOrBeforeTheDay)
{
    // Alt was last used on the 3rd and Mittel on the 5th, so both go with an exclusion day of the
    // 5th.
    TLauftagebuch tb =
        test::Tagebuch({Lauf("20050103000000", "Alt", 10000, 1000), Lauf("20050105000000", "Mittel", 30000, 3000),
                        Lauf("20050107000000", "Neu", 10000, 1000)});
    const std::vector<TSchuhZeile> z =
        SchuhAuswertung(tb, "20050101000000", "20051231000000", std::string("20050105000000"));
    ASSERT_EQ(z.size(), 1u);
    EXPECT_EQ(z[0].Name, "Neu") << "a shoe last used on the exclusion day itself goes too";
    // Moving Mittel's unit to the evening of the exclusion day still drops it.
    tb.Einheiten[1].Datum = "20050105183000";
    EXPECT_EQ(SchuhAuswertung(tb, "20050101000000", "20051231000000", std::string("20050105000000")).size(), 1u)
        << "the exclusion compares days, not the time of a unit on that day";
    const auto tabelle = SchuhTabelle(z);
    EXPECT_EQ(tabelle[1][2], "100,00%") << "the shares come from the shoes shown";
}

TEST(SchuhTabelle, WritesTitlesSharesAndDays)
{
    // Asics: 30000 of 40000 m is 75,00%, and 7200 s, all of the time, is 2:00:00 and 100,00%. Nike
    // has no time, so 0:00:00 and 0,00%. Dates are shown as day.month.year.
    const std::vector<TSchuhZeile> z = {
        {"Asics", "20050103000000", "20050130000000", 3, 30000, 7200},
        {"Nike", "20050110000000", "20050110000000", 1, 10000, 0},
    };
    EXPECT_EQ(SchuhTabelle(z), (std::vector<std::vector<std::string>>{
                                   {"Schuh", "km", "% km", "Zeit", "% Zeit", "Eins\xe4tze", "zuerst", "zuletzt"},
                                   {"Asics", "30,00", "75,00%", "2:00:00", "100,00%", "3", "03.01.2005", "30.01.2005"},
                                   {"Nike", "10,00", "25,00%", "0:00:00", "0,00%", "1", "10.01.2005", "10.01.2005"},
                               }));
    EXPECT_EQ(SchuhTabelle({}).size(), 1u) << "only the titles";
}

TEST(SchuhTabelle, SharesOfTheTotalsWithTwoDecimals)
{
    struct Case {
        // Shares are taken of the totals over both rows, rounded to two decimals. For example,
        // 5000 of 15000 m is 33,33% and 20000 of 30000 is 66,67%. Hours run past 24, so 360000 s
        // is 100:00:00, and zero totals give 0,00%.
        const char* name;
        std::int64_t meter;  // of the first shoe
        std::int64_t sekunden;
        std::int64_t andere;            // metres of the second shoe, which has no time
        std::vector<std::string> want;  // the first shoe's km, % km, Zeit, % Zeit
    } cases[] = {
        {"a third", 5000, 1800, 10000, {"5,00", "33,33%", "0:30:00", "100,00%"}},
        {"two thirds", 20000, 0, 10000, {"20,00", "66,67%", "0:00:00", "0,00%"}},
        {"an eighth", 1250, 360000, 8750, {"1,25", "12,50%", "100:00:00", "100,00%"}},
        {"nothing at all", 0, 0, 0, {"0,00", "0,00%", "0:00:00", "0,00%"}},
    };
    for (const Case& c : cases) {
        const std::vector<TSchuhZeile> z = {
            {"Eins", "20050103000000", "20050103000000", 1, c.meter, c.sekunden},
            {"Zwei", "20050104000000", "20050104000000", 1, c.andere, 0},
        };
        const auto tabelle = SchuhTabelle(z);
        ASSERT_EQ(tabelle.size(), 3u) << c.name;
        // Columns 1 to 4 of the first shoe's row: km, % km, Zeit and % Zeit.
        const std::vector<std::string> got(tabelle[1].begin() + 1, tabelle[1].begin() + 5);
        EXPECT_EQ(got, c.want) << c.name;
    }
}

TEST(SchuhEinstellungen, DefaultsAndTheOrderOfWriting)
{
    const TLauftagebuch tb = test::Tagebuch({test::Einheit("20050103000000"), test::Einheit("20050131000000")});
    TBetterMemIniFile ini = TBetterMemIniFile::FromText("");
    // With nothing stored, the range runs from the first to the last unit, and exclusion is off.
    const TSchuhEinstellungen s = SchuhEinstellungenLesen(ini, tb);
    EXPECT_EQ(s.Von, (TDateTime{2005, 1, 3, 0, 0, 0}));
    EXPECT_EQ(s.Bis, (TDateTime{2005, 1, 31, 0, 0, 0}));
    EXPECT_FALSE(s.Ausschluss);

    SchuhEinstellungenSchreiben(ini, {{2004, 1, 1, 0, 0, 0}, {2004, 12, 31, 0, 0, 0}, {2004, 6, 1, 0, 0, 0}, true});
    // The keys are written in the order Von, Bis, Ausschlussdatum, Ausschluss, and the section
    // ends with a blank line.
    EXPECT_EQ(
        ini.Text(),
        "[Schuhe]\r\nVon=20040101000000\r\nBis=20041231000000\r\nAusschlussdatum=20040601000000\r\n" "Ausschluss=1\r\n\r\n");
    EXPECT_TRUE(SchuhEinstellungenLesen(ini, tb).Ausschluss);
}

}  // namespace
}  // namespace pendrix
