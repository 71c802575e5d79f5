/*
 * Checks the in-memory ini file: how text from a file or a string is parsed into sections, how
 * each kind of value is read and written back as CRLF text, and how UpdateFile replaces the file
 * on disk. Parsing keeps only lines inside a section, matches section and key names without regard
 * to letter case or surrounding blanks, and merges a repeated section into the first. Numbers are
 * read strictly, so any text that is not wholly a number gives the default. The escaping of
 * multi-line values and the Heute form of date settings are checked last.
 */
#include "shell/bettermem.h"

#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

namespace pendrix {
namespace {

using test::FixturePath;
using test::ReadFileBytes;
using test::SameLines;
using test::TempDir;
using test::WriteFileBytes;

TEST(TBetterMemIniFileRead, HandEditedFileKeepsOnlySectionLines)
{
    // Text() writes each section as CRLF lines followed by one blank line, which is the layout
    // every expected text in this file follows.
    const TBetterMemIniFile ini(FixturePath("settings/hand_edited.ini"));
    // Comments, blank lines and the line before the first section are gone; the section
    // name " HTMLlayout " is trimmed; the LF-only line reads like the others.
    EXPECT_TRUE(SameLines(
        "[Verschiedenes]\r\n" "Immerneu=1\r\n" "Mitgreif=1\r\n" "Suchbegriff= Regen am Berg \r\n" "\r\n" "[HTMLlayout]\r\n" "Bg=#000000\r\n" "Styleanw=body {color: red}~nh1 {margin: 0}~t\r\n" "\r\n" "[Profile]\r\n" "0=flach\r\n" "1=Flach\r\n" "2=h\xfcgelig\r\n" "\r\n" "[Filter]\r\n" "Ug1=2,5\r\n" "Ug2=2.5\r\n" "Og1=abc\r\n" "\r\n",
        ini.Text()));
}

TEST(TBetterMemIniFileRead, SectionsAndKeysIgnoreLetterCase)
{
    const TBetterMemIniFile ini(FixturePath("settings/hand_edited.ini"));
    // The stored key is "Mitgreif", so a different letter case in the section or key name still
    // finds it.
    EXPECT_TRUE(ini.ReadBool("Verschiedenes", "MitGreif", false));
    EXPECT_TRUE(ini.ReadBool("VERSCHIEDENES", "mitgreif", false));
    // The key name " Bg " is trimmed before matching, although values themselves are never
    // trimmed.
    EXPECT_EQ(ini.ReadString("htmllayout", " Bg ", "#FFFFFF"), "#000000");
    EXPECT_TRUE(ini.SectionExists("profile"));
    EXPECT_FALSE(ini.SectionExists("stray"));
}

TEST(TBetterMemIniFileRead, StringIsTheTextAfterTheFirstEqualsSignAsItStands)
{
    // Blanks around a value are kept, only the first "=" splits a line, an empty value is read as
    // empty rather than the default, and a missing key or section gives the default.
    const auto ini = TBetterMemIniFile::FromText("[S]\r\nA= two  blanks \r\nB=x=y\r\nC=\r\n");
    EXPECT_EQ(ini.ReadString("S", "A", "-"), " two  blanks ");
    EXPECT_EQ(ini.ReadString("S", "B", "-"), "x=y");
    EXPECT_EQ(ini.ReadString("S", "C", "-"), "");
    EXPECT_EQ(ini.ReadString("S", "D", "-"), "-");
    EXPECT_EQ(ini.ReadString("T", "A", "-"), "-");
}

TEST(TBetterMemIniFileRead, LinesWithoutEqualsSignAreKeptButNameNoKey)
{
    // A line without "=" stays in its section's values but can never be looked up as a key.
    const auto ini = TBetterMemIniFile::FromText("[S]\nloose line\nA=1\n");
    EXPECT_EQ(ini.ReadString("S", "loose line", "-"), "-");
    EXPECT_EQ(ini.ReadSectionValues("S"), (std::vector<std::string>{"loose line", "A=1"}));
}

TEST(TBetterMemIniFileRead, RepeatedSectionCollectsIntoTheFirst)
{
    // The later "[a]" section is merged into "[A]", its keys follow x, and the first spelling of
    // the name is kept.
    const auto ini = TBetterMemIniFile::FromText("[A]\nx=1\n[B]\ny=2\n[a]\nz=3\n");
    EXPECT_EQ(ini.Text(), "[A]\r\nx=1\r\nz=3\r\n\r\n[B]\r\ny=2\r\n\r\n");
}

TEST(TBetterMemIniFileRead, MissingFileGivesEmptySettings)
{
    TempDir dir;
    // A missing file gives an empty text and defaults, and the constructor's file name is still
    // kept.
    const TBetterMemIniFile ini(dir.File("ZRT.INI"));
    EXPECT_EQ(ini.Text(), "");
    EXPECT_EQ(ini.ReadInteger("Grafik", "Massstab", 1), 1);
    EXPECT_EQ(ini.FileName(), dir.File("ZRT.INI"));
}

TEST(TBetterMemIniFileRead, Integers)
{
    struct Case {
        const char* stored;
        std::int32_t want;
    };
    // One optional sign and surrounding blanks are allowed across the full 32-bit range.
    // 2147483648 is one past the maximum and gives the default, as do hex, a decimal comma and
    // trailing text.
    const Case cases[] = {
        {"12", 12},
        {" 12 ", 12},
        {"-7", -7},
        {"+7", 7},
        {"0", 0},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        // not numbers: the default 99
        {"2147483648", 99},
        {"", 99},
        {"abc", 99},
        {"12abc", 99},
        {"1 2", 99},
        {"+-1", 99},
        {"--1", 99},
        {"-", 99},
        {"0x10", 99},
        {"1,5", 99},
    };
    for (const Case& c : cases) {
        const auto ini = TBetterMemIniFile::FromText(std::string("[S]\nK=") + c.stored + "\n");
        EXPECT_EQ(ini.ReadInteger("S", "K", 99), c.want) << "stored \"" << c.stored << "\"";
    }
}

TEST(TBetterMemIniFileRead, Booleans)
{
    struct Case {
        const char* stored;
        bool def;
        bool want;
    };
    // Any integer other than 0 reads as true, while empty or non-numeric text gives the default.
    const Case cases[] = {
        {"1", false, true}, {"0", true, false}, {"-3", false, true}, {"2", false, true},
        {"", true, true},   {"", false, false}, {"ja", true, true},  {"ja", false, false},
    };
    for (const Case& c : cases) {
        const auto ini = TBetterMemIniFile::FromText(std::string("[S]\nK=") + c.stored + "\n");
        EXPECT_EQ(ini.ReadBool("S", "K", c.def), c.want) << "stored \"" << c.stored << "\" default " << c.def;
    }
}

TEST(TBetterMemIniFileRead, FloatsWithCommaOrPoint)
{
    struct Case {
        const char* stored;
        double want;
    };
    // Either a comma or a point may mark the decimal, with an optional exponent and no digit
    // before the separator. Infinities, NaN, hex floats, overflow such as 1e999 and trailing text
    // all give the default.
    const Case cases[] = {
        {"2,5", 2.5},
        {"2.5", 2.5},
        {" -0,25 ", -0.25},
        {"+3", 3},
        {"1e3", 1000},
        {"1,5E-3", 0.0015},
        {",5", 0.5},
        {"7", 7},
        // unreadable: the default -1
        {"abc", -1},
        {"", -1},
        {"2,5 km", -1},
        {"1,2,3", -1},
        {"inf", -1},
        {"nan", -1},
        {"-inf", -1},
        {"0x1p3", -1},
        {"1e999", -1},
        {"+-2", -1},
        {",", -1},
    };
    for (const Case& c : cases) {
        const auto ini = TBetterMemIniFile::FromText(std::string("[S]\nK=") + c.stored + "\n");
        EXPECT_EQ(ini.ReadFloat("S", "K", -1), c.want) << "stored \"" << c.stored << "\"";
    }
}

TEST(TBetterMemIniFileWrite, ExistingKeyIsReplacedInPlace)
{
    auto ini = TBetterMemIniFile::FromText("[S]\r\nA=1\r\nMitgreif=0\r\nC=3\r\n");
    // The key is found despite its letter case and rewritten in its place with the new spelling,
    // and the lines around it keep their order.
    ini.WriteBool("S", "MitGreif", true);
    EXPECT_EQ(ini.Text(), "[S]\r\nA=1\r\nMitGreif=1\r\nC=3\r\n\r\n");
}

TEST(TBetterMemIniFileWrite, NewKeyGoesToTheEndOfItsSectionAndNewSectionToTheEnd)
{
    auto ini = TBetterMemIniFile::FromText("[A]\nx=1\n[B]\ny=2\n");
    // "a" finds section A, so z goes to the end of A; the new section C goes after all others.
    ini.WriteString("a", "z", "3");
    ini.WriteString("C", "w", "4");
    EXPECT_EQ(ini.Text(), "[A]\r\nx=1\r\nz=3\r\n\r\n[B]\r\ny=2\r\n\r\n[C]\r\nw=4\r\n\r\n");
}

TEST(TBetterMemIniFileWrite, ValueForms)
{
    // Writes are appended in call order, so the expected text lists the keys in that order.
    TBetterMemIniFile ini{std::string()};
    ini.WriteInteger("S", "I", -42);
    ini.WriteBool("S", "T", true);
    ini.WriteBool("S", "F", false);
    ini.WriteFloat("S", "X", 2.5);
    ini.WriteFloat("S", "Y", 0.1);
    ini.WriteFloat("S", "Z", 1.0 / 3.0);
    ini.WriteFloat("S", "N", -0.0);
    ini.WriteFloat("S", "W", 12.0);
    ini.WriteString("S", "Text", "teils heiter, teils wolkig");
    EXPECT_EQ(
        ini.Text(),
        "[S]\r\nI=-42\r\nT=1\r\nF=0\r\nX=2,5\r\nY=0,1\r\nZ=0,333333333333333\r\nN=0\r\n" "W=12\r\nText=teils heiter, teils wolkig\r\n\r\n");
    EXPECT_EQ(ini.ReadFloat("S", "X", 0), 2.5);
    EXPECT_EQ(ini.ReadInteger("S", "I", 0), -42);
}

TEST(TBetterMemIniFileWrite, LineBreaksInAValueCannotStartANewLine)
{
    TBetterMemIniFile ini{std::string()};
    ini.WriteString("S", "K", "a\r\n[T]\nb=c");
    // Each CR and each LF becomes one blank, so the CRLF pair leaves two blanks and the text "[T]"
    // stays inside the value.
    EXPECT_EQ(ini.Text(), "[S]\r\nK=a  [T] b=c\r\n\r\n");
    const auto reread = TBetterMemIniFile::FromText(ini.Text());
    EXPECT_FALSE(reread.SectionExists("T"));
}

TEST(TBetterMemIniFileWrite, EraseSectionRemovesItWhole)
{
    auto ini = TBetterMemIniFile::FromText("[A]\nx=1\n[B]\ny=2\n");
    // Section names are matched without regard to case, and erasing a missing section changes
    // nothing.
    ini.EraseSection("a");
    EXPECT_EQ(ini.Text(), "[B]\r\ny=2\r\n\r\n");
    ini.EraseSection("missing");
    EXPECT_EQ(ini.Text(), "[B]\r\ny=2\r\n\r\n");
}

TEST(TBetterMemIniFileUpdate, WritesTheWholeTextAndReadsItBack)
{
    TempDir dir;
    const std::string name = dir.File("ZRT.INI");
    {
        TBetterMemIniFile ini(name);
        ini.WriteString("Dateien", "Tagebuch", "/home/anna/lauf.LTB");
        ini.WriteBool("Verschiedenes", "Immerneu", true);
        ASSERT_TRUE(ini.UpdateFile());
    }
    // The whole in-memory text is written, not just the keys set in this run.
    EXPECT_EQ(ReadFileBytes(name),
              "[Dateien]\r\nTagebuch=/home/anna/lauf.LTB\r\n\r\n[Verschiedenes]\r\nImmerneu=1\r\n\r\n");
    const TBetterMemIniFile again(name);
    EXPECT_EQ(again.ReadString("Dateien", "Tagebuch", ""), "/home/anna/lauf.LTB");
    // Nothing but the settings file is left in the folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);
}

TEST(TBetterMemIniFileUpdate, FailureLeavesNoTemporaryFileBehind)
{
    // A folder in the place of the settings file cannot be replaced by a file.
    TempDir dir;
    const std::string name = dir.File("ZRT.INI");
    std::filesystem::create_directory(name);
    WriteFileBytes(name + "/inhalt", "x");
    TBetterMemIniFile ini(name);
    ini.WriteString("A", "x", "2");
    // UpdateFile reports the failure by returning false, and the folder and its content are left
    // in place.
    EXPECT_FALSE(ini.UpdateFile());
    EXPECT_TRUE(std::filesystem::is_directory(name));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);
}

TEST(TBetterMemIniFileUpdate, UnwritableFolderLeavesTheOldFile)
{
    // The root user can write into a read-only folder, so the failure this test needs would not
    // happen.
    if (::geteuid() == 0) GTEST_SKIP() << "root may write into a read-only folder";
    TempDir dir;
    const std::string name = dir.File("ZRT.INI");
    WriteFileBytes(name, "[A]\r\nx=1\r\n\r\n");
    TBetterMemIniFile ini(name);
    ini.WriteString("A", "x", "2");
    // Only read and search rights are left on the folder, so no file can be created or renamed in
    // it.
    std::filesystem::permissions(dir.Path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    EXPECT_FALSE(ini.UpdateFile());
    std::filesystem::permissions(dir.Path(), std::filesystem::perms::owner_all);
    EXPECT_EQ(ReadFileBytes(name), "[A]\r\nx=1\r\n\r\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);
}

TEST(TBetterMemIniFileUpdate, WithoutFileNameNothingIsWritten)
{
    const auto ini = TBetterMemIniFile::FromText("[A]\nx=1\n");
    // Text parsed by FromText has no file name, so there is nothing to write to.
    EXPECT_FALSE(ini.UpdateFile());
}

TEST(MultiLineEscape, EncodesTildeAndLineBreaks)
{
    struct Case {
        const char* name;
        std::string text;
        std::string encoded;
    };
    // Tilde is escaped as "~t" first, so a literal "~n" is not later read as a line break. CRLF, a
    // lone LF and a lone CR each become "~n".
    const Case cases[] = {
        {"plain", "body {color: red}", "body {color: red}"},
        {"two lines", "a\r\nb", "a~nb"},
        {"tilde", "~n is not a break", "~tn is not a break"},
        {"trailing break", "a\r\n", "a~n"},
        {"lone LF", "a\nb", "a~nb"},
        {"lone CR", "a\rb", "a~nb"},
        {"empty", "", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(EncodeMultiLine(c.text), c.encoded) << c.name;
}

TEST(MultiLineEscape, DecodingReversesEncoding)
{
    // "~t" decodes to "~" and "~n" decodes to CRLF, while any other tilde, including a trailing
    // one, is kept as it is.
    EXPECT_EQ(DecodeMultiLine("a~nb~t~tn"), "a\r\nb~~n");
    EXPECT_EQ(DecodeMultiLine("~x~"), "~x~");
    // The samples contain only CRLF breaks, because a lone CR or LF would come back as CRLF.
    for (const std::string text : {"h1 {}\r\n~ p {}\r\n", "~~~", "x~\r\ny"})
        EXPECT_EQ(DecodeMultiLine(EncodeMultiLine(text)), text) << text;
}

TDateTime Today()
{
    // The current moment with its time of day set to midnight.
    TDateTime now = Jetzt();
    now.Stunde = now.Minute = now.Sekunde = 0;
    return now;
}

TDateTime DayOf(TDateTime dt)
{
    dt.Stunde = dt.Minute = dt.Sekunde = 0;
    return dt;
}

TEST(DateSetting, TodayIsWrittenAsHeute)
{
    TBetterMemIniFile ini{std::string()};
    TDateTime laterToday = Jetzt();
    WriteDateSetting(ini, "Bericht", "Bis", laterToday);
    const TDateTime past{2005, 1, 3, 12, 30, 0};
    WriteDateSetting(ini, "Bericht", "Von", past);
    // Any moment of today is written as Heute; another day is written with its time set to zeros,
    // so 12:30 becomes 000000.
    EXPECT_EQ(ini.Text(), "[Bericht]\r\nBis=Heute\r\nVon=20050103000000\r\n\r\n");
}

TEST(DateSetting, HeuteEmptyAndImpossibleDatesReadAsTheCurrentMoment)
{
    const TDateTime def{2004, 6, 1, 0, 0, 0};
    // Heute in any letter case or with surrounding blanks, an empty value, month 13, a value that
    // is too short and a weekday name all read as the current moment, not as the default.
    for (const char* stored : {"heute", "HEUTE", " Heute ", "", "20051341000000", "2005", "Montag"}) {
        const auto ini = TBetterMemIniFile::FromText(std::string("[Bericht]\nBis=") + stored + "\n");
        const TDateTime before = Jetzt();
        const TDateTime read = ReadDateSetting(ini, "Bericht", "Bis", def);
        const TDateTime after = Jetzt();
        const std::string got = DateStrFromDateTime(read);
        EXPECT_LE(DateStrFromDateTime(before), got) << "stored \"" << stored << "\"";
        EXPECT_LE(got, DateStrFromDateTime(after)) << "stored \"" << stored << "\"";
    }
}

TEST(DateSetting, StoredDateAndDefault)
{
    // Bis holds more than 14 digits: the first 14 give the date and time, and the rest are
    // ignored.
    const auto ini = TBetterMemIniFile::FromText("[Bericht]\nVon=20050103000000\nBis=200501031234567890\n");
    const TDateTime def{2004, 6, 1, 0, 0, 0};
    EXPECT_EQ(ReadDateSetting(ini, "Bericht", "Von", def), (TDateTime{2005, 1, 3, 0, 0, 0}));
    EXPECT_EQ(ReadDateSetting(ini, "Bericht", "Bis", def), (TDateTime{2005, 1, 3, 12, 34, 56}));
    EXPECT_EQ(ReadDateSetting(ini, "Bericht", "Missing", def), def);
}

TEST(DateSetting, HeuteFollowsTheCalendarOnLaterRuns)
{
    TBetterMemIniFile ini{std::string()};
    // Today is stored as the word Heute, so on a later run it reads as the day of that run.
    WriteDateSetting(ini, "Zeiten", "Bis", Today());
    // What a later run reads is the day of that run, whatever day the value was written.
    const auto later = TBetterMemIniFile::FromText(ini.Text());
    EXPECT_EQ(DayOf(ReadDateSetting(later, "Zeiten", "Bis", TDateTime{2000, 1, 1, 0, 0, 0})), Today());
}

}  // namespace
}  // namespace pendrix
