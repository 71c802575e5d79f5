/*
 * Tests the core file helpers. They cover splitting names, keeping ".BAK" backups, opening text
 * files with messages that put the file name in place of "&", reading data lines, and the safe
 * save that goes step by step from a temporary file to the final name. Each test gets its own
 * folder from TempDir, and a RecordingSink collects every message the code reports while the sink
 * lives. The safe-save tests install a step hook that can fail any step with an errno value or
 * kill a forked child there. They then check that both names always hold whole files and that the
 * next save clears up. The last tests check the conversions between UTF-8 and Windows-1252.
 */
#include "core/encoding.h"
#include "core/files.h"

#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <new>
#include <optional>
#include <thread>

namespace pendrix {
namespace {

using test::ReadFileBytes;
using test::RecordingSink;
using test::TempDir;
using test::WriteFileBytes;

namespace fs = std::filesystem;

// ---- file names ------------------------------------------------------------------------

TEST(SplitFileName, SplitsFolderBaseNameAndExtension)
{
    // One row per name: the input, whether ASCII letters are upper-cased, and the expected folder,
    // base name and extension.
    struct Case {
        const char* name;
        bool upper;
        TFileNameParts want;
    } cases[] = {
        {"/home/anna/lauf.LTB", false, {"/home/anna/", "lauf", ".LTB"}},
        {"/home/anna/lauf.ltb", true, {"/HOME/ANNA/", "LAUF", ".LTB"}},
        {"lauf.2005.ltb", false, {"", "lauf.2005", ".ltb"}},
        {"/home/anna/lauf", false, {"/home/anna/", "lauf", ""}},
        {"/home/an.na/lauf", false, {"/home/an.na/", "lauf", ""}},
        {"/home/anna/", false, {"/home/anna/", "", ""}},
        {"", false, {"", "", ""}},
        // Only ASCII letters change: the bytes of "ä" stay as they are.
        {"/tmp/l\xc3\xa4uf.bak", true, {"/TMP/", "L\xc3\xa4UF", ".BAK"}},
    };
    // Only the last dot after the last slash starts the extension, so "lauf.2005.ltb" gives base
    // "lauf.2005", and the dot in "an.na/" stays in the folder; each row prints its input when it
    // fails.
    for (const Case& c : cases) EXPECT_EQ(SplitFileName(c.name, c.upper), c.want) << c.name;
}

// ---- backups ---------------------------------------------------------------------------

TEST(MakeBackup, KeepsTheFileUnderTheBackupNameReplacingAStaleBackup)
{
    TempDir dir;
    WriteFileBytes(dir.File("lauf.ltb"), "neu");
    WriteFileBytes(dir.File("lauf.BAK"), "alt");
    // The sink must exist before the call so that any report lands in Messages; an empty list
    // means MakeBackup met no failure.
    RecordingSink sink;
    MakeBackup(dir.File("lauf.ltb"));
    EXPECT_TRUE(sink.Messages.empty());
    // The file never leaves its name; the backup is a second name of it.
    EXPECT_EQ(ReadFileBytes(dir.File("lauf.ltb")), "neu");
    // Folder and base name keep their letter case; only the extension is replaced.
    EXPECT_EQ(ReadFileBytes(dir.File("lauf.BAK")), "neu");
    // Upper-casing applies only to the new extension, so no upper-case twin of the base name may
    // appear.
    EXPECT_FALSE(fs::exists(dir.File("LAUF.BAK")));
    // Exactly two entries, the file and its backup, so no temporary name is left behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), fs::directory_iterator{}), 2);
}

TEST(MakeBackup, OfAMissingFileOnlyDeletesTheStaleBackup)
{
    TempDir dir;
    WriteFileBytes(dir.File("lauf.BAK"), "alt");
    // The source name ends in ".LTB" while the stale backup is ".BAK"; the backup name is built
    // from the extension-less name whatever the source's case.
    MakeBackup(dir.File("lauf.LTB"));
    EXPECT_FALSE(fs::exists(dir.File("lauf.BAK")));
    EXPECT_FALSE(fs::exists(dir.File("lauf.LTB")));
}

TEST(MakeBackup, LeavesBackupFilesAloneInAnyLetterCase)
{
    // The extension is compared without letter case, so each spelling counts as a backup, and
    // MakeBackup must leave that file's content as it is.
    for (const char* name : {"lauf.BAK", "lauf.bak", "lauf.Bak"}) {
        TempDir dir;
        WriteFileBytes(dir.File(name), "inhalt");
        MakeBackup(dir.File(name));
        EXPECT_EQ(ReadFileBytes(dir.File(name)), "inhalt") << name;
    }
}

TEST(MakeBackup, ReportsWhatItCouldNotDoAndGoesOn)
{
    // A folder of the backup name can be neither deleted nor replaced by the file.
    TempDir dir;
    WriteFileBytes(dir.File("lauf.LTB"), "neu");
    // A non-empty folder under the backup name makes the delete fail and then blocks the new name
    // as well.
    fs::create_directory(dir.File("lauf.BAK"));
    WriteFileBytes(dir.File("lauf.BAK/x"), "x");
    RecordingSink sink;
    MakeBackup(dir.File("lauf.LTB"));
    const std::string stem = dir.File("lauf");
    // Both failures are reported in this order, the delete first and the create second, each with
    // the full path; the first failure does not stop the second attempt.
    EXPECT_EQ(sink.Messages, (std::vector<std::string>{
                                 "Existierende Datei " + stem + ".BAK konnte nicht gel\xf6scht werden.",
                                 stem + ".BAK konnte nicht angelegt werden.",
                             }));
    // The source keeps its content even though no backup could be made.
    EXPECT_EQ(ReadFileBytes(dir.File("lauf.LTB")), "neu");
}

// ---- opening ---------------------------------------------------------------------------

TEST(OpenFile, ReportsTheMessageWithTheFileName)
{
    TempDir dir;
    const std::string missing = dir.File("fehlt.txt");
    // One row per message: "&" is replaced by the full name, a message without "&" is reported
    // unchanged, and an empty message reports nothing.
    struct Case {
        std::string message;
        std::vector<std::string> want;
    } cases[] = {
        {"Konnte & nicht lesen", {"Konnte " + missing + " nicht lesen"}},
        {"Ohne Namen.", {"Ohne Namen."}},
        {"", {}},
    };
    for (const Case& c : cases) {
        RecordingSink sink;
        TTextFile file;
        // A failed open returns false and leaves the file closed.
        EXPECT_FALSE(OpenForRead(file, missing, c.message));
        EXPECT_FALSE(file.IsOpen());
        EXPECT_EQ(sink.Messages, c.want) << c.message;
    }
}

TEST(OpenFile, WriteFailsInAMissingFolder)
{
    TempDir dir;
    const std::string name = dir.File("weg/neu.htm");
    RecordingSink sink;
    TTextFile file;
    // Writing and appending both fail when the folder is missing, and each reports its own
    // message.
    EXPECT_FALSE(OpenForWrite(file, name, "Konnte & nicht anlegen."));
    EXPECT_FALSE(OpenForAppend(file, name, "Konnte & nicht \xf6" "ffnen."));
    EXPECT_EQ(sink.Messages, (std::vector<std::string>{"Konnte " + name + " nicht anlegen.",
                                                       "Konnte " + name + " nicht \xf6" "ffnen."}));
}

TEST(OpenFile, WriteTruncatesAndAppendAdds)
{
    TempDir dir;
    const std::string name = dir.File("a.txt");
    WriteFileBytes(name, "alter Inhalt");
    TTextFile file;
    // An empty message is enough here because neither open is meant to fail.
    ASSERT_TRUE(OpenForWrite(file, name, ""));
    // WriteLine ends its line with CR LF, while WriteText adds no line end, which gives the
    // expected "eins\r\nzwei".
    WriteLine(file, "eins");
    // Opening for writing cut the old content away: "alter Inhalt" is not part of the result.
    EXPECT_TRUE(CloseFile(file));
    ASSERT_TRUE(OpenForAppend(file, name, ""));
    WriteText(file, "zwei");
    EXPECT_TRUE(CloseFile(file));
    EXPECT_EQ(ReadFileBytes(name), "eins\r\nzwei");
    // CloseFile returns true only for a file that is open; a second close reports false.
    EXPECT_FALSE(CloseFile(file)) << "closing twice";
}

// ---- reading lines ---------------------------------------------------------------------

std::vector<std::string> AllDataLines(const std::string& bytes, bool skipEmpty)
{
    // Each call gets its own folder, so the cases do not share files.
    TempDir dir;
    WriteFileBytes(dir.File("t.txt"), bytes);
    TTextFile file;
    EXPECT_TRUE(OpenForRead(file, dir.File("t.txt"), ""));
    std::vector<std::string> lines;
    while (!Eof(file)) lines.push_back(ReadDataLine(file, skipEmpty));
    // A read past the end gives an empty string instead of failing.
    EXPECT_EQ(ReadDataLine(file, skipEmpty), "") << "past the end";
    return lines;
}

TEST(ReadDataLine, SkipsCommentLinesAndOptionallyEmptyOnes)
{
    using Lines = std::vector<std::string>;
    // One row per input. The name is printed on failure, the bytes are written as the file, and
    // the flag says whether empty lines are dropped.
    struct Case {
        const char* name;
        std::string bytes;
        bool skipEmpty;
        Lines want;
    } cases[] = {
        {"CR LF", "a\r\nb\r\n", false, {"a", "b"}},
        {"LF only", "a\nb\n", false, {"a", "b"}},
        {"no line end at the end", "a\r\nb", false, {"a", "b"}},
        {"one CR dropped", "a\r\r\n", false, {"a\r"}},
        {"CR inside a line", "a\rb\n", false, {"a\rb"}},
        {"comments", "## eins\r\na\r\n##\r\n#b\r\n", false, {"a", "#b"}},
        {"empty lines kept", "a\r\n\r\nb\r\n", false, {"a", "", "b"}},
        {"empty lines skipped", "a\r\n\r\n\nb\r\n", true, {"a", "b"}},
        // Eof only sees bytes, so the comment at the end gives one empty line.
        {"only comments", "## a\r\n## b\r\n", false, {""}},
        {"empty file", "", false, {}},
    };
    // Only the last CR before LF is removed, so "a\r\r\n" gives "a\r". A comment line needs two
    // '#': "## eins" and "##" are dropped, while "#b" is kept as data.
    for (const Case& c : cases) EXPECT_EQ(AllDataLines(c.bytes, c.skipEmpty), c.want) << c.name;
}

TEST(ReadDataLine, ReadsLinesLongerThanItsBuffer)
{
    // The line is 3 MiB plus 17 bytes, more than the read buffer named in the test, and it is
    // followed by a final line with no line end.
    const std::string longLine(3 * 1024 * 1024 + 17, 'x');
    EXPECT_EQ(AllDataLines("kurz\r\n" + longLine + "\r\nende", false),
              (std::vector<std::string>{"kurz", longLine, "ende"}));
}

TEST(ReadLine, ViewsEveryLineOfALargeFile)
{
    // Many lines cross the boundaries of the pieces the file is read in.
    std::string bytes;
    // The 100000 numbered lines have varying lengths, so line ends fall at many different offsets
    // in the file.
    for (int i = 0; i < 100000; ++i) bytes += "Zeile " + std::to_string(i) + "\r\n";
    TempDir dir;
    WriteFileBytes(dir.File("t.txt"), bytes);
    TTextFile file;
    ASSERT_TRUE(OpenForRead(file, dir.File("t.txt"), ""));
    std::string_view line;
    int count = 0;
    while (ReadLine(file, line)) {
        // ASSERT stops at the first wrong line instead of reporting thousands of follow-on
        // failures.
        ASSERT_EQ(line, "Zeile " + std::to_string(count));
        ++count;
    }
    EXPECT_EQ(count, 100000);
    // Running out of lines is not an error, so Error() stays zero after the last ReadLine.
    EXPECT_EQ(file.Error(), 0);
}

// ---- safe writing ----------------------------------------------------------------------

TEST(WriteFileSafely, ReplacesTheFileAndKeepsTheFormerOne)
{
    TempDir dir;
    WriteFileBytes(dir.File("export.htm"), "alt");
    ::chmod(dir.File("export.htm").c_str(), 0640);
    RecordingSink sink;
    EXPECT_TRUE(WriteFileSafely(dir.File("export.htm"), "neu", "Konnte & nicht anlegen."));
    EXPECT_TRUE(sink.Messages.empty());
    // The name holds the new text, and the former text moved to the ".BAK" beside it.
    EXPECT_EQ(ReadFileBytes(dir.File("export.htm")), "neu");
    EXPECT_EQ(ReadFileBytes(dir.File("export.BAK")), "alt");
    EXPECT_EQ(fs::status(dir.File("export.htm")).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST(WriteFileSafely, WithoutBackupOnlyReplaces)
{
    TempDir dir;
    WriteFileBytes(dir.File("ZRT.INI"), "alt");
    // With Backup::None the folder ends with a single entry, so neither a ".BAK" nor a temporary
    // is made.
    EXPECT_TRUE(WriteFileSafely(dir.File("ZRT.INI"), "neu", "", Backup::None));
    EXPECT_EQ(ReadFileBytes(dir.File("ZRT.INI")), "neu");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), fs::directory_iterator{}), 1);
}

TEST(WriteFileSafely, ABackupFileIsOverwrittenWithoutBackup)
{
    TempDir dir;
    WriteFileBytes(dir.File("lauf.bak"), "alt");
    // A file with a backup extension gets no backup of its own, as with MakeBackup: it is
    // overwritten, and one entry remains.
    EXPECT_TRUE(WriteFileSafely(dir.File("lauf.bak"), "neu", ""));
    EXPECT_EQ(ReadFileBytes(dir.File("lauf.bak")), "neu");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), fs::directory_iterator{}), 1);
}

TEST(WriteFileSafely, FailureWithAnEmptyMessageIsSilent)
{
    TempDir dir;
    RecordingSink sink;
    // The folder "weg" does not exist, so creating the temporary fails; with an empty message,
    // false is returned and nothing is reported.
    EXPECT_FALSE(WriteFileSafely(dir.File("weg/a.txt"), "x", ""));
    EXPECT_TRUE(sink.Messages.empty());
}

// A folder with a diary, its backup and nothing else, for the tests of a save's steps.
struct SaveFolder {
    // dir must be declared before diary and backup because their initializers call dir.File.
    TempDir dir;
    std::string diary = dir.File("lauf.LTB");
    std::string backup = dir.File("lauf.BAK");
    SaveFolder()
    {
        WriteFileBytes(diary, "alt");
        WriteFileBytes(backup, "ganz alt");
    }
    // The names are sorted so that comparisons do not depend on the order in which the directory
    // lists them.
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir.Path())) names.push_back(entry.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    }
};

// The expected listing when nothing else is left; "lauf.BAK" sorts first because 'B' comes before
// 'L'.
const std::vector<std::string> kDiaryAndBackup{"lauf.BAK", "lauf.LTB"};

// Installs a step hook for the life of a test.
class StepHook {
public:
    // SetSaveStepHook returns the hook it replaces. That hook is kept and put back in the
    // destructor, so a test's hook never reaches later tests.
    explicit StepHook(SaveStepHook hook) : previous_(SetSaveStepHook(std::move(hook))) {}
    ~StepHook() { SetSaveStepHook(std::move(previous_)); }
    // Copying is deleted so that each install is undone exactly once.
    StepHook(const StepHook&) = delete;
    StepHook& operator=(const StepHook&) = delete;

private:
    SaveStepHook previous_;
};

TEST(WriteFileSafely, TheNameHoldsAWholeFileAtEveryStep)
{
    SaveFolder f;
    std::vector<SaveStep> steps;
    {
        // The hook runs before each step, so reading both names here checks the folder between
        // every pair of steps.
        StepHook hook([&](SaveStep step, const std::string&) {
            steps.push_back(step);
            const std::string diary = ReadFileBytes(f.diary);
            const std::string backup = ReadFileBytes(f.backup);
            // ReadFileBytes must give the old or the new text, never a cut or missing file under
            // the diary's name.
            EXPECT_TRUE(diary == "alt" || diary == "neu") << static_cast<int>(step) << ": " << diary;
            EXPECT_TRUE(backup == "ganz alt" || backup == "alt") << static_cast<int>(step) << ": " << backup;
            // Returning 0 lets the step go on; a non-zero value is taken as that step's error
            // number, as the failure test below uses.
            return 0;
        });
        RecordingSink sink;
        EXPECT_TRUE(WriteFileSafely(f.diary, "neu", "Konnte & nicht anlegen."));
        EXPECT_TRUE(sink.Messages.empty());
    }
    // A successful save passes these five steps in order; CopyBackup is absent because linking the
    // backup worked.
    EXPECT_EQ(steps, (std::vector<SaveStep>{SaveStep::CreateTemporary, SaveStep::SyncTemporary, SaveStep::LinkBackup,
                                            SaveStep::Replace, SaveStep::ReplaceBackup}));
    EXPECT_EQ(ReadFileBytes(f.diary), "neu");
    EXPECT_EQ(ReadFileBytes(f.backup), "alt");
    EXPECT_EQ(f.Names(), kDiaryAndBackup);
}

// Runs a save in a child process that is killed (SIGKILL) just before the given step, or in
// the middle of writing the text when step is empty.
void SaveKilledAt(const std::string& diary, std::optional<SaveStep> killAt)
{
    // The save runs in a child process so that SIGKILL ends only that process and the test can
    // look at what it left.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Comparing the optional with a step is never true for an empty optional, so in that case
        // no step kills the child.
        SetSaveStepHook([killAt](SaveStep step, const std::string&) {
            if (step == killAt) ::raise(SIGKILL);
            return 0;
        });
        // When killAt is empty, the body kills the child after writing part of the text, before
        // any later step of the save.
        const auto body = [killAt](TTextFile& file) {
            WriteText(file, std::string(300000, 'n'));
            if (!killAt) ::raise(SIGKILL);
        };
        // This overload takes a callable that writes the content into the open temporary file.
        WriteFileSafely(diary, body, "");
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // WIFSIGNALED proves the kill happened; a normal exit would mean the chosen step was never
    // reached.
    ASSERT_TRUE(WIFSIGNALED(status)) << "the save was to be killed";
}

TEST(WriteFileSafely, AKillAtAnyStepLeavesWholeFilesAndTheNextSaveClearsUp)
{
    const std::optional<SaveStep> steps[] = {std::nullopt,         SaveStep::CreateTemporary, SaveStep::SyncTemporary,
                                             SaveStep::LinkBackup, SaveStep::Replace,         SaveStep::ReplaceBackup};
    const std::string neu(300000, 'n');
    for (const auto& step : steps) {
        // The step's number, or -1 for the kill during writing, labels each failure message.
        const int name = step ? static_cast<int>(*step) : -1;
        SaveFolder f;
        SaveKilledAt(f.diary, step);
        const std::string diary = ReadFileBytes(f.diary);
        const std::string backup = ReadFileBytes(f.backup);
        // Whatever step the kill hit, the diary holds one whole version, never a partly written
        // one.
        EXPECT_TRUE(diary == "alt" || diary == neu) << name << ": the diary is cut";
        EXPECT_TRUE(backup == "ganz alt" || backup == "alt") << name;
        // Killed between the two renames, the new diary is in place and the ".BAK" is still
        // the older one; the former diary waits under its temporary name until the next save,
        // which keeps the new one as backup, as after any two saves.
        if (step != SaveStep::ReplaceBackup) {
            EXPECT_TRUE(diary == "alt" || backup == "alt") << name << ": the former diary is kept";
        }

        RecordingSink sink;
        // The parent has no hook installed, so this save runs all its steps and has to cope with
        // whatever the killed child left.
        EXPECT_TRUE(WriteFileSafely(f.diary, "neuer", "Konnte & nicht anlegen.")) << name;
        EXPECT_TRUE(sink.Messages.empty()) << name;
        EXPECT_EQ(ReadFileBytes(f.diary), "neuer") << name;
        // The new save keeps as backup exactly what the diary held after the kill.
        EXPECT_EQ(ReadFileBytes(f.backup), diary) << name;
        // Only the two names remain, so the next save deleted the temporaries of the killed child,
        // whose process no longer runs.
        EXPECT_EQ(f.Names(), kDiaryAndBackup) << name << ": the killed save's temporary files are gone";
    }
}

TEST(WriteFileSafely, TemporariesOfRunningProcessesAndOtherFilesStay)
{
    SaveFolder f;
    // A process that ended: its number is free now.
    const pid_t ended = ::fork();
    if (ended == 0) ::_exit(0);
    ::waitpid(ended, nullptr, 0);
    // A temporary's name is "." plus the file name, ".tmp", the process number, "-" and a count;
    // this one belongs to the ended process.
    const std::string dead = ".lauf.LTB.tmp" + std::to_string(ended) + "-3";
    // The test's parent process is still running, so its temporary has to stay.
    const std::string running = ".lauf.LTB.tmp" + std::to_string(::getppid()) + "-1";
    // These names do not match the pattern exactly: a number that is not a number, a count with a
    // trailing letter, and another file's prefix.
    const std::vector<std::string> others{".lauf.LTB.tmpx-1", ".lauf.LTB.tmp" + std::to_string(ended) + "-1a",
                                          ".andere.LTB.tmp" + std::to_string(ended) + "-1"};
    // The dead temporary must be gone after the save, while every other file stays.
    WriteFileBytes(f.dir.File(dead), std::string(100000, 'x'));
    WriteFileBytes(f.dir.File(running), "x");
    for (const std::string& other : others) WriteFileBytes(f.dir.File(other), "x");

    EXPECT_TRUE(WriteFileSafely(f.diary, "neu", ""));
    EXPECT_FALSE(fs::exists(f.dir.File(dead)));
    EXPECT_TRUE(fs::exists(f.dir.File(running)));
    for (const std::string& other : others) EXPECT_TRUE(fs::exists(f.dir.File(other))) << other;
}

TEST(WriteFileSafely, AFailedStepLeavesTheFileAndItsBackup)
{
    // "@" stands for the test's folder in the messages.
    const auto writeError = [](int error) {
        // Write and rename failures report "nicht schreiben" with the system's error text instead
        // of the caller's message; only the create failure uses the caller's message.
        return "Konnte @/lauf.LTB nicht schreiben (" + SystemErrorText(error) + ").";
    };
    // One row per scenario. It lists the failing steps with their errors, the expected result, the
    // two files' contents and the messages.
    struct Case {
        const char* name;
        std::vector<std::pair<SaveStep, int>> failures;
        bool result;
        std::string diary;
        std::string backup;
        std::vector<std::string> messages;
    } cases[] = {
        {"cannot create",
         {{SaveStep::CreateTemporary, EACCES}},
         false,
         "alt",
         "ganz alt",
         {"Konnte @/lauf.LTB nicht anlegen."}},
        {"disk full at the end", {{SaveStep::SyncTemporary, ENOSPC}}, false, "alt", "ganz alt", {writeError(ENOSPC)}},
        {"final rename fails", {{SaveStep::Replace, EIO}}, false, "alt", "ganz alt", {writeError(EIO)}},
        {"no hard links: a copy", {{SaveStep::LinkBackup, EPERM}}, true, "neu", "alt", {}},
        {"no backup at all",
         {{SaveStep::LinkBackup, EPERM}, {SaveStep::CopyBackup, ENOSPC}},
         true,
         "neu",
         "ganz alt",
         {"@/lauf.BAK konnte nicht angelegt werden."}},
        {"backup not replaced",
         {{SaveStep::ReplaceBackup, EACCES}},
         true,
         "neu",
         "ganz alt",
         {"Existierende Datei @/lauf.BAK konnte nicht gel\xf6scht werden.",
          "@/lauf.BAK konnte nicht angelegt werden."}},
    };
    for (const Case& c : cases) {
        SaveFolder f;
        // The hook returns the row's error at each failing step and 0 elsewhere; one row fails
        // both LinkBackup and CopyBackup, so no backup can be made at all.
        StepHook hook([&c](SaveStep step, const std::string&) {
            for (const auto& [failing, error] : c.failures)
                if (step == failing) return error;
            return 0;
        });
        RecordingSink sink;
        // A failure before Replace returns false and leaves both files. A backup failure returns
        // true, because the new text is already in place.
        EXPECT_EQ(WriteFileSafely(f.diary, "neu", "Konnte & nicht anlegen."), c.result) << c.name;
        EXPECT_EQ(ReadFileBytes(f.diary), c.diary) << c.name;
        EXPECT_EQ(ReadFileBytes(f.backup), c.backup) << c.name;
        // In every row, the failing save removes its temporary file.
        EXPECT_EQ(f.Names(), kDiaryAndBackup) << c.name << ": no temporary file is left";
        std::vector<std::string> want;
        // "@" is replaced by the folder's path, so "@/lauf.BAK ..." becomes that folder's ".BAK"
        // path followed by the rest of the message.
        for (std::string m : c.messages) want.push_back(m.replace(m.find('@'), 1, f.dir.Path().string()));
        EXPECT_EQ(sink.Messages, want) << c.name;
    }
}

TEST(WriteFileSafely, AnExceptionWhileWritingRemovesTheNewFile)
{
    SaveFolder f;
    const auto body = [](TTextFile& file) {
        WriteText(file, "halb");
        throw std::bad_alloc();
    };
    // The exception passes through WriteFileSafely unchanged, after the half-written temporary is
    // removed.
    EXPECT_THROW(WriteFileSafely(f.diary, body, "Konnte & nicht anlegen."), std::bad_alloc);
    EXPECT_EQ(ReadFileBytes(f.diary), "alt");
    EXPECT_EQ(f.Names(), kDiaryAndBackup);
}

TEST(WriteFileSafely, WritesThroughSymbolicLinks)
{
    TempDir dir;
    fs::create_directory(dir.File("echt"));
    WriteFileBytes(dir.File("echt/lauf.LTB"), "alt");
    // The relative target is resolved from the link's own folder, so the file that gets written is
    // the one in "echt".
    fs::create_symlink("echt/lauf.LTB", dir.File("link.LTB"));
    // An absolute link to a link makes a chain of two.
    fs::create_symlink(dir.File("link.LTB"), dir.File("kette.LTB"));
    // A dangling link points to a file that does not exist yet.
    fs::create_symlink("echt/neu.LTB", dir.File("offen.LTB"));
    // A link to itself can never be resolved.
    fs::create_symlink("schleife.LTB", dir.File("schleife.LTB"));
    RecordingSink sink;

    EXPECT_TRUE(WriteFileSafely(dir.File("link.LTB"), "neu", "Konnte & nicht anlegen."));
    // The link itself stays a link: the save writes where it points, and the backup is made beside
    // that target.
    EXPECT_TRUE(fs::is_symlink(dir.File("link.LTB")));
    EXPECT_EQ(ReadFileBytes(dir.File("echt/lauf.LTB")), "neu");
    EXPECT_EQ(ReadFileBytes(dir.File("echt/lauf.BAK")), "alt") << "the backup is beside the file";
    EXPECT_FALSE(fs::exists(dir.File("link.BAK")));

    EXPECT_TRUE(WriteFileSafely(dir.File("kette.LTB"), "neuer", "Konnte & nicht anlegen."));
    EXPECT_TRUE(fs::is_symlink(dir.File("kette.LTB")));
    EXPECT_EQ(ReadFileBytes(dir.File("echt/lauf.LTB")), "neuer");
    EXPECT_EQ(ReadFileBytes(dir.File("echt/lauf.BAK")), "neu");

    // Saving through a dangling link creates the missing target.
    EXPECT_TRUE(WriteFileSafely(dir.File("offen.LTB"), "erst", "Konnte & nicht anlegen.")) << "a dangling link";
    EXPECT_TRUE(fs::is_symlink(dir.File("offen.LTB")));
    EXPECT_EQ(ReadFileBytes(dir.File("echt/neu.LTB")), "erst");

    // The self-link cannot be resolved, so the save fails with the caller's message and leaves the
    // link as it was.
    EXPECT_FALSE(WriteFileSafely(dir.File("schleife.LTB"), "x", "Konnte & nicht anlegen."));
    EXPECT_EQ(sink.Messages, std::vector<std::string>{"Konnte " + dir.File("schleife.LTB") + " nicht anlegen."});
    EXPECT_TRUE(fs::is_symlink(dir.File("schleife.LTB")));
}

TEST(WriteFileSafely, WritesStraightIntoAFifo)
{
    TempDir dir;
    const std::string fifo = dir.File("rohr.htm");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::string received;
    // Opening a FIFO for writing blocks until a reader opens it, so the reader runs in its own
    // thread.
    std::thread reader([&] { received = ReadFileBytes(fifo); });
    RecordingSink sink;
    const bool written = WriteFileSafely(fifo, "<html>\r\n", "Konnte & nicht anlegen.");
    reader.join();
    EXPECT_TRUE(written);
    EXPECT_TRUE(sink.Messages.empty());
    EXPECT_EQ(received, "<html>\r\n");
    // The FIFO is written directly, not replaced by a regular file, and nothing else is created
    // beside it.
    EXPECT_TRUE(fs::is_fifo(fifo));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), fs::directory_iterator{}), 1)
        << "no backup, no temporary file";
}

TEST(WriteFileSafely, WritesStraightIntoTheFilesTheProcessHoldsOpen)
{
    // "/dev/stdout" and "/dev/fd/N" lead to /proc/self/fd/N: a pipe, or a file the shell
    // opened for appending, which must keep what it holds.
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    // "/dev/fd/N" names the pipe's write end, and the save has to write into it directly.
    EXPECT_TRUE(WriteFileSafely("/dev/fd/" + std::to_string(pipeEnds[1]), "durch das Rohr", ""));
    ::close(pipeEnds[1]);
    char got[64] = {};
    // One byte is kept free so the buffer stays zero-terminated; 14 is the length of "durch das
    // Rohr".
    EXPECT_EQ(::read(pipeEnds[0], got, sizeof got - 1), 14);
    EXPECT_STREQ(got, "durch das Rohr");
    ::close(pipeEnds[0]);

    TempDir dir;
    WriteFileBytes(dir.File("log.txt"), "vorher\n");
    // This descriptor is opened for appending, as a shell would open it.
    const int fd = ::open(dir.File("log.txt").c_str(), O_WRONLY | O_APPEND);
    ASSERT_GE(fd, 0);
    EXPECT_TRUE(WriteFileSafely("/proc/self/fd/" + std::to_string(fd), "danach\n", ""));
    ::close(fd);
    // The earlier content survives, and the new text is appended after it.
    EXPECT_EQ(ReadFileBytes(dir.File("log.txt")), "vorher\ndanach\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), fs::directory_iterator{}), 1)
        << "no backup, no temporary file";
}

// A device node like the system's own: made in the test's folder where the test may make
// one (so that a fault can only replace that one), else the system's.
std::string DeviceLike(const TempDir& dir, const std::string& name, unsigned minor)
{
    const std::string node = dir.File(name);
    // Making a character device usually needs privilege; when mknod fails, the device of that name
    // under /dev is used instead.
    if (::mknod(node.c_str(), S_IFCHR | 0666, makedev(1, minor)) == 0) return node;
    return "/dev/" + name;
}

TEST(WriteFileSafely, WritesStraightIntoADevice)
{
    TempDir dir;
    const std::string null = DeviceLike(dir, "null", 3);
    const std::string full = DeviceLike(dir, "full", 7);
    RecordingSink sink;
    EXPECT_TRUE(WriteFileSafely(null, "inhalt", "Konnte & nicht anlegen."));
    // The "full" device rejects writes with ENOSPC, which is reported as a write failure with the
    // system's error text.
    EXPECT_FALSE(WriteFileSafely(full, "inhalt", "Konnte & nicht anlegen."));
    EXPECT_EQ(sink.Messages,
              std::vector<std::string>{"Konnte " + full + " nicht schreiben (" + SystemErrorText(ENOSPC) + ")."});
    for (const std::string& device : {null, full}) {
        EXPECT_TRUE(fs::is_character_file(device)) << device;
        // No ".BAK" appears beside either device, whichever folder it lives in.
        EXPECT_FALSE(fs::exists(SplitFileName(device, false).Verzeichnis + "null.BAK")) << device;
    }
    // Every entry left in the folder is a device node, so no temporary remains; the folder is
    // empty when mknod failed.
    for (const auto& entry : fs::directory_iterator(dir.Path()))
        EXPECT_TRUE(fs::is_character_file(entry.path())) << entry.path() << " was left";
}

TEST(AbsoluteFileName, TakesRelativeNamesFromTheCurrentFolder)
{
    // Relative names are resolved against this folder.
    const std::string here = fs::current_path().string();
    struct Case {
        std::string name;
        std::string want;
    } cases[] = {
        {"/home/anna/lauf.LTB", "/home/anna/lauf.LTB"},
        {"lauf.LTB", here + "/lauf.LTB"},
        {"./daten//lauf.LTB", here + "/daten/lauf.LTB"},
        {"../lauf.LTB", here + "/../lauf.LTB"},
        {"/home/./anna/", "/home/anna"},
        {"", ""},
    };
    // "." parts and double slashes are removed, ".." is kept as written, a trailing slash is
    // dropped, and an empty name stays empty.
    for (const Case& c : cases) EXPECT_EQ(AbsoluteFileName(c.name), c.want) << c.name;
}

// ---- encodings -------------------------------------------------------------------------

TEST(Encoding, TellsWellFormedUtf8)
{
    struct Case {
        const char* text;
        bool valid;
    } cases[] = {
        {"", true},
        {"plain", true},
        {"l\xc3\xa4uft", true},
        {"\xe2\x82\xac", true},
        {"\xf0\x9f\x8f\x83", true},
        {"l\xe4uft", false},          // Windows-1252
        {"\xc3", false},              // cut short
        {"\xc0\xaf", false},          // overlong
        {"\xed\xa0\x80", false},      // surrogate
        {"\xf4\x90\x80\x80", false},  // past U+10FFFF
    };
    // IsValidUtf8 rejects cut-short, overlong, surrogate and out-of-range sequences as well as
    // bytes that are not UTF-8.
    for (const Case& c : cases) EXPECT_EQ(IsValidUtf8(c.text), c.valid) << c.text;
}

TEST(Encoding, Utf8ToWindows1252)
{
    struct Case {
        const char* utf8;
        const char* want;
    } cases[] = {
        {"M\xc3\xbcller \xc3\x9f", "M\xfcller \xdf"},
        {"\xe2\x82\xac 5", "\x80 5"},
        {"\xc5\xa0\xc5\x93", "\x8a\x9c"},
        {"\xe4\xb8\xad", "?"},
        {"\xf0\x9f\x8f\x83!", "?!"},
        {"l\xe4uft", "l\xe4uft"},  // a Latin-1 name keeps its bytes
    };
    // A character with no Windows-1252 byte becomes a single "?" however many bytes it has, and
    // input that is not UTF-8 keeps its bytes.
    for (const Case& c : cases) EXPECT_EQ(Utf8ToWin1252(c.utf8), c.want) << c.utf8;
}

TEST(Encoding, TextOfUnknownEncodingIsConvertedOnlyWhenItIsWholeUtf8)
{
    struct Case {
        const char* name;
        const char* text;
        const char* want;
    } cases[] = {
        {"UTF-8", "Stra\xc3\x9f" "e", "Stra\xdf" "e"},
        {"Windows-1252", "Stra\xdf" "e", "Stra\xdf" "e"},
        {"Windows-1252 that holds a UTF-8 sequence stays whole", "\xdf \xc3\xbc", "\xdf \xc3\xbc"},
        {"ASCII", "Lauf", "Lauf"},
    };
    // AlsWin1252 converts only when the whole text is valid UTF-8; a single non-UTF-8 byte keeps
    // every byte, including an embedded UTF-8 sequence.
    for (const Case& c : cases) EXPECT_EQ(AlsWin1252(c.text), c.want) << c.name;
}

TEST(Encoding, EveryWindows1252ByteSurvivesTheWayThroughUtf8)
{
    std::string all;
    // All 255 byte values except zero go into one string.
    for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
    const std::string utf8 = Win1252ToUtf8(all);
    EXPECT_TRUE(IsValidUtf8(utf8));
    // Each of these bytes has to come back unchanged after the way through UTF-8 and back.
    EXPECT_EQ(Utf8ToWin1252(utf8), all);
    EXPECT_EQ(Win1252ToUtf8("\x80\xe4"), "\xe2\x82\xac\xc3\xa4");
}

}  // namespace
}  // namespace pendrix
