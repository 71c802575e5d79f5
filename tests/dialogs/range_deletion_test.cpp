// Deleting a range: remarks, units and plan units, the result text and the opening range.
#include "dialogs/range_deletion.h"

#include "tests/support/diary_builder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pendrix {
namespace {

// Five units on consecutive days; three lie inside the tested range, two with remarks and one with
// an empty remark. Three plan entries: two inside the range, in both key forms, and one after it.
TLauftagebuch Beispiel()
{
    TLauftagebuch tb = test::Tagebuch({test::Einheit("20050102000000", "vorher"), test::Einheit("20050103000000", "a"),
                                       test::Einheit("20050104000000", ""), test::Einheit("20050105000000", "b"),
                                       test::Einheit("20050106000000", "nachher")});
    // The plan window keys its units by the day alone.
    for (const char* tag : {"20050103", "20050105000000", "20050106"}) {
        TPlan p;
        p.Datum = tag;
        tb.Plan.push_back(p);
    }
    return tb;
}

std::vector<std::string> Daten(const TLauftagebuch& tb)
{
    std::vector<std::string> v;
    // Characters 6 and 7 of the stamp are the day, so each unit shows as its day and remark, e.g.
    // 03:a.
    for (const TEinheit& e : tb.Einheiten) v.push_back(e.Datum.substr(6, 2) + ":" + e.Bemerkung);
    return v;
}

// Both ends of the range count, so units on the 3rd and the 5th go. The choice fields are units,
// plan, remarks; the result fields are remarks, units, plan. Only non-empty remarks are counted,
// so clearing three units' remarks reports 2.
TEST(BereicheLoeschen, WhatIsTickedGoesAndBothEndsBelongToTheRange)
{
    struct Fall {
        const char* name;
        TLoeschAuswahl auswahl;
        TLoeschErgebnis ergebnis;
        std::vector<std::string> einheiten;
        std::size_t plan;
    };
    const Fall faelle[] = {
        {"remarks", {false, false, true}, {2, 0, 0}, {"02:vorher", "03:", "04:", "05:", "06:nachher"}, 3},
        {"units and remarks", {true, false, true}, {2, 3, 0}, {"02:vorher", "06:nachher"}, 3},
        {"plan units, also those keyed by the day",
         {false, true, false},
         {0, 0, 2},
         {"02:vorher", "03:a", "04:", "05:b", "06:nachher"},
         1},
        {"nothing ticked", {}, {0, 0, 0}, {"02:vorher", "03:a", "04:", "05:b", "06:nachher"}, 3},
    };
    for (const Fall& f : faelle) {
        TLauftagebuch tb = Beispiel();
        EXPECT_EQ(BereicheLoeschen(tb, "20050103000000", "20050105000000", f.auswahl), f.ergebnis) << f.name;
        EXPECT_EQ(Daten(tb), f.einheiten) << f.name;
        EXPECT_EQ(tb.Plan.size(), f.plan) << f.name;
    }
}

// With the end before the start nothing matches: the counts stay zero and the diary equals a fresh
// example.
TEST(BereicheLoeschen, ARangeEndingBeforeItStartsRemovesNothing)
{
    TLauftagebuch tb = Beispiel();
    EXPECT_EQ(BereicheLoeschen(tb, "20050105000000", "20050103000000", {true, true, true}), (TLoeschErgebnis{}));
    EXPECT_EQ(tb, Beispiel());
}

TEST(LoeschErgebnisText, CountsAllThree)
{
    EXPECT_EQ(LoeschErgebnisText({2, 2, 0}), "Gel\xf6scht: Bemerkungen: 2, \xdc" "bungseinheiten: 2, Planeinheiten: 0");
}

// The opening range runs from the first unit's day to the last one's. Each end falls back to today
// on its own when there are no units or its stamp is empty or impossible; the comparison is by day
// because today carries a time.
TEST(LoeschBereichVorgabe, FirstAndLastUnitOrToday)
{
    const TDateTime heute = Jetzt();
    const auto tag = [](const TDateTime& t) { return std::tuple(t.Jahr, t.Monat, t.Tag); };
    const auto [von, bis] = LoeschBereichVorgabe(Beispiel());
    EXPECT_EQ(von, (TDateTime{2005, 1, 2, 0, 0, 0}));
    EXPECT_EQ(bis, (TDateTime{2005, 1, 6, 0, 0, 0}));

    TLauftagebuch nurPlan = Beispiel();
    nurPlan.Einheiten.clear();
    EXPECT_EQ(tag(LoeschBereichVorgabe(nurPlan).first), tag(heute));
    TLauftagebuch leeresDatum = Beispiel();
    leeresDatum.Einheiten.back().Datum = "";  // an abandoned new unit
    EXPECT_EQ(tag(LoeschBereichVorgabe(leeresDatum).second), tag(heute));
    TLauftagebuch unmoeglich = Beispiel();
    unmoeglich.Einheiten.front().Datum = "20050231000000";
    EXPECT_EQ(tag(LoeschBereichVorgabe(unmoeglich).first), tag(heute));
}

}  // namespace
}  // namespace pendrix
