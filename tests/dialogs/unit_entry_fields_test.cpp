/*
 * Checks how a stored unit is shown in the entry window's controls and read back. MaskeAusEinheit
 * converts units and formats for display, and EinheitAusMaske takes from the controls only the
 * fields marked in TGeaenderteFelder, keeping the stored value for every other field. Also checks
 * the shoe list offered for a unit, to which a retired or unknown shoe is added.
 */
#include "dialogs/unit_entry_fields.h"

#include <gtest/gtest.h>

namespace pendrix {
namespace {

// A fixed "now", so that a unit without a usable date shows a known time.
const TDateTime kHeute{2024, 3, 9, 14, 30, 5};

TEinheit VolleEinheit()
{
    TEinheit e;
    e.Datum = "20050127000000";
    e.Dauer = 3907;
    e.Art = "Lockerer DL";
    e.Details = "Zeile 1\r\nZeile 2";
    e.Streckenlaenge = 12345;
    e.Profil = "h\xfcgelig";
    e.Wetter = "sonnig";
    e.Streckenbeschreibung = "Am Fluss";
    e.Schuh = "Asics";
    e.Befinden = "gut";
    e.Puls = 142;
    e.Gewicht = 72250;
    e.Bemerkung = "Bemerkung";
    e.Frei[1] = 1.5;
    e.Frei[2] = -2;
    e.Frei[3] = 5400;
    e.Frei[4] = 0.25;
    return e;
}

TEST(MaskeAusEinheit, ZeigtJedesFeldInDenEinheitenDesFensters)
{
    const TEinheitMaske m = MaskeAusEinheit(VolleEinheit(), kHeute);
    EXPECT_EQ(m.Datum, "20050127000000");
    // 3907 s is 1 h 5 min 7 s, shown as the six digits hhmmss; 12345 m show as 12.345 km and a
    // weight of 72250 as 72.25.
    EXPECT_EQ(m.Dauer, "010507");
    EXPECT_EQ(m.Art, "Lockerer DL");
    EXPECT_DOUBLE_EQ(m.Km, 12.345);
    EXPECT_EQ(m.Profil, "h\xfcgelig");
    EXPECT_EQ(m.Wetter, "sonnig");
    EXPECT_DOUBLE_EQ(m.Puls, 142);
    EXPECT_DOUBLE_EQ(m.Gewicht, 72.25);
    EXPECT_EQ(m.Frei, VolleEinheit().Frei);
    EXPECT_EQ(m.Details, "Zeile 1\r\nZeile 2");
    EXPECT_EQ(m.Streckenbeschreibung, "Am Fluss");
    EXPECT_EQ(m.Schuh, "Asics");
    EXPECT_EQ(m.Befinden, "gut");
    EXPECT_EQ(m.Bemerkung, "Bemerkung");
}

TEST(MaskeAusEinheit, LeeresOderUnmoeglichesDatumZeigtHeute)
{
    TEinheit e;
    EXPECT_EQ(MaskeAusEinheit(e, kHeute).Datum, "20240309143005");
    // Month 13 cannot be shown, so today's date and time take its place.
    e.Datum = "20051341000000";
    EXPECT_EQ(MaskeAusEinheit(e, kHeute).Datum, "20240309143005");
}

TEST(MaskeAusEinheit, PulsUnterEinsZeigtNull)
{
    TEinheit e;
    e.Puls = -5;
    EXPECT_DOUBLE_EQ(MaskeAusEinheit(e, kHeute).Puls, 0);
}

TEST(MaskeAusEinheit, DauerAbHundertStundenPasstNichtInSechsStellen)
{
    TEinheit e;
    e.Dauer = 360000;
    // 360000 s are 100 h, which need a seventh digit.
    EXPECT_EQ(MaskeAusEinheit(e, kHeute).Dauer, "1000000");
}

TEST(EinheitAusMaske, OhneAenderungBleibtDieEinheitGleich)
{
    const TEinheit e = VolleEinheit();
    // With no field marked, the round trip through the controls gives back the very same unit.
    EXPECT_EQ(EinheitAusMaske(e, MaskeAusEinheit(e, kHeute), TGeaenderteFelder{}), e);
}

TEST(EinheitAusMaske, UnveraenderteVerlustbehafteteFelderBehaltenDenGespeichertenWert)
{
    TEinheit e = VolleEinheit();
    e.Dauer = 400000;            // 111 hours do not fit the duration field
    e.Puls = -3;                 // shown as 0
    e.Details = "nur LF\nhier";  // a text edit would return CR LF
    e.Datum = "2005";            // impossible dates show today
    TEinheitMaske m = MaskeAusEinheit(e, kHeute);
    m.Dauer = "000000";  // what the six-digit field would give back
    // Only the remark is marked, so duration, pulse, details and date come from the stored unit
    // even though the controls hold other values.
    TGeaenderteFelder g;
    g.Setzen(TEingabeFeld::Bemerkung);
    m.Bemerkung = "neu";
    TEinheit erwartet = e;
    erwartet.Bemerkung = "neu";
    EXPECT_EQ(EinheitAusMaske(e, m, g), erwartet);
}

TEST(EinheitAusMaske, GeaenderteFelderKommenAusDenSteuerelementen)
{
    const TEinheit alt = VolleEinheit();
    TEinheitMaske m;
    m.Datum = "20060215123456";
    m.Dauer = "1 3   ";  // "1_:3_:__" as typed: one hour, three minutes
    m.Art = "Wettkampf";
    m.Km = 10.0004;
    m.Profil = "eben";
    m.Wetter = "wolkig";
    m.Puls = 150.5;
    m.Gewicht = 70.1234;
    m.Frei[1] = 7;
    m.Frei[2] = 8;
    m.Frei[3] = 9;
    m.Frei[4] = 10;
    m.Details = "D";
    m.Streckenbeschreibung = "S";
    m.Schuh = "Nike";
    m.Befinden = "B";
    m.Bemerkung = "R";
    TGeaenderteFelder alle;
    // Marks every field from the first up to Anzahl, so that each value is taken from the
    // controls.
    for (std::size_t f = 0; f < static_cast<std::size_t>(TEingabeFeld::Anzahl); ++f) {
        alle.Setzen(static_cast<TEingabeFeld>(f));
    }
    const TEinheit e = EinheitAusMaske(alt, m, alle);
    // The time part of the date control is dropped: 12:34:56 becomes 000000.
    EXPECT_EQ(e.Datum, "20060215000000");
    EXPECT_EQ(e.Dauer, 3780);
    EXPECT_EQ(e.Art, "Wettkampf");
    // 10.0004 km are 10000.4 m, stored as 10000; a weight of 70.1234 likewise becomes 70123.
    EXPECT_EQ(e.Streckenlaenge, 10000);
    EXPECT_EQ(e.Profil, "eben");
    EXPECT_EQ(e.Wetter, "wolkig");
    EXPECT_EQ(e.Puls, 150);  // 150.5, half to even
    EXPECT_EQ(e.Gewicht, 70123);
    EXPECT_EQ(e.Frei, m.Frei);
    EXPECT_EQ(e.Details, "D");
    EXPECT_EQ(e.Streckenbeschreibung, "S");
    EXPECT_EQ(e.Schuh, "Nike");
    EXPECT_EQ(e.Befinden, "B");
    EXPECT_EQ(e.Bemerkung, "R");
}

TEST(EinheitAusMaske, DauerWirdNachStellenGelesen)
{
    struct Fall {
        const char* Text;
        std::int32_t Sekunden;
    };
    // The text is read as three pairs for hours, minutes and seconds, with blanks inside a pair
    // skipped: "  4500" is 45 min = 2700 s, "00 5  " is 5 min = 300 s, and "995959" is 99·3600 +
    // 59·60 + 59 = 359999 s.
    for (const Fall& f : {Fall{"000000", 0}, Fall{"      ", 0}, Fall{"010507", 3907}, Fall{"  4500", 2700},
                          Fall{"995959", 359999}, Fall{"00 5  ", 300}}) {
        TEinheitMaske m = MaskeAusEinheit(TEinheit{}, kHeute);
        m.Dauer = f.Text;
        TGeaenderteFelder g;
        g.Setzen(TEingabeFeld::Dauer);
        EXPECT_EQ(EinheitAusMaske(TEinheit{}, m, g).Dauer, f.Sekunden) << '"' << f.Text << '"';
    }
}

TEST(EinheitAusMaske, EinheitOhneDatumNimmtDasDatumDerAnzeige)
{
    const TEinheit neu;
    const TEinheitMaske m = MaskeAusEinheit(neu, kHeute);
    // A new unit has no date, so even unmarked it takes the date shown, today, with the time part
    // zeroed.
    EXPECT_EQ(EinheitAusMaske(neu, m, TGeaenderteFelder{}).Datum, "20240309000000");
}

TEST(EinheitAusMaske, UnbenutztesFreiesFeldBehaeltSeinenWert)
{
    const TEinheit alt = VolleEinheit();
    TEinheitMaske m = MaskeAusEinheit(alt, kHeute);
    m.Frei[3] = 0;  // a hidden edit
    TGeaenderteFelder g;
    g.Setzen(TEingabeFeld::Frei2);
    m.Frei[2] = 4;
    const TEinheit e = EinheitAusMaske(alt, m, g);
    EXPECT_DOUBLE_EQ(e.Frei[2], 4);
    // Frei3 was changed in the controls but not marked, so the stored 5400 stays.
    EXPECT_DOUBLE_EQ(e.Frei[3], 5400);
}

TEST(GeaenderteFelder, SetzenUndLoeschen)
{
    TGeaenderteFelder g;
    EXPECT_TRUE(g.Keins());
    // FreiFeld(4) names the same field as TEingabeFeld::Frei4.
    g.Setzen(FreiFeld(4));
    EXPECT_TRUE(g.Geaendert(TEingabeFeld::Frei4));
    EXPECT_FALSE(g.Geaendert(TEingabeFeld::Frei3));
    EXPECT_FALSE(g.Keins());
    g.Loeschen();
    EXPECT_TRUE(g.Keins());
}

TLauftagebuch MitSchuhen()
{
    TLauftagebuch tb;
    // The seventh value marks a shoe as retired; "Nike" and "NIKE" differ only in case.
    tb.Schuhe = {{"Asics", {}, {}, {}, {}, 0, false, {}},
                 {"Alt", {}, {}, {}, {}, 0, true, {}},
                 {"Nike", {}, {}, {}, {}, 0, false, {}},
                 {"NIKE", {}, {}, {}, {}, 0, false, {}}};
    return tb;
}

TEST(SchuhNamen, NurNichtAusgemusterteInDerReihenfolgeDesTagebuchs)
{
    EXPECT_EQ(SchuhNamen(MitSchuhen()), (std::vector<std::string>{"Asics", "Nike", "NIKE"}));
}

TEST(GebundeneSchuhAuswahl, WaehltDenLetztenGleichnamigenSchuh)
{
    const std::vector<std::string> liste{"Asics", "Nike", "NIKE"};
    // Names match regardless of case and the last match wins, so "nike" selects "NIKE" at index 2;
    // an empty name selects nothing, -1.
    EXPECT_EQ(GebundeneSchuhAuswahl(MitSchuhen(), "nike"), (TSchuhAuswahl{liste, 2}));
    EXPECT_EQ(GebundeneSchuhAuswahl(MitSchuhen(), "asics"), (TSchuhAuswahl{liste, 0}));
    EXPECT_EQ(GebundeneSchuhAuswahl(MitSchuhen(), ""), (TSchuhAuswahl{liste, -1}));
}

TEST(GebundeneSchuhAuswahl, AusgemusterterOderUnbekannterSchuhDerEinheitKommtDazu)
{
    // A retired or unknown shoe of the unit is added at the end of the list and selected.
    EXPECT_EQ(GebundeneSchuhAuswahl(MitSchuhen(), "Alt"), (TSchuhAuswahl{{"Asics", "Nike", "NIKE", "Alt"}, 3}));
    EXPECT_EQ(GebundeneSchuhAuswahl(MitSchuhen(), "Brooks"), (TSchuhAuswahl{{"Asics", "Nike", "NIKE", "Brooks"}, 3}));
}

}  // namespace
}  // namespace pendrix
