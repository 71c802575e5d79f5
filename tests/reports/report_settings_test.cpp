/*
 * Checks how report settings are read from and written to the in-memory ini text under [Bericht]
 * and [Berichtsbestandteile], and how they become a report selection. Missing keys fall back to
 * the dates of the diary's first and last units, fixed texts and the default part set, while
 * out-of-range list positions fall back or are clamped. Writing emits every key in a fixed order,
 * and reading that text back gives equal settings. The count passed last gates the Artfilter key
 * for both reading and writing.
 */
#include "reports/report_settings.h"

#include "shell/bettermem.h"

#include <gtest/gtest.h>

namespace pendrix {
namespace {

// The first and last unit dates become the default Von and Bis when the ini has no stored range.
TLauftagebuch ZweiEinheiten()
{
    TLauftagebuch tb;
    tb.Einheiten.resize(2);
    tb.Einheiten[0].Datum = "20050103000000";
    tb.Einheiten[1].Datum = "20050131000000";
    return tb;
}

// Midnight of the given day, the form in which Von and Bis are compared.
TDateTime Tag(int jahr, int monat, int tag) { return {jahr, monat, tag, 0, 0, 0}; }

TEST(BerichtEinstellungen, DefaultsCoverTheDiary)
{
    // An empty ini yields style 0, filter 3, type position 0, the weekday shown, the default
    // titles and the default part set.
    const TBerichtEinstellungen b = BerichtEinstellungenLesen(TBetterMemIniFile::FromText(""), ZweiEinheiten(), 6);
    EXPECT_EQ(b.Von, Tag(2005, 1, 3));
    EXPECT_EQ(b.Bis, Tag(2005, 1, 31));
    EXPECT_EQ(b.Stil, 0);
    EXPECT_EQ(b.Artfilter, 0);
    EXPECT_EQ(b.Titel, "\xdc" "bungseinheiten");
    EXPECT_EQ(b.Ueberschrift, "L\xe4ufe von &von bis &bis");
    EXPECT_EQ(b.Filter, 3);
    EXPECT_TRUE(b.MitWochentag);
    EXPECT_EQ(b.Teile, StandardBerichtsteile());
}

TEST(BerichtEinstellungen, ReadsTheStoredValues)
{
    // Part key 0 is switched off and key 15 on, and every other part keeps its default; key 0 is
    // btDauer and key 15 is btGreifpunkte.
    const TBetterMemIniFile ini = TBetterMemIniFile::FromText(
        "[Bericht]\r\nVon=20040101000000\r\nBis=20041231000000\r\nStil=1\r\nArtfilter=2\r\nTitel=Meine L\xe4ufe\r\n" "\xdc" "berschrift=&von\r\nFilter=5\r\nMitWochentag=0\r\n" "[Berichtsbestandteile]\r\n0=0\r\n15=1\r\n");
    const TBerichtEinstellungen b = BerichtEinstellungenLesen(ini, ZweiEinheiten(), 6);
    EXPECT_EQ(b.Von, Tag(2004, 1, 1));
    EXPECT_EQ(b.Bis, Tag(2004, 12, 31));
    EXPECT_EQ(b.Stil, 1);
    EXPECT_EQ(b.Artfilter, 2);
    EXPECT_EQ(b.Titel, "Meine L\xe4ufe");
    EXPECT_EQ(b.Ueberschrift, "&von");
    EXPECT_EQ(b.Filter, 5);
    EXPECT_FALSE(b.MitWochentag);
    TBerichtsteile teile = StandardBerichtsteile();
    teile[btDauer] = false;
    teile[btGreifpunkte] = true;
    EXPECT_EQ(b.Teile, teile);
}

TEST(BerichtEinstellungen, OutOfRangeListPositionsFallBack)
{
    // Stil and Filter fall back to 0 and 3 whenever the stored value is out of range, negative,
    // unreadable or empty. Artfilter is clamped to the positions 0 to 5 allowed by a count of 6,
    // so 9 becomes 5 and -3 becomes 0.
    struct Case {
        const char* text;
        int stil;
        int filter;
        int artfilter;
    } cases[] = {
        {"Stil=5\r\nFilter=9\r\nArtfilter=9", 0, 3, 5},
        {"Stil=-1\r\nFilter=-1\r\nArtfilter=-3", 0, 3, 0},
        {"Stil=x\r\nFilter=\r\nArtfilter=1", 0, 3, 1},
    };
    for (const Case& c : cases) {
        const TBetterMemIniFile ini = TBetterMemIniFile::FromText(std::string("[Bericht]\r\n") + c.text + "\r\n");
        const TBerichtEinstellungen b = BerichtEinstellungenLesen(ini, ZweiEinheiten(), 6);
        EXPECT_EQ(b.Stil, c.stil) << c.text;
        EXPECT_EQ(b.Filter, c.filter) << c.text;
        EXPECT_EQ(b.Artfilter, c.artfilter) << c.text;
    }
}

TEST(BerichtEinstellungen, TrainingTypePositionOnlyWithTypes)
{
    TBetterMemIniFile ini = TBetterMemIniFile::FromText("[Bericht]\r\nArtfilter=2\r\n");
    // With a count of 0, a stored position 2 still reads as 0.
    EXPECT_EQ(BerichtEinstellungenLesen(ini, ZweiEinheiten(), 0).Artfilter, 0);

    TBerichtEinstellungen b = BerichtEinstellungenLesen(ini, ZweiEinheiten(), 0);
    b.Artfilter = 4;
    // Writing with a count of 0 leaves the stored Artfilter as it is, and only a nonzero count
    // writes the new 4.
    BerichtEinstellungenSchreiben(ini, b, 0);
    EXPECT_EQ(ini.ReadString("Bericht", "Artfilter", ""), "2") << "left alone without types";
    BerichtEinstellungenSchreiben(ini, b, 6);
    EXPECT_EQ(ini.ReadString("Bericht", "Artfilter", ""), "4");
}

TEST(BerichtEinstellungen, WritesEveryKey)
{
    TBerichtEinstellungen b = BerichtEinstellungenLesen(TBetterMemIniFile::FromText(""), ZweiEinheiten(), 6);
    b.Stil = 1;
    b.Filter = 4;
    b.Artfilter = 3;
    b.Titel = "T";
    b.MitWochentag = false;
    b.Teile[btBemerkungen] = true;
    TBetterMemIniFile ini = TBetterMemIniFile::FromText("");
    BerichtEinstellungenSchreiben(ini, b, 6);
    // Each section ends with a blank line, and all 16 part keys are written as 0 or 1, including
    // the unchanged ones.
    EXPECT_EQ(
        ini.Text(),
        "[Bericht]\r\nVon=20050103000000\r\nBis=20050131000000\r\nStil=1\r\nArtfilter=3\r\nTitel=T\r\n" "\xdc" "berschrift=L\xe4ufe von &von bis &bis\r\nFilter=4\r\nMitWochentag=0\r\n\r\n" "[Berichtsbestandteile]\r\n0=1\r\n1=1\r\n2=1\r\n3=1\r\n4=1\r\n5=1\r\n6=0\r\n7=0\r\n8=0\r\n9=0\r\n" "10=0\r\n11=1\r\n12=1\r\n13=1\r\n14=1\r\n15=0\r\n\r\n");
    // Reading the written text back gives settings equal to the ones written.
    EXPECT_EQ(BerichtEinstellungenLesen(ini, ZweiEinheiten(), 6), b);
}

// The time of day is replaced by zeros in the 14-digit date text.
TEST(BerichtsDatum, DropsTheTimeOfDay) { EXPECT_EQ(BerichtsDatum({2005, 1, 3, 17, 45, 12}), "20050103000000"); }

TEST(BerichtsAuswahlAus, TakesTheSettingsAndTheTypeAtItsPosition)
{
    TBerichtEinstellungen e;
    e.Von = {2004, 1, 1, 13, 5, 0};
    e.Bis = Tag(2004, 12, 31);
    e.Stil = 1;
    e.Artfilter = 1;
    e.Titel = "Meine L\xe4ufe";
    e.Ueberschrift = "&von";
    e.Filter = 5;
    e.MitWochentag = false;
    e.Teile = StandardBerichtsteile();
    // Flipping part 0 shows the parts are taken from the settings, not from the defaults.
    e.Teile[0] = !e.Teile[0];
    // Artfilter 1 selects the entry at index 1 of the type list.
    const TBerichtsAuswahl a = BerichtsAuswahlAus(e, {"DL", "Intervalle", "Wettkampf"});
    EXPECT_EQ(a.Von, "20040101000000") << "the day, without its time";
    EXPECT_EQ(a.Bis, "20041231000000");
    EXPECT_EQ(a.Stil, 1);
    EXPECT_EQ(a.Art, "Intervalle");
    EXPECT_EQ(a.Titel, "Meine L\xe4ufe");
    EXPECT_EQ(a.Ueberschrift, "&von");
    EXPECT_EQ(a.Filter, 5);
    EXPECT_FALSE(a.MitWochentag);
    EXPECT_EQ(a.Teile, e.Teile);
    EXPECT_TRUE(a.FreieFelder.empty());
}

TEST(BerichtsAuswahlAus, NoTypeWithoutAListEntryAtThePosition)
{
    TBerichtEinstellungen e;
    e.Artfilter = 3;
    // Position 3 past the end of a one-entry list, or of an empty list, gives an empty type.
    EXPECT_EQ(BerichtsAuswahlAus(e, {"DL"}).Art, "");
    EXPECT_EQ(BerichtsAuswahlAus(e, {}).Art, "");
}

}  // namespace
}  // namespace pendrix
