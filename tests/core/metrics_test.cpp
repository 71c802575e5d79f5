/*
 * Checks the number and text helpers for running diaries: pace, speed, body mass index, pulse
 * percentage, the GreifFormel load points and the race forecasts. It also checks how a diary is
 * bucketed by date. BuildPeriods splits a range of fourteen-digit date strings into day, week or
 * month buckets. AddUnitsToPeriods then adds each unit inside a second range to the bucket that
 * holds its date, and sets two flags when weights or load points occur. AddByScanning is a plain
 * reference for that assignment, and diaries from bench::GenerateDiary let the tests compare the
 * two and vary the order of the units.
 */
#include "core/metrics.h"

#include "bench/diary_generator.h"
#include "core/conversions.h"

#include "tests/support/diary_builder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <tuple>
#include <vector>

namespace pendrix {
namespace {

// The largest int32; the cases use it wherever a product of inputs leaves the 32-bit range.
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

TEST(Pace, MinutesAndSecondsPerKilometre)
{
    struct Case {
        std::int32_t dauer;
        std::int32_t meter;
        const char* want;
    } cases[] = {
        {3000, 10000, "5:00 min/km"}, {3000, 10001, "5:00 min/km"},  // 299.97 s rounds to 300
        {280, 1000, "4:40 min/km"},   {3700, 1000, "61:40 min/km"},
        {601, 2000, "5:00 min/km"},  // 300.5 s: halves go to the even neighbour
        {603, 2000, "5:02 min/km"},  // 301.5 s
        {59, 1000, "0:59 min/km"},
    };
    // The pace is dauer * 1000 / meter seconds per kilometre, rounded to whole seconds and shown
    // as minutes:seconds with no hour field. For example, 3700 s over 1000 m is 3700 s/km, shown
    // as 61:40.
    for (const Case& c : cases) EXPECT_EQ(PaceText(c.dauer, c.meter), c.want) << c.dauer << " s, " << c.meter << " m";
}

TEST(Pace, ExtremeValuesStayDefined)
{
    // Zero metres gives a zero pace instead of a division by zero.
    EXPECT_EQ(PaceOf(3000, 0), (TPace{0, 0}));
    // The minutes field is wider than 32 bits: 2 147 483 647 000 s / 60 is 35 791 394 116 minutes
    // with 40 s left.
    EXPECT_EQ(PaceOf(kMax, 1), (TPace{35791394116, 40}));  // 2 147 483 647 000 s per km
    EXPECT_EQ(PaceText(kMax, 1), "35791394116:40 min/km");
}

TEST(Pace, ComputableOnlyFromOneMetreAndOneSecond)
{
    // The distance comes in kilometres and is rounded to whole metres before the check. 0.0006 km
    // is 0.6 m, which rounds to 1 m and passes. A negative or zero distance and zero seconds fail.
    EXPECT_TRUE(PaceComputable(10.0, 3000));
    EXPECT_TRUE(PaceComputable(0.0006, 1));
    EXPECT_FALSE(PaceComputable(0.0004, 3000));  // rounds to 0 m
    EXPECT_FALSE(PaceComputable(0.0, 3000));
    EXPECT_FALSE(PaceComputable(-5.0, 3000));
    EXPECT_FALSE(PaceComputable(10.0, 0));
    // The metre form skips the rounding and needs at least one metre and one second.
    EXPECT_TRUE(PaceComputableMeters(1, 1));
    EXPECT_FALSE(PaceComputableMeters(0, 3000));
    EXPECT_FALSE(PaceComputableMeters(10000, 0));
}

TEST(SpeedText, KilometresPerHourWithTwoDecimals)
{
    // Speed is km * 3600 / seconds with two decimals and a comma: 10 km in 2990 s is 12.040 km/h,
    // shown as 12,04.
    EXPECT_EQ(SpeedText(10.0, 3000), "12,00 km/h");
    EXPECT_EQ(SpeedText(10.0, 2990), "12,04 km/h");
    EXPECT_EQ(SpeedText(42.195, 10800), "14,07 km/h");
}

TEST(BmiText, WeightOverSquaredHeight)
{
    // Height is given in centimetres and weight in kilograms: 72.5 / 1.78² = 72.5 / 3.1684 =
    // 22.88.
    EXPECT_EQ(BmiText(178, 72.5), "22,88");
    EXPECT_EQ(BmiText(180, 81.0), "25,00");
}

TEST(PulsProzent, WholePercentOfTheMaximum)
{
    // The percentage is puls * 100 / maximum: 133 * 100 / 190 = 70. A zero maximum gives 0, and
    // kMax over 1 is held at kMax instead of overflowing in the multiplication.
    EXPECT_EQ(PulsProzent(133, 190), 70);
    EXPECT_EQ(PulsProzent(1, 200), 0);  // 0.5 goes to the even 0
    EXPECT_EQ(PulsProzent(3, 200), 2);  // 1.5 goes to the even 2
    EXPECT_EQ(PulsProzent(150, 0), 0);
    EXPECT_EQ(PulsProzent(0, 0), 0);
    EXPECT_EQ(PulsProzent(kMax, 1), kMax);
}

TEST(GreifFormel, PointsFromPaceDistanceAndPulseReserve)
{
    struct Case {
        const char* name;
        std::int32_t maximalpuls, puls, dauer;
        long double km;
        std::int32_t want;
    } cases[] = {
        {"10 km in 50 min at 133 of 190", 190, 133, 3000, 10, 30},
        {"pulse at the maximum divides by 220", 180, 180, 3600, 10, 1364},
        {"pulse above the maximum", 180, 181, 3600, 10, 0},
        {"no pulse", 180, 0, 3600, 10, 0},
        {"no maximum pulse", 0, 0, 3600, 10, 0},
        {"no duration", 190, 133, 0, 10, 0},
        {"no distance", 190, 133, 3000, 0, 0},
        {"negative distance", 190, 133, 3000, -10, 0},
        // (M - P) * 220 leaves the int32 range: 1666.7 m/min * 100 km * 2147483647 / (2147483646 * 220)
        // = 757.58.
        {"huge pulse reserve", kMax, 1, 3600, 100, 758},
        {"saturates", kMax, kMax, kMax, 1e9L, kMax},
    };
    // The expected points follow speed in m/min × km × maximum / ((maximum − pulse) × 220),
    // rounded. In the first case that is 200 × 10 × 190 / (57 × 220) = 30.3, so 30. When the pulse
    // equals the maximum, the divisor is 220 alone: 166.67 × 10 × 180 / 220 = 1363.6, so 1364.
    // Missing or impossible inputs give 0, and the largest inputs are held at kMax.
    for (const Case& c : cases) EXPECT_EQ(GreifFormel(c.maximalpuls, c.puls, c.dauer, c.km), c.want) << c.name;
}

// The five forecast lines are joined by CRLF; 5 km is shown in minutes, the other distances in
// hours. The marathon line is 2990 / 10 × 42.195 = 12616 s, which is 3:30:16.
TEST(Prognosen, ForecastsFromTheRoundedPaceAndTheExactTime)
{
    // A pace of 4:59: 5 km and 10 km are multiples of it; the marathons scale 299 s/km.
    EXPECT_EQ(
        Prognosen(10.0, 2990),
        "12,04 km/h\r\n" "auf 5 km: 24:55 min\r\n" "auf 10 km: 0:49:50 h\r\n" "auf Halbmarathon: 1:45:08 h\r\n" "auf Marathon: 3:30:16 h");
    // 299.97 s/km rounds to a pace of 5:00, but the marathons use the exact time.
    EXPECT_EQ(
        Prognosen(10.001, 3000),
        "12,00 km/h\r\n" "auf 5 km: 25:00 min\r\n" "auf 10 km: 0:50:00 h\r\n" "auf Halbmarathon: 1:45:29 h\r\n" "auf Marathon: 3:30:57 h");
}

TEST(Prognosen, LongTimesCarryIntoHours)
{
    // 12:30 per km: 5 km = 62:30, 10 km = 2:05:00.
    const std::string text = Prognosen(1.0, 750);
    // 62:30 stays in minutes even past an hour, while the 10 km line gets the hour field, 2:05:00.
    EXPECT_NE(text.find("\r\nauf 5 km: 62:30 min\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\r\nauf 10 km: 2:05:00 h\r\n"), std::string::npos) << text;
}

TEST(Prognosen, NoneBelowOneMetreOrOneSecond)
{
    // 0.0004 km rounds to 0 m, so no forecast text is made at all.
    EXPECT_EQ(Prognosen(0.0004, 100), "");
    EXPECT_EQ(Prognosen(0.0, 100), "");
    EXPECT_EQ(Prognosen(10.0, 0), "");
}

TEST(Prognosen, ExtremeValuesStayDefined)
{
    // One metre in kMax seconds is 2 147 483 647 000 s/km. Five kilometres then take 10 737 418
    // 235 000 s, which is 178 956 970 583 min and 20 s, with no overflow.
    const std::string text = Prognosen(0.001, kMax);
    EXPECT_NE(text.find("\r\nauf 5 km: 178956970583:20 min\r\n"), std::string::npos) << text;
}

// Keeps only a bucket's borders, so whole lists compare with == and print readably in failure
// messages.
struct Bucket {
    std::string von;
    std::string bis;
    bool operator==(const Bucket&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Bucket& b) { return out << b.von << ".." << b.bis; }

// Builds buckets into a fresh array and copies out their Von and Bis in order.
std::vector<Bucket> Buckets(int mode, const char* von, const char* bis)
{
    TPeriodenArray perioden;
    BuildPeriods(perioden, mode, von, bis);
    std::vector<Bucket> out;
    for (const TPeriode& p : perioden) out.push_back({p.Von, p.Bis});
    return out;
}

TEST(BuildPeriods, DividesTheRange)
{
    // Weeks end on a Sunday, so 2005-01-05, a Wednesday, gets a first bucket up to the 9th; later
    // weeks run Monday to Sunday, and the last week is cut at the end. Each day is a bucket whose
    // Von equals its Bis. Month buckets leave Bis empty except the last one, which takes the end
    // of the range.
    struct Case {
        const char* name;
        int mode;
        const char* von;
        const char* bis;
        std::vector<Bucket> want;
    } cases[] = {
        {"weeks from a Wednesday to the Tuesday two weeks later",
         kPeriodeWochen,
         "20050105000000",
         "20050118000000",
         {{"20050105000000", "20050109000000"},
          {"20050110000000", "20050116000000"},
          {"20050117000000", "20050118000000"}}},
        {"weeks from a Monday to a Sunday",
         kPeriodeWochen,
         "20050110000000",
         "20050123000000",
         {{"20050110000000", "20050116000000"}, {"20050117000000", "20050123000000"}}},
        {"weeks over the turn of the year",
         kPeriodeWochen,
         "20041229000000",
         "20050104000000",
         {{"20041229000000", "20050102000000"}, {"20050103000000", "20050104000000"}}},
        {"months from the 15th of January to the 10th of March",
         kPeriodeMonate,
         "20050115000000",
         "20050310000000",
         {{"20050115000000", ""}, {"20050201000000", ""}, {"20050301000000", "20050310000000"}}},
        {"months over the turn of the year",
         kPeriodeMonate,
         "20041220000000",
         "20050105000000",
         {{"20041220000000", ""}, {"20050101000000", "20050105000000"}}},
        {"months within one month",
         kPeriodeMonate,
         "20050301000000",
         "20050331000000",
         {{"20050301000000", "20050331000000"}}},
        {"days over a leap day",
         kPeriodeTage,
         "20040227000000",
         "20040301000000",
         {{"20040227000000", "20040227000000"},
          {"20040228000000", "20040228000000"},
          {"20040229000000", "20040229000000"},
          {"20040301000000", "20040301000000"}}},
        {"weeks: start after end",
         kPeriodeWochen,
         "20050110000000",
         "20050101000000",
         {{"20050110000000", "20050101000000"}}},
        {"months: start after end",
         kPeriodeMonate,
         "20050110000000",
         "20050101000000",
         {{"20050110000000", "20050101000000"}}},
        {"days: start after end",
         kPeriodeTage,
         "20050110000000",
         "20050101000000",
         {{"20050110000000", "20050101000000"}}},
        // A start that is no calendar date (a hand-edited file) turns into the next month.
        {"days from the 31st of April",
         kPeriodeTage,
         "20050431000000",
         "20050502000000",
         {{"20050431000000", "20050431000000"},
          {"20050501000000", "20050501000000"},
          {"20050502000000", "20050502000000"}}},
        {"weeks from the 29th of February of a common year",
         kPeriodeWochen,
         "20050229000000",
         "20050308000000",
         {{"20050229000000", "20050306000000"}, {"20050307000000", "20050308000000"}}},
        {"unknown mode", 0, "20050101000000", "20051231000000", {{"20050101000000", "20051231000000"}}},
        {"another unknown mode", 7, "20050101000000", "20051231000000", {{"20050101000000", "20051231000000"}}},
        // The day after 9999-12-31 has a five-digit year that sorts before the end: stop there.
        {"days at the end of the calendar",
         kPeriodeTage,
         "99991230000000",
         "99999999999999",
         {{"99991230000000", "99991230000000"}, {"99991231000000", "99991231000000"}}},
        {"months at the end of the calendar",
         kPeriodeMonate,
         "99991115000000",
         "99999999999999",
         {{"99991115000000", ""}, {"99991201000000", "99999999999999"}}},
        {"weeks at the end of the calendar",
         kPeriodeWochen,
         "99991229000000",
         "99999999999999",
         {{"99991229000000", "99999999999999"}}},
    };
    // A start after the end, or a mode other than the three constants, yields a single bucket that
    // keeps the given borders unchanged.
    for (const Case& c : cases) EXPECT_EQ(Buckets(c.mode, c.von, c.bis), c.want) << c.name;
}

// Over years, leap days and turns of the century the weeks follow each other without a gap:
// every week after the first starts on a Monday the day after the week before ends.
TEST(BuildPeriods, WeeksOverManyYearsAreContiguousMondayToSunday)
{
    // The range crosses 2100, a turn of the century without a leap day, and several leap years.
    const std::vector<Bucket> wochen = Buckets(kPeriodeWochen, "20991229000000", "21080304000000");
    std::string tag = "20991229000000";
    std::size_t montage = 0;
    while (tag <= "21080304000000") {
        const auto t = DateTimeFromDateStr(tag);
        ASSERT_TRUE(t);
        // Each Monday opens a new week. The first day opens the first bucket whatever its weekday,
        // so it is not counted again. The buckets therefore number the counted Mondays plus one.
        if (DayOfWeek(t->Jahr, t->Monat, t->Tag) == 1 && tag != "20991229000000") ++montage;
        tag = NextDay(tag);
    }
    ASSERT_EQ(wochen.size(), montage + 1);
    EXPECT_EQ(wochen.front().von, "20991229000000");
    EXPECT_EQ(wochen.back().bis, "21080304000000");
    for (std::size_t i = 1; i < wochen.size(); ++i) {
        const auto von = DateTimeFromDateStr(wochen[i].von);
        ASSERT_TRUE(von);
        EXPECT_EQ(DayOfWeek(von->Jahr, von->Monat, von->Tag), 1) << wochen[i];
        EXPECT_EQ(NextDay(wochen[i - 1].bis), wochen[i].von) << wochen[i];
    }
}

TEST(BuildPeriods, ReplacesFormerBuckets)
{
    TPeriodenArray perioden;
    BuildPeriods(perioden, kPeriodeTage, "20050101000000", "20050110000000");
    // A sum changed after the first build must not survive the second.
    perioden[0].SummeDauer = 99;
    BuildPeriods(perioden, kPeriodeTage, "20050101000000", "20050102000000");
    ASSERT_EQ(perioden.size(), 2u);
    // The second build drops the old buckets, so there are two of them and every sum starts at
    // zero again.
    EXPECT_EQ(perioden[0].SummeDauer, 0);
}

TEST(AddUnitsToPeriods, SumsAndCountsPerBucket)
{
    TLauftagebuch tb;
    tb.Person.Maximalpuls = 190;
    // The expected 30 points match GreifFormel(190, 133, 3000, 10 km), and 133 is 70 % of the
    // maximum pulse of 190.
    tb.GreifArten = {{"Lockerer DL", 70}};
    TEinheit a = test::Einheit("20050105000000", 3000, 10000);
    a.Art = "Lockerer DL";  // 30 load points from the pulse table
    a.Gewicht = 72000;
    a.Frei[1] = 2.5;
    a.Frei[4] = -1.25;
    TEinheit b = test::Einheit("20050109000000", 1800, 0);  // counts: it has a duration
    b.Frei[1] = 0.5;
    TEinheit c = test::Einheit("20050106000000", 0, 0);  // no duration and no distance: not counted
    c.Gewicht = 71000;
    const TEinheit d = test::Einheit("20050110000000", 600, 2000);  // the following week
    tb.Einheiten = {a, b, c, d};

    TPeriodenArray perioden;
    BuildPeriods(perioden, kPeriodeWochen, "20050105000000", "20050118000000");
    bool mitGewicht = false;
    bool mitGreif = false;
    AddUnitsToPeriods(tb, "20050101000000", "20051231000000", kPeriodeWochen, perioden, mitGewicht, mitGreif);

    // Week one holds a, b and c. Duration 3000 + 1800 + 0 = 4800. Only a and b count as units,
    // since c has neither duration nor distance. The weights of a and c both count: 72000 + 71000
    // = 143000. Free field 1 sums 2.5 + 0.5 over two units, and the negative −1.25 is counted
    // because it is not zero.
    TPeriode want0;
    want0.Von = "20050105000000";
    want0.Bis = "20050109000000";
    want0.SummeStrecke = 10000;
    want0.SummeDauer = 4800;
    want0.AnzahlEinheiten = 2;
    want0.SummeGewicht = 143000;
    want0.AnzahlGewicht = 2;
    want0.SummeGreif = 30;
    want0.AnzahlGreif = 1;
    want0.SummeFrei[1] = 3.0;
    want0.AnzahlFrei[1] = 2;
    want0.SummeFrei[4] = -1.25;
    want0.AnzahlFrei[4] = 1;
    TPeriode want1;
    want1.Von = "20050110000000";
    want1.Bis = "20050116000000";
    want1.SummeStrecke = 2000;
    want1.SummeDauer = 600;
    want1.AnzahlEinheiten = 1;
    TPeriode want2;
    want2.Von = "20050117000000";
    want2.Bis = "20050118000000";
    // The third week holds no unit but stays in the list with zero sums.
    EXPECT_EQ(perioden, (TPeriodenArray{want0, want1, want2}));
    // Both flags turn true, because unit a brings a weight and load points.
    EXPECT_TRUE(mitGewicht);
    EXPECT_TRUE(mitGreif);
}

// A diary in date order and the same units shuffled fill the buckets alike, in every mode.
TEST(AddUnitsToPeriods, TheOrderOfTheUnitsDoesNotMatter)
{
    // The third option only reorders the same 3000 units, as the DiaryGenerator test below checks.
    const TLauftagebuch geordnet = bench::GenerateDiary({3000, 7, false});
    const TLauftagebuch gemischt = bench::GenerateDiary({3000, 7, true});
    const std::string von = "19900301000000";
    const std::string bis = "19950615000000";
    for (const int mode : {kPeriodeWochen, kPeriodeMonate, kPeriodeTage}) {
        TPeriodenArray a;
        TPeriodenArray b;
        BuildPeriods(a, mode, von, bis);
        BuildPeriods(b, mode, von, bis);
        bool gewichtA = false, greifA = false, gewichtB = false, greifB = false;
        AddUnitsToPeriods(geordnet, von, bis, mode, a, gewichtA, greifA);
        AddUnitsToPeriods(gemischt, von, bis, mode, b, gewichtB, greifB);
        ASSERT_EQ(a.size(), b.size());
        for (std::size_t k = 0; k < a.size(); ++k) {
            const TPeriode& x = a[k];
            const TPeriode& y = b[k];
            // Integer sums and counts must agree exactly, bucket by bucket.
            ASSERT_EQ(std::tie(x.Von, x.Bis, x.AnzahlEinheiten, x.SummeDauer, x.SummeStrecke, x.SummeGewicht,
                               x.AnzahlGewicht, x.SummeGreif, x.AnzahlGreif),
                      std::tie(y.Von, y.Bis, y.AnzahlEinheiten, y.SummeDauer, y.SummeStrecke, y.SummeGewicht,
                               y.AnzahlGewicht, y.SummeGreif, y.AnzahlGreif))
                << "mode " << mode << ", bucket " << x.Von;
            // The free fields are sums of fractions, which the order of adding may round apart.
            for (int f = 1; f <= 4; ++f) {
                EXPECT_EQ(x.AnzahlFrei[f], y.AnzahlFrei[f]);
                // The tolerance grows with the size of the sum: 1e-6 of (1 + |sum|).
                EXPECT_NEAR(x.SummeFrei[f], y.SummeFrei[f], 1e-6 * (1 + std::abs(x.SummeFrei[f])));
            }
        }
        EXPECT_EQ(gewichtA, gewichtB);
        EXPECT_EQ(greifA, greifB);
        std::int64_t einheiten = 0;
        for (const TPeriode& p : a) einheiten += p.AnzahlEinheiten;
        // Guards against passing with empty buckets on both sides.
        EXPECT_GT(einheiten, 100) << "the range holds units, mode " << mode;
    }
}

TEST(AddUnitsToPeriods, FlagsStartFalse)
{
    TLauftagebuch tb;
    tb.Einheiten = {test::Einheit("20050105000000", 3000, 10000)};
    TPeriodenArray perioden;
    BuildPeriods(perioden, kPeriodeTage, "20050101000000", "20050110000000");
    // The flags start true, to show that AddUnitsToPeriods resets them before adding.
    bool mitGewicht = true;
    bool mitGreif = true;
    AddUnitsToPeriods(tb, "20050101000000", "20050110000000", kPeriodeTage, perioden, mitGewicht, mitGreif);
    EXPECT_FALSE(mitGewicht);
    EXPECT_FALSE(mitGreif);
    // 2005-01-05 is the fifth day from 2005-01-01, so it lands in bucket 4.
    EXPECT_EQ(perioden[4].AnzahlEinheiten, 1);
}

TEST(AddUnitsToPeriods, UnitsOutsideTheRangeDoNotCount)
{
    TLauftagebuch tb;
    tb.Einheiten = {test::Einheit("20050103000000", 100, 0), test::Einheit("20050104000000", 200, 0),
                    test::Einheit("20050108000000", 400, 0), test::Einheit("20050109000000", 800, 0)};
    TPeriodenArray perioden;
    BuildPeriods(perioden, kPeriodeWochen, "20050103000000", "20050109000000");
    bool mitGewicht = false;
    bool mitGreif = false;
    // The unit range 4 to 8 January sits inside the single week bucket and keeps its borders: the
    // units of the 4th and 8th count, 200 + 400 = 600, and those of the 3rd and 9th do not.
    AddUnitsToPeriods(tb, "20050104000000", "20050108000000", kPeriodeWochen, perioden, mitGewicht, mitGreif);
    ASSERT_EQ(perioden.size(), 1u);
    EXPECT_EQ(perioden[0].SummeDauer, 600);
    EXPECT_EQ(perioden[0].AnzahlEinheiten, 2);
}

TEST(AddUnitsToPeriods, UnitsWithoutABucketAreSkipped)
{
    TLauftagebuch tb;
    tb.Einheiten = {test::Einheit("20041231000000", 100, 0), test::Einheit("20050102000000", 200, 0),
                    test::Einheit("20050201000000", 400, 0), test::Einheit("20050315000000", 800, 0)};
    TPeriodenArray perioden;
    BuildPeriods(perioden, kPeriodeMonate, "20050102000000", "20050201000000");
    bool mitGewicht = false;
    bool mitGreif = false;
    // The unit range is wide, so the buckets decide: the month buckets are January (from the 2nd)
    // and February, so the units of 31 December and 15 March find no bucket.
    AddUnitsToPeriods(tb, "20040101000000", "20051231000000", kPeriodeMonate, perioden, mitGewicht, mitGreif);
    ASSERT_EQ(perioden.size(), 2u);
    EXPECT_EQ(perioden[0].SummeDauer, 200);
    EXPECT_EQ(perioden[1].SummeDauer, 400);

    // A start after the end: the one bucket holds no day.
    BuildPeriods(perioden, kPeriodeTage, "20050201000000", "20050102000000");
    // Every unit lies in the unit range, yet no date falls between a start that is after its end.
    AddUnitsToPeriods(tb, "20040101000000", "20051231000000", kPeriodeTage, perioden, mitGewicht, mitGreif);
    EXPECT_EQ(perioden[0].SummeDauer, 0);
}

TEST(AddUnitsToPeriods, MonthsMatchByYearAndMonth)
{
    TLauftagebuch tb;
    tb.Einheiten = {test::Einheit("20050131000000", 1, 0), test::Einheit("20050201000000", 2, 0),
                    test::Einheit("20050228000000", 4, 0), test::Einheit("20050301000000", 8, 0)};
    TPeriodenArray perioden;
    BuildPeriods(perioden, kPeriodeMonate, "20050115000000", "20050310000000");
    bool mitGewicht = false;
    bool mitGreif = false;
    // Month buckets match on year and month only. The unit of 31 January counts although its
    // bucket starts on the 15th and has an empty Bis, and February sums 2 + 4 = 6.
    AddUnitsToPeriods(tb, "20050101000000", "20051231000000", kPeriodeMonate, perioden, mitGewicht, mitGreif);
    ASSERT_EQ(perioden.size(), 3u);
    EXPECT_EQ(perioden[0].SummeDauer, 1);
    EXPECT_EQ(perioden[1].SummeDauer, 6);
    EXPECT_EQ(perioden[2].SummeDauer, 8);
}

TEST(AddUnitsToPeriods, SumsBeyondTheInt32Range)
{
    TLauftagebuch tb;
    tb.Einheiten = {test::Einheit("20050105000000", kMax, kMax), test::Einheit("20050106000000", kMax, kMax)};
    tb.Einheiten[0].Gewicht = kMax;
    tb.Einheiten[1].Gewicht = kMax;
    TPeriodenArray perioden;
    BuildPeriods(perioden, kPeriodeMonate, "20050101000000", "20050131000000");
    bool mitGewicht = false;
    bool mitGreif = false;
    AddUnitsToPeriods(tb, "20050101000000", "20050131000000", kPeriodeMonate, perioden, mitGewicht, mitGreif);
    // The sums are 64-bit: 2 × 2 147 483 647 = 4 294 967 294 with no wrap.
    EXPECT_EQ(perioden[0].SummeDauer, 2 * std::int64_t{kMax});
    EXPECT_EQ(perioden[0].SummeStrecke, 2 * std::int64_t{kMax});
    EXPECT_EQ(perioden[0].SummeGewicht, 2 * std::int64_t{kMax});
}

// The plain reading of the rule: scan the buckets from the first for the one that holds a unit.
void AddByScanning(const TLauftagebuch& tb, const char* von, const char* bis, int mode, TPeriodenArray& perioden)
{
    // Units are walked by index because GreifPunkteDerEinheit takes the unit's position in the
    // diary.
    for (std::size_t i = 0; i < tb.Einheiten.size(); ++i) {
        const TEinheit& e = tb.Einheiten[i];
        if (!DateInRange(e.Datum, von, bis)) continue;
        for (TPeriode& p : perioden) {
            // Months compare the first six characters, year and month, and ignore the bucket's
            // Bis. Weeks and days test the date against both borders.
            const bool holds = mode == kPeriodeMonate ? p.Von.substr(0, 6) == e.Datum.substr(0, 6)
                                                      : DateInRange(e.Datum, p.Von, p.Bis);
            if (!holds) continue;
            // A unit counts only with a duration or distance, but its weight, sums and free values
            // are added even when it does not count.
            if (e.Dauer > 0 || e.Streckenlaenge > 0) ++p.AnzahlEinheiten;
            p.SummeDauer += e.Dauer;
            p.SummeStrecke += e.Streckenlaenge;
            p.SummeGewicht += e.Gewicht;
            if (e.Gewicht > 0) ++p.AnzahlGewicht;
            // Load points are summed and counted only when positive.
            if (const std::int32_t g = tb.GreifPunkteDerEinheit(i); g > 0) {
                p.SummeGreif += g;
                ++p.AnzahlGreif;
            }
            for (int k = 1; k <= 4; ++k) {
                p.SummeFrei[k] += e.Frei[k];
                // A free value counts when it is not zero, so negative values count too.
                if (e.Frei[k] != 0) ++p.AnzahlFrei[k];
            }
            // A unit goes into the first bucket that holds it and into no other.
            break;
        }
    }
}

TEST(DiaryGenerator, SameOptionsSameDiaryInDateOrder)
{
    const TLauftagebuch a = bench::GenerateDiary({2000, 5, false});
    // The same options give an equal diary, and changing the second option changes it.
    EXPECT_EQ(a, bench::GenerateDiary({2000, 5, false}));
    EXPECT_NE(a, bench::GenerateDiary({2000, 6, false}));
    ASSERT_EQ(a.Einheiten.size(), 2000u);
    // The units start on 1990-01-01 and stay sorted; some share a day and some carry CRLF line
    // breaks in their details, so both cases reach the code under test.
    EXPECT_EQ(a.Einheiten.front().Datum, "19900101000000");
    int sameDay = 0;
    int lineBreaks = 0;
    for (std::size_t i = 1; i < a.Einheiten.size(); ++i) {
        ASSERT_LE(a.Einheiten[i - 1].Datum, a.Einheiten[i].Datum) << i;
        ASSERT_TRUE(DateTimeFromDateStr(a.Einheiten[i].Datum).has_value()) << a.Einheiten[i].Datum;
        if (a.Einheiten[i - 1].Datum == a.Einheiten[i].Datum) ++sameDay;
        if (a.Einheiten[i].Details.find("\r\n") != std::string::npos) ++lineBreaks;
    }
    EXPECT_GT(sameDay, 0);
    EXPECT_GT(lineBreaks, 0);

    const TLauftagebuch shuffled = bench::GenerateDiary({2000, 5, true});
    EXPECT_NE(shuffled.Einheiten, a.Einheiten);
    // The shuffled diary differs in order but holds the same units.
    EXPECT_TRUE(std::is_permutation(shuffled.Einheiten.begin(), shuffled.Einheiten.end(), a.Einheiten.begin(),
                                    a.Einheiten.end()));
}

TEST(AddUnitsToPeriods, AgreesWithAScanOverAGeneratedDiary)
{
    // Shuffled units, buckets wider than the range of the units and the range not on bucket
    // borders.
    const TLauftagebuch tb = bench::GenerateDiary({3000, 11, true});
    const char* von = "19920315000000";
    const char* bis = "19960220000000";
    for (int mode : {kPeriodeWochen, kPeriodeMonate, kPeriodeTage}) {
        TPeriodenArray got;
        // The buckets span 1992-01-02 to 1996-12-30, wider than the unit range, so the range
        // filter and not the buckets cuts the units at both ends.
        BuildPeriods(got, mode, "19920102000000", "19961230000000");
        // Both sides start from the same empty buckets, so only the way of filling them is
        // compared.
        TPeriodenArray want = got;
        bool mitGewicht = false;
        bool mitGreif = false;
        AddUnitsToPeriods(tb, von, bis, mode, got, mitGewicht, mitGreif);
        AddByScanning(tb, von, bis, mode, want);
        EXPECT_EQ(got, want) << "mode " << mode;
        // The generated diary holds weights and load points inside the range in every mode.
        EXPECT_TRUE(mitGewicht) << "mode " << mode;
        EXPECT_TRUE(mitGreif) << "mode " << mode;
    }
}

}  // namespace
}  // namespace pendrix
