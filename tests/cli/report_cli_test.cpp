// pendrix-cli report run as a program on a fixture diary: the page it writes, its defaults and
// settings file, and its answers to wrong usage.
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <sys/wait.h>

namespace pendrix {
namespace {

using test::FixturePath;
using test::ReadFileBytes;
using test::SameLines;
using test::TempDir;
using test::WriteFileBytes;

std::string Quoted(const std::string& s) { return "'" + s + "'"; }

// Runs pendrix-cli with the arguments (already quoted where needed); stdout and stderr go to
// files in dir. Returns the exit status.
int RunCli(const TempDir& dir, const std::string& arguments)
{
    const std::string command = Quoted(PENDRIX_CLI) + " " + arguments + " >" + Quoted(dir.File("stdout")) + " 2>" +
                                Quoted(dir.File("stderr"));
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string Januar() { return Quoted(FixturePath("reports/januar.LTB")); }

TEST(ReportCli, WritesTheTablePage)
{
    TempDir dir;
    const std::string out = dir.File("BERICHT.HTM");
    ASSERT_EQ(RunCli(dir, "report " + Januar() + " --from 01.01.2005 --to 31.01.2005 --free Zwischenzeit -o " +
                           Quoted(out)),
              0)
        << ReadFileBytes(dir.File("stderr"));
    EXPECT_TRUE(SameLines(ReadFileBytes(FixturePath("reports/januar_cli.htm")), ReadFileBytes(out)));
    EXPECT_EQ(ReadFileBytes(dir.File("stdout")), "");
}

TEST(ReportCli, WithoutOutputFileWritesToStandardOutput)
{
    TempDir dir;
    ASSERT_EQ(RunCli(dir, "report " + Januar() + " --from 01.01.2005 --to 31.01.2005 --free Zwischenzeit"), 0);
    EXPECT_TRUE(SameLines(ReadFileBytes(FixturePath("reports/januar_cli.htm")), ReadFileBytes(dir.File("stdout"))));
}

TEST(ReportCli, TakesColoursStyleLinesAndReportSettingsFromTheSettingsFile)
{
    TempDir dir;
    WriteFileBytes(dir.File("ZRT.INI"),
                   "[HTMLlayout]\r\nBg=#000080\r\nTabBg=White\r\nStyleanw=h1 {color:red}\r\n"
                   "[Bericht]\r\nVon=20050110000000\r\nBis=20050115000000\r\nStil=1\r\nTitel=Meine L\xe4ufe\r\n"
                   "Filter=0\r\nMitWochentag=0\r\n\xdc" "berschrift=Ab &von\r\n"
                   "[Berichtsbestandteile]\r\n0=0\r\n1=0\r\n2=0\r\n3=0\r\n4=0\r\n11=0\r\n12=0\r\n13=0\r\n");
    ASSERT_EQ(RunCli(dir, "report " + Januar() + " --ini " + Quoted(dir.File("ZRT.INI"))), 0)
        << ReadFileBytes(dir.File("stderr"));
    EXPECT_TRUE(SameLines(ReadFileBytes(FixturePath("reports/januar_ini.htm")), ReadFileBytes(dir.File("stdout"))));
}

TEST(ReportCli, OptionsOverrideTheSettings)
{
    TempDir dir;
    WriteFileBytes(dir.File("ZRT.INI"), "[Bericht]\r\nStil=1\r\nFilter=0\r\n");
    ASSERT_EQ(RunCli(dir, "report " + Januar() + " --ini " + Quoted(dir.File("ZRT.INI")) +
                           " --style spalten --parts 5 --filter 4 --art 'Lockerer DL' --no-weekday"
                           " --title T --heading 'H &bis'"),
              0);
    const std::string html = ReadFileBytes(dir.File("stdout"));
    EXPECT_NE(html.find("<title>T</title>"), std::string::npos) << html;
    EXPECT_NE(html.find("<h1><b><u>H 01.02.2005</b></u></h1>"), std::string::npos) << html;
    EXPECT_NE(html.find("<tr><td>03.01.05</td><td>Lockerer DL</td></tr>"), std::string::npos) << html;
    EXPECT_EQ(html.find("10.01.05"), std::string::npos) << "the type is compared exactly";
    EXPECT_NE(html.find("<tr><td>01.02.05</td><td>Lockerer DL</td></tr>"), std::string::npos) << "the period runs to the last unit";
}

TEST(ReportCli, RefusesWrongUsage)
{
    TempDir dir;
    const std::string cases[] = {
        "report",
        "report " + Januar() + " --filter 6",
        "report " + Januar() + " --style tabelle",
        "report " + Januar() + " --parts 1,16",
        "report " + Januar() + " --from 31.02.2005",
        "report " + Januar() + " --free Unbekannt",
        "report " + Januar() + " --title",
        "report " + Januar() + " " + Januar(),
    };
    for (const std::string& c : cases) EXPECT_EQ(RunCli(dir, c), 2) << c;
}

TEST(ReportCli, ReportsAMissingDiary)
{
    TempDir dir;
    EXPECT_EQ(RunCli(dir, "report " + Quoted(dir.File("fehlt.LTB"))), 1);
    EXPECT_NE(ReadFileBytes(dir.File("stderr")).find("nicht lesen"), std::string::npos);
}

}  // namespace
}  // namespace pendrix
