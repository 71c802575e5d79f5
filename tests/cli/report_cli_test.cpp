// pendrix-cli report run as a program on a fixture diary: the page it writes, its defaults and
// settings file, and its answers to wrong usage.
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

// pendrix-cli report with the diary januar.LTB and the further arguments.
test::ProgramResult Report(const Args& more)
{
    Args args{"report", FixturePath("reports/januar.LTB")};
    args.insert(args.end(), more.begin(), more.end());
    return test::RunProgram(PENDRIX_CLI, args);
}

TEST(ReportCli, WritesTheTablePage)
{
    TempDir dir;
    const std::string out = dir.File("BERICHT.HTM");
    // --free names the column "Zwischenzeit" for the free part of the table.
    const test::ProgramResult r =
        Report({"--from", "01.01.2005", "--to", "31.01.2005", "--free", "Zwischenzeit", "-o", out});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(SameLines(ReadFileBytes(FixturePath("reports/januar_cli.htm")), ReadFileBytes(out)));
    // With -o nothing is printed to standard output.
    EXPECT_EQ(r.out, "");
}

TEST(ReportCli, WithoutOutputFileWritesToStandardOutput)
{
    const test::ProgramResult r = Report({"--from", "01.01.2005", "--to", "31.01.2005", "--free", "Zwischenzeit"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(SameLines(ReadFileBytes(FixturePath("reports/januar_cli.htm")), r.out));
}

TEST(ReportCli, TakesColoursStyleLinesAndReportSettingsFromTheSettingsFile)
{
    TempDir dir;
    // With only --ini every setting comes from the file. [HTMLlayout] gives colours and a style
    // line. [Bericht] gives the period, style, title, filter, weekday switch and a heading with
    // the &von placeholder. [Berichtsbestandteile] turns parts off by their numbers.
    WriteFileBytes(
        dir.File("ZRT.INI"),
        "[HTMLlayout]\r\nBg=#000080\r\nTabBg=White\r\nStyleanw=h1 {color:red}\r\n" "[Bericht]\r\nVon=20050110000000\r\nBis=20050115000000\r\nStil=1\r\nTitel=Meine L\xe4ufe\r\n" "Filter=0\r\nMitWochentag=0\r\n\xdc" "berschrift=Ab &von\r\n" "[Berichtsbestandteile]\r\n0=0\r\n1=0\r\n2=0\r\n3=0\r\n4=0\r\n11=0\r\n12=0\r\n13=0\r\n");
    const test::ProgramResult r = Report({"--ini", dir.File("ZRT.INI")});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(SameLines(ReadFileBytes(FixturePath("reports/januar_ini.htm")), r.out));
}

TEST(ReportCli, OptionsOverrideTheSettings)
{
    TempDir dir;
    // The file sets style 1 and filter 0, and each option below must win over it.
    WriteFileBytes(dir.File("ZRT.INI"), "[Bericht]\r\nStil=1\r\nFilter=0\r\n");
    const test::ProgramResult r =
        Report({"--ini", dir.File("ZRT.INI"), "--style", "spalten", "--parts", "5", "--filter", "4", "--art",
                "Lockerer DL", "--no-weekday", "--title", "T", "--heading", "H &bis"});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string& html = r.out;
    EXPECT_NE(html.find("<title>T</title>"), std::string::npos) << html;
    // "&bis" in the heading is replaced by the end of the period, 01.02.2005.
    EXPECT_NE(html.find("<h1><b><u>H 01.02.2005</b></u></h1>"), std::string::npos) << html;
    EXPECT_NE(html.find("<tr><td>03.01.05</td><td>Lockerer DL</td></tr>"), std::string::npos) << html;
    // Filter 4 with --art keeps only units whose type equals "Lockerer DL". The unit of 10.01.05
    // is missing from the page.
    EXPECT_EQ(html.find("10.01.05"), std::string::npos) << "the type is compared exactly";
    // Neither the options nor the file give a period, so the report runs to the last unit of the
    // diary, 01.02.05.
    EXPECT_NE(html.find("<tr><td>01.02.05</td><td>Lockerer DL</td></tr>"), std::string::npos)
        << "the period runs to the last unit";
}

TEST(ReportCli, RefusesWrongUsage)
{
    const std::string januar = FixturePath("reports/januar.LTB");
    // Each case is usage status 2: no diary, filter 6, an unknown style, part 16 in the list, an
    // impossible date, an unknown free column, --title without a value, and two diaries.
    const std::vector<Args> cases = {
        {"report"},
        {"report", januar, "--filter", "6"},
        {"report", januar, "--style", "tabelle"},
        {"report", januar, "--parts", "1,16"},
        {"report", januar, "--from", "31.02.2005"},
        {"report", januar, "--free", "Unbekannt"},
        {"report", januar, "--title"},
        {"report", januar, januar},
    };
    for (const Args& c : cases) {
        std::string all;
        for (const std::string& a : c) all += a + " ";
        EXPECT_EQ(test::RunProgram(PENDRIX_CLI, c).status, 2) << all;
    }
}

TEST(ReportCli, ReportsAMissingDiary)
{
    TempDir dir;
    // A diary that cannot be read is status 1, and the message contains "nicht lesen".
    const test::ProgramResult r = test::RunProgram(PENDRIX_CLI, {"report", dir.File("fehlt.LTB")});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("nicht lesen"), std::string::npos);
}

}  // namespace
}  // namespace pendrix
