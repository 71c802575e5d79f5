/*
 * Checks that the append forms, which write text straight onto the end of a string, give the same
 * text as the general conversions: kilometres and kilograms from thousandths, short numbers, hours
 * and minutes, durations, paces and dates. Short lists of border values come first. Dense sweeps
 * follow and use ASSERT, so the first mismatch stops the loop instead of flooding the output.
 */
#include "core/text_append.h"

#include "core/conversions.h"
#include "core/metrics.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pendrix {
namespace {

// Runs one append call on a string that already holds "x", so an append form that overwrites or
// loses the existing text shows up in the comparison.
template <typename F>
std::string Mit(F append)
{
    std::string out = "x";
    append(out);
    return out;
}

// Each fast form must give the text of the general conversion it replaces.
TEST(TextAppend, NumbersMatchTheGeneralConversion)
{
    // The list sits on rounding borders, such as 994, 995 and 999 thousandths for two decimals and
    // 1049 and 1050 for one, and ends at the int32 maximum.
    for (std::int32_t wert :
         {1, 4, 5, 9, 10, 994, 995, 999, 1000, 1005, 1049, 1050, 10004, 10005, 42195, 99995, 123456789, 2147483647}) {
        EXPECT_EQ(Mit([wert](std::string& o) { AppendKilometer(o, wert); }), "x" + FloatToStrSep(wert / 1000.0, 2, ','))
            << wert;
        EXPECT_EQ(Mit([wert](std::string& o) { AppendKilogramm(o, wert); }), "x" + FloatToStrSep(wert / 1000.0, 1, ','))
            << wert;
    }
    // A step of 7 sweeps about 28 600 values up to 200 km or 200 kg.
    for (std::int32_t wert = 0; wert <= 200000; wert += 7) {
        ASSERT_EQ(Mit([wert](std::string& o) { AppendKilometer(o, wert); }), "x" + FloatToStrSep(wert / 1000.0, 2, ','))
            << wert;
        ASSERT_EQ(Mit([wert](std::string& o) { AppendKilogramm(o, wert); }), "x" + FloatToStrSep(wert / 1000.0, 1, ','))
            << wert;
    }
    EXPECT_EQ(Mit([](std::string& o) { AppendZahl(o, -42); }), "x-42");
}

TEST(TextAppend, FreeValuesMatchTheShortForm)
{
    // The list covers negative zero, values near a million and a billion, tiny and huge
    // magnitudes, halves and sums that carry binary rounding, such as 0.1 + 0.2.
    for (double wert : {1.0,    -1.0, 46.0,           -0.0,  999999.0, 1000000.0, 9999999.0, 12345678.0, 999999999.0,
                        1e9,    -1e9, 123456789012.0, 0.5,   -6.3,     364.9,     1234567.5, 0.1 + 0.2,  1e-9,
                        2.5e15, 0.1,  -0.1,           -0.9,  9999.9,   -9999.9,   10000.5,   -10000.5,   99999.9,
                        0.05,   2.25, 12.34,          1e-300})
        EXPECT_EQ(Mit([wert](std::string& o) { AppendKurzzahl(o, wert); }), "x" + FloatToStrShort(wert, 7, ','))
            << wert;
    for (std::int32_t wert = -3000; wert <= 9000; wert += 3) {
        // Tenths from −300.0 to 900.0 in steps of 0.3, each compared with the short form's output.
        const double zehntel = wert / 10.0;
        ASSERT_EQ(Mit([zehntel](std::string& o) { AppendKurzzahl(o, zehntel); }),
                  "x" + FloatToStrShort(zehntel, 7, ','))
            << zehntel;
    }
}

TEST(TextAppend, HoursAndMinutesMatchTheGeneralConversion)
{
    // Negative seconds and the int32 maximum are included, so the append form must follow the
    // general one on the sign and on hours beyond a day.
    for (std::int64_t s : {0LL, 59LL, 60LL, 3599LL, 3600LL, 3907LL, 36059LL, 360000LL, 2147483647LL, -1LL, -3907LL})
        EXPECT_EQ(Mit([s](std::string& o) { AppendStundenMinuten(o, s); }), "x" + SecondsToHM(s)) << s;
}

TEST(TextAppend, DurationsAndPacesMatchTheGeneralConversion)
{
    for (std::int64_t s : {0LL, 59LL, 60LL, 3599LL, 3600LL, 3907LL, 360000LL, 2147483647LL, -1LL, -3907LL})
        EXPECT_EQ(Mit([s](std::string& o) { AppendDauer(o, s); }), "x" + SecondsToHMS(s, ":")) << s;
    struct Pace {
        std::int32_t dauer;
        std::int32_t meter;
    } paces[] = {{3000, 10000}, {3000, 10001}, {2700, 8000}, {1, 1}, {2147483647, 1}, {59, 1000}, {600, 999}};
    for (const Pace& p : paces)
        EXPECT_EQ(Mit([p](std::string& o) { AppendTempo(o, p.dauer, p.meter); }), "x" + PaceText(p.dauer, p.meter))
            << p.dauer << " s over " << p.meter << " m";
}

TEST(TextAppend, PacesOfManyRunsMatchTheGeneralConversion)
{
    // Exact halves of a second (1 s over 2 km, 3 s over 2 km ...) and the largest values among them.
    const std::int32_t meters[] = {1, 2, 3, 7, 999, 1000, 1001, 2000, 4000, 6000, 12345, 42195, 2147483647};
    for (std::int32_t meter : meters)
        for (std::int32_t dauer : {0, 1, 2, 3, 5, 59, 60, 1799, 3600, 10007, 2147483647})
            EXPECT_EQ(Mit([&](std::string& o) { AppendTempo(o, dauer, meter); }), "x" + PaceText(dauer, meter))
                << dauer << " s over " << meter << " m";
    // A coarse grid of distances from 1 m to 50 km, against durations up to about 5.5 hours.
    for (std::int32_t meter = 1; meter <= 50000; meter += 13)
        for (std::int32_t dauer = 1; dauer <= 20000; dauer += 997)
            ASSERT_EQ(Mit([&](std::string& o) { AppendTempo(o, dauer, meter); }), "x" + PaceText(dauer, meter))
                << dauer << " s over " << meter << " m";
}

TEST(TextAppend, DaysMatchTheDateDisplay)
{
    // Besides real days, the list holds 31 February, year zero, month 13, a short string, a space,
    // letters and the empty string; the append form must render each one as the date display does.
    for (const char* datum : {"20050103000000", "20050131000000", "20000229000000", "19000228000000", "20050231000000",
                              "00000101000000", "20051300000000", "2005010", "2005 103000000", "abcdefgh", ""}) {
        for (const bool weekday : {false, true}) {
            EXPECT_EQ(Mit([&](std::string& o) { AppendTag(o, datum, weekday); }),
                      "x" + DateStrDisplay(datum, ".", 1, weekday))
                << datum << " weekday " << weekday;
        }
    }
    // Every day from Christmas 1999 into January 2001, across the leap day of 2000, with the
    // weekday shown.
    for (std::string datum = "19991225000000"; datum < "20010110000000"; datum = NextDay(datum))
        ASSERT_EQ(Mit([&](std::string& o) { AppendTag(o, datum, true); }), "x" + DateStrDisplay(datum, ".", 1, true))
            << datum;
}

// Days of a report in their order: repeated days, gaps, months and years passed, days that
// are no calendar days or no digits in between.
TEST(TextAppend, DaysInARowMatchTheDateDisplay)
{
    std::vector<std::string> tage;
    for (std::string datum = "19991201000000"; datum < "20010310000000";) {
        tage.push_back(datum);
        // Steps by 41 days after every fifth day, so months and years are skipped.
        datum = AddDays(datum, tage.size() % 5 == 0 ? 41 : 1);
        // Inserts a repeated day, an impossible day, letters and an earlier day at regular counts,
        // breaking the order the writer sees.
        if (tage.size() % 7 == 0) tage.push_back(datum);
        if (tage.size() % 11 == 0) tage.push_back("20050231000000");
        if (tage.size() % 13 == 0) tage.push_back("abcdefgh");
        if (tage.size() % 17 == 0) tage.push_back("19990101000000");
    }
    for (const bool weekday : {true, false}) {
        // A new writer serves each pass and is reused for every day in order, so nothing it
        // carries from one call to the next may change the text.
        TTagesschreiber schreiber;
        for (const std::string& datum : tage)
            ASSERT_EQ(Mit([&](std::string& o) { schreiber.Append(o, datum, weekday); }),
                      "x" + DateStrDisplay(datum, ".", 1, weekday))
                << datum << " weekday " << weekday;
    }
}

}  // namespace
}  // namespace pendrix
