// Runs the built pendrix-cli on diary files and checks its output and exit status.
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace pendrix {
namespace {

using test::FixturePath;
using test::ReadFileBytes;
using test::TempDir;
using test::WriteFileBytes;

using Result = test::ProgramResult;

Result RunCli(const std::vector<std::string>& args) { return test::RunProgram(PENDRIX_CLI, args); }

std::string Diary(const std::string& name) { return FixturePath("diaries/" + name); }

TEST(CliCheck, PrintsTheNumberOfRecords)
{
    const Result r = RunCli({"check", Diary("full.LTB")});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "Einheiten: 2\nPlan: 2\nStrecken: 1\nSchuhe: 2\nGreifArten: 2\n");
    EXPECT_EQ(r.err, "");
}

TEST(CliCheck, FailedLoadWritesTheMessageInUtf8)
{
    struct Case {
        std::string file;
        std::string err;
    } cases[] = {
        {Diary("version_2.LTB"), "Falsche Version\n"},
        {Diary("empty.LTB"), "Falsche Kennung ( statt ZRT 0.00 - Speicherdatei).\n"},
        {"/nicht/da/l\xc3\xa4uft.LTB", "Konnte /nicht/da/l\xc3\xa4uft.LTB nicht lesen\n"},
    };
    for (const Case& c : cases) {
        const Result r = RunCli({"check", c.file});
        EXPECT_EQ(r.status, 1) << c.file;
        EXPECT_EQ(r.out, "") << c.file;
        EXPECT_EQ(r.err, c.err) << c.file;
    }
}

TEST(CliRoundtrip, SavesWhatItLoadedWithBackup)
{
    TempDir dir;
    const std::string out = dir.File("kopie.LTB");
    WriteFileBytes(out, "vorher");
    const Result r = RunCli({"roundtrip", Diary("full_lf.LTB"), out});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(ReadFileBytes(out), ReadFileBytes(Diary("full.LTB"))) << "written with CR LF";
    EXPECT_EQ(ReadFileBytes(dir.File("kopie.BAK")), "vorher");
}

TEST(CliRoundtrip, FailsWhenLoadingOrSavingFails)
{
    TempDir dir;
    Result r = RunCli({"roundtrip", Diary("wrong_id.LTB"), dir.File("a.LTB")});
    EXPECT_EQ(r.status, 1);
    EXPECT_FALSE(std::filesystem::exists(dir.File("a.LTB")));

    r = RunCli({"roundtrip", Diary("full.LTB"), dir.File("weg/a.LTB")});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "Konnte " + dir.File("weg/a.LTB") + " nicht anlegen.\n");
}

TEST(Cli, WrongUsageExitsWithTwo)
{
    struct Case {
        std::vector<std::string> args;
        const char* usage;
    } cases[] = {
        {{"check"}, "usage: pendrix-cli check DIARY\n"},
        {{"check", "a", "b"}, "usage: pendrix-cli check DIARY\n"},
        {{"roundtrip", "a"}, "usage: pendrix-cli roundtrip IN OUT\n"},
        {{"roundtrip"}, "usage: pendrix-cli roundtrip IN OUT\n"},
    };
    for (const Case& c : cases) {
        const Result r = RunCli(c.args);
        EXPECT_EQ(r.status, 2) << c.usage;
        EXPECT_EQ(r.err, c.usage);
    }
}

}  // namespace
}  // namespace pendrix
