// Runs pendrix-cli import on diary fixtures and delimited files.
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace pendrix {
namespace {

using test::FixturePath;
using test::TempDir;

test::ProgramResult RunCli(const std::vector<std::string>& args) { return test::RunProgram(PENDRIX_CLI, args); }

TEST(CliImport, AddsTheLinesAndSavesTheDiary)
{
    TempDir dir;
    // There are three lines. Only the first has a date, a time and a distance. The second has a
    // date with empty fields and the third has no date, and the expected counts show that both of
    // these are skipped.
    test::WriteFileBytes(dir.File("laeufe.txt"), "12.3.05;1:02:03;10,5\r\n13.3.05;;\r\nkein Datum;1:00:00;5\r\n");
    const std::string aus = dir.File("neu.LTB");
    // Columns are named by their full titles, comma-separated, in the order of the fields in each
    // line. --append keeps the units already in full.LTB.
    const test::ProgramResult r =
        RunCli({"import", FixturePath("diaries/full.LTB"), dir.File("laeufe.txt"), "--sep", ";", "--columns",
                "Datum (TT.MM.JJJJ),Dauer (HH:MM:SS),Streckenl\xc3\xa4nge (km)", "--append", "-o", aus});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "Importiert: 1\n\xc3\x9c" "bersprungen: 2\n");
    const test::ProgramResult check = RunCli({"check", aus});
    EXPECT_EQ(check.status, 0) << check.err;
    // check begins its output with the unit count. Here 3 is the two units of full.LTB, as the
    // next test shows by leaving 1 without --append, plus the one imported line.
    EXPECT_EQ(check.out.substr(0, 12), "Einheiten: 3");
    // The short date 12.3.05 is stored as Dt=20050312, so the two-digit year 05 is read as 2005.
    EXPECT_NE(test::ReadFileBytes(aus).find("Dt=20050312\r\n"), std::string::npos);
}

TEST(CliImport, WithoutAppendTheUnitsAreReplaced)
{
    TempDir dir;
    // The separator is given by the word "tab" and the file uses LF line ends.
    test::WriteFileBytes(dir.File("laeufe.txt"), "12.3.05\tNotiz\n");
    const std::string aus = dir.File("neu.LTB");
    const test::ProgramResult r = RunCli({"import", FixturePath("diaries/full.LTB"), dir.File("laeufe.txt"), "--sep",
                                          "tab", "--columns", "Datum (TT.MM.JJJJ),Bemerkung", "-o", aus});
    EXPECT_EQ(r.status, 0) << r.err;
    // Without --append only the imported unit remains in the saved diary.
    EXPECT_EQ(RunCli({"check", aus}).out.substr(0, 12), "Einheiten: 1");
}

TEST(CliImport, AFileThatCannotBeOpenedWritesNothing)
{
    TempDir dir;
    const std::string aus = dir.File("neu.LTB");
    const test::ProgramResult r = RunCli({"import", FixturePath("diaries/full.LTB"), dir.File("fehlt.txt"), "--sep",
                                          "|", "--columns", "Datum (TT.MM.JJJJ)", "-o", aus});
    // A text file that cannot be opened fails with status 1 before anything is saved, so the
    // output diary must not exist afterwards.
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "Konnte " + dir.File("fehlt.txt") + " nicht \xc3\xb6" "ffnen.\n");
    EXPECT_FALSE(std::filesystem::exists(aus));
}

TEST(CliImport, UnknownColumnsAndMissingArgumentsAreUsageErrors)
{
    // These are usage errors with status 2: "Datum" is not a full column title, the second case
    // lacks --sep, and the third lacks the file to import. args[6] labels which case failed.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"import", "a.LTB", "b.txt", "--sep", "|", "--columns", "Datum", "-o", "c.LTB"},
          std::vector<std::string>{"import", "a.LTB", "b.txt", "--columns", "Bemerkung", "-o", "c.LTB"},
          std::vector<std::string>{"import", "a.LTB", "--sep", "|", "--columns", "Bemerkung", "-o", "c.LTB"}}) {
        EXPECT_EQ(RunCli(args).status, 2) << args[6];
    }
}

}  // namespace
}  // namespace pendrix
