/*
 * Checks the text helpers of the unit entry window: pace with a forecast tooltip, BMI, share of
 * the maximum pulse and points, each giving an empty result when a value it needs is missing or
 * zero.
 */
#include "dialogs/unit_entry_display.h"

#include "core/metrics.h"

#include <gtest/gtest.h>

namespace pendrix {
namespace {

TEST(MinProKmAnzeige, TempoUndPrognosen)
{
    // 3000 s over 10 km is 300 s per km, shown as 5:00, and 10 km in 50 minutes is 12 km/h; only
    // the tooltip's start up to the half marathon forecast is fixed here, and the whole must equal
    // Prognosen.
    const TMinProKmAnzeige a = MinProKmAnzeige(3000, 10.0);
    EXPECT_EQ(a.Text, "5:00 min/km");
    EXPECT_EQ(a.Tooltip.substr(0, 73),
              "12,00 km/h\r\nauf 5 km: 25:00 min\r\nauf 10 km: 0:50:00 h\r\nauf Halbmarathon: ");
    EXPECT_EQ(a.Tooltip, Prognosen(10.0, 3000));
}

TEST(MinProKmAnzeige, LeerOhneMesbareStreckeOderDauer)
{
    struct Fall {
        const char* Name;
        std::int32_t Dauer;
        double Km;
    };
    for (const Fall& f : {Fall{"no distance", 3000, 0}, Fall{"no duration", 0, 10},
                          Fall{"less than half a metre", 3000, 0.0004}, Fall{"negative distance", 3000, -1}}) {
        EXPECT_EQ(MinProKmAnzeige(f.Dauer, f.Km), TMinProKmAnzeige{}) << f.Name;
    }
    // 3 s over one metre is 3000 s per km, 50:00 min/km, so one metre already counts while 0.4 m
    // does not.
    EXPECT_EQ(MinProKmAnzeige(3, 0.001).Text, "50:00 min/km");
}

TEST(BmiAnzeige, NurMitGroesseUndGewicht)
{
    EXPECT_EQ(BmiAnzeige(180, 72.9), "BMI: 22,50");
    EXPECT_EQ(BmiAnzeige(0, 72.9), "");
    EXPECT_EQ(BmiAnzeige(180, 0), "");
}

TEST(PulsProzentAnzeige, NurMitMaximalpulsUndPuls)
{
    EXPECT_EQ(PulsProzentAnzeige(150, 200), "75%");
    EXPECT_EQ(PulsProzentAnzeige(133, 190), "70%");
    EXPECT_EQ(PulsProzentAnzeige(150, 0), "");
    EXPECT_EQ(PulsProzentAnzeige(0, 200), "");
}

TEST(GreifAnzeige, PunkteNurWennEingeschaltetUndUeberNull)
{
    TLauftagebuch tb;
    tb.Person.Maximalpuls = 190;
    tb.GreifArten = {{"Lockerer DL", 70}};
    const std::string punkte = std::to_string(tb.GreifPunkte(10000, 3000, "Lockerer DL", 0));
    ASSERT_NE(punkte, "0");
    EXPECT_EQ(GreifAnzeige(tb, true, 10000, 3000, "Lockerer DL", 0), punkte + " GP");
    EXPECT_EQ(GreifAnzeige(tb, false, 10000, 3000, "Lockerer DL", 0), "");
    EXPECT_EQ(GreifAnzeige(tb, true, 10000, 3000, "Unbekannt", 0), "");
    EXPECT_EQ(GreifAnzeige(tb, true, 10000, 3000, "Lockerer DL", 200), "");  // above the maximum pulse
}

}  // namespace
}  // namespace pendrix
