/*
 * Tests the pure helpers behind the file-choice windows. They split a "description|patterns"
 * filter string, match wildcards, propose and assemble save names, and collect history folders.
 * They also classify a typed save name against real folders. The TypedSaveName fixture builds a
 * small folder tree in a temporary directory, so ReadTypedSaveName can check which parts of a
 * typed path exist on disk.
 */
#include "shell/file_choice.h"

#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace pendrix {
namespace {

TEST(ParseDateiFilter, PairsOfDescriptionAndPatterns)
{
    // The filter string alternates description and pattern list. Each description and its
    // following pattern part become one TDateiFilter.
    EXPECT_EQ(
        ParseDateiFilter("Lauftageb\xfc" "cher (*.LTB)|*.LTB|Alle Dateien (*.*)|*.*"),
        (std::vector<TDateiFilter>{{"Lauftageb\xfc" "cher (*.LTB)", {"*.LTB"}}, {"Alle Dateien (*.*)", {"*.*"}}}));
    // Patterns within one entry are split at semicolons with the blanks around them dropped. The
    // empty piece after a trailing semicolon yields no pattern.
    EXPECT_EQ(ParseDateiFilter("Webseiten|*.htm; *.html;"),
              (std::vector<TDateiFilter>{{"Webseiten", {"*.htm", "*.html"}}}));
    // A final description with no pattern part after it forms no filter.
    EXPECT_EQ(ParseDateiFilter("Texte|*.txt|ohne Muster"), (std::vector<TDateiFilter>{{"Texte", {"*.txt"}}}));
    // A pair whose pattern part is empty is skipped entirely, and the pairing of the following
    // entries still lines up.
    EXPECT_EQ(ParseDateiFilter("Leer||Texte|*.txt"), (std::vector<TDateiFilter>{{"Texte", {"*.txt"}}}));
    EXPECT_TRUE(ParseDateiFilter("").empty());
}

TEST(MatchesFilePattern, WildcardsIgnoringLetterCase)
{
    struct Case {
        const char* name;
        const char* pattern;
        bool want;
    };
    // Matching ignores letter case even next to a UTF-8 byte, and the pattern must cover the whole
    // name, so "lauf.LTB.bak" fails. "*.*" also matches a name with no dot. An empty name matches
    // "*", but an empty pattern matches nothing. "abcbc" against "a*bc" needs the star to grow
    // past the first "bc", which is not at the end.
    const Case cases[] = {
        {"lauf.ltb", "*.LTB", true},
        {"LAUF.LTB", "*.ltb", true},
        {"l\xc3\xa4uf.LTB", "*.LTB", true},  // UTF-8 name
        {"lauf.LTB.bak", "*.LTB", false},
        {"lauf.LT", "*.LTB", false},
        {".LTB", "*.LTB", true},
        {"README", "*.*", true},
        {"README", "*", true},
        {"", "*", true},
        {"a.txt", "?.txt", true},
        {"ab.txt", "?.txt", false},
        {"aXbYc", "a*b*c", true},
        {"abcbc", "a*bc", true},
        {"acb", "a*b*c", false},
        {"Lauf.LTB", "lauf.ltb", true},
        {"lauf.ltb", "", false},
    };
    // Name and pattern are streamed on failure so the failing row can be identified.
    for (const Case& c : cases)
        EXPECT_EQ(MatchesFilePattern(c.name, c.pattern), c.want) << c.name << " ~ " << c.pattern;
    // MatchesAnyPattern is true when at least one pattern of the list matches the name.
    EXPECT_TRUE(MatchesAnyPattern("x.html", {"*.htm", "*.html"}));
    EXPECT_FALSE(MatchesAnyPattern("x.txt", {"*.htm", "*.html"}));
}

TEST(SaveNameProposal, BaseNameWithTheDefaultOrItsOwnExtension)
{
    struct Case {
        const char* fileName;
        const char* defaultExt;
        const char* want;
    };
    // Only the base name is kept. A non-empty default extension replaces the name's own, with or
    // without its leading dot, so "lauf.txt" with "LTB" gives "lauf.LTB". An empty default keeps
    // the name unchanged, and a path ending in a slash or an empty path gives "".
    const Case cases[] = {
        {"/home/anna/lauf.LTB", ".LTB", "lauf.LTB"},
        {"/home/anna/lauf.txt", "LTB", "lauf.LTB"},
        {"/home/anna/lauf.txt", "", "lauf.txt"},
        {"/home/anna/lauf", "", "lauf"},
        {"/home/anna/", ".LTB", ""},
        {"", ".LTB", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SaveNameProposal(c.fileName, c.defaultExt), c.want) << c.fileName << " + " << c.defaultExt;
}

TEST(ChosenSaveFileName, FolderTypedNameAndExtension)
{
    struct Case {
        const char* folder;
        const char* typed;
        const char* defaultExt;
        const char* want;
    };
    // Folder and typed name are joined with exactly one slash, so "/" plus "lauf" gives
    // "/lauf.LTB" and a folder already ending in "/" gets no second one. The default extension is
    // added only when the typed name has none. An empty typed name gives "".
    const Case cases[] = {
        {"/home/anna", "lauf", ".LTB", "/home/anna/lauf.LTB"},
        {"/home/anna", "lauf", "LTB", "/home/anna/lauf.LTB"},
        {"/home/anna", "lauf.txt", ".LTB", "/home/anna/lauf.txt"},
        {"/home/anna", "lauf", "", "/home/anna/lauf"},
        {"/", "lauf", ".LTB", "/lauf.LTB"},
        {"/home/anna/", "lauf.LTB", "", "/home/anna/lauf.LTB"},
        {"/home/anna", "", ".LTB", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChosenSaveFileName(c.folder, c.typed, c.defaultExt), c.want)
            << c.folder << " | " << c.typed << " | " << c.defaultExt;
}

TEST(HistoryFolders, EachFolderOnceInHistoryOrder)
{
    // Folders are compared ignoring letter case, so "/B/" counts as the "/b/" already seen, and
    // the first spelling wins. An entry without a folder part is skipped, while an entry that is
    // only a folder still counts.
    EXPECT_EQ(HistoryFolders({"/b/x.LTB", "/a/y.LTB", "/B/z.LTB", "ohne_ordner.LTB", "/a/w.LTB", "/c/"}),
              (std::vector<std::string>{"/b/", "/a/", "/c/"}));
    EXPECT_TRUE(HistoryFolders({}).empty());
}

// A folder "Archiv" with "2026" in it beside the folder shown ("Lauf"), and a home folder.
class TypedSaveName : public ::testing::Test {
protected:
    // Lauf is the folder shown, Archiv/2026 lies beside it and Heim serves as the home folder.
    // alt.LTB is a real file, so a typed path can put a file where a folder is expected.
    TypedSaveName()
    {
        std::filesystem::create_directories(dir.Path() / "Lauf");
        std::filesystem::create_directories(dir.Path() / "Archiv" / "2026");
        std::filesystem::create_directories(dir.Path() / "Heim");
        test::WriteFileBytes(dir.File("Lauf/alt.LTB"), "ZRT 0.00 - Speicherdatei\r\n");
    }
    // Appends the given part to the temporary directory, so Path("") is that directory itself.
    std::string Path(const std::string& name) const { return dir.Path().string() + name; }
    TTypedSaveName Read(const std::string& typed) const
    {
        // Every read resolves relative to Lauf, adds ".LTB" where no extension is typed, and takes
        // Heim for "~".
        return ReadTypedSaveName(Path("/Lauf"), typed, ".LTB", Path("/Heim"));
    }
    test::TempDir dir;
};

TEST_F(TypedSaveName, ANameIsAFileInTheFolderShown)
{
    // A plain name is a File in Lauf whether or not it exists yet. An empty typed text gives a
    // default TTypedSaveName.
    EXPECT_EQ(Read("lauf"), (TTypedSaveName{TSaveNameKind::File, Path("/Lauf/lauf.LTB")}));
    EXPECT_EQ(Read("lauf.txt"), (TTypedSaveName{TSaveNameKind::File, Path("/Lauf/lauf.txt")}));
    EXPECT_EQ(Read("alt.LTB"), (TTypedSaveName{TSaveNameKind::File, Path("/Lauf/alt.LTB")}));
    EXPECT_EQ(Read(""), (TTypedSaveName{}));
}

TEST_F(TypedSaveName, APathWithFoldersIsTakenAsAPath)
{
    const struct {
        const char* Name;
        std::string Typed;
        TTypedSaveName Want;
    } cases[] = {
        {"a relative path", "../Archiv/2026/lauf", {TSaveNameKind::File, Path("/Archiv/2026/lauf.LTB")}},
        {"an absolute path", Path("/Archiv/lauf.txt"), {TSaveNameKind::File, Path("/Archiv/lauf.txt")}},
        {"doubled slashes", Path("//Archiv///lauf"), {TSaveNameKind::File, Path("/Archiv/lauf.LTB")}},
        {"from the home folder", "~/lauf", {TSaveNameKind::File, Path("/Heim/lauf.LTB")}},
        {"a folder that does not exist", "../Fehlt/lauf", {TSaveNameKind::MissingFolder, Path("/Fehlt")}},
        {"a file in place of a folder", "alt.LTB/lauf", {TSaveNameKind::MissingFolder, Path("/Lauf/alt.LTB")}},
        {"a missing folder with a slash", "Neu/", {TSaveNameKind::MissingFolder, Path("/Lauf/Neu")}},
    };
    // Typed paths are normalized: "..", repeated slashes and "~" are resolved. When the folder
    // part is not an existing directory, the kind is MissingFolder and the path is that folder
    // rather than the file. This holds even when the folder part is an existing file, or when a
    // lone name ends in a slash.
    for (const auto& c : cases) EXPECT_EQ(Read(c.Typed), c.Want) << c.Name;
}

TEST_F(TypedSaveName, AFolderNameOpensTheFolder)
{
    const struct {
        const char* Name;
        std::string Typed;
        std::string Want;
    } cases[] = {
        {"the parent folder", "..", Path("")},
        {"a folder beside", "../Archiv", Path("/Archiv")},
        {"with a trailing slash", "../Archiv/2026/", Path("/Archiv/2026")},
        {"an absolute folder", Path("/Archiv"), Path("/Archiv")},
        {"the home folder", "~", Path("/Heim")},
        {"the root", "/", "/"},
    };
    // A typed text naming an existing folder gives Folder, with the path written without a
    // trailing slash. ".." from Lauf gives the temporary directory, and "/" stays "/".
    for (const auto& c : cases) EXPECT_EQ(Read(c.Typed), (TTypedSaveName{TSaveNameKind::Folder, c.Want})) << c.Name;
    // The path arrives as UTF-8, and its two-byte letter appears in the message as a single byte.
    EXPECT_EQ(MissingFolderMessage("/home/anna/M\xc3\xa4rz"), "Das Verzeichnis /home/anna/M\xe4rz gibt es nicht.");
}

}  // namespace
}  // namespace pendrix
