// pendrix-cli chart run as a program on a fixture diary: the points and the scale, the text
// under the drawing for a pointer position, the SVG picture, and its answers to wrong usage.
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pendrix {
namespace {

using test::ReadFileBytes;
using test::TempDir;

using Args = std::vector<std::string>;

// pendrix-cli chart on januar.LTB (3 January to 1 February 2005) with the further arguments.
test::ProgramResult Chart(const Args& more)
{
    // The fixture diary always comes right after "chart", and the test's own options follow it.
    Args args{"chart", test::FixturePath("reports/januar.LTB")};
    args.insert(args.end(), more.begin(), more.end());
    return test::RunProgram(PENDRIX_CLI, args);
}

// Together these options give the weekly time rows seen in the first test, and every other case
// adds to them.
const Args kWochenZeit{"--nach", "0", "--pro", "0", "--massstab", "1", "--als", "0"};

// a is taken by value, so the shared option list is never changed.
Args Mit(Args a, const Args& more)
{
    a.insert(a.end(), more.begin(), more.end());
    return a;
}

TEST(ChartCli, PrintsThePointsAndTheScale)
{
    // Five weeks from 03.01. The last one stops at the diary's end on 01.02, and weeks without
    // units show 0:00:00. The final line gives the three scale values.
    const test::ProgramResult wochen = Chart(Mit(kWochenZeit, {"--points"}));
    ASSERT_EQ(wochen.status, 0) << wochen.err;
    EXPECT_EQ(
        wochen.out,
        "03.01.05-09.01.05\t1:35:00 h\n" "10.01.05-16.01.05\t0:30:00 h\n" "17.01.05-23.01.05\t0:00:00 h\n" "24.01.05-30.01.05\t0:00:00 h\n" "31.01.05-01.02.05\t1:25:00 h\n" "Skala\t0:20:00\t1:05:00\t1:50:00\n");

    // Limiting the range to 04.01 to 20.01 leaves only two days in the output.
    const test::ProgramResult tage = Chart({"--nach", "1", "--pro", "2", "--massstab", "0", "--als", "1", "--from",
                                            "04.01.2005", "--to", "20.01.2005", "--points"});
    ASSERT_EQ(tage.status, 0) << tage.err;
    EXPECT_EQ(tage.out, "05.01.05\t8,00 km\n15.01.05\t21,10 km\nSkala\t0\t15\t30\n");
}

TEST(ChartCli, NamesThePointUnderThePointer)
{
    // The same point is named with and without "--size 1000x400". In a 400x200 picture, x 370
    // falls on the last week instead.
    EXPECT_EQ(Chart(Mit(kWochenZeit, {"--at", "100,200"})).out, "1:35:00 h: 03.01.05-09.01.05\n");
    EXPECT_EQ(Chart(Mit(kWochenZeit, {"--at", "100,200", "--size", "1000x400"})).out, "1:35:00 h: 03.01.05-09.01.05\n");
    EXPECT_EQ(Chart(Mit(kWochenZeit, {"--at", "370,100", "--size", "400x200"})).out, "1:25:00 h: 31.01.05-01.02.05\n");
    // A pointer left of the plotted points is not an error: the program exits with 0 and prints an
    // empty line.
    const test::ProgramResult draussen = Chart(Mit(kWochenZeit, {"--at", "10,200"}));
    EXPECT_EQ(draussen.status, 0);
    EXPECT_EQ(draussen.out, "\n");
}

TEST(ChartCli, WritesTheSvgPicture)
{
    TempDir dir;
    const std::string out = dir.File("grafik.svg");
    const test::ProgramResult r = Chart(Mit(kWochenZeit, {"--size", "640x300", "-o", out}));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "");
    const std::string svg = ReadFileBytes(out);
    // rfind at position 0 is a starts-with check.
    EXPECT_EQ(svg.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg ", 0), 0u) << svg;
    EXPECT_NE(svg.find("width=\"640\" height=\"300\""), std::string::npos) << svg;
    EXPECT_NE(svg.find(">03.01.05 (Wochen)</text>"), std::string::npos) << svg;
    EXPECT_NE(svg.find(">?</text>"), std::string::npos) << svg;
    EXPECT_EQ(svg.substr(svg.size() - 7), "</svg>\n");

    // Without -o, the identical bytes go to standard output.
    EXPECT_EQ(Chart(Mit(kWochenZeit, {"--size", "640x300"})).out, svg) << "standard output gets the same picture";
}

TEST(ChartCli, RefusesWrongUsage)
{
    // Each case must be rejected with status 2. They cover no options, a missing --als, values out
    // of range, a malformed or zero size, an unparsable pointer, an impossible date, --points
    // together with --at, and -o without a file.
    const std::vector<Args> cases = {
        {},
        {"--nach", "0", "--pro", "0", "--massstab", "1"},
        Mit(kWochenZeit, {"--pro", "3"}),
        Mit(kWochenZeit, {"--massstab", "2"}),
        Mit(kWochenZeit, {"--als", "-1"}),
        Mit(kWochenZeit, {"--nach", "5"}),
        Mit(kWochenZeit, {"--size", "0x100"}),
        Mit(kWochenZeit, {"--size", "800"}),
        Mit(kWochenZeit, {"--at", "abc"}),
        Mit(kWochenZeit, {"--from", "31.02.2005"}),
        Mit(kWochenZeit, {"--points", "--at", "1,1"}),
        Mit(kWochenZeit, {"-o"}),
    };
    for (const Args& c : cases) {
        // The arguments are joined only to name the failing case in the message.
        std::string all;
        for (const std::string& a : c) all += a + " ";
        EXPECT_EQ(Chart(c).status, 2) << all;
    }
}

}  // namespace
}  // namespace pendrix
