/*
 * Checks the in-memory rules of a TLauftagebuch. These cover when a unit counts as empty, moving a
 * unit whose date changed to its place in date order, adding shoes and removing duplicate names,
 * looking up pulse percentages by type of training, and turning distance, duration and pulse into
 * points. The helpers build diaries whose units are named through Art, so an order can be compared
 * as one list of strings. A random test checks the sorting against a plain stable-insertion model.
 */
#include "core/diary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace pendrix {
namespace {

// Date(20050301) gives "20050301000000", the 14-character form the diary stores.
std::string Date(int yyyymmdd) { return std::to_string(yyyymmdd) + "000000"; }

// Units named by their Art, so that an order can be compared as one list of names.
TLauftagebuch DiaryOf(const std::vector<std::pair<const char*, int>>& units)
{
    TLauftagebuch tb;
    for (const auto& [name, datum] : units) {
        TEinheit e;
        e.Art = name;
        e.Datum = Date(datum);
        tb.Einheiten.push_back(e);
    }
    return tb;
}

std::vector<std::string> Names(const TLauftagebuch& tb)
{
    std::vector<std::string> names;
    for (const TEinheit& e : tb.Einheiten) names.push_back(e.Art);
    return names;
}

std::vector<std::string> ShoeNames(const TLauftagebuch& tb)
{
    std::vector<std::string> names;
    for (const TSchuh& s : tb.Schuhe) names.push_back(s.Name);
    return names;
}

// With no units there is no last unit, so the answer is false rather than true.
TEST(IstLetzteEinheitLeer, FalseWithoutUnits)
{
    TLauftagebuch tb;
    EXPECT_FALSE(tb.IstLetzteEinheitLeer());
}

TEST(IstLetzteEinheitLeer, DateAndShoeDoNotCount)
{
    TLauftagebuch tb;
    TEinheit e;
    e.Datum = Date(20050301);
    e.Schuh = "Asics";
    tb.Einheiten.push_back(e);
    EXPECT_TRUE(tb.IstLetzteEinheitLeer());
}

TEST(IstLetzteEinheitLeer, OnlyTheLastUnitIsLookedAt)
{
    // An empty unit before a full one does not count; only the last one is checked.
    TLauftagebuch tb;
    TEinheit full;
    full.Dauer = 100;
    tb.Einheiten = {TEinheit{}, full};
    EXPECT_FALSE(tb.IstLetzteEinheitLeer());
    tb.Einheiten = {full, TEinheit{}};
    EXPECT_TRUE(tb.IstLetzteEinheitLeer());
}

TEST(IstEinheitLeer, EveryDataFieldMakesAUnitNonEmpty)
{
    // Each setter uses a barely non-default value (a negative distance, "\r\n", a blank, "~", -1),
    // so any change from the default counts, not only positive or visible ones.
    const std::vector<std::pair<const char*, std::function<void(TEinheit&)>>> fields = {
        {"Dauer", [](TEinheit& e) { e.Dauer = 1; }},
        {"Streckenlaenge", [](TEinheit& e) { e.Streckenlaenge = -1; }},
        {"Puls", [](TEinheit& e) { e.Puls = 120; }},
        {"Gewicht", [](TEinheit& e) { e.Gewicht = 70000; }},
        {"Art", [](TEinheit& e) { e.Art = "Lockerer DL"; }},
        {"Details", [](TEinheit& e) { e.Details = "\r\n"; }},
        {"Profil", [](TEinheit& e) { e.Profil = "flach"; }},
        {"Wetter", [](TEinheit& e) { e.Wetter = "Regen"; }},
        {"Streckenbeschreibung", [](TEinheit& e) { e.Streckenbeschreibung = "x"; }},
        {"Befinden", [](TEinheit& e) { e.Befinden = " "; }},
        {"Bemerkung", [](TEinheit& e) { e.Bemerkung = "~"; }},
        {"Frei 1", [](TEinheit& e) { e.Frei[1] = 0.5; }},
        {"Frei 4", [](TEinheit& e) { e.Frei[4] = -1; }},
    };
    for (const auto& [name, set] : fields) {
        TEinheit e;
        e.Datum = Date(20050301);
        e.Schuh = "Asics";
        // Date and shoe are set first so that only the field under test can make the unit
        // non-empty.
        ASSERT_TRUE(IstEinheitLeer(e)) << name;
        set(e);
        EXPECT_FALSE(IstEinheitLeer(e)) << name;
    }
}

TEST(EinheitEinsortieren, MovesAUnitToItsPlaceInDateOrder)
{
    // index is the unit whose date changed; wantIndex is where it ends up and what the method
    // returns.
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, int>> units;
        std::size_t index;
        std::vector<std::string> wantOrder;
        std::size_t wantIndex;
    } cases[] = {
        {"equal to both neighbours stays",
         {{"a", 20050101}, {"b", 20050102}, {"c", 20050102}, {"d", 20050102}, {"e", 20050103}},
         2,
         {"a", "b", "c", "d", "e"},
         2},
        {"already in order stays", {{"a", 20050101}, {"b", 20050102}, {"c", 20050103}}, 1, {"a", "b", "c"}, 1},
        {"goes after all units of an equal date",
         {{"x", 20050102}, {"a", 20050101}, {"b", 20050102}, {"c", 20050102}, {"d", 20050103}},
         0,
         {"a", "b", "c", "x", "d"},
         3},
        {"a new last unit dated back goes after its equal dates",
         {{"a", 20050101}, {"b", 20050102}, {"c", 20050102}, {"d", 20050105}, {"x", 20050102}},
         4,
         {"a", "b", "c", "x", "d"},
         3},
        {"later than all others is appended",
         {{"x", 20060101}, {"a", 20050101}, {"b", 20050102}, {"c", 20050103}},
         0,
         {"a", "b", "c", "x"},
         3},
        {"equal to the last is appended", {{"x", 20050103}, {"a", 20050101}, {"b", 20050103}}, 0, {"a", "b", "x"}, 2},
        {"earlier than all goes to the front",
         {{"a", 20050101}, {"b", 20050102}, {"c", 20050103}, {"x", 20040101}},
         3,
         {"x", "a", "b", "c"},
         0},
        {"of two, the smaller goes first", {{"a", 20050101}, {"x", 20040101}}, 1, {"x", "a"}, 0},
        {"of two, the larger goes last", {{"x", 20060101}, {"a", 20050101}}, 0, {"a", "x"}, 1},
        {"a single unit stays", {{"x", 20050101}}, 0, {"x"}, 0},
        {"an index outside the units changes nothing", {{"b", 20050102}, {"a", 20050101}}, 2, {"b", "a"}, 2},
    };
    for (const Case& c : cases) {
        TLauftagebuch tb = DiaryOf(c.units);
        EXPECT_EQ(tb.EinheitEinsortieren(c.index), c.wantIndex) << c.name;
        EXPECT_EQ(Names(tb), c.wantOrder) << c.name;
    }
}

TEST(EinheitEinsortieren, AnEmptyDateGoesToTheFront)
{
    // An abandoned new unit keeps the empty date and sorts before every real one.
    TLauftagebuch tb = DiaryOf({{"a", 20050101}, {"b", 20050102}});
    tb.Einheiten.push_back(TEinheit{});
    tb.Einheiten.back().Art = "leer";
    EXPECT_EQ(tb.EinheitEinsortieren(2), 0u);
    EXPECT_EQ(Names(tb), (std::vector<std::string>{"leer", "a", "b"}));
}

TEST(EinheitEinsortieren, AgreesWithAStableInsertionOnRandomDiaries)
{
    // The fixed seed makes every round repeatable. The days used are 20050101 to 20050108 and
    // sorted, so each diary starts in order.
    std::mt19937 random(42);
    for (int round = 0; round < 300; ++round) {
        const int n = 1 + static_cast<int>(random() % 30);
        std::vector<int> days;
        for (int k = 0; k < n; ++k) days.push_back(20050101 + static_cast<int>(random() % 8));
        std::sort(days.begin(), days.end());
        std::vector<std::pair<std::string, int>> units;
        for (int k = 0; k < n; ++k) units.emplace_back("u" + std::to_string(k), days[k]);

        const auto moved = static_cast<std::size_t>(random() % static_cast<unsigned>(n));
        // newDay runs from 20050100, below every day used, to 20050107, so both moves to the front
        // and moves further back occur.
        const int newDay = 20050101 + static_cast<int>(random() % 9) - 1;
        TLauftagebuch tb;
        for (const auto& [name, day] : units) {
            TEinheit e;
            e.Art = name;
            e.Datum = Date(day);
            tb.Einheiten.push_back(e);
        }
        tb.Einheiten[moved].Datum = Date(newDay);

        // Expected: the same unchanged when it still fits, otherwise after all of its date.
        std::vector<std::string> expected;
        std::vector<int> rest;
        for (int k = 0; k < n; ++k) {
            if (static_cast<std::size_t>(k) != moved) rest.push_back(k);
        }
        // The model's rule: the unit stays if it still lies between its neighbours, bounds
        // included.
        const bool fits = (moved == 0 || days[moved - 1] <= newDay) &&
                          (moved + 1 == static_cast<std::size_t>(n) || newDay <= days[moved + 1]);
        std::size_t place = moved;
        if (!fits) {
            // Otherwise its place among the other units is the count of those dated on or before
            // newDay, that is, after all equal dates.
            place = 0;
            while (place < rest.size() && days[static_cast<std::size_t>(rest[place])] <= newDay) ++place;
        }
        if (fits) {
            for (int k = 0; k < n; ++k) expected.push_back("u" + std::to_string(k));
        } else {
            // The moved unit is inserted before rest[place], or appended when place is past the
            // end.
            for (std::size_t k = 0; k < rest.size(); ++k) {
                if (k == place) expected.push_back("u" + std::to_string(moved));
                expected.push_back("u" + std::to_string(rest[k]));
            }
            if (place == rest.size()) expected.push_back("u" + std::to_string(moved));
        }

        const std::size_t got = tb.EinheitEinsortieren(moved);
        ASSERT_EQ(Names(tb), expected) << "round " << round << ", unit " << moved << " to " << newDay;
        ASSERT_EQ(got, place) << "round " << round;
    }
}

TEST(SchuhHinzufuegen, AddsANewNameAtTheFrontWithEmptyFields)
{
    // A new name goes to the front with only Name set, while existing shoes keep their fields, as
    // Vorlauf 300 shows.
    TLauftagebuch tb;
    tb.SchuhHinzufuegen("Asics");
    TSchuh alt;
    alt.Name = "Brooks";
    alt.Vorlauf = 300;
    tb.Schuhe.push_back(alt);
    tb.SchuhHinzufuegen("Mizuno");
    EXPECT_EQ(ShoeNames(tb), (std::vector<std::string>{"Mizuno", "Asics", "Brooks"}));
    TSchuh erwartet;
    erwartet.Name = "Mizuno";
    EXPECT_EQ(tb.Schuhe[0], erwartet);
    EXPECT_EQ(tb.Schuhe[2].Vorlauf, 300);
}

TEST(SchuhHinzufuegen, IgnoresEmptyAndKnownNamesInAnyLetterCase)
{
    TLauftagebuch tb;
    // Known names are matched regardless of letter case, including the umlaut "\xe4" against
    // "\xc4", and an empty name is ignored.
    tb.SchuhHinzufuegen("Gel N\xe4hte");
    tb.SchuhHinzufuegen("");
    tb.SchuhHinzufuegen("gel n\xe4hte");
    tb.SchuhHinzufuegen("GEL N\xc4HTE");  // the umlaut is upper-cased too
    EXPECT_EQ(ShoeNames(tb), (std::vector<std::string>{"Gel N\xe4hte"}));
}

TEST(SchuhHinzufuegen, CleansTheListAfterAdding)
{
    TLauftagebuch tb;
    // After adding A, the duplicate B is also removed, so adding runs the same cleaning as
    // SchuheBereinigen.
    for (const char* name : {"B", "C", "B"}) {
        TSchuh s;
        s.Name = name;
        tb.Schuhe.push_back(s);
    }
    tb.SchuhHinzufuegen("A");
    EXPECT_EQ(ShoeNames(tb), (std::vector<std::string>{"A", "B", "C"}));
}

TEST(SchuheBereinigen, KeepsTheFirstShoeOfEachExactName)
{
    struct Case {
        std::vector<std::string> names;
        std::vector<std::string> want;
    } cases[] = {
        {{"A", "B", "A", "A"}, {"A", "B"}},
        {{"C", "A", "C", "B", "A", "D"}, {"C", "A", "B", "D"}},
        {{"a", "A", "a"}, {"a", "A"}},  // exact comparison: letter case makes a different name
        {{"", "X", ""}, {"", "X"}},
        {{}, {}},
        {{"A"}, {"A"}},
    };
    for (const Case& c : cases) {
        TLauftagebuch tb;
        for (std::size_t k = 0; k < c.names.size(); ++k) {
            TSchuh s;
            s.Name = c.names[k];
            // Vorlauf records each shoe's original index, so the loop below can prove that the
            // first shoe of each name is the one kept.
            s.Vorlauf = static_cast<std::int32_t>(k);
            tb.Schuhe.push_back(s);
        }
        tb.SchuheBereinigen();
        ASSERT_EQ(ShoeNames(tb), c.want) << ::testing::PrintToString(c.names);
        // The survivors are the first ones, with their own fields.
        for (const TSchuh& s : tb.Schuhe) {
            const auto first = std::find(c.names.begin(), c.names.end(), s.Name) - c.names.begin();
            EXPECT_EQ(s.Vorlauf, first) << s.Name;
        }
    }
}

TEST(SchuheBereinigen, LongListsWithLongNames)
{
    // Names beyond the short-string buffer, many duplicates: the kept names must survive
    // the compaction intact.
    TLauftagebuch tb;
    // 5000 shoes with 700 names, each name first seen at k < 700 in order, so names 0 to 699 must
    // remain in that order.
    for (int k = 0; k < 5000; ++k) {
        TSchuh s;
        s.Name = "Ein recht langer Schuhname Nummer " + std::to_string(k % 700);
        tb.Schuhe.push_back(s);
    }
    tb.SchuheBereinigen();
    ASSERT_EQ(tb.Schuhe.size(), 700u);
    for (int k = 0; k < 700; ++k)
        EXPECT_EQ(tb.Schuhe[static_cast<std::size_t>(k)].Name,
                  "Ein recht langer Schuhname Nummer " + std::to_string(k));
}

// Maximalpuls 190 is the default the point examples are worked with.
TLauftagebuch WithPulseTable(std::vector<TGreifArt> arten, std::int32_t maximalpuls = 190)
{
    TLauftagebuch tb;
    tb.GreifArten = std::move(arten);
    tb.Person.Maximalpuls = maximalpuls;
    return tb;
}

TEST(GreifProzent, LooksTheTypeUpTrimmedAndInAnyCase)
{
    // Lookup trims blanks and tabs and ignores case, umlauts included. A prefix ("Lockerer") or a
    // doubled inner blank does not match and gives 0, as does an empty type.
    const TLauftagebuch tb = WithPulseTable({{"Lockerer DL", 70}, {"H\xfcgellauf", 80}, {"Tempo", 85}});
    struct Case {
        const char* art;
        std::int32_t want;
    } cases[] = {
        {"Lockerer DL", 70},  {"  lockerer dl \t", 70}, {"LOCKERER DL", 70},
        {"H\xdcGELLAUF", 80}, {"Lockerer", 0},          {"", 0},
        {"Lockerer  DL", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(tb.GreifProzent(c.art), c.want) << '"' << c.art << '"';
}

TEST(GreifProzent, TheLastMatchingEntryWins)
{
    // A later match overrides an earlier one even when its value is 0, so "Locker" gives 0.
    const TLauftagebuch tb = WithPulseTable({{"Tempo", 85}, {"Locker", 60}, {"TEMPO", 88}, {"Locker", 0}});
    EXPECT_EQ(tb.GreifProzent("tempo"), 88);
    EXPECT_EQ(tb.GreifProzent("Locker"), 0);
}

TEST(GreifPunkte, NeedMaximumPulseDistanceAndDuration)
{
    // 10 km in 50 minutes at 133 of 190: 200 m/min * 10 km * 190 / (57 * 220) = 30.3.
    const TLauftagebuch tb = WithPulseTable({});
    // Any zero among distance, duration, pulse or maximum pulse gives 0 points. The 57 of the
    // worked example is 190 - 133, and 30.3 rounds to 30.
    EXPECT_EQ(tb.GreifPunkte(10000, 3000, "", 133), 30);
    EXPECT_EQ(tb.GreifPunkte(0, 3000, "", 133), 0);
    EXPECT_EQ(tb.GreifPunkte(10000, 0, "", 133), 0);
    EXPECT_EQ(tb.GreifPunkte(10000, 3000, "", 0), 0);
    EXPECT_EQ(WithPulseTable({}, 0).GreifPunkte(10000, 3000, "", 133), 0);
}

TEST(GreifPunkte, WithoutPulseThePulseTableGivesIt)
{
    // Without a measured pulse the percentage of Maximalpuls is used: 70 % gives 133 and so 30
    // points, and 75 % gives 142.5, rounded to the even 142. With 190 - 142 = 48, 35.98 rounds to
    // 36. A type missing from the table gives 0.
    const TLauftagebuch tb = WithPulseTable({{"Lockerer DL", 70}, {"Tempo", 75}});
    // 70 % of 190 is 133.
    EXPECT_EQ(tb.GreifPunkte(10000, 3000, " lockerer dl", 0), 30);
    // 75 % of 190 is 142.5, rounded to the even 142: 380000 / (48 * 220) = 35.98.
    EXPECT_EQ(tb.GreifPunkte(10000, 3000, "Tempo", 0), 36);
    // A measured pulse is used as it is.
    EXPECT_EQ(tb.GreifPunkte(10000, 3000, "Tempo", 133), 30);
    EXPECT_EQ(tb.GreifPunkte(10000, 3000, "Intervalle", 0), 0);
}

TEST(GreifPunkteDerEinheit, UsesTheUnitsValuesAndZeroOutside)
{
    // The first unit has no pulse, so the table gives 133 and 30 points. The second carries 142
    // and gets 36, and index 2 is past the end and gives 0.
    TLauftagebuch tb = WithPulseTable({{"Lockerer DL", 70}});
    TEinheit e;
    e.Streckenlaenge = 10000;
    e.Dauer = 3000;
    e.Art = "Lockerer DL";
    tb.Einheiten.push_back(e);
    e.Puls = 142;
    tb.Einheiten.push_back(e);
    EXPECT_EQ(tb.GreifPunkteDerEinheit(0), 30);
    EXPECT_EQ(tb.GreifPunkteDerEinheit(1), 36);
    EXPECT_EQ(tb.GreifPunkteDerEinheit(2), 0);
}

TEST(NameTables, KindsOfTheEvaluationFields)
{
    EXPECT_EQ(AuswertungsfeldArt(0), 2);
    EXPECT_EQ(AuswertungsfeldArt(2), 3);
    EXPECT_EQ(AuswertungsfeldArt(8), 4);
    EXPECT_EQ(AuswertungsfeldArt(14), 5);
    EXPECT_EQ(AuswertungsfeldArt(15), 1);
    EXPECT_EQ(AuswertungsfeldArt(16), 0);
    EXPECT_EQ(AuswertungsfeldArt(-1), 0);
}

TEST(NameTables, UmlautsAreSingleWindows1252Bytes)
{
    // Names hold each umlaut as one byte, so sizes count it once. Berichtsspalten[2] is 11 bytes
    // with "\xe4" at index 1.
    const std::string bericht = Berichtsspalten[2];
    const std::string import = Importspalten[5];
    const std::string feld = Auswertungsfelder[1].Name;
    EXPECT_EQ(bericht.size(), 11u);
    EXPECT_EQ(bericht[1], '\xe4');
    EXPECT_EQ(import.size(), 18u);
    EXPECT_EQ(import[9], '\xe4');
    EXPECT_EQ(feld.size(), 13u);
    EXPECT_EQ(feld[9], '\xe4');
}

}  // namespace
}  // namespace pendrix
