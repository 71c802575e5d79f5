/*
 * Checks the route helpers: the profile and length lines, a route built from the entered
 * kilometres, and a stored route applied to a unit's length, profile and description fields.
 * Routes hold whole metres while the unit fields hold kilometres.
 */
#include "dialogs/routes.h"

#include <gtest/gtest.h>

namespace pendrix {
namespace {

TEST(StreckeTexte, ProfilUndLaengeMitZweiNachkommastellen)
{
    const TStrecke s{"Seerunde", "h\xfcgelig", 12500, "Um den See"};
    EXPECT_EQ(StreckeProfilText(s), "Profil: h\xfcgelig");
    // Metres are shown as kilometres with a decimal comma and two places: 12500 gives 12,50, and
    // 42195 rounds to 42,20.
    EXPECT_EQ(StreckeLaengeText(s), "L\xe4nge: 12,50 km");
    EXPECT_EQ(StreckeLaengeText(TStrecke{"", "", 0, ""}), "L\xe4nge: 0,00 km");
    EXPECT_EQ(StreckeLaengeText(TStrecke{"", "", 42195, ""}), "L\xe4nge: 42,20 km");
}

TEST(StreckeAusEingabe, LaengeAufGanzeMeterGerundet)
{
    // 12.3456 km is 12345.6 m, rounded to 12346.
    EXPECT_EQ(StreckeAusEingabe("Runde", "eben", 12.3456, "Text"), (TStrecke{"Runde", "eben", 12346, "Text"}));
    EXPECT_EQ(StreckeAusEingabe("", "", 0, "").Laenge, 0);
}

class StreckeAnwendenTest : public ::testing::Test {
protected:
    void SetUp() override { tb.Strecken = {{"Kurz", "eben", 5000, "Park"}, {"Lang", "bergig", 12500, "Wald"}}; }
    TLauftagebuch tb;
    TStreckenFelder felder{3.5, "wellig", "Start. "};
};

TEST_F(StreckeAnwendenTest, UebernehmenSetztLaengeProfilUndBeschreibung)
{
    EXPECT_TRUE(StreckeAnwenden(tb, {kStreckeUebernehmen, 1}, felder));
    EXPECT_EQ(felder, (TStreckenFelder{12.5, "bergig", "Wald"}));
}

TEST_F(StreckeAnwendenTest, AnfuegenAddiertLaengeUndHaengtBeschreibungAn)
{
    // Appending adds the route's 5 km to the 3.5 already there and joins the descriptions, but
    // keeps the unit's own profile.
    EXPECT_TRUE(StreckeAnwenden(tb, {kStreckeAnfuegen, 0}, felder));
    EXPECT_EQ(felder, (TStreckenFelder{8.5, "wellig", "Start. Park"}));
}

TEST_F(StreckeAnwendenTest, OhneModusOderGueltigenIndexAendertSichNichts)
{
    const TStreckenFelder vorher = felder;
    // Index 2 is one past the two routes, and mode 7 is no known mode.
    for (const TStreckenAntwort a : {TStreckenAntwort{kStreckeKeine, 0}, TStreckenAntwort{kStreckeUebernehmen, -1},
                                     TStreckenAntwort{kStreckeAnfuegen, 2}, TStreckenAntwort{7, 0}}) {
        EXPECT_FALSE(StreckeAnwenden(tb, a, felder)) << a.Modus << ", " << a.Index;
        EXPECT_EQ(felder, vorher);
    }
}

}  // namespace
}  // namespace pendrix
