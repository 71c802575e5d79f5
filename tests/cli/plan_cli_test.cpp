// pendrix-cli plan run as a program on a small diary: the page "Erzeugen" writes, the rows of
// a week as the grid shows them, the person's countdown or the one given, and wrong usage.
#include "core/diary_file.h"
#include "dialogs/training_plan.h"
#include "tests/support/diary_builder.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pendrix {
namespace {

using Args = std::vector<std::string>;

// Builds a small diary with plan entries and a countdown, and writes it as lauf.LTB before each
// test.
class PlanCliTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // There are two units on Monday 06.02.2006, 1500 s/5000 m and 2400 s/7000 m, which the
        // week grid sums as "2x; 12 km; 1:05:00 h". The unit on 09.02 sets its own time, distance
        // and type.
        tagebuch =
            test::Tagebuch({test::Einheit("20060206000000", 1500, 5000), test::Einheit("20060206000000", 2400, 7000),
                            test::Einheit("20060209000000", [](TEinheit& e) {
                                e.Dauer = 3510;
                                e.Streckenlaenge = 10500;
                                e.Art = "Lockerer D\xfcL";
                            })});
        // The plan entries hold date, seconds, metres and text. 3930 s shows as 1:05:30 and
        // 1234567 m as 1234,57 km. A time of 0 stays blank. The brace in "{Z}Lang" is used below
        // to check escaping.
        tagebuch.Plan = {{"20060207", 3930, 1234567, "Tempo"}, {"20060212", 0, 21100, "{Z}Lang"}};
        // The countdown is on, with the race on 05.03.2006 and 4 warning weeks. The plan's output
        // must show "Noch 3 Wochen" from this.
        tagebuch.Person.CountdownAktiv = true;
        tagebuch.Person.Wettkampfdatum = "20060305000000";
        tagebuch.Person.Warnwochen = 4;
        // The diary is serialized by TagebuchText so the program reads exactly the data the test
        // also passes to PlanHtml.
        test::WriteFileBytes(Datei(), TagebuchText(tagebuch));
    }
    std::string Datei() const { return dir.File("lauf.LTB"); }
    // Runs "plan <diary>" followed by the extra options.
    test::ProgramResult Plan(const Args& more) const
    {
        Args args{"plan", Datei()};
        args.insert(args.end(), more.begin(), more.end());
        return test::RunProgram(PENDRIX_CLI, args);
    }

    test::TempDir dir;
    TLauftagebuch tagebuch;
};

TEST_F(PlanCliTest, WritesThePageAsTheWindowDoes)
{
    const std::string out = dir.File("TRAINING.HTM");
    const test::ProgramResult r = Plan({"--from", "08.02.2006", "--to", "20.02.2006", "-o", out});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string html = test::ReadFileBytes(out);
    // The file must equal PlanHtml byte for byte, called with the same range and the person's
    // countdown.
    EXPECT_EQ(html, PlanHtml(tagebuch, "20060208000000", "20060220000000", PersonCountdown(tagebuch.Person), {}));
    // The title starts on Monday 06.02.2006 although --from is Wednesday 08.02, so the page begins
    // on the Monday of that week.
    EXPECT_NE(html.find("<title>Planung von 06.02.2006 bis 20.02.2006</title>"), std::string::npos) << html;
    EXPECT_NE(html.find("Noch 3 Wochen"), std::string::npos) << "the person's countdown";
    // The "{" of a diary text is written as &#123; so that it is shown as text.
    EXPECT_NE(html.find("&#123;Z}Lang"), std::string::npos) << "a diary text stays text";

    const test::ProgramResult stdout_ = Plan({"--from", "08.02.2006", "--to", "20.02.2006"});
    ASSERT_EQ(stdout_.status, 0) << stdout_.err;
    // Without -o the same bytes are printed to standard output.
    EXPECT_EQ(stdout_.out, html);
}

TEST_F(PlanCliTest, TakesColoursFromTheSettingsFile)
{
    test::WriteFileBytes(dir.File("ZRT.INI"), "[HTMLlayout]\r\nBg=#000080\r\n");
    const test::ProgramResult r = Plan({"--from", "08.02.2006", "--to", "20.02.2006", "--ini", dir.File("ZRT.INI")});
    ASSERT_EQ(r.status, 0) << r.err;
    // The page colour Bg from the settings file must appear in the page.
    EXPECT_NE(r.out.find("#000080"), std::string::npos) << r.out;
}

TEST_F(PlanCliTest, PrintsTheRowsOfTheWeekAsTheGridShowsThem)
{
    // --week prints the seven rows from Monday to Sunday of the week containing the date, followed
    // by a sum row. Each row has the weekday and date, the yyyymmdd key, what was run, the planned
    // km, the planned time and the planned text.
    const test::ProgramResult r = Plan({"--week", "08.02.2006"});
    ASSERT_EQ(r.status, 0) << r.err;
    // The sum row adds up the runs and the plan. 3 runs, 5 + 7 + 10,5 = 22,5 km and 3900 + 3510 s
    // = 2:03:30 h. Planned are 1234,567 + 21,1 = 1255,67 km, 1:05:30 and 2 entries. The diary's
    // non-ASCII byte is printed as UTF-8.
    const std::string erwartet =
        "Mo, 06.02.2006\t20060206\t2x; 12 km; 1:05:00 h\t\t\t\n" "Di, 07.02.2006\t20060207\t\t1234,57\t1:05:30\tTempo\n" "Mi, 08.02.2006\t20060208\t\t\t\t\n" "Do, 09.02.2006\t20060209\tLockerer D\xc3\xbcL; 10,5 km; 0:58:30 h\t\t\t\n" "Fr, 10.02.2006\t20060210\t\t\t\t\n" "Sa, 11.02.2006\t20060211\t\t\t\t\n" "So, 12.02.2006\t20060212\t\t21,1\t\t{Z}Lang\n" "Noch 3 Wochen\t\tL\xc3\xa4ufe: 3; 22,5 km; 2:03:30 h\t1255,67\t1:05:30\tL\xc3\xa4ufe: 2\n";
    EXPECT_EQ(r.out, erwartet);

    // --countdown with --weeks replaces the person's countdown. The last line, found from the
    // newline before the final one, must then read "Noch eine Woche".
    const test::ProgramResult anders = Plan({"--week", "12.02.2006", "--countdown", "19.02.2006", "--weeks", "1"});
    ASSERT_EQ(anders.status, 0) << anders.err;
    EXPECT_EQ(anders.out.substr(anders.out.rfind("\n", anders.out.size() - 2) + 1, 16), "Noch eine Woche\t");
}

TEST_F(PlanCliTest, RefusesWrongUsage)
{
    // Each case is usage status 2: no mode, --from without --to, a range together with --week, an
    // impossible date, --countdown without --weeks, a non-numeric --weeks, --from after --to, and
    // an unknown option.
    const std::vector<Args> cases = {
        {},
        {"--from", "08.02.2006"},
        {"--from", "08.02.2006", "--to", "20.02.2006", "--week", "08.02.2006"},
        {"--week", "31.02.2006"},
        {"--week", "08.02.2006", "--countdown", "19.02.2006"},
        {"--week", "08.02.2006", "--weeks", "x", "--countdown", "19.02.2006"},
        {"--from", "20.02.2006", "--to", "08.02.2006"},
        {"--week", "08.02.2006", "--fast"},
    };
    for (const Args& c : cases) {
        std::string all;
        for (const std::string& a : c) all += a + " ";
        EXPECT_EQ(Plan(c).status, 2) << all;
    }
    // A diary that cannot be read is status 1, not a usage error.
    EXPECT_EQ(test::RunProgram(PENDRIX_CLI, {"plan", dir.File("fehlt.LTB"), "--week", "08.02.2006"}).status, 1);
}

}  // namespace
}  // namespace pendrix
