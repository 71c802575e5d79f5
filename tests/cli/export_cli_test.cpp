// Runs pendrix-cli export: the page of the data table to standard output or into a file.
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace pendrix {
namespace {

using test::FixturePath;
using test::ReadFileBytes;

// Runs the built program named by PENDRIX_CLI with the given arguments and returns its exit status
// together with what it printed to standard output and standard error.
test::ProgramResult RunCli(const std::vector<std::string>& args) { return test::RunProgram(PENDRIX_CLI, args); }

TEST(CliExport, WritesThePageToStandardOutput)
{
    test::TempDir dir;
    // The diary is written as raw bytes. It has CRLF line ends, a single non-ASCII byte in the SB
    // field, "~n" inside a field, and a Bm text that holds HTML tags next to a bare "<". The
    // golden page therefore fixes how export renders each of these.
    test::WriteFileBytes(
        dir.File("beispiel.LTB"),
        "ZRT 0.00 - Speicherdatei\r\n1\r\n#P\r\n#E\r\nDt=20050103\r\nD=3725\r\nA=DL\r\nSL=10500\r\n" "Pu=140\r\n#E\r\nDt=20050104\r\nA=Tempo_Lauf\r\nDe=3 {Z} 1000 m\r\nSB=Kanal~nBr\xfc" "cke\r\n" "G=72000\r\nBm=<i>Wind</i> 5 < 6\r\n");
    const test::ProgramResult r = RunCli({"export", dir.File("beispiel.LTB")});
    EXPECT_EQ(r.status, 0) << r.err;
    // The page is compared with SameLines rather than byte for byte, so this checks the lines
    // against the golden export page.
    EXPECT_TRUE(test::SameLines(ReadFileBytes(FixturePath("reports/export_beispiel.htm")), r.out));
}

TEST(CliExport, WritesTheFileAndKeepsTheFormerOneAsBackup)
{
    test::TempDir dir;
    const std::string aus = dir.File("tabelle.htm");
    // The output file already exists with known content. That content is what the backup must hold
    // afterwards.
    test::WriteFileBytes(aus, "alt");
    const test::ProgramResult r = RunCli({"export", FixturePath("reports/januar.LTB"), "-o", aus});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "");
    // The backup takes the name of the output with its extension replaced: tabelle.htm is kept as
    // tabelle.BAK.
    EXPECT_EQ(ReadFileBytes(dir.File("tabelle.BAK")), "alt");
    // With -o the file gets exactly the bytes the same export prints to standard output without
    // -o.
    EXPECT_EQ(ReadFileBytes(aus), RunCli({"export", FixturePath("reports/januar.LTB")}).out);
    EXPECT_NE(ReadFileBytes(aus).find("<td align=right>03.01.2005</td><td align=right>3000</td>"), std::string::npos);
}

TEST(CliExport, FailuresAndWrongUsage)
{
    test::TempDir dir;
    // The folder "x" does not exist, so the output cannot be created. That is a run failure with
    // status 1, kept apart from the usage status 2.
    const test::ProgramResult fehlt = RunCli({"export", FixturePath("reports/januar.LTB"), "-o", dir.File("x/t.htm")});
    EXPECT_EQ(fehlt.status, 1);
    EXPECT_EQ(fehlt.err, "Konnte " + dir.File("x/t.htm") + " nicht anlegen.\n");
    // A diary that cannot be read is also status 1.
    EXPECT_EQ(RunCli({"export", dir.File("fehlt.LTB")}).status, 1);
    // Each of these is wrong usage with status 2: no diary, two diaries, -o without a file, and an
    // unknown option.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"export"}, std::vector<std::string>{"export", "a.LTB", "b.LTB"},
          std::vector<std::string>{"export", "a.LTB", "-o"}, std::vector<std::string>{"export", "a.LTB", "--html"}})
        EXPECT_EQ(RunCli(args).status, 2) << args.back();
}

}  // namespace
}  // namespace pendrix
