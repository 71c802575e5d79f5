/*
 * Tests the window geometry text: the state first, then the top, right, bottom and left edges. It
 * also tests the lenient parser for that text and its storage in the INI section Fenster under a
 * per-window key.
 */
#include "shell/geometry.h"

#include <gtest/gtest.h>

namespace pendrix {
namespace {

TEST(FensterGeometrie, FormatsStateTopRightBottomLeft)
{
    // A normal window at left 249, top 107, 648 wide and 560 high.
    EXPECT_EQ(FormatFensterGeometrie(0, {107, 249 + 648, 107 + 560, 249}), "0 107 897 667 249");
    // Negative edges are written as they are; here the state is 2 and two edges are -8.
    EXPECT_EQ(FormatFensterGeometrie(2, {-8, 1288, 1032, -8}), "2 -8 1288 1032 -8");
}

TEST(FensterGeometrie, ParsesLeniently)
{
    struct Case {
        const char* text;
        std::optional<TFensterGeometrie> want;
    };
    // Blank runs of any length separate the numbers. With fewer than five numbers only the state
    // is kept, words after the fifth are ignored, a word that is not a number reads as 0, and
    // blank text gives nullopt.
    const Case cases[] = {
        {"0 107 897 667 249", TFensterGeometrie{0, TFensterBounds{107, 897, 667, 249}}},
        {"  2   -8 1288  1032 -8 ", TFensterGeometrie{2, TFensterBounds{-8, 1288, 1032, -8}}},
        // four numbers: the state only
        {"2 10 20 30", TFensterGeometrie{2, std::nullopt}},
        {"2", TFensterGeometrie{2, std::nullopt}},
        // a word that is not a number reads as 0
        {"x 107 breit 667 249", TFensterGeometrie{0, TFensterBounds{107, 0, 667, 249}}},
        {"1 1 1 1 1 extra", TFensterGeometrie{1, TFensterBounds{1, 1, 1, 1}}},
        {"", std::nullopt},
        {"   ", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseFensterGeometrie(c.text), c.want) << "\"" << c.text << "\"";
}

TEST(FensterGeometrie, StoredInSectionFensterUnderTheWindowName)
{
    // The INI starts empty. Each write lands in section Fenster with CRLF line ends, and the
    // section closes with a blank line.
    TBetterMemIniFile ini{std::string()};
    WriteFensterGeometrie(ini, kFensterHauptfenster, 0, {107, 897, 667, 249});
    WriteFensterGeometrie(ini, kFensterLoeschebereichSchreiben, 2, {1, 2, 3, 4});
    EXPECT_EQ(ini.Text(), "[Fenster]\r\nHauptfenster=0 107 897 667 249\r\nFensterLoescheBereich=2 1 2 3 4\r\n\r\n");
    // The read key and the write key for this window both name the entry FensterLoescheBereich, so
    // the read finds what was written under the other constant.
    EXPECT_EQ(ReadFensterGeometrie(ini, kFensterLoeschebereichLesen),
              (TFensterGeometrie{2, TFensterBounds{1, 2, 3, 4}}));
    // A window with no stored line gives nullopt, not a default geometry.
    EXPECT_EQ(ReadFensterGeometrie(ini, kFensterBericht), std::nullopt);
}

}  // namespace
}  // namespace pendrix
