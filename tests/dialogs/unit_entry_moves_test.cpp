/*
 * Checks the operations behind the entry window's buttons. Saving a unit back into the diary may
 * move it to keep date order, feeds the three selection lists and may add a shoe. Paging, adding
 * and deleting each give the index of the unit to show next. IndexNachVerschieben keeps another
 * remembered index on the same unit after a save has moved one.
 */
#include "dialogs/unit_entry_moves.h"

#include "tests/support/diary_builder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pendrix {
namespace {

TEinheit Am(const char* datum, const char* bemerkung = "") { return test::Einheit(datum, bemerkung); }

std::vector<std::string> Bemerkungen(const TLauftagebuch& tb)
{
    std::vector<std::string> v;
    for (const TEinheit& e : tb.Einheiten) v.push_back(e.Bemerkung);
    return v;
}

// Three empty history lists; Refs hands them over in the order profile, weather, kind.
struct Listen {
    THistList Profile{nullptr, ""};
    THistList Wetter{nullptr, ""};
    THistList Arten{nullptr, ""};
    TAuswahllisten Refs() { return {Profile, Wetter, Arten}; }
};

class EinheitSpeichernTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Four units in date order, one per month, told apart by their remarks.
        tb.Einheiten = {Am("20050101000000", "a"), Am("20050201000000", "b"), Am("20050301000000", "c"),
                        Am("20050401000000", "d")};
        listen.Arten.Add("Wettkampf");
        listen.Arten.Add("Langsamer DL");
    }
    TLauftagebuch tb;
    Listen listen;
};

TEST_F(EinheitSpeichernTest, GeaendertesDatumVerschiebtDieEinheit)
{
    TEinheit neu = tb.Einheiten[3];
    neu.Datum = "20050115000000";
    const TSpeicherErgebnis r = EinheitSpeichern(tb, 3, neu, listen.Refs());
    // 15 January sorts between 1 January and 1 February, so the unit moves from index 3 to index
    // 1.
    EXPECT_EQ(r.NeuerIndex, 1u);
    EXPECT_TRUE(r.Geaendert);
    EXPECT_EQ(Bemerkungen(tb), (std::vector<std::string>{"a", "d", "b", "c"}));
}

TEST_F(EinheitSpeichernTest, UnveraenderteEinheitAendertNichts)
{
    const TLauftagebuch vorher = tb;
    const TSpeicherErgebnis r = EinheitSpeichern(tb, 2, tb.Einheiten[2], listen.Refs());
    EXPECT_EQ(r.NeuerIndex, 2u);
    EXPECT_FALSE(r.Geaendert);
    EXPECT_EQ(tb, vorher);
}

TEST_F(EinheitSpeichernTest, GeaenderterTextOhneVerschiebenBleibtAmPlatz)
{
    TEinheit neu = tb.Einheiten[2];
    neu.Bemerkung = "neu";
    const TSpeicherErgebnis r = EinheitSpeichern(tb, 2, neu, listen.Refs());
    EXPECT_EQ(r.NeuerIndex, 2u);
    EXPECT_TRUE(r.Geaendert);
    EXPECT_EQ(tb.Einheiten[2], neu);
}

TEST_F(EinheitSpeichernTest, TexteKommenVornInDieAuswahllisten)
{
    TEinheit neu = tb.Einheiten[0];
    neu.Art = "Lockerer DL";
    neu.Profil = " eben ";
    neu.Wetter = "";
    EinheitSpeichern(tb, 0, neu, listen.Refs());
    // The new kind goes to the front, the profile is stored trimmed, and the empty weather is not
    // added.
    EXPECT_EQ(listen.Arten.Items(), (std::vector<std::string>{"Lockerer DL", "Langsamer DL", "Wettkampf"}));
    EXPECT_EQ(listen.Profile.Items(), (std::vector<std::string>{"eben"}));
    EXPECT_TRUE(listen.Wetter.empty());

    neu.Art = "wettkampf";
    EinheitSpeichern(tb, 0, neu, listen.Refs());
    // "wettkampf" matches "Wettkampf" regardless of case: the old entry is dropped and the new
    // spelling goes to the front, so the list does not grow.
    EXPECT_EQ(listen.Arten.Items(), (std::vector<std::string>{"wettkampf", "Lockerer DL", "Langsamer DL"}));
}

TEST_F(EinheitSpeichernTest, UnbekannterSchuhWirdAngelegt)
{
    tb.Schuhe = {{"Asics", {}, {}, {}, {}, 0, false, {}}};
    TEinheit neu = tb.Einheiten[1];
    neu.Schuh = "Brooks";
    const TSpeicherErgebnis r = EinheitSpeichern(tb, 1, neu, listen.Refs());
    EXPECT_TRUE(r.Geaendert);
    ASSERT_EQ(tb.Schuhe.size(), 2u);
    // The new shoe is put at the front of the shoe list.
    EXPECT_EQ(tb.Schuhe[0].Name, "Brooks");

    neu.Schuh = "ASICS";
    EinheitSpeichern(tb, 1, neu, listen.Refs());
    // "ASICS" matches "Asics" regardless of case, so no second shoe is created.
    EXPECT_EQ(tb.Schuhe.size(), 2u);
}

TEST(SprungWeite, GerundeteWurzelMindestensEins)
{
    struct Fall {
        std::size_t N;
        std::size_t Schritt;
    };
    // The step is the square root of the count rounded to the nearest whole number and at least 1:
    // √7 ≈ 2.65 gives 3, √110 ≈ 10.49 gives 10, √111 ≈ 10.54 gives 11, √200000 ≈ 447.2 gives 447,
    // and 0 units still give 1.
    for (const Fall& f : {Fall{0, 1}, Fall{1, 1}, Fall{2, 1}, Fall{3, 2}, Fall{6, 2}, Fall{7, 3}, Fall{100, 10},
                          Fall{110, 10}, Fall{111, 11}, Fall{200000, 447}}) {
        EXPECT_EQ(SprungWeite(f.N), f.Schritt) << "n = " << f.N;
    }
}

TEST(BlaetterZiel, Richtungen)
{
    struct Fall {
        const char* Name;
        TBlaettern Richtung;
        std::size_t Index;
        std::size_t N;
        std::size_t Ziel;
    };
    using B = TBlaettern;
    // Jumps use SprungWeite of the count, 10 for 100 units and 2 for 3, and stop at the first or
    // last index instead of leaving the range.
    for (const Fall& f : {
             Fall{"jump forward from 50 of 100", B::SchnellVor, 50, 100, 60},
             Fall{"jump forward stops at the last", B::SchnellVor, 95, 100, 99},
             Fall{"jump back from 5 of 100", B::SchnellZurueck, 5, 100, 0},
             Fall{"jump back from 50 of 100", B::SchnellZurueck, 50, 100, 40},
             Fall{"jump back exactly to 0", B::SchnellZurueck, 10, 100, 0},
             Fall{"jump of 2 with 3 units", B::SchnellVor, 0, 3, 2},
             Fall{"jump back of 2 with 3 units", B::SchnellZurueck, 2, 3, 0},
             Fall{"previous", B::Zurueck, 4, 10, 3},
             Fall{"previous at the first stays", B::Zurueck, 0, 10, 0},
             Fall{"next", B::Vor, 4, 10, 5},
             Fall{"next at the last stays", B::Vor, 9, 10, 9},
             Fall{"first", B::Anfang, 7, 10, 0},
             Fall{"last", B::Ende, 2, 10, 9},
             Fall{"one unit", B::SchnellVor, 0, 1, 0},
         }) {
        EXPECT_EQ(BlaetterZiel(f.Richtung, f.Index, f.N), f.Ziel) << f.Name;
    }
}

TEST(NeueEinheit, HaengtEineLeereEinheitAn)
{
    TLauftagebuch tb;
    tb.Einheiten = {Am("20050101000000", "a")};
    // The returned index is that of the appended empty unit.
    EXPECT_EQ(NeueEinheit(tb), 1u);
    ASSERT_EQ(tb.Einheiten.size(), 2u);
    EXPECT_EQ(tb.Einheiten[1], TEinheit{});
}

TEST(EinheitLoeschen, FolgendeRueckenNachUndDerIndexBleibt)
{
    TLauftagebuch tb;
    tb.Einheiten = {Am("1", "a"), Am("2", "b"), Am("3", "c")};
    // The unit that followed moves into the deleted one's place, so index 1 now shows "c".
    EXPECT_EQ(EinheitLoeschen(tb, 1), std::optional<std::size_t>(1));
    EXPECT_EQ(Bemerkungen(tb), (std::vector<std::string>{"a", "c"}));
}

TEST(EinheitLoeschen, LetzteEinheitGelöschtZeigtDieNeueLetzte)
{
    TLauftagebuch tb;
    tb.Einheiten = {Am("1", "a"), Am("2", "b"), Am("3", "c")};
    EXPECT_EQ(EinheitLoeschen(tb, 2), std::optional<std::size_t>(1));
    EXPECT_EQ(Bemerkungen(tb), (std::vector<std::string>{"a", "b"}));
}

TEST(EinheitLoeschen, EinzigeEinheitGeloeschtLaesstNichtsZuZeigen)
{
    TLauftagebuch tb;
    tb.Einheiten = {Am("1", "a")};
    // No unit is left, so there is no index to show.
    EXPECT_EQ(EinheitLoeschen(tb, 0), std::nullopt);
    EXPECT_TRUE(tb.Einheiten.empty());
}

TEST(IndexNachVerschieben, DazwischenLiegendeRueckenUmEins)
{
    struct Fall {
        std::size_t F, Von, Nach, Erwartet;
    };
    for (const Fall& f : {
             // F is a remembered index, and Von and Nach are where the saved unit was and where it
             // went; a unit in the range passed over shifts one place against the direction of the
             // move, and every other unit keeps its index.
             Fall{5, 2, 7, 4},                                      // moved forwards across f
             Fall{7, 2, 7, 6},                                      // f was at the new place
             Fall{8, 2, 7, 8},                                      // behind both
             Fall{1, 2, 7, 1},                                      // before both
             Fall{3, 7, 2, 4},                                      // moved backwards across f
             Fall{2, 7, 2, 3},                                      // f was at the new place
             Fall{0, 7, 2, 0}, Fall{9, 7, 2, 9}, Fall{4, 4, 4, 4},  // not moved
         }) {
        EXPECT_EQ(IndexNachVerschieben(f.F, f.Von, f.Nach), f.Erwartet)
            << "f " << f.F << " from " << f.Von << " to " << f.Nach;
    }
}

// The unit found by a search is shown even when storing the unit on screen moved it across
// the found one.
TEST(IndexNachVerschieben, GefundeneEinheitNachDemSpeichern)
{
    TLauftagebuch tb;
    tb.Einheiten = {Am("20050101000000", "a"), Am("20050201000000", "b"), Am("20050301000000", "ziel"),
                    Am("20050401000000", "d")};
    const std::size_t gefunden = 2;
    TEinheit neu = tb.Einheiten[0];
    neu.Datum = "20050501000000";
    Listen listen;
    // The first unit gets a May date and moves from 0 to the end, index 3, so "ziel" slides from
    // index 2 to 1.
    const std::size_t nach = EinheitSpeichern(tb, 0, neu, listen.Refs()).NeuerIndex;
    EXPECT_EQ(tb.Einheiten[IndexNachVerschieben(gefunden, 0, nach)].Bemerkung, "ziel");
}

}  // namespace
}  // namespace pendrix
