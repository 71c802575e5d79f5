// pendrix-cli overview and shoes run as programs on a fixture diary: the pages and grids they
// print, their options and their answers to wrong usage.
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pendrix {
namespace {

using test::FixturePath;
using test::ReadFileBytes;
using test::SameLines;
using test::TempDir;
using test::WriteFileBytes;

using Args = std::vector<std::string>;

// Takes args by value so the fixed leading arguments can be extended with more before the program
// runs.
test::ProgramResult Cli(Args args, const Args& more)
{
    args.insert(args.end(), more.begin(), more.end());
    return test::RunProgram(PENDRIX_CLI, args);
}

// Runs "overview <art>" on the januar fixture diary, followed by the extra options.
test::ProgramResult Overview(const char* art, const Args& more)
{
    return Cli({"overview", art, FixturePath("reports/januar.LTB")}, more);
}

// Runs "shoes" on the same fixture diary, followed by the extra options.
test::ProgramResult Shoes(const Args& more) { return Cli({"shoes", FixturePath("reports/januar.LTB")}, more); }

TEST(OverviewCli, WritesThePagesAsTheWindowDoes)
{
    TempDir dir;
    // The settings file sets a page colour and a style line in [HTMLlayout]. Both pages take them
    // through --ini, and the golden files contain the result.
    WriteFileBytes(dir.File("ZRT.INI"), "[HTMLlayout]\r\nBg=#000080\r\nStyleanw=<style>td {padding:2px}</style>\r\n");
    for (const auto& [art, golden] :
         {std::pair{"weeks", "reports/januar_wochen.htm"}, std::pair{"months", "reports/januar_monate.htm"}}) {
        // One output name is reused for both kinds of page. Each run overwrites the file before it
        // is read back.
        const std::string out = dir.File("SEITE.HTM");
        const test::ProgramResult r = Overview(art, {"--ini", dir.File("ZRT.INI"), "-o", out});
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_TRUE(SameLines(ReadFileBytes(FixturePath(golden)), ReadFileBytes(out))) << art;
        // With -o nothing is printed. The run without -o must then print the same page to standard
        // output.
        EXPECT_EQ(r.out, "");
        const test::ProgramResult aufDemSchirm = Overview(art, {"--ini", dir.File("ZRT.INI")});
        EXPECT_TRUE(SameLines(ReadFileBytes(FixturePath(golden)), aufDemSchirm.out)) << art;
    }
}

TEST(OverviewCli, PrintsTheGridWithTheChosenRangeAndColumns)
{
    // Each case holds a label, the kind of overview, the extra options and the exact expected
    // standard output.
    struct Fall {
        const char* name;
        const char* art;
        Args more;
        std::string out;
    };
    // Weeks starting on Wednesday 05.01 give a first row that ends on Sunday 09.01 and a last row
    // cut at --to 18.01. Summe 29,10 = 8,00 + 21,10 + 0,00. Schnitt divides by the three rows:
    // 29,10/3 = 9,70 and 1:15:00/3 = 0:25:00. GP is averaged only over rows that have a value, so
    // it stays 49.
    const Fall faelle[] = {
        {"weeks from a Wednesday without kg",
         "weeks",
         {"--grid", "--from", "05.01.2005", "--to", "18.01.2005", "--no-weight"},
         "Woche\tkm\tZeit\tL\xc3\xa4ufe\tGP\n" "05.01.05-09.01.05\t8,00\t0:45:00\t1\t49\n" "10.01.05-16.01.05\t21,10\t0:30:00\t2\t\n17.01.05-18.01.05\t0,00\t0:00:00\t0\t\n" "Summe\t29,10\t1:15:00\t3\t49\nSchnitt\t9,70\t0:25:00\t1,00\t49\n"},
        {"months without kg and GP",
         "months",
         {"--grid", "--no-weight", "--no-gp", "--from", "15.01.2005"},
         "Monat\tkm\tZeit\tL\xc3\xa4ufe\n1/2005\t33,10\t1:00:00\t2\n2/2005\t5,00\t0:25:00\t1\n" "Summe\t38,10\t1:25:00\t3\nSchnitt\t19,05\t0:42:30\t1,50\n"},
    };
    for (const Fall& f : faelle) {
        const test::ProgramResult r = Overview(f.art, f.more);
        ASSERT_EQ(r.status, 0) << f.name << r.err;
        EXPECT_EQ(r.out, f.out) << f.name;
    }
}

TEST(ShoesCli, PrintsTheShoeGrid)
{
    struct Fall {
        const char* name;
        Args more;
        std::string out;
    };
    // The grid is tab-separated and starts with this header row in every case.
    const std::string titel = "Schuh\tkm\t% km\tZeit\t% Zeit\tEins\xc3\xa4tze\tzuerst\tzuletzt\n";
    // The km shares are 10,00/31,10 = 32,15% and 21,10/31,10 = 67,85%. Only the first shoe has
    // time, so it gets 100%. Excluding up to 03.01.2005 drops the shoe last used that day, and the
    // remaining shoe takes 100% of the km. A range with no use prints only the header.
    const Fall faelle[] = {
        {"the whole diary",
         {},
         titel +
             "Asics Nimbus\t10,00\t32,15%\t0:50:00\t100,00%\t1\t03.01.2005\t03.01.2005\n" "Saucony Ride\t21,10\t67,85%\t0:00:00\t0,00%\t1\t15.01.2005\t15.01.2005\n"},
        {"excluded up to the last use of the first",
         {"--exclude-until", "03.01.2005"},
         titel + "Saucony Ride\t21,10\t100,00%\t0:00:00\t0,00%\t1\t15.01.2005\t15.01.2005\n"},
        {"no shoe in range", {"--from", "16.01.2005", "--to", "31.01.2005"}, titel},
    };
    for (const Fall& f : faelle) {
        const test::ProgramResult r = Shoes(f.more);
        ASSERT_EQ(r.status, 0) << f.name << r.err;
        EXPECT_EQ(r.out, f.out) << f.name;
    }
}

TEST(OverviewCli, RefusesWrongUsageAndEmptyDiaries)
{
    const std::string januar = FixturePath("reports/januar.LTB");
    // Each case is usage status 2. They cover a missing kind or diary, the unknown kind "days",
    // the impossible date 31.02, -o without a file, two diaries, and an ISO date where dd.mm.yyyy
    // is expected. The last case, "shoes" with "--grid", is refused as well.
    const std::vector<Args> falsch = {
        {"overview"},
        {"overview", januar},
        {"overview", "days", januar},
        {"overview", "weeks", januar, "--from", "31.02.2005"},
        {"overview", "weeks", januar, "--grid", "-o"},
        {"overview", "weeks", januar, januar},
        {"shoes"},
        {"shoes", januar, "--exclude-until", "2005-01-03"},
        {"shoes", januar, "--grid"},
    };
    for (const Args& c : falsch) {
        std::string all;
        // Joins the arguments so that a failing case can be identified in the message.
        for (const std::string& a : c) all += a + " ";
        EXPECT_EQ(test::RunProgram(PENDRIX_CLI, c).status, 2) << all;
    }
    TempDir dir;
    // The diary has only its header lines and no units. Both commands refuse it with status 1 and
    // "Keine Daten vorhanden.", not with the usage status.
    WriteFileBytes(dir.File("leer.LTB"), "ZRT 0.00 - Speicherdatei\r\n1\r\n");
    for (const Args& c : {Args{"overview", "weeks", dir.File("leer.LTB")}, Args{"shoes", dir.File("leer.LTB")}}) {
        const test::ProgramResult r = test::RunProgram(PENDRIX_CLI, c);
        EXPECT_EQ(r.status, 1) << c[0];
        EXPECT_NE(r.err.find("Keine Daten vorhanden."), std::string::npos) << c[0] << r.err;
    }
}

}  // namespace
}  // namespace pendrix
