#include "core/encoding.h"
#include "core/files.h"

#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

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
    for (const Case& c : cases) EXPECT_EQ(SplitFileName(c.name, c.upper), c.want) << c.name;
}

// ---- backups ---------------------------------------------------------------------------

TEST(MakeBackup, MovesTheFileToTheBackupNameReplacingAStaleBackup)
{
    TempDir dir;
    WriteFileBytes(dir.File("lauf.ltb"), "neu");
    WriteFileBytes(dir.File("lauf.BAK"), "alt");
    RecordingSink sink;
    MakeBackup(dir.File("lauf.ltb"));
    EXPECT_TRUE(sink.Messages.empty());
    EXPECT_FALSE(fs::exists(dir.File("lauf.ltb")));
    // Folder and base name keep their letter case; only the extension is replaced.
    EXPECT_EQ(ReadFileBytes(dir.File("lauf.BAK")), "neu");
    EXPECT_FALSE(fs::exists(dir.File("LAUF.BAK")));
}

TEST(MakeBackup, OfAMissingFileOnlyDeletesTheStaleBackup)
{
    TempDir dir;
    WriteFileBytes(dir.File("lauf.BAK"), "alt");
    MakeBackup(dir.File("lauf.LTB"));
    EXPECT_FALSE(fs::exists(dir.File("lauf.BAK")));
    EXPECT_FALSE(fs::exists(dir.File("lauf.LTB")));
}

TEST(MakeBackup, LeavesBackupFilesAloneInAnyLetterCase)
{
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
    fs::create_directory(dir.File("lauf.BAK"));
    WriteFileBytes(dir.File("lauf.BAK/x"), "x");
    RecordingSink sink;
    MakeBackup(dir.File("lauf.LTB"));
    const std::string stem = dir.File("lauf");
    EXPECT_EQ(sink.Messages, (std::vector<std::string>{
                                 "Existierende Datei " + stem + ".BAK konnte nicht gel\xf6scht werden.",
                                 stem + ".BAK konnte nicht angelegt werden.",
                             }));
    EXPECT_EQ(ReadFileBytes(dir.File("lauf.LTB")), "neu");
}

// ---- opening ---------------------------------------------------------------------------

TEST(OpenFile, ReportsTheMessageWithTheFileName)
{
    TempDir dir;
    const std::string missing = dir.File("fehlt.txt");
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
    ASSERT_TRUE(OpenForWrite(file, name, ""));
    WriteLine(file, "eins");
    EXPECT_TRUE(CloseFile(file));
    ASSERT_TRUE(OpenForAppend(file, name, ""));
    WriteText(file, "zwei");
    EXPECT_TRUE(CloseFile(file));
    EXPECT_EQ(ReadFileBytes(name), "eins\r\nzwei");
    EXPECT_FALSE(CloseFile(file)) << "closing twice";
}

// ---- reading lines ---------------------------------------------------------------------

std::vector<std::string> AllDataLines(const std::string& bytes, bool skipEmpty)
{
    TempDir dir;
    WriteFileBytes(dir.File("t.txt"), bytes);
    TTextFile file;
    EXPECT_TRUE(OpenForRead(file, dir.File("t.txt"), ""));
    std::vector<std::string> lines;
    while (!Eof(file)) lines.push_back(ReadDataLine(file, skipEmpty));
    EXPECT_EQ(ReadDataLine(file, skipEmpty), "") << "past the end";
    return lines;
}

TEST(ReadDataLine, SkipsCommentLinesAndOptionallyEmptyOnes)
{
    using Lines = std::vector<std::string>;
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
    for (const Case& c : cases) EXPECT_EQ(AllDataLines(c.bytes, c.skipEmpty), c.want) << c.name;
}

TEST(ReadDataLine, ReadsLinesLongerThanItsBuffer)
{
    const std::string longLine(3 * 1024 * 1024 + 17, 'x');
    EXPECT_EQ(AllDataLines("kurz\r\n" + longLine + "\r\nende", false),
              (std::vector<std::string>{"kurz", longLine, "ende"}));
}

TEST(ReadLine, ViewsEveryLineOfALargeFile)
{
    // Many lines cross the boundaries of the pieces the file is read in.
    std::string bytes;
    for (int i = 0; i < 100000; ++i) bytes += "Zeile " + std::to_string(i) + "\r\n";
    TempDir dir;
    WriteFileBytes(dir.File("t.txt"), bytes);
    TTextFile file;
    ASSERT_TRUE(OpenForRead(file, dir.File("t.txt"), ""));
    std::string_view line;
    int count = 0;
    while (ReadLine(file, line)) {
        ASSERT_EQ(line, "Zeile " + std::to_string(count));
        ++count;
    }
    EXPECT_EQ(count, 100000);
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
    EXPECT_EQ(ReadFileBytes(dir.File("export.htm")), "neu");
    EXPECT_EQ(ReadFileBytes(dir.File("export.BAK")), "alt");
    EXPECT_EQ(fs::status(dir.File("export.htm")).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST(WriteFileSafely, WithoutBackupOnlyReplaces)
{
    TempDir dir;
    WriteFileBytes(dir.File("ZRT.INI"), "alt");
    EXPECT_TRUE(WriteFileSafely(dir.File("ZRT.INI"), "neu", "", Backup::None));
    EXPECT_EQ(ReadFileBytes(dir.File("ZRT.INI")), "neu");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), fs::directory_iterator{}), 1);
}

TEST(WriteFileSafely, ABackupFileIsOverwrittenWithoutBackup)
{
    TempDir dir;
    WriteFileBytes(dir.File("lauf.bak"), "alt");
    EXPECT_TRUE(WriteFileSafely(dir.File("lauf.bak"), "neu", ""));
    EXPECT_EQ(ReadFileBytes(dir.File("lauf.bak")), "neu");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), fs::directory_iterator{}), 1);
}

TEST(WriteFileSafely, FailureWithAnEmptyMessageIsSilent)
{
    TempDir dir;
    RecordingSink sink;
    EXPECT_FALSE(WriteFileSafely(dir.File("weg/a.txt"), "x", ""));
    EXPECT_TRUE(sink.Messages.empty());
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
    for (const Case& c : cases) EXPECT_EQ(Utf8ToWin1252(c.utf8), c.want) << c.utf8;
}

TEST(Encoding, EveryWindows1252ByteSurvivesTheWayThroughUtf8)
{
    std::string all;
    for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
    const std::string utf8 = Win1252ToUtf8(all);
    EXPECT_TRUE(IsValidUtf8(utf8));
    EXPECT_EQ(Utf8ToWin1252(utf8), all);
    EXPECT_EQ(Win1252ToUtf8("\x80\xe4"), "\xe2\x82\xac\xc3\xa4");
}

}  // namespace
}  // namespace pendrix
