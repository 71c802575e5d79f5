#include "shell/file_choice.h"

#include <gtest/gtest.h>

namespace pendrix {
namespace {

TEST(ParseDateiFilter, PairsOfDescriptionAndPatterns)
{
    EXPECT_EQ(ParseDateiFilter("Lauftageb\xfc" "cher (*.LTB)|*.LTB|Alle Dateien (*.*)|*.*"),
              (std::vector<TDateiFilter>{{"Lauftageb\xfc" "cher (*.LTB)", {"*.LTB"}},
                                         {"Alle Dateien (*.*)", {"*.*"}}}));
    EXPECT_EQ(ParseDateiFilter("Webseiten|*.htm; *.html;"),
              (std::vector<TDateiFilter>{{"Webseiten", {"*.htm", "*.html"}}}));
    EXPECT_EQ(ParseDateiFilter("Texte|*.txt|ohne Muster"), (std::vector<TDateiFilter>{{"Texte", {"*.txt"}}}));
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
    for (const Case& c : cases)
        EXPECT_EQ(MatchesFilePattern(c.name, c.pattern), c.want) << c.name << " ~ " << c.pattern;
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
    EXPECT_EQ(HistoryFolders({"/b/x.LTB", "/a/y.LTB", "/B/z.LTB", "ohne_ordner.LTB", "/a/w.LTB", "/c/"}),
              (std::vector<std::string>{"/b/", "/a/", "/c/"}));
    EXPECT_TRUE(HistoryFolders({}).empty());
}

}  // namespace
}  // namespace pendrix
