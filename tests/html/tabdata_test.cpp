// Reading the options of a ".tb" line and the column formats.
#include "html/tabdata.h"

#include <gtest/gtest.h>

namespace pendrix {

namespace {

// Font sizes of 100 leave the table's font percent unscaled unless a case gives others.
TTabData Parsed(const char* line, std::int32_t fixedFont = 100, std::int32_t propFont = 100)
{
    TTabData tab;
    tab.ParseOptions(line, fixedFont, propFont);
    return tab;
}

TEST(TTabData, DefaultsAfterReset)
{
    // Sets almost every option first, so Reset must clear each of them.
    TTabData tab = Parsed(".tb kopf; fuss; festbreite; csp=3; cpd=7; bc=x; hbc=y; s=R L; indent=2; blind; rsg=50");
    tab.Reset();
    EXPECT_EQ(tab.Widths.Count(), 0u);
    EXPECT_EQ(tab.Align.Count(), 0u);
    EXPECT_TRUE(tab.Separators.empty());
    EXPECT_EQ(tab.BgColor, "");
    EXPECT_EQ(tab.HeadBgColor, "");
    EXPECT_EQ(tab.CellSpacing, 0);
    EXPECT_EQ(tab.CellPadding, 1);
    EXPECT_EQ(tab.Indent, 0);
    EXPECT_EQ(tab.Frame, 2);
    EXPECT_FALSE(tab.Head || tab.Foot || tab.BoldHead || tab.BoldUnderlinedHead || tab.FixedWidth);
    EXPECT_EQ(tab.FontPercent, 100);
}

TEST(TTabData, OptionWordsInAnyLetterCase)
{
    struct Case {
        const char* Line;
        std::uint8_t Frame;
        bool Head, Foot, BoldHead, BoldUnderlinedHead, FixedWidth;
    };
    // Frame words override one another in the order written, so "gruppen;geschlossen" gives 2;
    // "proportional" after "festbreite" clears it; empty items are skipped; near misses such as
    // "kopfzeile" and "fus" set nothing.
    const Case cases[] = {
        {".tb", 2, false, false, false, false, false},
        {".TB Blind", 0, false, false, false, false, false},
        {".tb offen", 1, false, false, false, false, false},
        {".tb gruppen;geschlossen", 2, false, false, false, false, false},
        {".tb spalten", 4, false, false, false, false, false},
        {".tb GRUPPEN", 3, false, false, false, false, false},
        {".tb kopf;fuss", 2, true, true, false, false, false},
        {".tb fetterkopf", 2, true, false, true, false, false},
        {".tb fukopf", 2, true, false, false, true, false},
        {".tb festbreite", 2, false, false, false, false, true},
        {".tb festbreite; proportional", 2, false, false, false, false, false},
        {".tb  ; ;kopf;; ", 2, true, false, false, false, false},
        {".tb kopfzeile; fus", 2, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        const TTabData tab = Parsed(c.Line);
        EXPECT_EQ(tab.Frame, c.Frame) << c.Line;
        EXPECT_EQ(tab.Head, c.Head) << c.Line;
        EXPECT_EQ(tab.Foot, c.Foot) << c.Line;
        EXPECT_EQ(tab.BoldHead, c.BoldHead) << c.Line;
        EXPECT_EQ(tab.BoldUnderlinedHead, c.BoldUnderlinedHead) << c.Line;
        EXPECT_EQ(tab.FixedWidth, c.FixedWidth) << c.Line;
    }
}

TEST(TTabData, KeyValueItems)
{
    // Numbers take the leading signed digits ("12abc" gives 12, "+4" gives 4), colours keep their
    // letters as written, and unknown keys are ignored.
    const TTabData tab = Parsed(".tb CSP=-1; cpd=12abc; BC=#AbCdEf; hbc=Red; Indent=+4; rsg=80; unbekannt=5");
    EXPECT_EQ(tab.CellSpacing, -1);
    EXPECT_EQ(tab.CellPadding, 12);
    EXPECT_EQ(tab.BgColor, "#AbCdEf");
    EXPECT_EQ(tab.HeadBgColor, "Red");
    EXPECT_EQ(tab.Indent, 4);
    EXPECT_EQ(tab.FontPercent, 80);
}

TEST(TTabData, KeyIsTheTextBeforeTheFirstEqualsSign)
{
    EXPECT_EQ(Parsed(".tb bc==x=y").BgColor, "x=y");
    // A space before "=" makes the key no match, and an empty number leaves the default; a later
    // bare "bc" empties the colour set before it.
    EXPECT_EQ(Parsed(".tb csp = 4").CellSpacing, 0);
    EXPECT_EQ(Parsed(".tb csp=").CellSpacing, 0);
    EXPECT_EQ(Parsed(".tb bc=#1; bc").BgColor, "");
}

TEST(TTabData, FontPercent)
{
    struct Case {
        const char* Line;
        std::int32_t FixedFont, PropFont, Percent;
    };
    // Fixed width scales by the fixed font and proportional by the proportional font, halves
    // rounded to even: 75 * 150 / 100 = 112.5 gives 112, 77 * 1.5 = 115.5 gives 116, -83 * 0.5 =
    // -41.5 gives -42; a zero or unreadable size counts as 100, so no size gives 50 with a font of
    // 50.
    const Case cases[] = {
        {".tb rsg=0", 100, 100, 100},
        {".tb rsg=abc", 100, 100, 100},
        {".tb rsg=-20", 100, 100, -20},
        {".tb rsg=75; festbreite", 150, 100, 112},  // 112.5 to the even 112
        {".tb rsg=77; festbreite", 150, 100, 116},  // 115.5 to the even 116
        {".tb rsg=75", 150, 100, 75},               // proportional: the fixed scale does not apply
        {".tb rsg=81", 100, 50, 40},
        {".tb", 100, 50, 50},
        {".tb rsg=-81", 100, 50, -40},
        {".tb rsg=-83", 100, 50, -42},
        {".tb rsg=90", 100, 0, 90},  // a scale below 1 is not applied
        {".tb rsg=90", 100, -5, 90},
        {".tb rsg=0; festbreite", 10, 100, 10},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Parsed(c.Line, c.FixedFont, c.PropFont).FontPercent, c.Percent)
            << c.Line << " fixed " << c.FixedFont << " prop " << c.PropFont;
}

TEST(TTabData, ColumnFormats)
{
    // Each token that is no separator makes one column, so six tokens give six columns; the two
    // separators are kept, with underscores turned into spaces.
    const TTabData tab = Parsed(".tb s=RF12 L | ZNK3 rl 7 -_x_- fett");
    ASSERT_EQ(tab.Widths.Count(), 6u);
    const std::int32_t widths[] = {12, 0, 3, 0, 7, 0};
    const std::uint8_t aligns[] = {AlignRight, AlignLeft, AlignCenter, AlignLeft, AlignLeft, AlignLeft};
    const bool bold[] = {true, false, false, false, false, true};
    const bool italic[] = {false, false, true, false, false, false};
    const bool noWrap[] = {false, false, true, false, false, false};
    for (std::size_t c = 0; c < 6; ++c) {
        EXPECT_EQ(tab.Widths[c], widths[c]) << "column " << c;
        EXPECT_EQ(tab.Align[c], aligns[c]) << "column " << c;
        EXPECT_EQ(tab.Bold[c], bold[c]) << "column " << c;
        EXPECT_EQ(tab.Italic[c], italic[c]) << "column " << c;
        EXPECT_EQ(tab.NoWrap[c], noWrap[c]) << "column " << c;
    }
    EXPECT_EQ(tab.Separators, (std::vector<std::string>{"|", "- x -"}));
}

TEST(TTabData, ColumnFormatsOfTheReports)
{
    // Five columns and the four separators between them.
    const TTabData tab = Parsed(".tb fetterkopf; csp=-1; geschlossen; s=L | L | R | R | L");
    ASSERT_EQ(tab.Align.Count(), 5u);
    EXPECT_EQ(tab.Align[0], AlignLeft);
    EXPECT_EQ(tab.Align[2], AlignRight);
    EXPECT_EQ(tab.Align[3], AlignRight);
    EXPECT_EQ(tab.Align[4], AlignLeft);
    EXPECT_EQ(tab.Separators.size(), 4u);
}

TEST(TColumnArray, ReadsZeroPastItsEndAndGrowsWhenWritten)
{
    TColumnArray<std::int32_t> widths;
    // Reading past the end gives 0 and does not grow the array; writing index 3 grows it to four,
    // with 0 in the new slots.
    EXPECT_EQ(widths[5], 0);
    widths.Set(3, 9);
    EXPECT_EQ(widths.Count(), 4u);
    EXPECT_EQ(widths[0], 0);
    EXPECT_EQ(widths[3], 9);
    EXPECT_EQ(widths[4], 0);
}

}  // namespace

}  // namespace pendrix
