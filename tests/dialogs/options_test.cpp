// The options window's rules: free fields to and from the page, the pulse table of the Greif
// page and the colour the colour dialog starts from.
#include "dialogs/options.h"

#include <gtest/gtest.h>

namespace pendrix {
namespace {

TEST(Optionen, ChoicesOfTheFreeFieldPage)
{
    // The free fields are numbered from 1 in their names, though their index starts at 0.
    EXPECT_EQ(FreieFeldNamen()[0], "1. freies Feld");
    EXPECT_EQ(FreieFeldNamen()[3], "4. freies Feld");
    const std::vector<std::string> spalten = SpaltenAuswahl();
    // Eight column choices, with "Keine" first for a field shown in no column.
    ASSERT_EQ(spalten.size(), 8u);
    EXPECT_EQ(spalten[0], "Keine");
    EXPECT_EQ(spalten[1], "Datum");
    EXPECT_EQ(spalten[7], "Bemerkung");
}

TEST(FreiesFeld, InputFormatsAreStoredAndLoadedBack)
{
    struct Fall {
        const char* name;
        int format;
        std::uint8_t zeitformat;
        std::uint8_t ohneSekunden;
    };
    for (const Fall& f :
         {Fall{"Zahl", 0, 0, 0}, Fall{"Stunde:Minute:Sekunde", 1, 1, 0}, Fall{"Stunde:Minute", 2, 1, 1}}) {
        TLauftagebuch tb;
        TFreiesFeldSeite seite;
        seite.Eingabeformat = f.format;
        seite.Verwenden = true;
        // Only field 2 is written. The result is true because the page differs from the empty
        // field.
        EXPECT_TRUE(FreiesFeldUebernehmen(tb, 2, seite)) << f.name;
        EXPECT_EQ(tb.FreieFelder[2].Zeitformat, f.zeitformat) << f.name;
        EXPECT_EQ(tb.FreieFelder[2].OhneSekunden, f.ohneSekunden) << f.name;
        EXPECT_EQ(FreiesFeldLaden(tb.FreieFelder[2]).Eingabeformat, f.format) << f.name;
        EXPECT_EQ(Eingabeformate[static_cast<std::size_t>(f.format)], std::string(f.name));
        EXPECT_EQ(tb.FreieFelder[1], TFreieEinheit{}) << f.name << ": only field 2 changes";
    }
}

TEST(FreiesFeld, TextsAreTrimmedAndAnUnchangedFieldReportsNoChange)
{
    TLauftagebuch tb;
    const TFreiesFeldSeite seite{true, "  Schlaf ", " h ", 5, " ST  ", 2, 1, true};
    ASSERT_TRUE(FreiesFeldUebernehmen(tb, 4, seite));
    // The unit has one more value than the page, stored as 0 and not shown on the page.
    const TFreieEinheit erwartet{true, "Schlaf", "h", 5, "ST", 2, 1, 0, true};
    EXPECT_EQ(tb.FreieFelder[4], erwartet);
    EXPECT_EQ(FreiesFeldLaden(erwartet), (TFreiesFeldSeite{true, "Schlaf", "h", 5, "ST", 2, 1, true}));
    // The same page applied again, or an empty page on an empty field, reports no change.
    EXPECT_FALSE(FreiesFeldUebernehmen(tb, 4, seite));
    EXPECT_FALSE(FreiesFeldUebernehmen(tb, 1, TFreiesFeldSeite{}));
}

TEST(FreiesFeld, ValuesTheChoicesDoNotOfferShowTheFirstChoice)
{
    TFreieEinheit feld;
    // Every value lies outside its choices. Column 9 lies past the eight entries, evaluation -1
    // below them, and time format 7 has no input format. Each loads as choice 0.
    feld.Spalte = 9;
    feld.Auswertung = -1;
    feld.Zeitformat = 7;
    const TFreiesFeldSeite seite = FreiesFeldLaden(feld);
    EXPECT_EQ(seite.Spalte, 0);
    EXPECT_EQ(seite.Auswertung, 0);
    EXPECT_EQ(seite.Eingabeformat, 0);
}

TEST(GreifZeilen, OneRowPerTypeWithItsPercentage)
{
    TLauftagebuch tb;
    tb.GreifArten = {{"Lockerer DL", 70}, {"INTERVALLE", 90}};
    // One row per given type, in the given order. The percentage comes from the table regardless
    // of letter case, and "0" is used when the table lacks the type.
    const std::vector<TGreifZeile> zeilen = GreifZeilen(tb, {"Intervalle", "Lockerer DL", "Wettkampf"});
    EXPECT_EQ(zeilen, (std::vector<TGreifZeile>{{"Intervalle", "90"}, {"Lockerer DL", "70"}, {"Wettkampf", "0"}}));
    EXPECT_TRUE(GreifZeilen(tb, {}).empty());
}

TEST(GreifArtenNeu, ListedTypesInListOrderThenTheUnlistedFormerEntries)
{
    // The former table. "lockerer dl" differs only in case from a type given later, and the other
    // two are not given at all.
    const std::vector<TGreifArt> bisher{{"Wettkampf", 95}, {"lockerer dl", 60}, {"Bergl\xe4ufe", 85}};
    struct Fall {
        const char* name;
        std::vector<std::string> arten;
        std::vector<std::string> prozente;
        std::vector<TGreifArt> erwartet;
    };
    const Fall faelle[] = {
        {"six types, every percentage stored",
         {"DL", "Lockerer DL ", "Intervalle", "Tempo", "Fahrtspiel", "Regeneration"},
         {"75", "65", "92", "88", "80", ""},
         {{"DL", 75},
          {"Lockerer DL", 65},
          {"Intervalle", 92},
          {"Tempo", 88},
          {"Fahrtspiel", 80},
          {"Regeneration", 0},
          {"Wettkampf", 95},
          {"Bergl\xe4ufe", 85}}},
        {"a former entry matched in another case and with blanks is replaced",
         {" WETTKAMPF"},
         {"99"},
         {{"WETTKAMPF", 99}, {"lockerer dl", 60}, {"Bergl\xe4ufe", 85}}},
        {"an empty type list keeps the table", {}, {}, bisher},
    };
    for (const Fall& f : faelle) EXPECT_EQ(GreifArtenNeu(bisher, f.arten, f.prozente), f.erwartet) << f.name;
    EXPECT_TRUE(GreifArtenNeu({}, {}, {}).empty());
}

TEST(StartFarbe, TheTextOrTheFieldsDefault)
{
    struct Fall {
        const char* text;
        const char* vorgabe;
        const char* erwartet;
    };
    for (const Fall& f :
         {Fall{"#FFEADF", "#FFFFFF", "#FFEADF"}, Fall{"red", "#FFFFFF", "Red"}, Fall{"#12ab", "#FFE0CF", "#FFE0CF"},
          Fall{"blau", "#FFEADF", "#FFEADF"}, Fall{"", "#FFFFFF", "White"}})
        EXPECT_EQ(ColorToHtmlColor(StartFarbe(f.text, f.vorgabe)), f.erwartet) << f.text;
}

}  // namespace
}  // namespace pendrix
