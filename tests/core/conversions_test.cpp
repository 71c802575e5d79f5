/*
 * Checks the conversion helpers: tolerant number readers that take the longest valid beginning,
 * fixed and short number formatting with a chosen separator, durations in h:mm:ss, 14-digit date
 * strings of year, month, day and time, text helpers, and colours stored with red in the low byte.
 * The last test checks that the trimmed fast readers give bit-identical results to the general
 * readers. It uses a fixed list and 20000 random strings from a seeded generator.
 */
#include "core/conversions.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>

namespace pendrix {
namespace {

TEST(StrToIntTolerant, ReadsTheLeadingNumber)
{
    struct Case {
        const char* text;
        std::int32_t want;
    } cases[] = {
        {" 42 ", 42}, {"12abc", 12}, {"abc", 0}, {"1234567890", 123456789},
        {"-7", -7},   {"+5", 5},     {"-", 0},   {"007", 7},
        {"1 2", 1},   {"", 0},       {"  ", 0},  {"1,5", 1},
    };
    for (const Case& c : cases) EXPECT_EQ(StrToIntTolerant(c.text), c.want) << '"' << c.text << '"';
}

TEST(StrToFloatTolerant, ReadsTheLongestValidBeginning)
{
    struct Case {
        const char* text;
        double want;
    } cases[] = {
        {"3,75", 3.75}, {"3.75", 3.75}, {"1,5,7", 1.5}, {"", 0},          {"12,5 km", 12.5}, {"-2,5", -2.5},
        {"abc", 0},     {"1e3", 1000},  {"1e", 1},      {"2.5e-1", 0.25}, {"inf", 0},        {"nan", 0},
        {"0x10", 0},    {",5", 0.5},    {"+4", 4},      {"7.", 7},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(StrToFloatTolerant(c.text), c.want) << '"' << c.text << '"';
}

TEST(FloatToStrSep, RoundsHalfAwayFromZeroOnTheDecimalForm)
{
    struct Case {
        double x;
        int d;
        char sep;
        const char* want;
    } cases[] = {
        {1234.5, 4, '.', "1234.5000"},
        {25.1, 2, ',', "25,10"},
        {5, 0, ',', " 5"},
        {1.005, 2, ',', "1,01"},
        {72.25, 1, ',', "72,3"},
        {4.115, 2, ',', "4,12"},
        {-0.004, 2, ',', "0,00"},
        {-1.5, 0, ',', "-2"},
        {0, 2, ',', "0,00"},
        {0.5, 0, '.', " 1"},
        {123456, 0, ',', "123456"},
        {-3.14159, 4, '.', "-3.1416"},
        {1e-7, 4, '.', "0.0000"},
        {99.995, 2, ',', "100,00"},
        {-0.005, 2, ',', "-0,01"},
        {7, 1, ',', "7,0"},
        {-7, 0, ',', "-7"},
    };
    for (const Case& c : cases) EXPECT_EQ(FloatToStrSep(c.x, c.d, c.sep), c.want) << c.x << " d=" << c.d;
}

TEST(FloatToStrShort, KeepsAboutNCharacters)
{
    struct Case {
        double x;
        int n;
        const char* want;
    } cases[] = {
        {0.05, 4, "0,05"},       {0.097, 4, "0,1"},   {0.999, 4, "1"},      {12.5, 4, "12,5"},
        {1234.5, 4, "1235"},     {1234.4, 4, "1234"}, {-0.00004, 7, "0"},   {-1.96, 3, "-2"},
        {1234567, 7, "1234567"}, {3, 4, "3"},         {-12.25, 5, "-12,3"},
    };
    for (const Case& c : cases) EXPECT_EQ(FloatToStrShort(c.x, c.n, ','), c.want) << c.x << " n=" << c.n;
}

TEST(NumberKind, TellsWholeAndDecimalNumbers)
{
    // 2 means a decimal number with a comma and 1 a whole number. Anything with a sign, an
    // exponent, two points or no digits gives 0.
    EXPECT_EQ(NumberKind("12,5"), 2);
    EXPECT_EQ(NumberKind("12"), 1);
    EXPECT_EQ(NumberKind(" 12 "), 1);
    EXPECT_EQ(NumberKind("1.2.3"), 0);
    EXPECT_EQ(NumberKind("1e5"), 0);
    EXPECT_EQ(NumberKind("-5"), 0);
    EXPECT_EQ(NumberKind(""), 0);
}

TEST(IntToStrZero, PutsZerosBeforeTheSign)
{
    EXPECT_EQ(IntToStrZero(5, 3), "005");
    // Zeros are put in front of the sign ("00-5"). When the width is smaller than the text,
    // nothing is padded.
    EXPECT_EQ(IntToStrZero(-5, 4), "00-5");
    EXPECT_EQ(IntToStrZero(12345, 2), "12345");
    EXPECT_EQ(IntToStrZero(-5, 2), "-5");
    EXPECT_EQ(IntToStrZero(0, 0), "0");
}

TEST(Durations, ConvertBothWays)
{
    // The separator goes between hours, minutes and seconds. An empty separator gives six fixed
    // digits, and hours are not limited to 99.
    EXPECT_EQ(SecondsToHMS(3907, ":"), "1:05:07");
    EXPECT_EQ(SecondsToHMS(3907, ""), "010507");
    EXPECT_EQ(SecondsToHMS(59, ":"), "0:00:59");
    EXPECT_EQ(SecondsToHMS(360000, ":"), "100:00:00");
    EXPECT_EQ(SecondsToHM(3907), "1:05");

    struct Case {
        const char* text;
        bool hoursOnly;
        std::int32_t want;
    } cases[] = {
        {"1:05:07", false, 3907},  {"1:30", false, 5400},   {"4500", false, 2700},
        {"13000", false, 5400},    {"", false, 0},          {"90", false, 90},
        {"2", true, 7200},         {"1 3   ", false, 3780}, {"999999999:00:00", false, 2147483647},
        {":30", false, 1800},      {"2:30", true, 9000},    {"1:2:3", false, 3723},
        {"1234567", false, 45296}, {"1", false, 1},         {"1:05:07", true, 3907},
    };
    for (const Case& c : cases) EXPECT_EQ(HMSToSeconds(c.text, c.hoursOnly), c.want) << '"' << c.text << '"';

    // A lone number counts as minutes for MSToSeconds and as hours for HMToSeconds. An empty part
    // after a colon counts as 0.
    EXPECT_EQ(MSToSeconds("4:40"), 280);
    EXPECT_EQ(MSToSeconds("5"), 300);
    EXPECT_EQ(HMToSeconds("1:30"), 5400);
    EXPECT_EQ(HMToSeconds("2"), 7200);
    EXPECT_EQ(MSToSeconds(":30"), 30);
    EXPECT_EQ(HMToSeconds("1:"), 3600);
    EXPECT_EQ(SecondsToHMS(0, ""), "000000");
    EXPECT_EQ(SecondsToHM(59), "0:00");
}

TEST(Dates, DisplayAndArithmetic)
{
    // The third argument picks the form: 0 gives the full year, 1 a two-digit year, and 2 day and
    // month with a trailing separator. The weekday prefix is left out for a date that is no
    // calendar date.
    EXPECT_EQ(DateStrDisplay("20050205000000", ".", 0, true), "Sa, 05.02.2005");
    EXPECT_EQ(DateStrDisplay("20050205000000", ".", 1, false), "05.02.05");
    EXPECT_EQ(DateStrDisplay("20050205000000", ".", 2, false), "05.02.");
    EXPECT_EQ(DateStrDisplay("20050206000000", "/", 1, true), "So, 06/02/05");
    EXPECT_EQ(DateStrDisplay("20050207000000", "", 5, true), "Mo, 0702");
    EXPECT_EQ(DateStrDisplay("20051341000000", ".", 0, true), "41.13.2005");

    EXPECT_EQ(NextDay("20040228000000"), "20040229000000");
    EXPECT_EQ(NextDay("20050228000000"), "20050301000000");
    EXPECT_EQ(NextDay("20051231123456"), "20060101123456");
    EXPECT_EQ(PrevDay("20050301000000"), "20050228000000");
    EXPECT_EQ(AddDays("20050101000000", -1), "20041231000000");
    EXPECT_EQ(AddDays("20050101", 365), "20060101");
    EXPECT_EQ(AddDays("20051341000000", 1), "20060111000000");

    // Only the day counts: 12:00 on the end day and a start at 12:00 on the same day are both in
    // range.
    EXPECT_TRUE(DateInRange("20050205120000", "20050101000000", "20050205000000"));
    EXPECT_TRUE(DateInRange("20050101000000", "20050101120000", "20050205000000"));
    EXPECT_FALSE(DateInRange("20050206000000", "20050101000000", "20050205000000"));

    // 2000 is a leap year while 1900 is not, following the century rule.
    EXPECT_EQ(DaysInMonth(2, 2000), 29);
    EXPECT_EQ(DaysInMonth(2, 1900), 28);
    EXPECT_EQ(DaysInMonth(4, 2005), 30);
}

// The day after and before a date string that is no calendar date (a hand-edited file):
// the day is counted on and turns over only where it leaves its month.
TEST(Dates, NextAndPreviousDayOfImpossibleDates)
{
    struct Case {
        const char* name;
        const char* datum;
        const char* next;
        const char* prev;
    } cases[] = {
        {"the 31st of April", "20050431000000", "20050501000000", "20050430000000"},
        {"day 45 of January", "20050145000000", "20050201000000", "20050144000000"},
        {"day 0", "20050300000000", "20050301000000", "20050228000000"},
        {"day 0 of January", "20050100000000", "20050101000000", "20041231000000"},
        {"month 13", "20051305000000", "20051306000000", "20051304000000"},
        {"the last day of month 13", "20051331000000", "20060101000000", "20051330000000"},
        {"month 0", "20050031120000", "20050101120000", "20050030120000"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NextDay(c.datum), c.next) << c.name;
        EXPECT_EQ(PrevDay(c.datum), c.prev) << c.name;
    }
    // Adding days moves on through the months only in the direction of the step.
    EXPECT_EQ(AddDays("20050145000000", -1), "20050144000000");
    EXPECT_EQ(AddDays("20050145000000", 0), "20050145000000");
    // Trace: day 45 of January plus 3 is day 48, which turns over past January's 31 days to
    // February 17. Day 0 of March minus 2 is day -2, which turns back into February's 28 days as
    // February 26.
    EXPECT_EQ(AddDays("20050145000000", 3), "20050217000000");
    EXPECT_EQ(AddDays("20050300000000", -2), "20050226000000");
}

TEST(Dates, ImpossibleDatesAreNoDates)
{
    // Month 13, April 31, empty text and an all-zero date give no value.
    EXPECT_FALSE(DateTimeFromDateStr("20051341000000"));
    EXPECT_FALSE(DateTimeFromDateStr("20050431000000"));
    EXPECT_FALSE(DateTimeFromDateStr(""));
    EXPECT_FALSE(DateTimeFromDateStr("20050000000000"));
    const auto dt = DateTimeFromDateStr("20050205133007");
    ASSERT_TRUE(dt);
    EXPECT_EQ(*dt, (TDateTime{2005, 2, 5, 13, 30, 7}));
    EXPECT_EQ(DateStrFromDateTime(*dt), "20050205133007");
}

TEST(Texts, WordsTokensAndCase)
{
    // Yes words are read without regard to case, "+" counts as yes, and there is no trimming (" +"
    // is no). "1" is not yes.
    EXPECT_TRUE(TextToBool("true"));
    EXPECT_TRUE(TextToBool("Ja"));
    EXPECT_TRUE(TextToBool("+"));
    EXPECT_FALSE(TextToBool("1"));
    for (const char* ja : {"TRUE", "True", "wahr", "jA", "+"}) EXPECT_TRUE(TextToBool(ja)) << ja;
    for (const char* nein : {"", "-", " +", "false", "nein", "T"}) EXPECT_FALSE(TextToBool(nein)) << nein;
    EXPECT_EQ(BoolToChar(true), '+');
    EXPECT_EQ(BoolToChar(false), '-');
    EXPECT_EQ(UpperText("m\xfcller stra\xdf" "e \x9a\xff\xf7\xb5"), "M\xdcLLER STRA\xdf" "E \x8a\x9f\xf7\xb5");
    EXPECT_EQ(FirstWord("  eins zwei drei "), "eins");
    EXPECT_EQ(RestAfterFirstWord("  eins zwei drei "), "zwei drei");
    EXPECT_EQ(RestAfterFirstWord("eins"), "");
    // Only the listed characters at either end are removed. Inner ones stay.
    EXPECT_EQ(StripChars("--a-b--", "-"), "a-b");
    EXPECT_EQ(StripChars(" ;a b; ", "; "), "a b");
    EXPECT_EQ(StripChars("---", "-"), "");
    // Leading delimiters are skipped. The rest starts after the delimiters that follow the first
    // token.
    EXPECT_EQ(FirstToken(";;a;b;", ";"), "a");
    EXPECT_EQ(RestAfterFirstToken(";;a;;b;c;", ";"), "b;c");
    EXPECT_EQ(FirstToken("abc", ";"), "abc");
    EXPECT_EQ(RestAfterFirstToken("abc", ";"), "");
    EXPECT_EQ(OemToAnsiUmlauts("\x8e\x84\x99\x94\x9a\x81\xe1"), "\xc4\xe4\xd6\xf6\xdc\xfc\xdf");
    EXPECT_EQ(AnsiToOemChar('\xdf'), '\xe1');
    EXPECT_EQ(OemToAnsiChar('x'), 'x');
    EXPECT_EQ(PadLeft("ab", 4), "  ab");
    EXPECT_EQ(PadRight("ab", 4), "ab  ");
}

TEST(Texts, FitTextForFixedCells)
{
    // Empty text becomes "./." when at least 3 characters fit, else stays empty. Leading blanks
    // collapse to "... ". A positive width cuts at the right with '>', a negative one at the left
    // with '<', and 0 means no limit.
    EXPECT_EQ(FitText("", 3), "./.");
    EXPECT_EQ(FitText("", 2), "");
    EXPECT_EQ(FitText("    eingerueckt", 20), "... eingerueckt");
    EXPECT_EQ(FitText("abcdef", 4), "abc>");
    EXPECT_EQ(FitText("abcdef", -4), "<def");
    EXPECT_EQ(FitText("abc", 4), "abc");
    EXPECT_EQ(FitText("    ", 10), "... ");
    EXPECT_EQ(FitText("    abcdef", 6), "... a>");
    EXPECT_EQ(FitText("abcdef", 1), ">");
    EXPECT_EQ(FitText("abcdef", -1), "<");
    EXPECT_EQ(FitText("abcdef", 0), "abcdef");
    EXPECT_EQ(FitText("", 0), "");
}

TEST(Colors, HtmlTextsAndNames)
{
    // The HTML form lists red first, while TColor keeps red in its low byte.
    EXPECT_EQ(HtmlColorToColor("#FF0000"), TColor{0x0000FF});
    EXPECT_EQ(HtmlColorToColor("#ffeadf"), TColor{0xDFEAFF});
    EXPECT_EQ(HtmlColorToColor("red"), TColor{0x0000FF});
    // A four-digit hex form and an unknown name give no colour.
    EXPECT_FALSE(HtmlColorToColor("#12ab"));
    EXPECT_FALSE(HtmlColorToColor("blau"));
    EXPECT_EQ(ColorToHtmlColor(0xDFEAFF), "#FFEADF");
    // Values that match a named colour come back as the name.
    EXPECT_EQ(ColorToHtmlColor(0xFFFFFF), "White");
    EXPECT_EQ(ColorToHtmlColor(*HtmlColorToColor("#808080")), "Gray");
    // Red is kept in the low byte: #000080 is navy, #800000 maroon.
    EXPECT_EQ(ColorToHtmlColor(0x800000), "Navy");
    EXPECT_EQ(ColorToHtmlColor(0x000080), "Maroon");
    EXPECT_EQ(HtmlColorToColor("NAVY"), TColor{0x800000});
    EXPECT_EQ(ColorToHtmlColor(0x0A0B0C), "#0C0B0A");
}

}  // namespace
}  // namespace pendrix

namespace pendrix {
namespace {

// The diary reader's fast forms must read every trimmed text as the general readers do.
TEST(TrimmedReaders, GiveWhatTheGeneralReadersGive)
{
    // The results are compared bytewise with memcmp, so -0.0 against 0.0 or a difference in the
    // last bit counts as a mismatch.
    const char* const faelle[] = {"0",
                                  "12",
                                  "-7",
                                  "+7",
                                  "123456789",
                                  "1234567890",
                                  "12abc",
                                  "abc",
                                  "",
                                  "-",
                                  "12.5",
                                  "-12.5",
                                  "0.0",
                                  "-0.0",
                                  "12.",
                                  ".5",
                                  "1,5",
                                  "1e3",
                                  "1.5e-3",
                                  "12.3456",
                                  "1234567890123456",
                                  "123456789012345",
                                  "0.0000000000000000000001",
                                  "5 km",
                                  "99999999999999999999",
                                  "-0",
                                  "00012.50"};
    for (const char* text : faelle) {
        EXPECT_EQ(StrToIntTrimmed(text), StrToIntTolerant(text)) << text;
        const double fast = StrToFloatTrimmed(text);
        const double general = StrToFloatTolerant(text);
        EXPECT_EQ(std::memcmp(&fast, &general, sizeof fast), 0) << text << ": " << fast << " vs " << general;
    }
    // The fixed seed 11 makes the run repeatable. Odd passes draw only from the first 11
    // characters, digits and point, while even passes also use sign, 'e' and comma. Each string
    // has 0 to 19 characters, and ASSERT stops at the first mismatch.
    std::mt19937 zufall(11);
    const std::string zeichen = "0123456789.-+e,";
    for (int i = 0; i < 20000; ++i) {
        std::string text;
        for (std::size_t n = zufall() % 20; n-- > 0;) text += zeichen[zufall() % (i % 2 ? 11 : zeichen.size())];
        ASSERT_EQ(StrToIntTrimmed(text), StrToIntTolerant(text)) << text;
        const double fast = StrToFloatTrimmed(text);
        const double general = StrToFloatTolerant(text);
        ASSERT_EQ(std::memcmp(&fast, &general, sizeof fast), 0) << text;
    }
}

}  // namespace
}  // namespace pendrix
