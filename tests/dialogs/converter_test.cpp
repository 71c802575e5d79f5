/*
 * Checks that Berechnen fills in the one empty field among time, distance and pace from the other
 * two. It also checks which field it picks when all three or fewer than two are given, and that
 * the pace it returns is the unrounded quotient.
 */
#include "dialogs/converter.h"

#include <gtest/gtest.h>

namespace pendrix {
namespace {

struct Fall {
    const char* Name;
    long double Zeit, Strecke, Tempo;
    TRechnerFeld Feld;
    long double Wert;
};

TEST(Berechnen, ErrechnetDasFreieFeld)
{
    using F = TRechnerFeld;
    for (const Fall& f : {
             // The values fit together as 10 × 300 = 3000. Time is distance × pace, and pace is
             // time / distance. With all three filled, pace is worked out again as 3000 / 10 = 300
             // in place of the given 280.
             Fall{"time from distance and pace", 0, 10, 300, F::Zeit, 3000},
             Fall{"distance from time and pace", 3000, 0, 300, F::Strecke, 10},
             Fall{"pace from time and distance", 3000, 10, 0, F::Geschwindigkeit, 300},
             Fall{"all three filled: pace again", 3000, 10, 280, F::Geschwindigkeit, 300},
             Fall{"time and distance empty: distance 0 / pace", 0, 0, 300, F::Strecke, 0},
             Fall{"everything empty: nothing", 0, 0, 0, F::Keins, 0},
             Fall{"distance without pace: nothing", 3000, 0, 0, F::Keins, 0},
             Fall{"only distance: time 0", 0, 10, 0, F::Zeit, 0},
         }) {
        const TRechnerErgebnis r = Berechnen(f.Zeit, f.Strecke, f.Tempo);
        EXPECT_EQ(r.Feld, f.Feld) << f.Name;
        EXPECT_EQ(r.Wert, f.Wert) << f.Name;
    }
}

TEST(Berechnen, TempoIstDerGenaueQuotient)
{
    // 3600 / 7 = 514.2857…, so a pace that is not a whole number of seconds must come back
    // exactly, to within 1e-9.
    const TRechnerErgebnis r = Berechnen(3600, 7, 0);
    EXPECT_EQ(r.Feld, TRechnerFeld::Geschwindigkeit);
    EXPECT_NEAR(static_cast<double>(r.Wert), 514.2857142857, 1e-9);
}

}  // namespace
}  // namespace pendrix
