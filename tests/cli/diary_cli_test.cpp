// Runs the built pendrix-cli on diary files and checks its output and exit status.
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <cstring>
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
    // One line per kind of record, with nothing on standard error.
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
    // A failed load exits with 1, prints nothing to standard output, and writes exactly the
    // expected message. The third case checks that a UTF-8 path is echoed unchanged.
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
    // A file is already at the target, so the backup can be checked.
    WriteFileBytes(out, "vorher");
    const Result r = RunCli({"roundtrip", Diary("full_lf.LTB"), out});
    EXPECT_EQ(r.status, 0) << r.err;
    // The input ends its lines with LF alone. The output must equal the CR LF fixture byte for
    // byte.
    EXPECT_EQ(ReadFileBytes(out), ReadFileBytes(Diary("full.LTB"))) << "written with CR LF";
    // The old content survives under the same base name with the extension .BAK.
    EXPECT_EQ(ReadFileBytes(dir.File("kopie.BAK")), "vorher");
}

TEST(CliRoundtrip, FailsWhenLoadingOrSavingFails)
{
    TempDir dir;
    // A load that fails must not create the output file.
    Result r = RunCli({"roundtrip", Diary("wrong_id.LTB"), dir.File("a.LTB")});
    EXPECT_EQ(r.status, 1);
    EXPECT_FALSE(std::filesystem::exists(dir.File("a.LTB")));

    // The folder "weg" does not exist, so the target cannot be created.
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
    // Each wrong argument count exits with 2 and prints the subcommand's usage line on standard
    // error.
    for (const Case& c : cases) {
        const Result r = RunCli(c.args);
        EXPECT_EQ(r.status, 2) << c.usage;
        EXPECT_EQ(r.err, c.usage);
    }
}

// A full device like the system's /dev/full: made in the test's folder where the test may
// make one, so that a fault that replaced it could only replace that one.
std::string FullDevice(const TempDir& dir)
{
    const std::string node = dir.File("full");
    // Making a character device usually needs privilege. An unprivileged run falls back to the
    // system's /dev/full.
    if (::mknod(node.c_str(), S_IFCHR | 0666, makedev(1, 7)) == 0) return node;
    return "/dev/full";
}

TEST(Cli, EveryFailedWriteNamesTheTargetAndTheReason)
{
    TempDir dir;
    const std::string full = FullDevice(dir);
    // A write to a full device fails with ENOSPC, and the message must carry its system text.
    const std::string reason = std::string(" nicht schreiben (") + std::strerror(ENOSPC) + ").\n";
    const std::string cli = PENDRIX_CLI;
    struct Case {
        const char* name;
        std::string script;  // run by sh with the program as $0
        std::string err;
    } cases[] = {
        {"check to a full standard output", "exec \"$0\" check " + Diary("full.LTB") + " >" + full,
         "Konnte die Standardausgabe" + reason},
        {"report to a full standard output", "exec \"$0\" report " + FixturePath("reports/januar.LTB") + " >" + full,
         "Konnte die Standardausgabe" + reason},
        {"markup to a full standard output", "exec \"$0\" markup " + FixturePath("markup/wochen.mkp") + " >" + full,
         "Konnte die Standardausgabe" + reason},
        {"report into a full device", "exec \"$0\" report " + FixturePath("reports/januar.LTB") + " -o " + full,
         "Konnte " + full + reason},
        {"roundtrip into a full device", "exec \"$0\" roundtrip " + Diary("full.LTB") + " " + full,
         "Konnte " + full + reason},
    };
    for (const Case& c : cases) {
        // sh runs the script with the program as $0, so each redirection is done by the shell
        // before the program starts.
        const Result r = test::RunProgram("/bin/sh", {"-c", c.script, cli});
        EXPECT_EQ(r.status, 1) << c.name;
        EXPECT_EQ(r.err, c.err) << c.name;
    }
    // The folder may hold only the device node the test made, so no backup or temporary file was
    // created beside the device.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), std::filesystem::directory_iterator{}),
              full == "/dev/full" ? 0 : 1)
        << "the device stays a device, without backup";
}

TEST(Cli, StandardOutputAsOutputFileIsWrittenIntoNotReplaced)
{
    const std::string januar = FixturePath("reports/januar.LTB");
    // Running the report straight to standard output gives the bytes every case must reproduce.
    const Result direct = RunCli({"report", januar});
    ASSERT_EQ(direct.status, 0) << direct.err;
    TempDir dir;
    WriteFileBytes(dir.File("log"), "vorher\n");
    struct Case {
        const char* name;
        std::string script;
        std::string out;
    } cases[] = {
        {"into a pipe", "\"$0\" report \"$1\" -o /dev/stdout | cat", direct.out},
        {"into a file", "exec \"$0\" report \"$1\" -o /dev/stdout", direct.out},
        {"appended to a file",
         "\"$0\" report \"$1\" -o /dev/stdout >>" + dir.File("log") + " && cat " + dir.File("log"),
         "vorher\n" + direct.out},
    };
    for (const Case& c : cases) {
        // The program is $0 and the fixture is $1.
        const Result r = test::RunProgram("/bin/sh", {"-c", c.script, PENDRIX_CLI, januar});
        EXPECT_EQ(r.status, 0) << c.name << r.err;
        EXPECT_EQ(r.out, c.out) << c.name;
    }
    // Only "log" may remain, so /dev/stdout was written into and not replaced or backed up.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), std::filesystem::directory_iterator{}), 1);
}

TEST(Cli, RunningOutOfMemoryIsReportedInOneLine)
{
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "sanitizers reserve more address space than the limit allows";
#else
    // Half a million small units take far more than 100 MB in memory.
    TempDir dir;
    std::string diary = "ZRT 0.00 - Speicherdatei\r\n1\r\n";
    // Each unit takes three CR LF lines after the two header lines.
    for (int i = 0; i < 500000; ++i) diary += "#E\r\nDt=20050205\r\nD=3907\r\n";
    WriteFileBytes(dir.File("gross.LTB"), diary);
    const Result r = test::RunProgram(
        "/bin/sh", {"-c", "ulimit -v 100000 && exec \"$0\" check \"$1\"", PENDRIX_CLI, dir.File("gross.LTB")});
    // Running out of memory must end in status 1 with one line on standard error, not in a crash.
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "Nicht genug Arbeitsspeicher, um den Befehl auszuf\xc3\xbchren.\n");
#endif
}

}  // namespace
}  // namespace pendrix
