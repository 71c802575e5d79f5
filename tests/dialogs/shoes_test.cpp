// The shoe list as the shoe management window edits it.
#include "dialogs/shoes.h"

#include "tests/support/diary_builder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pendrix {
namespace {

// Five units whose shoes are one name in three letter cases, a second shoe, and none. The shoe
// list holds the two names.
TLauftagebuch MitSchuhen()
{
    TLauftagebuch tb;
    for (const char* schuh : {"Asics", "ASICS", "asics", "Nike", ""})
        tb.Einheiten.push_back(test::Einheit("20050103000000", [schuh](TEinheit& e) { e.Schuh = schuh; }));
    tb.Schuhe.resize(2);
    tb.Schuhe[0].Name = "Asics";
    tb.Schuhe[1].Name = "Nike";
    return tb;
}

std::vector<std::string> SchuheDerEinheiten(const TLauftagebuch& tb)
{
    std::vector<std::string> v;
    for (const TEinheit& e : tb.Einheiten) v.push_back(e.Schuh);
    return v;
}

// A new name reaches every unit whose shoe matches the old name in any case. The shoe entry takes
// all the new details.
TEST(SchuhDetailsSpeichern, RenamingReachesEveryUnitInAnyCase)
{
    TLauftagebuch tb = MitSchuhen();
    TSchuh details = tb.Schuhe[0];
    details.Name = "Gel";
    details.Vorlauf = 120;
    details.GekauftAm = "20040501000000";
    EXPECT_TRUE(SchuhDetailsSpeichern(tb, 0, details));
    EXPECT_EQ(SchuheDerEinheiten(tb), (std::vector<std::string>{"Gel", "Gel", "Gel", "Nike", ""}));
    EXPECT_EQ(tb.Schuhe[0], details);
}

// Names equal except for case still count as a change.
TEST(SchuhDetailsSpeichern, ChangingOnlyTheCaseRewritesTheUnits)
{
    TLauftagebuch tb = MitSchuhen();
    TSchuh details = tb.Schuhe[0];
    details.Name = "ASICS";
    EXPECT_TRUE(SchuhDetailsSpeichern(tb, 0, details));
    EXPECT_EQ(SchuheDerEinheiten(tb), (std::vector<std::string>{"ASICS", "ASICS", "ASICS", "Nike", ""}));
}

// An empty name returns false and keeps the old name. The other details are still written, and the
// units keep their shoe.
TEST(SchuhDetailsSpeichern, AnEmptyNameIsNotStored)
{
    TLauftagebuch tb = MitSchuhen();
    TSchuh details = tb.Schuhe[1];
    details.Name = "";
    details.Hersteller = "Nike Inc.";
    EXPECT_FALSE(SchuhDetailsSpeichern(tb, 1, details));
    EXPECT_EQ(tb.Schuhe[1].Name, "Nike");
    EXPECT_EQ(tb.Schuhe[1].Hersteller, "Nike Inc.") << "the other details are stored";
    EXPECT_EQ(SchuheDerEinheiten(tb)[3], "Nike");
}

// With an empty old name, matching by name would also hit units without a shoe; they stay empty.
// An index past the list returns false.
TEST(SchuhDetailsSpeichern, RenamingAShoeWithoutNameLeavesUnitsWithoutShoeAlone)
{
    TLauftagebuch tb = MitSchuhen();
    tb.Schuhe[1].Name = "";
    TSchuh details = tb.Schuhe[1];
    details.Name = "Neu";
    EXPECT_TRUE(SchuhDetailsSpeichern(tb, 1, details));
    EXPECT_EQ(SchuheDerEinheiten(tb)[4], "");
    EXPECT_FALSE(SchuhDetailsSpeichern(tb, 7, details)) << "an index outside the list stores nothing";
}

TEST(NeuerSchuh, AppendsAnEmptyShoe)
{
    TLauftagebuch tb = MitSchuhen();
    // The new shoe goes to the end, so its index is the old list size, 2.
    EXPECT_EQ(NeuerSchuh(tb), 2u);
    TSchuh erwartet;
    erwartet.Name = "Neuer Schuh";
    EXPECT_EQ(tb.Schuhe.back(), erwartet);
}

// Removing a shoe clears it from every unit in any case. Units naming another shoe or none keep
// their value.
TEST(SchuhLoeschen, RemovesTheShoeFromTheListAndEveryUnit)
{
    TLauftagebuch tb = MitSchuhen();
    SchuhLoeschen(tb, 0);
    ASSERT_EQ(tb.Schuhe.size(), 1u);
    EXPECT_EQ(tb.Schuhe[0].Name, "Nike");
    EXPECT_EQ(SchuheDerEinheiten(tb), (std::vector<std::string>{"", "", "", "Nike", ""}));
    SchuhLoeschen(tb, 0);
    EXPECT_TRUE(tb.Schuhe.empty());
}

TEST(SchuhLoeschenFrage, PutsTheNameOnALineOfItsOwn)
{
    // The name sits between two CR LF breaks.
    EXPECT_EQ(
        SchuhLoeschenFrage("Asics"),
        "Sind Sie sicher, da\xdf Sie den ausgew\xe4hlten Schuh\r\nAsics\r\n" "aus allen Trainingseinheiten und anderen Orten entfernen wollen?");
}

}  // namespace
}  // namespace pendrix
