/*
 * Tests the unit search behind the find window. EinheitSuchen splits the answer at its first bar
 * into a direction and a term and trims the term. It then walks the units from the current one in
 * that direction, wrapping at either end and never checking the current unit itself. It gives the
 * index of the first unit whose searched texts contain the term in any letter case, or nothing. A
 * term of day, month and four-digit year joined by two dots matches the unit's date when it forms
 * a valid day. SuchAntwort builds the answer string the search reads.
 */
#include "dialogs/search.h"

#include "tests/support/diary_builder.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace pendrix {
namespace {

using test::Einheit;

// Five units; the texts each sit in a different searched field.
std::vector<TEinheit> Tagebuch()
{
    std::vector<TEinheit> v(5);
    v[0].Datum = "20050103000000";
    v[0].Befinden = "m\xfc" "de Beine";
    v[1].Datum = "20050115000000";
    v[1].Art = "Lockerer DL";
    v[1].Profil = "Wald";  // the profile is not searched
    v[2].Datum = "20050127000000";
    v[2].Bemerkung = "Mit Anna am Kanal";
    v[2].Schuh = "Asics";
    v[3].Datum = "20050127000000";
    v[3].Streckenbeschreibung = "Runde um den See";
    v[3].Wetter = "regnerisch";
    v[4].Datum = "20050210000000";
    v[4].Details = "10 x 400 m";
    v[4].Schuh = "Nike Pegasus";
    return v;
}

// Stands for no unit found.
constexpr std::optional<std::size_t> kNichts = std::nullopt;

struct Fall {
    const char* Name;
    const char* Antwort;
    std::size_t Aktuell;
    std::optional<std::size_t> Erwartet;
};

// Each Fall runs as its own case, named by its Name.
class EinheitSuchenTest : public ::testing::TestWithParam<Fall> {};

TEST_P(EinheitSuchenTest, FindetDieErwarteteEinheit)
{
    const Fall& f = GetParam();
    EXPECT_EQ(EinheitSuchen(Tagebuch(), f.Antwort, f.Aktuell), f.Erwartet) << f.Antwort << " from " << f.Aktuell;
}

// A direction part containing R in either case, even among other letters, searches backwards;
// anything else, or no bar at all, searches forwards. The term is everything after the first bar,
// so V|a|b looks for a|b. Neither the profile nor numbers are searched. A two-digit year, day 32
// or month 13 fall back to a text search and find nothing here. Units 2 and 3 share a day, so a
// date search forwards from 2 finds 3.
INSTANTIATE_TEST_SUITE_P(
    Begriffe, EinheitSuchenTest,
    ::testing::Values(
        Fall{"KleinGeschriebenFindetGrossGeschriebenes", "V|anna", 0, 2},
        Fall{"GrossGeschriebenFindetKleinGeschriebenes", "V|REGNERISCH", 0, 3},
        Fall{"UmlautGrossUndKlein", "V|M\xdc" "DE", 2, 0}, Fall{"BlankUmDenBegriffWirdEntfernt", "V|  Kanal  ", 0, 2},
        Fall{"BlankImBegriffBleibt", "V|um den", 0, 3}, Fall{"FeldArt", "V|lockerer", 0, 1},
        Fall{"FeldDetails", "V|400 M", 0, 4}, Fall{"FeldSchuh", "V|pegasus", 0, 4},
        Fall{"ProfilWirdNichtDurchsucht", "V|wald", 0, kNichts},
        Fall{"ZahlenWerdenNichtDurchsucht", "V|2005", 0, kNichts}, Fall{"VorwaertsNimmtDieNaechste", "V|a", 1, 2},
        Fall{"RueckwaertsNimmtDieVorige", "R|e", 4, 3}, Fall{"VorwaertsVomLetztenBeginntVorn", "V|m\xfc" "de", 4, 0},
        Fall{"RueckwaertsVomErstenBeginntHinten", "R|pegasus", 0, 4}, Fall{"VorwaertsMitE", "V|e", 2, 3},
        Fall{"RichtungKleinGeschrieben", "r|e", 2, 1}, Fall{"RichtungMitMehrZeichen", "xRx|e", 2, 1},
        Fall{"AktuelleEinheitWirdNieGeprueft", "V|kanal", 2, kNichts},
        Fall{"OhneTrennstrichVorwaertsMitGanzemText", "kanal", 0, 2},
        Fall{"BegriffNachDemErstenTrennstrich", "V|a|b", 0, kNichts},
        Fall{"LeererBegriffFindetNichts", "V|   ", 0, kNichts}, Fall{"AbbruchAntwortFindetNichts", "", 0, kNichts},
        Fall{"DatumFindetDenTag", "V|27.1.2005", 0, 2}, Fall{"DatumVorwaertsNachDemErstenTreffer", "V|27.1.2005", 2, 3},
        Fall{"DatumRueckwaerts", "R|27.01.2005", 0, 3}, Fall{"DatumMitBlanks", "V| 3 . 1 . 2005 ", 4, 0},
        Fall{"ZweistelligesJahrFindetNichts", "V|27.1.05", 0, kNichts},
        Fall{"Tag32WirdAlsTextGesucht", "V|32.1.2005", 0, kNichts},
        Fall{"Monat13WirdAlsTextGesucht", "V|1.13.2005", 0, kNichts}, Fall{"EinPunktIstText", "V|400 m.", 0, kNichts},
        Fall{"DreiPunkteSindText", "V|27.1.2005.", 0, kNichts}),
    [](const ::testing::TestParamInfo<Fall>& fall) { return std::string(fall.param.Name); });

// Two dots without a valid date are searched as plain text, so the remark holding the term is
// found.
TEST(EinheitSuchen, TextMitZweiPunktenOhneGueltigesDatumWirdAlsTextGefunden)
{
    std::vector<TEinheit> v = {Einheit("20050101000000"), Einheit("20050102000000", "Zeit a.b.c notiert")};
    EXPECT_EQ(EinheitSuchen(v, "V|a.b.c", 0), 1u);
    std::vector<TEinheit> w = {Einheit("20050101000000"), Einheit("20050102000000", "Seite 32.1.2005")};
    EXPECT_EQ(EinheitSuchen(w, "V|32.1.2005", 0), 1u);
}

// The only unit is the current one, which the search skips.
TEST(EinheitSuchen, MitEinerEinheitEndetJedeSucheOhneErgebnis)
{
    const std::vector<TEinheit> v = {Einheit("20050127000000", "Kanal")};
    EXPECT_EQ(EinheitSuchen(v, "V|kanal", 0), kNichts);
    EXPECT_EQ(EinheitSuchen(v, "R|kanal", 0), kNichts);
    EXPECT_EQ(EinheitSuchen(v, "V|27.1.2005", 0), kNichts);
}

TEST(EinheitSuchen, OhneEinheitenEndetAuchDieRueckwaertssuche)
{
    EXPECT_EQ(EinheitSuchen({}, "R|kanal", 0), kNichts);
    EXPECT_EQ(EinheitSuchen({}, "V|kanal", 0), kNichts);
}

// A current index past the end excludes no unit, so every unit is checked.
TEST(EinheitSuchen, AktuellerIndexAusserhalbPrueftAlleEinheiten)
{
    const std::vector<TEinheit> v = {Einheit("20050101000000", "eins"), Einheit("20050102000000", "zwei")};
    EXPECT_EQ(EinheitSuchen(v, "V|eins", 2), 0u);
    EXPECT_EQ(EinheitSuchen(v, "R|zwei", 2), 1u);
    EXPECT_EQ(EinheitSuchen(v, "R|eins", 7), 0u);
}

// From each of the seven starts, the single match at 4 is found in both directions, except from 4
// itself, which is skipped.
TEST(EinheitSuchen, EinmaligerTrefferWirdVonJederStelleAusGefunden)
{
    std::vector<TEinheit> v(7, Einheit("20050101000000"));
    v[4].Bemerkung = "Ziel";
    for (std::size_t von = 0; von < v.size(); ++von) {
        const auto erwartet = von == 4 ? kNichts : std::optional<std::size_t>(4);
        EXPECT_EQ(EinheitSuchen(v, "V|ziel", von), erwartet) << "forwards from " << von;
        EXPECT_EQ(EinheitSuchen(v, "R|ziel", von), erwartet) << "backwards from " << von;
    }
}

TEST(SuchAntwort, RichtungUndBegriffWieEingegeben)
{
    // The term goes in untouched; trimming happens in EinheitSuchen.
    EXPECT_EQ(SuchAntwort(false, " Kanal "), "V| Kanal ");
    EXPECT_EQ(SuchAntwort(true, "27.1.2005"), "R|27.1.2005");
    EXPECT_EQ(SuchAntwort(true, ""), "R|");
}

}  // namespace
}  // namespace pendrix
