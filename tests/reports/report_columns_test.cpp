/*
 * Checks how Spaltengruppen turns the ticked report parts and the chosen free fields of a diary
 * into numbered column groups, each with a title and a width. Each case builds a part set with
 * Teile, runs Spaltengruppen and compares one flat text from Beschreibung, so a single string
 * checks the order, titles and widths of all groups at once. FreieFelderAngebot and
 * GewaehlteFreieFelder supply the free-field choice that Spaltengruppen takes as its third
 * argument. The default part set is checked last.
 */
#include "reports/report_columns.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace pendrix {
namespace {

TBerichtsteile Teile(std::initializer_list<TBerichtsteil> an)
{
    // Value-initialised, so every part not listed stays false, and listing a part twice only sets
    // it again.
    TBerichtsteile t{};
    for (const TBerichtsteil b : an) t[b] = true;
    return t;
}

std::string Beschreibung(const std::vector<TSpaltengruppe>& gruppen)
{
    // Each group becomes "number:title:width " with a trailing blank, so an empty title still
    // shows, as in "3::10 ", and no groups give an empty string.
    std::string s;
    for (const TSpaltengruppe& g : gruppen)
        s += std::to_string(g.Nummer) + ":" + g.Titel + ":" + std::to_string(g.Breite) + " ";
    return s;
}

TEST(Spaltengruppen, TitlesAndWidthsFollowTheTickedParts)
{
    // A default diary, so in these cases the titles come only from the ticked parts.
    const TLauftagebuch leer;
    // Group 1 appears even with nothing ticked, and each group has a minimum width: 11, 18, 10,
    // 15, 25, 25 and 25 for groups 1 to 7. A longer title widens its group to the title's length.
    // For example, the 25-character title of group 5 gives width 25 instead of 15, and the
    // 11-character title in "distance with pace" gives 11 instead of 10. Pace alone opens group 3
    // with an empty title, and pace drops out of the title once both distance and duration are
    // ticked.
    struct Case {
        const char* name;
        TBerichtsteile teile;
        const char* want;
    } cases[] = {
        {"nothing ticked", Teile({}), "1:Datum:11 "},
        {"details alone", Teile({btDetails}), "1:Datum:11 2:Art:18 "},
        {"distance and duration", Teile({btStrecke, btDauer}), "1:Datum:11 3:L\xe4nge/Zeit:10 "},
        {"both with pace", Teile({btStrecke, btDauer, btTempo}), "1:Datum:11 3:L\xe4nge/Zeit:10 "},
        {"distance with pace", Teile({btStrecke, btTempo}), "1:Datum:11 3:L\xe4nge/Tempo:11 "},
        {"duration with pace", Teile({btDauer, btTempo}), "1:Datum:11 3:Zeit/Tempo:10 "},
        {"pace alone", Teile({btTempo}), "1:Datum:11 3::10 "},
        {"weather", Teile({btWetter}), "1:Datum:11 4:Wetter:15 "},
        {"profile and weather", Teile({btProfil, btWetter}), "1:Datum:11 4:Profil/Wetter:15 "},
        {"share of max pulse and BMI", Teile({btProzentMaxPuls, btBmi}), "1:Datum:11 5:Puls, Gewicht:15 "},
        {"title longer than the minimum", Teile({btPuls, btSchuhe, btGewicht, btGreifpunkte}),
         "1:Datum:11 5:Puls, Schuhe, Gewicht, GP:25 "},
        {"load points alone", Teile({btGreifpunkte}), "1:Datum:11 5:GP:15 "},
        {"route", Teile({btBeschreibung}), "1:Datum:11 6:Strecke:25 "},
        {"remarks", Teile({btBemerkungen}), "1:Datum:11 7:Bemerkung:25 "},
        {"feeling", Teile({btBefinden}), "1:Datum:11 7:Bemerkung:25 "},
    };
    // Passed as the free-field choice; with the default diary it adds no suffix to any title.
    const TVierFelder<bool> keine;
    for (const Case& c : cases) EXPECT_EQ(Beschreibung(Spaltengruppen(leer, c.teile, keine)), c.want) << c.name;

    // With every part ticked, all seven groups appear in number order, and only group 5 is wider
    // than its minimum.
    TBerichtsteile alle;
    alle.fill(true);
    EXPECT_EQ(
        Beschreibung(Spaltengruppen(leer, alle, keine)),
        "1:Datum:11 2:Art:18 3:L\xe4nge/Zeit:10 4:Profil/Wetter:15 5:Puls, Schuhe, Gewicht, GP:25 " "6:Strecke:25 7:Bemerkung:25 ");
}

// Four fields in use, aimed at groups 1, 3, 3 and 6 by their fourth value, with the column titles
// "Ort", "Hm", an empty one and a 28-character one.
TLauftagebuch MitFreienFeldern()
{
    TLauftagebuch tb;
    tb.FreieFelder[1] = {true, "Ort", "", 1, "Ort", 0, 0, 0, false};
    tb.FreieFelder[2] = {true, "H\xf6henmeter", "m", 3, "Hm", 0, 0, 0, false};
    tb.FreieFelder[3] = {true, "Schlaf", "h", 3, "", 0, 1, 1, false};
    tb.FreieFelder[4] = {true, "Gef\xfchl", "", 6, "Laune und Stimmung am Morgen", 0, 0, 0, false};
    return tb;
}

TEST(Spaltengruppen, SelectedFreeFieldsAddGroupsAndTitleSuffixes)
{
    const TLauftagebuch tb = MitFreienFeldern();
    struct Case {
        const char* name;
        TBerichtsteile teile;
        std::vector<std::string> angekreuzt;
        const char* want;
    } cases[] = {
        {"date with a place", Teile({}), {"Ort"}, "1:Datum/Ort:11 "},
        {"group present only through its free field", Teile({}), {"H\xf6henmeter"}, "1:Datum:11 3:Hm:10 "},
        {"suffix after the group's own title", Teile({btDauer}), {"H\xf6henmeter"}, "1:Datum:11 3:Zeit/Hm:10 "},
        {"empty column title adds nothing", Teile({btDauer}), {"Schlaf"}, "1:Datum:11 3:Zeit:10 "},
        {"two fields in one group", Teile({btStrecke}), {"Schlaf", "H\xf6henmeter"}, "1:Datum:11 3:L\xe4nge/Hm:10 "},
        {"long suffix widens the group",
         Teile({btBeschreibung}),
         {"Gef\xfchl"},
         "1:Datum:11 6:Strecke/Laune und Stimmung am Morgen:36 "},
        {"item names compare exactly", Teile({}), {"ort", "Schlaf "}, "1:Datum:11 "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Beschreibung(Spaltengruppen(tb, c.teile, GewaehlteFreieFelder(tb, c.angekreuzt))), c.want) << c.name;
}

TEST(FreieFelderAngebot, OffersFieldsInUseWithAColumnGroup)
{
    TLauftagebuch tb = MitFreienFeldern();
    // Switching field 2 off and moving field 3 to column 0 leaves the two fields that are in use
    // and have a group, in field order.
    tb.FreieFelder[2].Verwenden = false;
    tb.FreieFelder[3].Spalte = 0;
    EXPECT_EQ(FreieFelderAngebot(tb), (std::vector<std::string>{"Ort", "Gef\xfchl"}));
}

TEST(Spaltengruppen, AFreeFieldOutsideTheSevenGroupsNeverAppears)
{
    TLauftagebuch tb = MitFreienFeldern();
    // Column 8 lies past group 7, so the field adds neither a group nor a title suffix even when
    // chosen.
    tb.FreieFelder[1].Spalte = 8;
    EXPECT_EQ(Beschreibung(Spaltengruppen(tb, Teile({}), GewaehlteFreieFelder(tb, {"Ort"}))), "1:Datum:11 ");
}

TEST(StandardBerichtsteile, TickDurationToFeelingButNotTheRest)
{
    EXPECT_EQ(StandardBerichtsteile(), Teile({btDauer, btStrecke, btTempo, btPuls, btProzentMaxPuls, btArt, btDetails,
                                              btBeschreibung, btBefinden}));
}

}  // namespace
}  // namespace pendrix
