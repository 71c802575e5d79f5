/*
 * Checks how a filter record, TFilterEinstellungen, decides which diary units pass, how it
 * converts to and from the window's form, TFilterFenster, and how the window's values are stored
 * in a Filter ini section. Durchgelassen builds a fresh four-unit diary, makes one TFilterPruefung
 * from the record and asks it about each unit in turn, writing the verdicts as a string of 1 and
 * 0. Small helpers build records with non-empty marks, one range or text condition, or a second
 * range joined by und or oder. The window numbers quantities one higher than the record, with its
 * position 0 meaning no condition.
 */
#include "reports/filter.h"

#include "shell/bettermem.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace pendrix {
namespace {

// Positions in Auswertungsfelder.
enum : std::int32_t {
    // Only the positions the tests use are named; 7, 12 and 13 lie between them, and 15 is the
    // last quantity, so 16 is outside.
    Dauer = 0,
    Strecke = 1,
    Tempo = 2,
    Puls = 3,
    ProzentMaxPuls = 4,
    Art = 5,
    Profil = 6,
    Schuhe = 8,
    Gewicht = 9,
    Bmi = 10,
    Details = 11,
    Bemerkungen = 14,
    Greifpunkte = 15,
};

// Unit 0 has every number the computed values need; unit 1 has a distance without a duration, plus
// Profil and Befinden; unit 2 has only a date; unit 3 has a duration, a distance, weather and a
// shoe. The single load type matches unit 0's type.
TLauftagebuch Tagebuch()
{
    TLauftagebuch tb;
    tb.Person.Maximalpuls = 190;
    tb.Person.Groesse = 180;
    tb.GreifArten.push_back({"Lockerer DL", 70});
    tb.Einheiten.resize(4);
    TEinheit& e0 = tb.Einheiten[0];
    e0.Datum = "20050103000000";
    e0.Dauer = 3000;
    e0.Art = "Lockerer DL";
    e0.Details = "Am Kanal";
    e0.Streckenlaenge = 10000;
    e0.Puls = 150;
    e0.Gewicht = 72500;
    e0.Bemerkung = "Knie zwickt";
    TEinheit& e1 = tb.Einheiten[1];
    e1.Datum = "20050104000000";
    e1.Art = "Wettkampf";
    e1.Streckenlaenge = 10005;
    e1.Profil = "h\xfcgelig";
    e1.Befinden = "m\xfc" "de";
    tb.Einheiten[2].Datum = "20050105000000";
    TEinheit& e3 = tb.Einheiten[3];
    e3.Datum = "20050106000000";
    e3.Dauer = 2400;
    e3.Streckenlaenge = 8000;
    e3.Wetter = "sonnig";
    e3.Schuh = "Asics Nimbus";
    return tb;
}

// One character per unit: "1" passes, "0" does not.
std::string Durchgelassen(const TFilterEinstellungen& f)
{
    const TLauftagebuch tb = Tagebuch();
    const TFilterPruefung pruefung(f);
    std::string s;
    for (std::size_t i = 0; i < tb.Einheiten.size(); ++i) s += pruefung.Passt(tb, i) ? '1' : '0';
    return s;
}

TFilterEinstellungen Unleer(std::initializer_list<std::int32_t> felder, bool alle)
{
    TFilterEinstellungen f;
    for (const std::int32_t feld : felder) f.Unleer[static_cast<std::size_t>(feld)] = true;
    f.Undexist = alle;
    return f;
}

TFilterEinstellungen Bereich(std::int32_t feld, double ug, double og)
{
    TFilterEinstellungen f;
    f.Bedfeld1 = feld;
    f.Ug1 = ug;
    f.Og1 = og;
    return f;
}

TFilterEinstellungen Text(std::int32_t feld, std::string text)
{
    TFilterEinstellungen f;
    f.Bedfeld1 = feld;
    f.Text1 = std::move(text);
    return f;
}

// Adds a second range to a given record; und set to true needs both conditions to hold, and false
// needs either one.
TFilterEinstellungen Zwei(TFilterEinstellungen f, std::int32_t feld2, double ug2, double og2, bool und)
{
    f.Bedfeld2 = feld2;
    f.Ug2 = ug2;
    f.Og2 = og2;
    f.Und = und;
    return f;
}

TEST(TFilterPruefung, SelectsUnitsByTheRecord)
{
    // Worked values behind the cases: pace is 3000 s / 10 km = 300 s/km for unit 0, and 2400 / 8 =
    // 300 for unit 3; the share is 150 / 190 = 78.9, or 79 in whole percent; the BMI is 72.5 /
    // 3.24 = 22.38. Unit 1's 10005 m is compared as the shown 10.01 km, so the range 10.006 to
    // 10.01 passes it but not unit 0's 10.00.
    struct Case {
        const char* name;
        TFilterEinstellungen filter;
        const char* want;
    } cases[] = {
        {"empty record passes every unit", {}, "1111"},
        {"pulse not empty", Unleer({Puls}, false), "1000"},
        {"pulse or profile not empty", Unleer({Puls, Profil}, false), "1100"},
        {"pulse and profile not empty", Unleer({Puls, Profil}, true), "0000"},
        {"duration and distance not empty", Unleer({Dauer, Strecke}, true), "1001"},
        {"pace needs distance and duration", Unleer({Tempo}, false), "1001"},
        {"share of the maximum pulse", Unleer({ProzentMaxPuls}, false), "1000"},
        {"BMI needs a weight", Unleer({Bmi}, false), "1000"},
        {"load points", Unleer({Greifpunkte}, false), "1000"},
        {"shoe", Unleer({Schuhe}, false), "0001"},
        {"distance in shown kilometres", Bereich(Strecke, 10, 10.01), "1100"},
        {"distance rounded as shown", Bereich(Strecke, 10.006, 10.01), "0100"},
        {"duration bounds are inclusive", Bereich(Dauer, 2400, 3000), "1001"},
        {"duration below the range", Bereich(Dauer, 2401, 2999), "0000"},
        {"pace in seconds per km", Bereich(Tempo, 300, 300), "1001"},
        {"an empty number counts as zero", Bereich(Puls, 0, 0), "0111"},
        {"pulse range", Bereich(Puls, 100, 150), "1000"},
        {"share in whole percent", Bereich(ProzentMaxPuls, 79, 79), "1000"},
        {"weight in shown kilograms", Bereich(Gewicht, 72.5, 72.5), "1000"},
        {"BMI as shown", Bereich(Bmi, 22.38, 22.38), "1000"},
        {"load points range", Bereich(Greifpunkte, 43, 43), "1000"},
        {"lower bound above the upper one", Bereich(Dauer, 3000, 2400), "0000"},
        {"choice equal ignoring case", Text(Art, "lockerer dl"), "1000"},
        {"choice compares the whole text", Text(Art, "Lockerer"), "0000"},
        {"choice with umlauts in other case", Text(Profil, "H\xdcGELIG"), "0100"},
        {"text contains ignoring case", Text(Bemerkungen, "KNIE"), "1000"},
        {"text contains a part", Text(Details, "kan"), "1000"},
        {"empty text is contained everywhere", Text(Details, ""), "1111"},
        {"und", Zwei(Text(Art, "Lockerer DL"), Dauer, 1, 5000, true), "1000"},
        {"oder", Zwei(Text(Art, "Lockerer DL"), Dauer, 1, 5000, false), "1001"},
        {"second condition alone decides", Zwei(TFilterEinstellungen{}, Strecke, 8, 8, true), "0001"},
        {"non-empty test before the conditions", Zwei(Unleer({Profil}, false), Strecke, 0, 100, false), "0100"},
    };
    // Choice quantities compare the whole text and free texts test containment, both ignoring
    // case. Unit 1 fails the oder case because its empty duration counts as 0, outside 1 to 5000.
    // A non-empty mark must hold on its own, because oder only joins the two conditions.
    for (const Case& c : cases) EXPECT_EQ(Durchgelassen(c.filter), c.want) << c.name;
}

TEST(TFilterPruefung, ConditionOutsideTheQuantitiesIsNoCondition)
{
    // Position 16 is past the last quantity, so the condition is ignored and every unit passes; -1
    // is the record's no-condition value, even with the bounds left set.
    TFilterEinstellungen f = Bereich(16, 1, 2);
    EXPECT_EQ(Durchgelassen(f), "1111");
    f.Bedfeld1 = -1;
    EXPECT_FALSE(FilterAktiv(f));
}

TEST(FilterAktiv, TellsWhetherTheRecordCanRejectAUnit)
{
    // The empty record is inactive, while a single non-empty mark or a single condition, even 0 to
    // 0 or only in the second slot, makes it active.
    EXPECT_FALSE(FilterAktiv(TFilterEinstellungen{}));
    EXPECT_TRUE(FilterAktiv(Unleer({Greifpunkte}, false)));
    EXPECT_TRUE(FilterAktiv(Bereich(Dauer, 0, 0)));
    EXPECT_TRUE(FilterAktiv(Zwei(TFilterEinstellungen{}, Dauer, 0, 0, true)));
}

TEST(FilterUebernehmen, SetsBoundsOrTextByTheKindOfTheQuantity)
{
    TFilterEinstellungen vorher;
    vorher.Text1 = "alt1";
    vorher.Ug1 = 1;
    vorher.Og1 = 2;
    vorher.Text2 = "alt2";
    vorher.Ug2 = 3;
    vorher.Og2 = 4;

    TFilterFenster fenster;
    fenster.Unleer[Puls] = true;
    fenster.Undexist = 1;
    // Window index 1 for Und becomes a record Und of false, and index 0 becomes true, as the
    // second half shows.
    fenster.Und = 1;
    fenster.Bedfeld1 = Dauer + 1;
    fenster.Ug1 = 1800;
    fenster.Og1 = 3600;
    fenster.Text1 = "unbenutzt";
    fenster.Bedfeld2 = Art + 1;
    fenster.Ug2 = 9;
    fenster.Og2 = 9;
    fenster.Text2 = "Wettkampf";

    // Dauer is a number quantity, so it takes the bounds and keeps the old Text1. Art takes the
    // text and keeps the old Ug2 and Og2.
    TFilterEinstellungen f = vorher;
    FilterUebernehmen(fenster, f);
    EXPECT_TRUE(f.Unleer[Puls]);
    EXPECT_FALSE(f.Unleer[Dauer]);
    EXPECT_TRUE(f.Undexist);
    EXPECT_FALSE(f.Und);
    EXPECT_EQ(f.Bedfeld1, Dauer);
    EXPECT_EQ(f.Ug1, 1800);
    EXPECT_EQ(f.Og1, 3600);
    EXPECT_EQ(f.Text1, "alt1");
    EXPECT_EQ(f.Bedfeld2, Art);
    EXPECT_EQ(f.Ug2, 3);
    EXPECT_EQ(f.Og2, 4);
    EXPECT_EQ(f.Text2, "Wettkampf");

    // Window position 0 gives the record -1 and leaves the first bounds and text as they were.
    fenster.Bedfeld1 = 0;  // "keine Bedingung"
    fenster.Und = 0;
    f = vorher;
    FilterUebernehmen(fenster, f);
    EXPECT_EQ(f.Bedfeld1, -1);
    EXPECT_TRUE(f.Und);
    EXPECT_EQ(f.Ug1, 1);
    EXPECT_EQ(f.Text1, "alt1");
}

// The window shows the record in force; confirming it unchanged keeps the record.
TEST(FilterFensterAus, GivesBackTheRecordThroughFilterUebernehmen)
{
    struct Fall {
        const char* Name;
        TFilterEinstellungen Filter;
    };
    TFilterEinstellungen leer;
    TFilterEinstellungen bereiche;
    bereiche.Unleer[Puls] = bereiche.Unleer[Dauer] = true;
    bereiche.Undexist = true;
    bereiche.Bedfeld1 = Dauer;
    bereiche.Ug1 = 1800;
    bereiche.Og1 = 3600;
    bereiche.Bedfeld2 = Puls;
    bereiche.Ug2 = 140;
    bereiche.Og2 = 160;
    bereiche.Und = false;
    TFilterEinstellungen texte;
    texte.Bedfeld1 = Art;
    texte.Text1 = "Wettkampf";
    texte.Bedfeld2 = Bemerkungen;
    texte.Text2 = "Knie";
    // Converting a record to the window and back into a default record restores it, because each
    // condition carries either bounds or text and the unused part stays at its default.
    for (const Fall& fall : {Fall{"empty", leer}, Fall{"ranges", bereiche}, Fall{"texts", texte}}) {
        const TFilterFenster fenster = FilterFensterAus(fall.Filter);
        TFilterEinstellungen zurueck;
        FilterUebernehmen(fenster, zurueck);
        EXPECT_EQ(zurueck, fall.Filter) << fall.Name;
    }
    const TFilterFenster fenster = FilterFensterAus(bereiche);
    EXPECT_EQ(fenster.Bedfeld1, Dauer + 1) << "position 0 is \"keine Bedingung\"";
    EXPECT_EQ(fenster.Undexist, 1);
    EXPECT_EQ(fenster.Und, 1);
    EXPECT_EQ(FilterFensterAus(leer).Bedfeld1, 0);
}

TEST(FilterVorgabe, WithoutASectionEverythingIsOff)
{
    // Without a Filter section every value reads as the default window, which converts into an
    // inactive record.
    const TFilterFenster f = FilterVorgabeLesen(TBetterMemIniFile::FromText(""));
    EXPECT_EQ(f, TFilterFenster{});
    TFilterEinstellungen record;
    FilterUebernehmen(f, record);
    EXPECT_FALSE(FilterAktiv(record));
}

TEST(FilterVorgabe, ReadsWhatWasWritten)
{
    TFilterFenster f;
    f.Unleer[0] = f.Unleer[15] = true;
    f.Undexist = 1;
    f.Bedfeld1 = 3;
    f.Bedfeld2 = 16;
    f.Und = 1;
    f.Ug1 = 2.5;
    f.Og1 = 7200;
    f.Ug2 = -1.25;
    f.Og2 = 0;
    TBetterMemIniFile ini = TBetterMemIniFile::FromText("");
    FilterVorgabeSchreiben(ini, f);

    // There are twenty-four entries in a fixed order: the sixteen marks, both positions, Undexist,
    // Und, then Ug1, Ug2, Og1 and Og2. A Bedfeld2 of 16 is the last valid window position.
    const std::vector<std::string> zeilen = ini.ReadSectionValues("Filter");
    ASSERT_EQ(zeilen.size(), 24u);
    EXPECT_EQ(zeilen[0], "Unleer0=1");
    EXPECT_EQ(zeilen[1], "Unleer1=0");
    EXPECT_EQ(zeilen[15], "Unleer15=1");
    EXPECT_EQ(zeilen[16], "Bedfeld1=3");
    EXPECT_EQ(zeilen[17], "Bedfeld2=16");
    EXPECT_EQ(zeilen[18], "Undexist=1");
    EXPECT_EQ(zeilen[19], "Und=1");
    EXPECT_EQ(zeilen[20], "Ug1=2,5") << "numbers with the decimal comma";
    EXPECT_EQ(zeilen[21], "Ug2=-1,25");
    EXPECT_EQ(zeilen[22], "Og1=7200");
    EXPECT_EQ(zeilen[23], "Og2=0");

    const TFilterFenster gelesen = FilterVorgabeLesen(TBetterMemIniFile::FromText(ini.Text()));
    EXPECT_EQ(gelesen, f);
}

TEST(FilterVorgabe, PositionsOutsideTheirListsReadAsTheFirst)
{
    const TFilterFenster f = FilterVorgabeLesen(
        TBetterMemIniFile::FromText("[Filter]\r\nBedfeld1=17\r\nBedfeld2=-1\r\nUndexist=2\r\nUnd=x\r\n"));
    EXPECT_EQ(f.Bedfeld1, 0);
    EXPECT_EQ(f.Bedfeld2, 0);
    EXPECT_EQ(f.Undexist, 0);
    EXPECT_EQ(f.Und, 0);
}

}  // namespace
}  // namespace pendrix
