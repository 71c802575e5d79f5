/*
 * Checks the report builder: BerichtSchreiben hands each markup line to a callback, and these
 * tests collect them into a vector. A selection holds the period, heading, style (columns or
 * journal), ticked parts, chosen free fields, a unit selection and a type, and a separate filter
 * setting narrows the units further. Whole reports are compared with golden files, single cells
 * are checked through the first unit row at index 3, and journal units through the lines between
 * the opening empty line and ".ze". The helpers Januar, Alle and Keine give a base selection, so
 * each case changes only the part it tests.
 */
#include "reports/report_builder.h"

#include "core/diary_file.h"
#include "tests/support/test_support.h"

#include "tests/support/diary_builder.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace pendrix {
namespace {

using test::FixturePath;
using test::ReadFileBytes;
using test::SameLines;

using test::Einheit;

// The report's markup lines collected.
std::vector<std::string> BerichtsZeilen(const TLauftagebuch& tagebuch, const TBerichtsAuswahl& auswahl,
                                        const TFilterEinstellungen& filter)
{
    std::vector<std::string> zeilen;
    // Each line arrives as a string_view, and emplace_back builds a std::string from it, so the
    // vector owns its text.
    BerichtSchreiben(tagebuch, auswahl, filter, [&zeilen](std::string_view z) { zeilen.emplace_back(z); });
    return zeilen;
}

TLauftagebuch Fixture(const std::string& name)
{
    TLauftagebuch tb;
    std::string fehler;
    // EXPECT rather than ASSERT, since gtest's ASSERT macros can only be used in functions
    // returning void. A failed load is reported, and the test goes on with whatever the diary
    // holds.
    EXPECT_TRUE(TagebuchAusText(ReadFileBytes(FixturePath("reports/" + name)), tb, fehler)) << name << ": " << fehler;
    return tb;
}

// The markup lines one per text line; a line break inside a line (a cell of several lines)
// is shown as the four characters \r\n so that the expected files stay readable.
std::string Darstellung(const std::vector<std::string>& zeilen)
{
    std::string s;
    for (const std::string& z : zeilen) {
        for (std::size_t i = 0; i < z.size(); ++i) {
            // At the last character compare sees only one character and cannot match, and a lone
            // \r or \n is copied as it is.
            if (z.compare(i, 2, "\r\n") == 0) {
                // "a\r\nb" becomes the text a\r\nb with four visible characters for the break, and
                // the ++i together with the loop's own step skips the \n.
                s += "\\r\\n";
                ++i;
            } else {
                s += z[i];
            }
        }
        s += '\n';
    }
    return s;
}

TBerichtsAuswahl Januar()
{
    TBerichtsAuswahl a;
    a.Von = "20050101000000";
    a.Bis = "20050131000000";
    // &von and &bis are replaced by the period's dates in dd.mm.yyyy form.
    a.Ueberschrift = "L\xe4ufe von &von bis &bis";
    // Split after \xdc so that "b" is not taken into the hex escape.
    a.Titel = "\xdc" "bungseinheiten";
    return a;
}

TBerichtsteile Alle()
{
    TBerichtsteile t;
    // Every part ticked.
    t.fill(true);
    return t;
}

// The value-initialised set, used here as no part ticked.
TBerichtsteile Keine() { return TBerichtsteile{}; }

// Free fields are chosen by their titles.
const std::vector<std::string> kAlleFreien{"H\xf6henmeter", "Ruhepuls", "Schlaf", "Zwischenzeit"};

struct GoldenCase {
    const char* expected;  // file under fixtures/reports
    const char* diary;
    // kStilSpalten or kStilJournal.
    int stil;
    TBerichtsteile teile;
    std::vector<std::string> freie;
    // One of the bf* unit selections.
    int filter;
};

// The first case, with no part and no free field, shows the bare frame. Others mix the standard
// parts with a few free fields and stricter selections. The second diary covers special characters
// in both styles.
TEST(BerichtsZeilen, MatchTheGoldenFiles)
{
    const GoldenCase cases[] = {
        {"januar_keine_teile.markup", "januar.LTB", kStilSpalten, Keine(), {}, bfAlle},
        {"januar_alle_spalten.markup", "januar.LTB", kStilSpalten, Alle(), kAlleFreien, bfAlle},
        {"januar_alle_journal.markup", "januar.LTB", kStilJournal, Alle(), kAlleFreien, bfAlle},
        {"januar_standard_spalten.markup",
         "januar.LTB",
         kStilSpalten,
         StandardBerichtsteile(),
         {"Zwischenzeit", "H\xf6henmeter"},
         bfMitStreckeUndDauer},
        {"januar_standard_journal.markup",
         "januar.LTB",
         kStilJournal,
         StandardBerichtsteile(),
         {"Schlaf"},
         bfStreckeDauerOderBefinden},
        {"sonderzeichen_spalten.markup", "sonderzeichen.LTB", kStilSpalten, Alle(), {}, bfAlle},
        {"sonderzeichen_journal.markup", "sonderzeichen.LTB", kStilJournal, Alle(), {}, bfAlle},
    };
    for (const GoldenCase& c : cases) {
        TBerichtsAuswahl a = Januar();
        a.Stil = c.stil;
        a.Teile = c.teile;
        a.FreieFelder = c.freie;
        a.Filter = c.filter;
        // The filter settings stay at their defaults, so only the selection decides which units
        // appear.
        const std::string got = Darstellung(BerichtsZeilen(Fixture(c.diary), a, TFilterEinstellungen{}));
        EXPECT_TRUE(SameLines(ReadFileBytes(FixturePath(std::string("reports/") + c.expected)), got)) << c.expected;
    }
}

std::vector<std::string> Daten(const TLauftagebuch& tb, const TBerichtsAuswahl& a, const TFilterEinstellungen& f)
{
    // With no part ticked and no weekday a unit's line is its date alone.
    std::vector<std::string> daten;
    const std::vector<std::string> zeilen = BerichtsZeilen(tb, a, f);
    for (std::size_t i = 3; i + 1 < zeilen.size(); ++i) daten.push_back(zeilen[i]);
    return daten;
}

// The fixture holds six January units. The type match is exact: letter case counts, and a trailing
// blank matches none.
TEST(BerichtsZeilen, SelectionsPickTheirUnits)
{
    const TLauftagebuch tb = Fixture("januar.LTB");
    struct Case {
        const char* name;
        int filter;
        std::string art;
        std::vector<std::string> want;
    } cases[] = {
        {"0 all", bfAlle, "", {"03.01.05", "05.01.05", "08.01.05", "10.01.05", "15.01.05", "31.01.05"}},
        {"1 with distance", bfMitStrecke, "", {"03.01.05", "05.01.05", "15.01.05", "31.01.05"}},
        {"2 with duration", bfMitDauer, "", {"03.01.05", "05.01.05", "10.01.05", "31.01.05"}},
        {"3 with both", bfMitStreckeUndDauer, "", {"03.01.05", "05.01.05", "31.01.05"}},
        {"4 type exactly", bfNurArt, "Lockerer DL", {"03.01.05", "31.01.05"}},
        {"4 other letter case", bfNurArt, "lockerer DL", {"10.01.05"}},
        {"4 no such type", bfNurArt, "Lockerer DL ", {}},
        {"5 distance, duration or feeling",
         bfStreckeDauerOderBefinden,
         "",
         {"03.01.05", "05.01.05", "08.01.05", "10.01.05", "15.01.05", "31.01.05"}},
    };
    for (const Case& c : cases) {
        TBerichtsAuswahl a = Januar();
        a.Teile = Keine();
        a.MitWochentag = false;
        a.Filter = c.filter;
        a.Art = c.art;
        // {} leaves the record filter at its defaults.
        EXPECT_EQ(Daten(tb, a, {}), c.want) << c.name;
    }
}

TEST(BerichtsZeilen, SelectionFiveIgnoresAFeelingOfBlanks)
{
    TLauftagebuch tb;
    // A feeling of blanks and a line break counts as none, so this unit, having neither distance
    // nor duration, is left out.
    tb.Einheiten.push_back(Einheit("20050103000000", [](TEinheit& e) { e.Befinden = " \r\n "; }));
    tb.Einheiten.push_back(Einheit("20050104000000", [](TEinheit& e) { e.Befinden = "ok"; }));
    TBerichtsAuswahl a = Januar();
    a.Teile = Keine();
    a.MitWochentag = false;
    a.Filter = bfStreckeDauerOderBefinden;
    EXPECT_EQ(Daten(tb, a, {}), std::vector<std::string>{"04.01.05"});
}

TEST(BerichtsZeilen, PeriodIncludesBothEndsAndIgnoresTheTime)
{
    TLauftagebuch tb;
    // The 31 January unit at 12:30 is still inside, and 31 December and 1 February are outside.
    for (const char* d : {"20041231000000", "20050101000000", "20050131123000", "20050201000000"})
        tb.Einheiten.push_back(Einheit(d));
    TBerichtsAuswahl a = Januar();
    a.Teile = Keine();
    a.MitWochentag = false;
    a.Filter = bfAlle;
    EXPECT_EQ(Daten(tb, a, {}), (std::vector<std::string>{"01.01.05", "31.01.05"}));

    // A start after the end selects no unit, which leaves the report's frame alone.
    a.Von = "20050201000000";
    a.Bis = "20050101000000";
    const std::vector<std::string> zeilen = BerichtsZeilen(tb, a, {});
    EXPECT_EQ(zeilen.size(), 4u) << "heading, table line, header row and end only";
}

TEST(BerichtsZeilen, TheRecordFilterActsOnTopOfTheSelection)
{
    const TLauftagebuch tb = Fixture("januar.LTB");
    TBerichtsAuswahl a = Januar();
    a.Teile = Keine();
    a.MitWochentag = false;
    a.Filter = bfMitStrecke;
    TFilterEinstellungen f;
    f.Bedfeld1 = 3;  // Puls
    f.Ug1 = 100;
    f.Og1 = 200;
    // Of the four units with a distance only 3 and 5 January pass the pulse bounds, so the filter
    // narrows the selection and does not replace it.
    EXPECT_EQ(Daten(tb, a, f), (std::vector<std::string>{"03.01.05", "05.01.05"}));
}

// Every occurrence is replaced, and only in lower case. In "&&vonvon" the first "&" stays, "&von"
// becomes the date and "von" remains. Empty text stays empty.
TEST(BerichtsUeberschrift, ReplacesEveryPlaceholderCaseSensitively)
{
    struct Case {
        const char* text;
        const char* want;
    } cases[] = {
        {"L\xe4ufe von &von bis &bis", "L\xe4ufe von 01.01.2005 bis 31.01.2005"},
        {"&von&von &bis", "01.01.200501.01.2005 31.01.2005"},
        {"&VON &Bis", "&VON &Bis"},
        {"&&vonvon", "&01.01.2005von"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BerichtsUeberschrift(c.text, "20050101000000", "20050131000000"), c.want) << c.text;
}

TEST(BerichtsZeilen, HeadingLineFramesTheHeading)
{
    TBerichtsAuswahl a = Januar();
    // The heading comes first even for an empty diary.
    const std::vector<std::string> zeilen = BerichtsZeilen(TLauftagebuch{}, a, {});
    ASSERT_FALSE(zeilen.empty());
    EXPECT_EQ(zeilen[0], "{*<h1>*}{F+}{U+}L\xe4ufe von 01.01.2005 bis 31.01.2005{F-}{U-}{*</h1>*}");
}

// The cell of group 5 for one unit, with only the given parts ticked.
std::string Gruppe5(const TEinheit& e, std::initializer_list<TBerichtsteil> teile, std::int32_t groesse = 180)
{
    TLauftagebuch tb;
    // Pulse 150 of maximum 190 is 78,9 %, shown as 79%.
    tb.Person.Maximalpuls = 190;
    // With height 180 the weight gives a BMI of 72,5 / 1,8² = 22,38.
    tb.Person.Groesse = groesse;
    // Gives "Lockerer DL" the 70 % used for points when a unit has no pulse.
    tb.GreifArten.push_back({"Lockerer DL", 70});
    tb.Einheiten.push_back(e);
    TBerichtsAuswahl a = Januar();
    a.Filter = bfAlle;
    a.MitWochentag = false;
    a.Teile = Keine();
    for (const TBerichtsteil b : teile) a.Teile[b] = true;
    const std::vector<std::string> zeilen = BerichtsZeilen(tb, a, {});
    const std::string& zeile = zeilen.at(3);
    // Returns everything after the first {Z}, cutting off the date cell.
    return zeile.substr(zeile.find("{Z}") + 3);
}

TEST(BerichtsZeilen, PulseShoeWeightAndLoadPointsShareOneCell)
{
    // 10 km in 50 minutes at pulse 150 of 190 give 43 points; without a pulse the table's
    // 70 % stand for pulse 133, which gives 36 points for 12 km in an hour.
    const TEinheit mitPuls = Einheit("20050103000000", [](TEinheit& e) {
        e.Dauer = 3000;
        e.Art = "Lockerer DL";
        e.Streckenlaenge = 10000;
        e.Schuh = "Asics";
        e.Puls = 150;
        e.Gewicht = 72500;
    });
    const TEinheit ohnePuls = Einheit("20050103000000", [](TEinheit& e) {
        e.Dauer = 3600;
        e.Art = "Lockerer DL";
        e.Streckenlaenge = 12000;
        e.Gewicht = 72500;
    });
    struct Case {
        const char* name;
        TEinheit e;
        std::initializer_list<TBerichtsteil> teile;
        const char* want;
    } cases[] = {
        {"pulse and share", mitPuls, {btPuls, btProzentMaxPuls}, "150 (79%)"},
        {"share alone", mitPuls, {btProzentMaxPuls}, "79%"},
        {"share after the shoe", mitPuls, {btProzentMaxPuls, btSchuhe}, "79%; Asics"},
        {"weight and BMI", mitPuls, {btGewicht, btBmi}, "72,5 kg (BMI: 22,38)"},
        {"BMI alone", mitPuls, {btBmi}, "BMI: 22,38"},
        {"BMI after the shoe", mitPuls, {btSchuhe, btBmi}, "Asics; BMI: 22,38"},
        {"weight and points", ohnePuls, {btGewicht, btGreifpunkte, btPuls, btSchuhe}, "72,5 kg; 36 GP"},
        {"points alone", ohnePuls, {btGreifpunkte}, "36"},
        {"everything",
         mitPuls,
         {btPuls, btProzentMaxPuls, btSchuhe, btGewicht, btBmi, btGreifpunkte},
         "150 (79%); Asics; 72,5 kg (BMI: 22,38); 43 GP"},
        {"nothing present", Einheit("20050103000000"), {btPuls, btGewicht, btBmi, btGreifpunkte}, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(Gruppe5(c.e, c.teile), c.want) << c.name;

    // A height of 0 gives no BMI, and the weight stays alone.
    EXPECT_EQ(Gruppe5(mitPuls, {btGewicht, btBmi}, 0), "72,5 kg") << "no BMI without a height";
}

TEST(BerichtsZeilen, TypeAndDetailsShareOneCell)
{
    struct Case {
        const char* name;
        const char* art;
        const char* details;
        const char* want;
    } cases[] = {
        {"type and details", "Lockerer DL", "flach", "Lockerer DL.\r\nflach"},
        {"type ending with a full stop", "Interv.", "6 x 1000", "Interv.\r\n6 x 1000"},
        {"type alone", "Lockerer DL", "", "Lockerer DL"},
        {"details alone", "", "flach", "\r\nflach"},
    };
    for (const Case& c : cases) {
        TLauftagebuch tb;
        tb.Einheiten.push_back(Einheit("20050103000000", [&c](TEinheit& e) {
            e.Art = c.art;
            e.Details = c.details;
        }));
        TBerichtsAuswahl a = Januar();
        a.Filter = bfAlle;
        a.MitWochentag = false;
        a.Teile = Keine();
        a.Teile[btArt] = a.Teile[btDetails] = true;
        EXPECT_EQ(BerichtsZeilen(tb, a, {}).at(3), std::string("03.01.05{Z}") + c.want) << c.name;
    }
}

TEST(BerichtsZeilen, FreeValueForms)
{
    struct Case {
        const char* name;
        std::uint8_t zeitformat;
        std::uint8_t ohneSekunden;
        const char* einheit;
        double wert;
        const char* want;
    } cases[] = {
        {"number", 0, 0, "km", 12.345678, "03.01.05\r\n12,3457 km"},
        {"negative number", 0, 0, "", -2.5, "03.01.05\r\n-2,5"},
        {"time with seconds", 1, 0, "", 3907.5, "03.01.05\r\n1:05:08"},
        {"time without seconds", 1, 1, "h", 3907, "03.01.05\r\n1:05 h"},
        {"unknown form keeps only the unit", 2, 0, "x", 5, "03.01.05\r\n x"},
        {"zero is not shown", 0, 0, "km", 0, "03.01.05"},
    };
    for (const Case& c : cases) {
        TLauftagebuch tb;
        TFreieEinheit& f = tb.FreieFelder[2];
        f.Verwenden = true;
        f.Bezeichnung = "Wert";
        f.Spalte = 1;
        f.Zeitformat = c.zeitformat;
        f.OhneSekunden = c.ohneSekunden;
        f.Einheit = c.einheit;
        tb.Einheiten.push_back(Einheit("20050103000000", [&c](TEinheit& e) { e.Frei[2] = c.wert; }));
        TBerichtsAuswahl a = Januar();
        a.Filter = bfAlle;
        a.MitWochentag = false;
        a.Teile = Keine();
        a.FreieFelder = {"Wert"};
        EXPECT_EQ(BerichtsZeilen(tb, a, {}).at(3), c.want) << c.name;
    }
}

TEST(BerichtsZeilen, JournalLinesOfOneUnit)
{
    // One unit in the journal: its lines after the empty line that opens it, up to ".ze".
    TLauftagebuch basis;
    // The "Hm" of this field shows up in the duration title as "Zeit/Hm:", and "m" as the unit
    // after its value.
    basis.FreieFelder[1] = {true, "H\xf6henmeter", "m", 3, "Hm", 0, 0, 0, false};
    basis.FreieFelder[2] = {true, "Ort", "", 6, "", 0, 0, 0, false};
    struct Case {
        const char* name;
        std::initializer_list<TBerichtsteil> teile;
        std::vector<std::string> freie;
        void (*setze)(TEinheit&);
        std::vector<std::string> want;
    } cases[] = {
        {"a group without a value ends an empty line",
         {btStrecke, btProfil},
         {},
         [](TEinheit& e) { e.Streckenlaenge = 5000; },
         {"{F+}03.01.05{F-}", "{U+}L\xe4nge:{U-} 5,00 km", ""}},
        {"a free value alone comes without the title",
         {btStrecke},
         {"H\xf6henmeter"},
         [](TEinheit& e) { e.Frei[1] = 120; },
         {"{F+}03.01.05{F-}", "120 m"}},
        {"the title before the part, the free value after it",
         {btDauer},
         {"H\xf6henmeter"},
         [](TEinheit& e) {
             e.Dauer = 1800;
             e.Frei[1] = 120;
         },
         {"{F+}03.01.05{F-}", "{U+}Zeit/Hm:{U-} 0:30:00 h\r\n120 m"}},
        {"the route description has its title",
         {btBeschreibung},
         {},
         [](TEinheit& e) { e.Streckenbeschreibung = "Kanal"; },
         {"{F+}03.01.05{F-}", "{U+}Strecke:{U-} Kanal"}},
        {"a route group of a free field alone shows no description",
         {},
         {"Ort"},
         [](TEinheit& e) {
             e.Streckenbeschreibung = "Kanal";
             e.Frei[2] = 7;
         },
         {"{F+}03.01.05{F-}", "7"}},
        {"remarks come after an empty line",
         {btBefinden, btBemerkungen},
         {},
         [](TEinheit& e) {
             e.Befinden = "gut";
             e.Bemerkung = "Wind";
         },
         {"{F+}03.01.05{F-}", "", "{U+}Bemerkung:{U-} gut\r\nWind"}},
        {"a feeling of blanks gives the empty line but no title",
         {btBefinden},
         {},
         [](TEinheit& e) { e.Befinden = "  "; },
         {"{F+}03.01.05{F-}", "", ""}},
        {"no remark, no extra line", {btBefinden}, {}, [](TEinheit&) {}, {"{F+}03.01.05{F-}", ""}},
    };
    for (const Case& c : cases) {
        TLauftagebuch tb = basis;
        tb.Einheiten.push_back(Einheit("20050103000000", c.setze));
        TBerichtsAuswahl a = Januar();
        a.Stil = kStilJournal;
        a.Filter = bfAlle;
        a.MitWochentag = false;
        a.Teile = Keine();
        for (const TBerichtsteil b : c.teile) a.Teile[b] = true;
        a.FreieFelder = c.freie;
        const std::vector<std::string> zeilen = BerichtsZeilen(tb, a, {});
        ASSERT_GE(zeilen.size(), 4u) << c.name;
        EXPECT_EQ(zeilen[1], ".za") << c.name;
        EXPECT_EQ(zeilen[2], "") << c.name;
        EXPECT_EQ(zeilen.back(), ".ze") << c.name;
        // Everything between the opening empty line and the closing ".ze" belongs to the one unit.
        const std::vector<std::string> einheit(zeilen.begin() + 3, zeilen.end() - 1);
        EXPECT_EQ(einheit, c.want) << c.name;
    }
}

TEST(BerichtsZeilen, DistanceTimePaceProfileAndWeatherCells)
{
    struct Case {
        const char* name;
        std::initializer_list<TBerichtsteil> teile;
        std::int32_t meter;
        std::int32_t dauer;
        const char* profil;
        const char* wetter;
        const char* want;  // the row after the date
    } cases[] = {
        {"all three", {btStrecke, btDauer, btTempo}, 10500, 3725, "", "", "10,50 km, 1:02:05 h, 5:55 min/km"},
        {"pace without the distance ticked", {btDauer, btTempo}, 10000, 3000, "", "", "0:50:00 h, 5:00 min/km"},
        {"pace alone", {btTempo}, 10000, 3000, "", "", "5:00 min/km"},
        {"no pace without a duration", {btStrecke, btTempo}, 10000, 0, "", "", "10,00 km"},
        {"duration alone", {btStrecke, btDauer}, 0, 59, "", "", "0:00:59 h"},
        {"profile and weather", {btProfil, btWetter}, 0, 0, "eben", "sonnig", "eben; sonnig"},
        {"weather alone", {btProfil, btWetter}, 0, 0, "", "sonnig", "sonnig"},
        {"profile not ticked", {btWetter}, 0, 0, "eben", "sonnig", "sonnig"},
    };
    for (const Case& c : cases) {
        TLauftagebuch tb;
        tb.Einheiten.push_back(Einheit("20050103000000", [&c](TEinheit& e) {
            e.Streckenlaenge = c.meter;
            e.Dauer = c.dauer;
            e.Profil = c.profil;
            e.Wetter = c.wetter;
        }));
        TBerichtsAuswahl a = Januar();
        a.Filter = bfAlle;
        a.MitWochentag = false;
        a.Teile = Keine();
        for (const TBerichtsteil b : c.teile) a.Teile[b] = true;
        EXPECT_EQ(BerichtsZeilen(tb, a, {}).at(3), std::string("03.01.05{Z}") + c.want) << c.name;
    }
}

}  // namespace
}  // namespace pendrix
