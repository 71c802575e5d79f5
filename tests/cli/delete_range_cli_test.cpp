// Runs pendrix-cli delete-range on the full diary fixture (units on 05.02.2005 and 06.02.2005,
// the first with a remark; plan units on 01.03.2005 and 02.03.2005).
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace pendrix {
namespace {

using test::FixturePath;
using test::TempDir;

test::ProgramResult RunCli(const std::vector<std::string>& args) { return test::RunProgram(PENDRIX_CLI, args); }

TEST(CliDeleteRange, DeletesWhatIsTickedPrintsTheResultAndSaves)
{
    struct Fall {
        const char* name;
        std::vector<std::string> optionen;
        const char* ausgabe;
        // Only the first 12 characters are compared, which is exactly "Einheiten: N".
        const char* bestand;  // the start of check's summary of the saved diary
    };
    // The first case deletes one unit and its remark, leaving one unit. The second deletes both
    // plan days, since both ends count, and leaves the units alone. The third has from after to:
    // nothing is deleted, and it is still not an error.
    const Fall faelle[] = {
        {"remarks and units of the first day",
         {"--from", "05.02.2005", "--to", "05.02.2005", "--remarks", "--units"},
         "Gel\xc3\xb6scht: Bemerkungen: 1, \xc3\x9c" "bungseinheiten: 1, Planeinheiten: 0\n",
         "Einheiten: 1"},
        {"plan units, both ends inclusive",
         {"--plan", "--from", "01.03.2005", "--to", "02.03.2005"},
         "Gel\xc3\xb6scht: Bemerkungen: 0, \xc3\x9c" "bungseinheiten: 0, Planeinheiten: 2\n",
         "Einheiten: 2"},
        {"from after to",
         {"--from", "31.12.2005", "--to", "01.01.2005", "--units", "--plan", "--remarks"},
         "Gel\xc3\xb6scht: Bemerkungen: 0, \xc3\x9c" "bungseinheiten: 0, Planeinheiten: 0\n",
         "Einheiten: 2"},
    };
    for (const Fall& f : faelle) {
        // Each case writes into a fresh folder, so no earlier output can satisfy the check.
        TempDir dir;
        const std::string aus = dir.File("neu.LTB");
        std::vector<std::string> args{"delete-range", FixturePath("diaries/full.LTB")};
        args.insert(args.end(), f.optionen.begin(), f.optionen.end());
        args.insert(args.end(), {"-o", aus});
        const test::ProgramResult r = RunCli(args);
        EXPECT_EQ(r.status, 0) << f.name << ": " << r.err;
        EXPECT_EQ(r.out, f.ausgabe) << f.name;
        // The saved diary is loaded again by check, so the test confirms that the written file is
        // readable as well as what it counts.
        const test::ProgramResult check = RunCli({"check", aus});
        EXPECT_EQ(check.status, 0) << f.name << ": " << check.err;
        EXPECT_EQ(check.out.substr(0, 12), f.bestand) << f.name;
    }
}

TEST(CliDeleteRange, PlanUnitsGoWhenTheirDayIsInTheRange)
{
    TempDir dir;
    const std::string aus = dir.File("neu.LTB");
    const test::ProgramResult r = RunCli({"delete-range", FixturePath("diaries/full.LTB"), "--from", "02.03.2005",
                                          "--to", "02.03.2005", "--plan", "-o", aus});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string gespeichert = test::ReadFileBytes(aus);
    // The raw file is searched for the plan lines: 01.03 must stay and 02.03 must be gone. CR LF
    // is part of the match.
    EXPECT_NE(gespeichert.find("Dt=20050301000000\r\n"), std::string::npos);
    EXPECT_EQ(gespeichert.find("Dt=20050302000000\r\n"), std::string::npos);
}

TEST(CliDeleteRange, BadDatesAndMissingArgumentsAreUsageErrorsAndWriteNothing)
{
    TempDir dir;
    const std::string aus = dir.File("neu.LTB");
    const std::string tb = FixturePath("diaries/full.LTB");
    // The cases are an impossible day, a date not written with two-digit day and month, a missing
    // --from, a missing -o, a missing diary argument and an unknown option. Each must exit with 2.
    const std::vector<std::string> faelle[] = {
        {"delete-range", tb, "--from", "31.02.2005", "--to", "01.03.2005", "--units", "-o", aus},
        {"delete-range", tb, "--from", "1.3.2005", "--to", "01.03.2005", "--units", "-o", aus},
        {"delete-range", tb, "--to", "01.03.2005", "--units", "-o", aus},
        {"delete-range", tb, "--from", "01.03.2005", "--to", "01.03.2005", "--units"},
        {"delete-range", "--from", "01.03.2005", "--to", "01.03.2005", "-o", aus},
        {"delete-range", tb, "--from", "01.03.2005", "--to", "01.03.2005", "--all", "-o", aus},
    };
    // The message shows args[2] and args[3]. In the case without a diary these are "--from" and
    // the date.
    for (const auto& args : faelle) EXPECT_EQ(RunCli(args).status, 2) << args[2] << " " << args[3];
    // No case, not even one that names the output file, may leave a file behind.
    EXPECT_FALSE(std::filesystem::exists(aus));
}

TEST(CliDeleteRange, ADiaryThatCannotBeReadWritesNothing)
{
    TempDir dir;
    const std::string aus = dir.File("neu.LTB");
    const test::ProgramResult r = RunCli(
        {"delete-range", dir.File("fehlt.LTB"), "--from", "01.03.2005", "--to", "01.03.2005", "--units", "-o", aus});
    // A diary that cannot be read is a run failure (1), not a usage error (2), and the reason
    // appears on standard error.
    EXPECT_EQ(r.status, 1);
    EXPECT_FALSE(r.err.empty());
    EXPECT_FALSE(std::filesystem::exists(aus));
}

}  // namespace
}  // namespace pendrix
