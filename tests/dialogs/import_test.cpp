// The import of delimited files: dates, fields by their meanings, the file's encoding, a file
// that cannot be read, and the units put into the diary.
#include "dialogs/import.h"

#include "shell/bettermem.h"
#include "shell/hist.h"
#include "tests/support/diary_builder.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace pendrix {
namespace {

// ImportDate turns "day.month[.year]" into a 14-digit date at midnight, or all zeros when the text
// is not a valid date. A two-digit year is read as 20yy, so "99" gives 2099.
TEST(ImportDate, ReadsDayMonthYear)
{
    struct Fall {
        const char* name;
        const char* text;
        const char* datum;
    };
    const Fall faelle[] = {
        {"four-digit year", "12.3.2005", "20050312000000"},
        {"two-digit year", "12.3.05", "20050312000000"},
        {"blanks around", "  1. 12.99 ", "20991201000000"},
        {"no year takes this year", "12.3", "20260312000000"},
        {"no dot", "3", "00000000000000"},
        {"day zero", "0.3.2005", "00000000000000"},
        {"day 32", "32.1.2005", "00000000000000"},
        {"month 13", "1.13.2005", "00000000000000"},
        {"31st of February", "31.2.2005", "00000000000000"},
        {"29th of February of a leap year", "29.2.2004", "20040229000000"},
        {"negative year", "12.3.-5", "00000000000000"},
        {"empty", "", "00000000000000"},
    };
    // The current year is passed in as 2026, so the case without a year has a fixed result.
    for (const Fall& f : faelle) EXPECT_EQ(ImportDate(f.text, 2026), f.datum) << f.name;
}

// Turns column numbers into their meaning names from Importspalten, the form ImportText takes.
std::vector<std::string> Bedeutungen(std::initializer_list<int> spalten)
{
    std::vector<std::string> v;
    for (int i : spalten) v.emplace_back(Importspalten[static_cast<std::size_t>(i)]);
    return v;
}

// Positions in Importspalten. The tests depend on that table's order.
constexpr int kUnbekannt = 0, kDatum = 1, kDauer = 2, kArt = 3, kStrecke = 5, kSchuhe = 9, kPuls = 11, kGewicht = 12,
              kBemerkung = 13;

TEST(ImportText, FieldsFollowTheirMeanings)
{
    struct Fall {
        const char* name;
        const char* zeile;
        const char* separator;
        std::vector<std::string> bedeutungen;
        TEinheit einheit;
    };
    const Fall faelle[] = {
        {"date, duration, distance", "12.3.05|1:02:03|10,5", "|", Bedeutungen({kDatum, kDauer, kStrecke}),
         test::Einheit("20050312000000", 3723, 10500)},
        {"two-character separator", "12.3.05;;4500;;x|y", ";;", Bedeutungen({kDatum, kDauer, kArt}),
         test::Einheit("20050312000000",
                       [](TEinheit& e) {
                           e.Dauer = 2700;
                           e.Art = "x|y";
                       })},
        {"tab", "12.3.05\t5\t70,25", "tab", Bedeutungen({kDatum, kStrecke, kGewicht}),
         test::Einheit("20050312000000",
                       [](TEinheit& e) {
                           e.Streckenlaenge = 5000;
                           e.Gewicht = 70250;
                       })},
        {"unknown fields are skipped, fields are not trimmed", "x| 12.3.05|  ab ", "|",
         Bedeutungen({kUnbekannt, kDatum, kBemerkung}), test::Einheit("20050312000000", "  ab ")},
        {"a meaning twice takes the later field", "12.3.05|140|150", "|", Bedeutungen({kDatum, kPuls, kPuls}),
         test::Einheit("20050312000000", [](TEinheit& e) { e.Puls = 150; })},
        {"meanings beyond the fields are empty", "12.3.05|Asics", "|", Bedeutungen({kDatum, kSchuhe, kArt, kDauer}),
         test::Einheit("20050312000000", [](TEinheit& e) { e.Schuh = "Asics"; })},
        {"fields beyond the meanings are ignored", "12.3.05|1|2|3", "|", Bedeutungen({kDatum, kPuls}),
         test::Einheit("20050312000000", [](TEinheit& e) { e.Puls = 1; })},
    };
    for (const Fall& f : faelle) {
        const TImportErgebnis r = ImportText(f.zeile, f.separator, f.bedeutungen, 2026);
        ASSERT_EQ(r.Einheiten.size(), 1u) << f.name;
        EXPECT_EQ(r.Einheiten[0], f.einheit) << f.name;
    }
}

TEST(ImportText, LinesWithoutDateOrValueAreSkipped)
{
    const TImportErgebnis r =
        ImportText("12.3.05\n3|x\r\n12.3.05|\n13.3.05|Notiz\r\n\n", "|", Bedeutungen({kDatum, kBemerkung}), 2026);
    ASSERT_EQ(r.Einheiten.size(), 1u);
    EXPECT_EQ(r.Einheiten[0], test::Einheit("20050313000000", "Notiz")) << "the CR of the line is dropped";
    EXPECT_EQ(r.Uebersprungen, 4u) << "a date alone, no date, an empty value, an empty line";
}

TEST(ImportText, Utf8FilesAreConvertedAndOthersReadAsTheyAre)
{
    const std::vector<std::string> b = Bedeutungen({kDatum, kBemerkung});
    // Valid UTF-8 comes out one byte per character. A text that is not valid UTF-8 passes through
    // unchanged, and plain ASCII is the same either way.
    EXPECT_EQ(ImportText("1.1.05|M\xc3\xbcller \xe2\x82\xac", "|", b, 2026).Einheiten[0].Bemerkung, "M\xfcller \x80");
    EXPECT_EQ(ImportText("1.1.05|M\xfcller", "|", b, 2026).Einheiten[0].Bemerkung, "M\xfcller");
    EXPECT_EQ(ImportText("1.1.05|plain", "|", b, 2026).Einheiten[0].Bemerkung, "plain");
}

TEST(ImportLesen, AFileThatCannotBeOpenedIsReported)
{
    test::TempDir dir;
    // The sink records the messages reported while it exists.
    test::RecordingSink messages;
    // A file that cannot be opened gives no result at all, not an empty one.
    EXPECT_FALSE(ImportLesen(dir.File("fehlt.txt"), "|", Bedeutungen({kDatum, kBemerkung})));
    EXPECT_EQ(messages.Messages, std::vector<std::string>{"Konnte " + dir.File("fehlt.txt") + " nicht \xf6" "ffnen."});

    // CRLF line ends are read like the LF ones in ImportText.
    test::WriteFileBytes(dir.File("da.txt"), "1.1.05|a\r\n2.1.05|b\r\n");
    const std::optional<TImportErgebnis> r = ImportLesen(dir.File("da.txt"), "|", Bedeutungen({kDatum, kBemerkung}));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Einheiten.size(), 2u);
}

// Three history lists over one in-memory ini file. Alle() bundles them in the order profile,
// weather, training type.
struct Listen {
    TBetterMemIniFile ini = TBetterMemIniFile::FromText("");
    THistList profile{&ini, "Profile"};
    THistList wetter{&ini, "Wetter"};
    THistList arten{&ini, "Trainingsarten"};
    TImportListen Alle() { return {profile, wetter, arten}; }
};

TEST(ImportUebernehmen, ReplacesOrAddsAndFillsTheLists)
{
    Listen listen;
    // The diary holds one unit on 5 Jan and the shoe Asics. The import brings 6 Jan with a new
    // shoe, and 4 Jan with "asics" in other letter case.
    TLauftagebuch tb = test::Tagebuch({test::Einheit("20050105000000", "alt")});
    tb.Schuhe.resize(1);
    tb.Schuhe[0].Name = "Asics";
    TImportErgebnis r;
    r.Einheiten = {test::Einheit("20050106000000",
                                 [](TEinheit& e) {
                                     e.Schuh = "Nike";
                                     e.Art = "DL";
                                     e.Profil = "flach";
                                 }),
                   test::Einheit("20050104000000", [](TEinheit& e) { e.Schuh = "asics"; })};
    TLauftagebuch dazu = tb;
    // With true the units are added. They end sorted by date, 4, 5 and 6 Jan, with the diary's own
    // unit in the middle.
    EXPECT_TRUE(ImportUebernehmen(dazu, listen.Alle(), r, true));
    ASSERT_EQ(dazu.Einheiten.size(), 3u);
    EXPECT_EQ(dazu.Einheiten[0].Datum, "20050104000000");
    EXPECT_EQ(dazu.Einheiten[1].Bemerkung, "alt");
    EXPECT_EQ(dazu.Einheiten[2].Schuh, "Nike");
    // "asics" is taken as the listed Asics regardless of case, so only Nike joins.
    ASSERT_EQ(dazu.Schuhe.size(), 2u);
    EXPECT_EQ(dazu.Schuhe[0].Name, "Nike") << "a new shoe goes to the front";
    // Each list holds only its one non-empty value. The second unit's empty type and profile are
    // not added.
    EXPECT_EQ(listen.arten.Items(), std::vector<std::string>{"DL"});
    EXPECT_EQ(listen.profile.Items(), std::vector<std::string>{"flach"});

    TLauftagebuch ersetzt = tb;
    // With false the diary's units are replaced by the imported ones.
    EXPECT_TRUE(ImportUebernehmen(ersetzt, listen.Alle(), r, false));
    EXPECT_EQ(ersetzt.Einheiten.size(), 2u) << "the diary's own unit is gone";

    TLauftagebuch leer = tb;
    EXPECT_TRUE(ImportUebernehmen(leer, listen.Alle(), {}, false)) << "a file without usable lines empties it";
    EXPECT_TRUE(leer.Einheiten.empty());
    TLauftagebuch unveraendert = tb;
    // Adding nothing reports no change and leaves the diary equal to its copy.
    EXPECT_FALSE(ImportUebernehmen(unveraendert, listen.Alle(), {}, true));
    EXPECT_EQ(unveraendert, tb);
}

// The lists and the shoe list end as if each imported unit had been taken over in turn:
// its profile, weather and training type added to their lists, its shoe offered to the
// shoe list.
TEST(ImportUebernehmen, ListsAndShoesEndAsTakingOverUnitByUnit)
{
    const std::vector<std::string> texte{"", "Nike", "nike", "Asics", " Asics", "Puma", "Adidas", "Brooks"};
    std::mt19937 zufall(11);
    for (int runde = 0; runde < 100; ++runde) {
        TLauftagebuch tb;
        tb.Schuhe.resize(2);
        tb.Schuhe[0].Name = "Asics";
        tb.Schuhe[1].Name = "Saucony";
        TImportErgebnis r;
        // The loop counts i down from the drawn number, so it runs 0 to 11 times.
        for (std::size_t i = zufall() % 12; i-- > 0;) {
            r.Einheiten.push_back(test::Einheit("20050106000000", [&](TEinheit& e) {
                e.Schuh = texte[zufall() % texte.size()];
                e.Art = texte[zufall() % texte.size()];
                e.Profil = texte[zufall() % texte.size()];
                e.Wetter = texte[zufall() % texte.size()];
            }));
        }
        Listen einzeln;
        // Both sides cap the type list at 3 entries, so the cap must drop the same entries in
        // both.
        einzeln.arten.MaxCount = 3;
        TLauftagebuch erwartet = tb;
        for (const TEinheit& e : r.Einheiten) {
            einzeln.profile.Add(e.Profil);
            einzeln.wetter.Add(e.Wetter);
            einzeln.arten.Add(e.Art);
            // SchuhHinzufuegen is the one-unit path that the bulk import must match.
            erwartet.SchuhHinzufuegen(e.Schuh);
        }
        Listen alle;
        alle.arten.MaxCount = 3;
        ImportUebernehmen(tb, alle.Alle(), r, true);
        EXPECT_EQ(alle.profile.Items(), einzeln.profile.Items()) << "round " << runde;
        EXPECT_EQ(alle.wetter.Items(), einzeln.wetter.Items()) << "round " << runde;
        EXPECT_EQ(alle.arten.Items(), einzeln.arten.Items()) << "round " << runde;
        EXPECT_EQ(tb.Schuhe, erwartet.Schuhe) << "round " << runde;
    }
}

// Merging the units in must give what sorting them in one by one gives, with units of the
// same day in the order diary first, then the imported ones in their order.
TEST(EinheitenEinsortieren, GivesTheOrderOfSortingInOneByOne)
{
    std::mt19937 zufall(7);
    for (int runde = 0; runde < 200; ++runde) {
        // Draws one of three days: '2' gives "20050120000000", and '1' and '3' give 10 and 30 Jan.
        // The many equal dates test the stable order.
        const auto tag = [&zufall] { return "200501" + std::string(1, char('1' + zufall() % 3)) + "0000000"; };
        TLauftagebuch tb;
        for (std::size_t i = zufall() % 6; i-- > 0;) tb.Einheiten.push_back(test::Einheit(tag(), "alt"));
        std::vector<TEinheit> neue;
        for (std::size_t i = zufall() % 6; i-- > 0;)
            neue.push_back(test::Einheit(tag(), std::to_string(neue.size()).c_str()));
        // Even rounds sort the diary first, odd rounds leave it unsorted. Both are compared
        // against the one-by-one result.
        const bool sortiert = runde % 2 == 0;
        if (sortiert)
            std::stable_sort(tb.Einheiten.begin(), tb.Einheiten.end(),
                             [](const TEinheit& a, const TEinheit& b) { return a.Datum < b.Datum; });
        TLauftagebuch einzeln = tb;
        for (const TEinheit& e : neue) {
            einzeln.Einheiten.push_back(e);
            // Each unit is appended and then sorted in from the last index, as a single entry
            // would be.
            einzeln.EinheitEinsortieren(einzeln.Einheiten.size() - 1);
        }
        tb.EinheitenEinsortieren(neue);
        ASSERT_EQ(tb.Einheiten, einzeln.Einheiten) << "round " << runde << (sortiert ? ", diary in order" : "");
    }
}

}  // namespace
}  // namespace pendrix
