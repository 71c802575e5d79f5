// The training plan: a week's texts, the countdown, the store of edited days into the plan
// and the page's markup.
#include "dialogs/training_plan.h"

#include "shell/bettermem.h"
#include "tests/support/diary_builder.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

namespace pendrix {
namespace {

// Builds a TPlan in field order: date, seconds, metres, type. The date may be an 8-digit day or a
// 14-digit timestamp.
TPlan Plan(const char* datum, std::int32_t zeit, std::int32_t laenge, const char* art)
{
    return TPlan{datum, zeit, laenge, art};
}

// Monday 6 February 2006.
constexpr const char* kMontag = "20060206000000";

TEST(WocheBerechnen, DaysRunsAndSums)
{
    TLauftagebuch tb =
        test::Tagebuch({test::Einheit("20060206000000", 1500, 5000), test::Einheit("20060206000000", 2400, 7000),
                        test::Einheit("20060208000000",
                                      [](TEinheit& e) {
                                          e.Dauer = 3510;
                                          e.Streckenlaenge = 10500;
                                          e.Art = "Lockerer DL";
                                      }),
                        test::Einheit("20060209000000",
                                      [](TEinheit& e) {
                                          e.Streckenlaenge = 8000;
                                          e.Art = "Ein sehr langer Trainingsname";
                                      }),
                        test::Einheit("20060210000000", 600, 0), test::Einheit("20060211000000", "nur Bemerkung")});
    // Rows 0..6 are Monday to Sunday and row 7 is the sum. Monday's two units give 1500 + 2400 =
    // 3900 s = 1:05:00 and 12 km, shown as "2x" instead of a type. Thursday's type is cut to 19
    // characters and marked with '>'. Friday has no type ("./.") and no distance, so it has no km
    // part. The sum is 5 runs, 30,5 km and 3900 + 3510 + 600 = 8010 s = 2:13:30.
    const TPlanWoche w = WocheBerechnen(tb, kMontag, std::nullopt);
    EXPECT_EQ(w[0][psTag], "Mo, 06.02.2006");
    EXPECT_EQ(w[0][psSchluessel], "20060206");
    EXPECT_EQ(w[6][psSchluessel], "20060212");
    EXPECT_EQ(w[0][psGelaufen], "2x; 12 km; 1:05:00 h");
    EXPECT_EQ(w[2][psGelaufen], "Lockerer DL; 10,5 km; 0:58:30 h");
    EXPECT_EQ(w[3][psGelaufen], "Ein sehr langer Tra>; 8 km");
    EXPECT_EQ(w[4][psGelaufen], "./.; 0:10:00 h");
    EXPECT_EQ(w[5][psGelaufen], "") << "a unit without distance and duration is not a run";
    EXPECT_EQ(w[7][psTag], "Summe");
    EXPECT_EQ(w[7][psGelaufen], "L\xe4ufe: 5; 30,5 km; 2:13:30 h");
}

TEST(WocheBerechnen, PlanUnitsShowTheLastOfADayAndSumAll)
{
    TLauftagebuch tb;
    tb.Plan = {Plan("20060207", 3600, 12000, "DL"), Plan("20060207000000", 0, 5000, "TDL"),
               Plan("20060212", 5400, 0, "Lang"), Plan("20060213", 60, 1000, "next week")};
    // Tuesday holds two units, one with an 8-digit date and one with a 14-digit date; the later
    // one, 5 km with no time, is shown. The sum is 12 + 5 = 17 km and 3600 + 5400 = 9000 s =
    // 2:30:00 over 3 units. The unit on Monday 13 belongs to the next week.
    const TPlanWoche w = WocheBerechnen(tb, kMontag, std::nullopt);
    EXPECT_EQ((std::vector<std::string>{w[1][psKm], w[1][psZeit], w[1][psArt]}),
              (std::vector<std::string>{"5", "", "TDL"}));
    EXPECT_EQ((std::vector<std::string>{w[6][psKm], w[6][psZeit], w[6][psArt]}),
              (std::vector<std::string>{"", "1:30:00", "Lang"}));
    EXPECT_EQ((std::vector<std::string>{w[7][psKm], w[7][psZeit], w[7][psArt]}),
              (std::vector<std::string>{"17", "2:30:00", "L\xe4ufe: 3"}));
}

TEST(WocheBerechnen, CountdownCountsTheWeeksToTheRace)
{
    struct Fall {
        const char* rennen;
        std::int32_t wochen;
        const char* text;
    };
    // The shown week ends on Sunday 12 February 2006.
    const Fall faelle[] = {
        {"20060305000000", 4, "Noch 3 Wochen"},
        {"20060219000000", 4, "Noch eine Woche"},
        {"20060215000000", 4, "Summe"},
        {"20060212000000", 4, "Summe"},
        {"20060305000000", 2, "Summe"},
        {"20060211000000", 4, "Summe"},
        {"20060219000000", 1, "Noch eine Woche"},
        {"20060222000000", 1, "Summe"},
        {"20060216000000", 1, "Noch eine Woche"},
        // D = 29, 31, 11, 4 and 3 days after the shown Sunday.
        {"20060313000000", 4, "Noch 4 Wochen"},
        {"20060315000000", 4, "Summe"},
        {"20060315000000", 5, "Noch 4 Wochen"},
        {"20060223000000", 4, "Noch 2 Wochen"},
        {"20060216000000", 4, "Noch eine Woche"},
        {"20060215000000", 0, "Summe"},
    };
    // Each case starts from an empty diary and reads only the sum row's day cell, which holds the
    // countdown text or "Summe". A race on or before the shown Sunday, or zero warning weeks,
    // gives "Summe". With 4 warning weeks, 29 days show 4 weeks but 31 days fall outside; 11 days
    // count as 2 weeks, 4 as one, and 3 as none.
    for (const Fall& f : faelle)
        EXPECT_EQ(WocheBerechnen({}, kMontag, TCountdown{f.rennen, f.wochen})[7][psTag], f.text)
            << f.rennen << " " << f.wochen;
}

// Runs and plan units looked up by day give the same weeks whatever order the diary keeps
// them in; several plan units of a day keep their order, so that the last one is shown.
TEST(WocheBerechnen, DiaryOutOfDateOrderGivesTheSameWeeks)
{
    // A unit that carries only a weight.
    const auto gewicht = [](TEinheit& e) { e.Gewicht = 72000; };
    // Units on 5 and 13 February, and one whose 7-digit date is no day, must stay out of the week.
    // That leaves runs on 6 and 12 February: 5 + 7 km and 1500 + 2400 = 3900 s. The plan km are 12
    // + 4 + 0 = 16, from "erst", "dann" and "So".
    TLauftagebuch geordnet =
        test::Tagebuch({test::Einheit("20060205000000", 900, 3000), test::Einheit("20060206000000", 1500, 5000),
                        test::Einheit("20060207000000", gewicht), test::Einheit("20060212000000", 2400, 7000),
                        test::Einheit("20060213000000", 1800, 6000), test::Einheit("2006021", 600, 2000)});
    geordnet.Plan = {Plan("20060205", 60, 1000, "vorher"), Plan("20060209", 3600, 12000, "erst"),
                     Plan("20060209000000", 0, 4000, "dann"), Plan("20060212", 1200, 0, "So"),
                     Plan("20060213", 60, 1000, "danach")};
    TLauftagebuch gemischt = geordnet;
    // The diary is reversed and the plan shuffled, so any dependence on list order would show as a
    // difference.
    std::reverse(gemischt.Einheiten.begin(), gemischt.Einheiten.end());
    const std::vector<TPlan>& p = geordnet.Plan;
    gemischt.Plan = {p[4], p[1], p[3], p[0], p[2]};  // "erst" still before "dann"

    const TPlanWoche w = WocheBerechnen(geordnet, kMontag, std::nullopt);
    EXPECT_EQ(w[0][psGelaufen], "./.; 5 km; 0:25:00 h");
    EXPECT_EQ(w[1][psGelaufen], "") << "a weight alone is no run";
    EXPECT_EQ(w[3][psArt], "dann");
    EXPECT_EQ(w[7][psGelaufen], "L\xe4ufe: 2; 12 km; 1:05:00 h") << "a date that is no day of the week is left out";
    EXPECT_EQ(w[7][psKm], "16");
    EXPECT_EQ(w[7][psArt], "L\xe4ufe: 3");
    // The previous, shown and next weeks are each computed through WochenBerechnen for one week
    // and must equal the week from the ordered diary.
    for (const char* montag : {"20060130000000", kMontag, "20060213000000"}) {
        const std::vector<TPlanWoche> wochen = WochenBerechnen(gemischt, montag, 1, std::nullopt);
        ASSERT_EQ(wochen.size(), 1u);
        EXPECT_EQ(wochen[0], WocheBerechnen(geordnet, montag, std::nullopt)) << montag;
    }
}

TEST(PlanSpeichern, OnlyChangedDaysAreStored)
{
    TLauftagebuch tb;
    tb.Plan = {Plan("20060207", 3600, 12000, "DL"), Plan("20060207000000", 0, 1234567, "TDL"),
               Plan("20060208", 60, 1000, "weg")};
    // PlanTage turns the shown week into editable rows, where index i is day i (jetzt[2] is 8
    // February). gezeigt stays as shown and jetzt is edited; only rows that differ between them
    // are written back.
    const std::vector<TPlanTag> gezeigt = PlanTage({WocheBerechnen(tb, kMontag, std::nullopt)});
    std::vector<TPlanTag> jetzt = gezeigt;
    EXPECT_FALSE(PlanSpeichern(tb, gezeigt, jetzt)) << "paging past the week changes nothing";
    EXPECT_EQ(tb.Plan.size(), 3u);
    // The unchanged row is never parsed, so the 1234567 m unit keeps its exact length.
    EXPECT_EQ(tb.Plan[1].Laenge, 1234567) << "a rounded display is not stored back";

    // Clearing Wednesday drops "weg", and Friday's new unit is appended, so the size stays 3 with
    // the new unit last.
    jetzt[2] = {"20060208", "", "", ""};
    jetzt[4] = {"20060210", "10,5", "1:05:30", "Tempo"};
    EXPECT_TRUE(PlanSpeichern(tb, gezeigt, jetzt));
    ASSERT_EQ(tb.Plan.size(), 3u);
    EXPECT_EQ(tb.Plan[2], Plan("20060210", 3930, 10500, "Tempo")) << "a new day's plan unit is appended";

    // Both of Tuesday's units take the new values, 3930 s and 8000 m, while each keeps its own
    // date text.
    jetzt[1] = {"20060207", "8", "1:05:30", "DL"};
    EXPECT_TRUE(PlanSpeichern(tb, gezeigt, jetzt));
    EXPECT_EQ(tb.Plan[0], Plan("20060207", 3930, 8000, "DL"));
    EXPECT_EQ(tb.Plan[1], Plan("20060207000000", 3930, 8000, "DL")) << "a changed day takes every unit of it";
}

// A changed day row is read as the grid holds it: km with StrToFloatTolerant times 1000 to whole
// metres, the time with HMSToSeconds where a number alone counts as hours.
TEST(PlanSpeichern, ReadsKmAndTimeAsTheGridHoldsThem)
{
    struct Fall {
        const char* name;
        TPlanTag tag;
        std::int32_t laenge;
        std::int32_t zeit;
    };
    // For example, "0,125" km times 1000 is 125 m, "1:30" is hours and minutes, 5400 s, and "2"
    // alone is 7200 s.
    const Fall faelle[] = {
        {"km with a comma", {"20060207", "10,5", "", "DL"}, 10500, 0},
        {"three decimals", {"20060207", "0,125", "", ""}, 125, 0},
        {"hours, minutes and seconds", {"20060207", "", "1:05:30", ""}, 0, 3930},
        {"hours and minutes", {"20060207", "", "1:30", ""}, 0, 5400},
        {"a number alone is hours", {"20060207", "", "2", ""}, 0, 7200},
        {"a type alone", {"20060207", "", "", "Ruhetag"}, 0, 0},
    };
    for (const Fall& f : faelle) {
        TLauftagebuch tb;
        // Each case uses a fresh empty diary, so the changed Tuesday row becomes the only plan
        // unit.
        const std::vector<TPlanTag> gezeigt = PlanTage({WocheBerechnen(tb, kMontag, std::nullopt)});
        std::vector<TPlanTag> jetzt = gezeigt;
        jetzt[1] = f.tag;
        EXPECT_TRUE(PlanSpeichern(tb, gezeigt, jetzt)) << f.name;
        ASSERT_EQ(tb.Plan.size(), 1u) << f.name;
        EXPECT_EQ(tb.Plan[0], (TPlan{"20060207", f.zeit, f.laenge, f.tag.Art})) << f.name;
    }
}

TEST(MontagDerWoche, AndTheWeeksShown)
{
    // A Wednesday, a Sunday and a Monday all map to the same Monday. ErsterTagDieseWoche starts on
    // that Monday for 2 weeks and a week earlier for 3.
    EXPECT_EQ(MontagDerWoche("20060208000000"), "20060206000000");
    EXPECT_EQ(MontagDerWoche("20060212000000"), "20060206000000");
    EXPECT_EQ(MontagDerWoche("20060206000000"), "20060206000000");
    EXPECT_EQ(ErsterTagDieseWoche("20060208000000", 2), "20060206000000");
    EXPECT_EQ(ErsterTagDieseWoche("20060208000000", 3), "20060130000000");
    // Row height 20, grid lines 1: 3 weeks need more than 526 pixels, 4 more than 694.
    EXPECT_EQ(WochenFuerHoehe(526, 20, 1), 2);
    EXPECT_EQ(WochenFuerHoehe(527, 20, 1), 3);
    EXPECT_EQ(WochenFuerHoehe(694, 20, 1), 3);
    EXPECT_EQ(WochenFuerHoehe(695, 20, 1), 4);
}

TEST(PlanMarkup, StartsOnMondayAndEscapesDiaryTexts)
{
    TLauftagebuch tb = test::Tagebuch({test::Einheit("20060208000000", [](TEinheit& e) {
        e.Dauer = 600;
        e.Art = "{*<b>*}";
    })});
    tb.Plan = {Plan("20060209", 0, 5000, "DL")};
    // von falls on a Wednesday, yet the heading and the first row start on Monday the 6th. The
    // markup is 3 header lines, 8 rows per week (seven days and the sum) and the closing ".et".
    const std::vector<std::string> m = PlanMarkup(tb, "20060208000000", "20060212000000", std::nullopt);
    ASSERT_EQ(m.size(), 3u + 8u + 1u);
    EXPECT_EQ(m[0], "{*<h1>*}{F+}{U+}Planung von 06.02.2006 bis 12.02.2006{F-}{U-}{*</h1>*}");
    EXPECT_EQ(m[1], ".tb fetterkopf; csp=-1; geschlossen; s=L | L | R | R | L");
    EXPECT_EQ(m[2], "Datum{Z}Bereits gelaufen{Z}km{Z}hh:mm:ss{Z}Art");
    EXPECT_EQ(m[3], "Mo, 06.02.2006{Z}_{Z}_{Z}_{Z}_");
    // The brace that opens the diary's type is written as {*&#123;*}, so the text shows literally
    // instead of opening a {*...*} section. Empty cells are "_".
    EXPECT_EQ(m[5], "Mi, 08.02.2006{Z}{*&#123;*}*<b>*}; 0:10:00 h{Z}_{Z}_{Z}_");
    EXPECT_EQ(m[6], "Do, 09.02.2006{Z}_{Z}5{Z}_{Z}DL");
    EXPECT_EQ(m[10], "{K+}Summe{K-}{Z}{K+}L\xe4ufe: 1; 0 km; 0:10:00 h{K-}{Z}{K+}5{K-}{Z}_{Z}{K+}L\xe4ufe: 1{K-}");
    EXPECT_EQ(m.back(), ".et");
    EXPECT_TRUE(PlanMarkup(tb, "20060212000000", "20060212000000", std::nullopt).empty()) << "von not before bis";
}

// The page's weeks run from the Monday of von's week while their Monday is not later than bis.
TEST(PlanMarkup, WeeksRunWhileTheirMondayIsNotAfterBis)
{
    struct Fall {
        const char* name;
        const char* von;
        const char* bis;
        std::size_t wochen;
    };
    const Fall faelle[] = {
        {"bis on a Sunday", "20060206000000", "20060212000000", 1},
        {"bis on the next Monday", "20060206000000", "20060213000000", 2},
        {"von on a Sunday, bis the next day", "20060212000000", "20060213000000", 2},
        {"four weeks", "20060208000000", "20060301000000", 4},
    };
    // Each week adds 8 lines to the 3 header lines and the closing line, and the first table row
    // is always a Monday.
    for (const Fall& f : faelle) {
        const std::vector<std::string> m = PlanMarkup({}, f.von, f.bis, std::nullopt);
        EXPECT_EQ(m.size(), 3u + 8u * f.wochen + 1u) << f.name;
        if (m.size() > 3) {
            EXPECT_EQ(m[3].substr(0, 4), "Mo, ") << f.name;
        }
    }
    // The heading starts at the Monday of von's week but ends at bis exactly as given.
    EXPECT_EQ(PlanMarkup({}, "20060212000000", "20060213000000", std::nullopt)[0],
              "{*<h1>*}{F+}{U+}Planung von 06.02.2006 bis 13.02.2006{F-}{U-}{*</h1>*}");
}

TEST(PlanHtml, IsThePageOfTheMarkupWithTheUsersColours)
{
    TLauftagebuch tb = test::Tagebuch({test::Einheit("20060208000000", 600, 2000)});
    TGlobalSettings layout;
    layout.Bg = "#000080";
    layout.Stilanweisungen = {"td {padding:2px}"};
    // From a Wednesday: the table and the title start on that week's Monday.
    const std::optional<std::string> html = PlanHtml(tb, "20060215000000", "20060301000000", std::nullopt, layout);
    ASSERT_TRUE(html.has_value());
    // The title begins on Monday 13.02 and ends at bis as given. The weeks shown start on 13, 20
    // and 27 February, because 6 March is later than bis.
    EXPECT_NE(html->find("<title>Planung von 13.02.2006 bis 01.03.2006</title>"), std::string::npos) << *html;
    EXPECT_NE(html->find("#000080"), std::string::npos);
    EXPECT_NE(html->find("td {padding:2px}"), std::string::npos);
    EXPECT_NE(html->find("Mo, 13.02.2006"), std::string::npos);
    EXPECT_NE(html->find("Mo, 27.02.2006"), std::string::npos) << "the week of bis is the last";
    EXPECT_EQ(html->find("Mo, 06.03.2006"), std::string::npos);
    EXPECT_EQ(html->find("Mo, 06.02.2006"), std::string::npos);
    // The page's lines are joined with CRLF, and a von after bis gives no page at all.
    EXPECT_NE(html->find("\r\n"), std::string::npos);
    EXPECT_FALSE(PlanHtml(tb, "20060301000000", "20060215000000", std::nullopt, layout).has_value());
}

TEST(PersonCountdown, OnlyWhenItIsOn)
{
    TPerson p;
    p.Wettkampfdatum = "20060305000000";
    p.Warnwochen = 4;
    // A date and warning weeks alone give no countdown while CountdownAktiv is false. Once it is
    // on, both are carried over.
    EXPECT_FALSE(PersonCountdown(p).has_value());
    p.CountdownAktiv = true;
    EXPECT_EQ(PersonCountdown(p)->Datum, "20060305000000");
    EXPECT_EQ(PersonCountdown(p)->Wochen, 4);
    // Blank, impossible or too short race dates fall back to today, so only the first 8 digits are
    // compared. An 8-digit date alone is accepted as it stands.
    const std::string heute = DateStrFromDateTime(Jetzt()).substr(0, 8);
    for (const char* datum : {"", "  ", "20060231000000", "2006"}) {
        p.Wettkampfdatum = datum;
        EXPECT_EQ(PersonCountdown(p)->Datum.substr(0, 8), heute) << "as the window's field shows \"" << datum << "\"";
    }
    p.Wettkampfdatum = "20060305";
    EXPECT_EQ(PersonCountdown(p)->Datum.substr(0, 8), "20060305");
}

TEST(PlanZeitraum, StoredAsDayMonthYear)
{
    const TLauftagebuch tb = test::Tagebuch({test::Einheit("20050103000000"), test::Einheit("20050131000000")});
    TBetterMemIniFile ini = TBetterMemIniFile::FromText("");
    // With nothing stored, the period runs from the first unit's day to the last. It is written as
    // DDMMYYYY under Trainingsplanung/Von and Bis and read back the same way.
    EXPECT_EQ(PlanZeitraumLesen(ini, tb), (TPlanZeitraum{{2005, 1, 3, 0, 0, 0}, {2005, 1, 31, 0, 0, 0}}));
    PlanZeitraumSchreiben(ini, {{2006, 2, 6, 0, 0, 0}, {2006, 3, 1, 0, 0, 0}});
    EXPECT_EQ(ini.ReadString("Trainingsplanung", "Von", ""), "06022006");
    EXPECT_EQ(ini.ReadString("Trainingsplanung", "Bis", ""), "01032006");
    EXPECT_EQ(PlanZeitraumLesen(ini, tb), (TPlanZeitraum{{2006, 2, 6, 0, 0, 0}, {2006, 3, 1, 0, 0, 0}}));
}

// Without a stored period (or with one that is no day) von and bis are the first and the last
// unit's days; a blank first or last date, or a diary without units, gives today.
TEST(PlanZeitraum, DefaultsToTheFirstAndLastUnitOrToday)
{
    // Today at midnight, because the defaults are compared by day only.
    const TDateTime j = Jetzt();
    const TDateTime heute{j.Jahr, j.Monat, j.Tag, 0, 0, 0};
    const auto tag = [](const TDateTime& t) { return DateStrFromDateTime(t).substr(0, 8); };
    struct Fall {
        const char* name;
        std::vector<TEinheit> einheiten;
        const char* ini;
        std::string von;
        std::string bis;
    };
    // "31022006" is no day and "1032006" has seven digits, so that case falls back to the units. A
    // blank date at either end gives today for that end only.
    const Fall faelle[] = {
        {"units", {test::Einheit("20050103000000"), test::Einheit("20050131000000")}, "", "20050103", "20050131"},
        {"no units", {}, "", tag(heute), tag(heute)},
        {"blank first date", {test::Einheit("  "), test::Einheit("20050131000000")}, "", tag(heute), "20050131"},
        {"blank last date", {test::Einheit("20050103000000"), test::Einheit("")}, "", "20050103", tag(heute)},
        {"stored period",
         {test::Einheit("20050103000000")},
         "[Trainingsplanung]\r\nVon=06022006\r\nBis=01032006\r\n",
         "20060206",
         "20060301"},
        {"stored text that is no day",
         {test::Einheit("20050103000000"), test::Einheit("20050131000000")},
         "[Trainingsplanung]\r\nVon=31022006\r\nBis=1032006\r\n",
         "20050103",
         "20050131"},
    };
    for (const Fall& f : faelle) {
        TLauftagebuch tb;
        tb.Einheiten = f.einheiten;
        // Each case reads from its own fresh ini built from text.
        const TPlanZeitraum z = PlanZeitraumLesen(TBetterMemIniFile::FromText(f.ini), tb);
        EXPECT_EQ(tag(z.Von), f.von) << f.name;
        EXPECT_EQ(tag(z.Bis), f.bis) << f.name;
    }
}

TEST(TrainingHinweis, IsDueOnce)
{
    // The hint is due only on the first call, which records "1" under
    // Verschiedenes/Traininghinweis; the second call on the same ini finds it and returns false.
    TBetterMemIniFile ini = TBetterMemIniFile::FromText("");
    EXPECT_TRUE(TrainingHinweisFaellig(ini));
    EXPECT_FALSE(TrainingHinweisFaellig(ini));
    EXPECT_EQ(ini.ReadString("Verschiedenes", "Traininghinweis", ""), "1");
}

}  // namespace
}  // namespace pendrix
