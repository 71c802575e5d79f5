// The main window's rules that need no screen: preconditions, the unit prepared for the unit
// entry, the caption, the status line, the name a diary is saved under and the command-line
// arguments.
#include "shell/main_commands.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <vector>

namespace pendrix {
namespace {

// Builds a diary with `einheiten` units and `plan` default plan entries. Every unit gets the same
// date and a duration of 1800. The cases below vary only these two counts.
TLauftagebuch TagebuchMit(std::size_t einheiten, std::size_t plan)
{
    TLauftagebuch t;
    for (std::size_t i = 0; i < einheiten; ++i) {
        TEinheit e;
        // A unit with both a date and a duration counts as holding data for the unit-entry tests.
        // A unit with only a date and a shoe counts as empty, as
        // AUnitWithOnlyDateAndShoeCountsAsEmpty shows.
        e.Datum = "20050101000000";
        e.Dauer = 1800;
        t.Einheiten.push_back(e);
    }
    // Plan entries stay default-constructed, because only their number matters to the
    // preconditions tested here.
    t.Plan.resize(plan);
    return t;
}

// Every command with the menu it stands in, its caption, shortcut, help context, hint and
// place on the tool bar, in menu order. The texts are the user's and must stay exactly so.
TEST(Befehle, EveryCommandHasItsCaptionShortcutHelpContextHintAndToolBarPlace)
{
    struct Case {
        TBefehl befehl;
        std::string menue;
        std::string caption;
        std::string shortcut;
        int helpContext;
        std::string hint;
        int werkzeugleiste;
    };
    // The cases follow the order of Befehle, so case i is compared with table entry i. Inserting a
    // command into the table means inserting its case at the same place.
    const Case cases[] = {
        {TBefehl::Laden, "Datei", "Laden...", "F3", 10, "Datei laden", 3},
        {TBefehl::Speichern, "Datei", "Speichern...", "F2", 10, "Datei abspeichern", 2},
        {TBefehl::SchnellSpeichern, "Datei", "Schnell speichern", "Ctrl+S", 10,
         "Datei unter dem gleichen Namen abspeichern", 1},
        {TBefehl::HtmlDatentabelle, "Datei", "HTML-Datentabelle speichern...", "", 250,
         "Tagebuchdaten f\xfcr Exportzwecke (z. B. Excel) spaltenweise in eine einfache HTML-Datentabelle " "schreiben.",
         0},
        {TBefehl::Importieren, "Datei", "Importieren...", "", 0, "", 0},
        {TBefehl::Trainingsdateien, "Datei", "Trainingsdateien importieren...", "", 350,
         "GPX-, TCX- und FIT-Dateien von GPS-Uhren als \xdc" "bungseinheiten importieren", 0},
        {TBefehl::Einstellungen, "Datei", "Einstellungen...", "", 230, "Einstellungen", 13},
        {TBefehl::NeuesTagebuch, "Datei", "Neues Tagebuch...", "", 170, "Neues Tagebuch anlegen", 0},
        {TBefehl::Ende, "Datei", "Ende", "", 10, "Programm wird beendet", 0},
        {TBefehl::Person, "Bearbeiten", "Person...", "Ctrl+P", 70, "Personendaten erfassen", 5},
        {TBefehl::Einheiten, "Bearbeiten", "Einheiten...", "Ctrl+E", 50, "\xdc" "bungseinheiten bearbeiten", 4},
        {TBefehl::Trainingsplan, "Bearbeiten", "Trainingsplan...", "Ctrl+T", 150, "Trainingsplan bearbeiten", 6},
        {TBefehl::StreckenVerwalten, "Bearbeiten", "Strecken verwalten...", "", 210,
         "Gespeicherte Streckenbeschreibungen verwalten", 11},
        {TBefehl::Schuhverwaltung, "Bearbeiten", "Schuhverwaltung...", "Ctrl+Alt+U", 0,
         "Details f\xfcr die gespeicherten Schuhe bearbeiten", 12},
        {TBefehl::BereicheLoeschen, "Bearbeiten", "Bereiche l\xf6schen...", "", 190,
         "\xdc" "bungseinheiten und Trainingsdaten f\xfcr Zeitr\xe4ume l\xf6schen", 0},
        {TBefehl::Schuhe, "Auswerten", "Schuhe", "Ctrl+U", 90,
         "Schuhauswertung (gelaufene km mit den verwendeten Schuhen)", 8},
        {TBefehl::Zeituebersichten, "Auswerten", "Zeit\xfc" "bersichten", "Ctrl+Z", 110,
         "Wochen- und Monats\xfc" "bersichten", 7},
        {TBefehl::Bericht, "Auswerten", "Bericht...", "Ctrl+B", 130,
         "HTML-Bericht aus den Daten des Lauftagebuches erstellen", 10},
        {TBefehl::Grafisch, "Auswerten", "Grafisch...", "Ctrl+G", 270, "Grafische Auswertung erzeugen", 9},
        {TBefehl::Hilfe, "Hilfe", "Hilfe", "F1", 0, "Hilfe aufrufen", 15},
        {TBefehl::ErsteSchritte, "Hilfe", "Erste Schritte", "Ctrl+F1", 0, "", 0},
        {TBefehl::DesktopShortcut, "Hilfe", "Desktop-Shortcut erzeugen", "", 0, "Shortcut auf dem Desktop ablegen.", 0},
        {TBefehl::UeberZrt, "Hilfe", "\xdc" "ber ZRT...", "", 0, "", 0},
        {TBefehl::Umrechner, "Hilfe", "Umrechner", "Ctrl+R", 0,
         "Rechnet zwischen Zeit, Strecken und Geschwindigkeit hin und her", 14},
    };
    // Checking the count first makes a missing or extra command stop the test here. Otherwise the
    // loop could read past the end of `cases`.
    ASSERT_EQ(std::size(cases), Befehle.size());
    for (std::size_t i = 0; i < Befehle.size(); ++i) {
        const Case& c = cases[i];
        const TBefehlInfo& info = Befehle[i];
        EXPECT_EQ(info.Befehl, c.befehl) << c.caption;
        // The check compares addresses, not values. BefehlInfo must return a reference into
        // Befehle itself, so the lookup and the table cannot disagree.
        EXPECT_EQ(&BefehlInfo(c.befehl), &info) << c.caption;
        EXPECT_EQ(info.Menue, c.menue) << c.caption;
        EXPECT_EQ(info.Caption, c.caption);
        EXPECT_EQ(info.Shortcut, c.shortcut) << c.caption;
        EXPECT_EQ(info.HelpContext, c.helpContext) << c.caption;
        EXPECT_EQ(info.Hint, c.hint) << c.caption;
        EXPECT_EQ(info.Werkzeugleiste, c.werkzeugleiste) << c.caption;
    }
    // Menues must list the menu names in the order they first appear in the table above.
    EXPECT_EQ(std::vector<std::string>(Menues.begin(), Menues.end()),
              (std::vector<std::string>{"Datei", "Bearbeiten", "Auswerten", "Hilfe"}));
    // The separator positions and the two window help contexts are pinned as plain numbers. 10 and
    // 170 are also the help contexts of Laden and NeuesTagebuch in the table.
    EXPECT_EQ(WerkzeugleisteTrenner, (std::array<int, 3>{3, 6, 10}));
    EXPECT_EQ(HilfeKontextHauptfenster, 10);
    EXPECT_EQ(HilfeKontextErsteSchritte, 170);
}

// Vorbedingung returns an empty string when the command may run, and otherwise the message to
// show. Plan entries never satisfy Schuhe, Zeituebersichten or Bericht: for example, 0 units with
// 3 plan entries still gives "Keine Daten vorhanden.". Grafisch needs two units and has its own
// message. BereicheLoeschen accepts either a unit or a plan entry.
TEST(Vorbedingung, RefusesCommandsWithoutEnoughData)
{
    const std::string keine = "Keine Daten vorhanden.";
    const std::string zuwenig = "Nicht gen\xfcgend Daten vorhanden.";
    struct Case {
        const char* name;
        TBefehl befehl;
        std::size_t einheiten;
        std::size_t plan;
        std::string want;
    };
    const Case cases[] = {
        {"Schuhe without units", TBefehl::Schuhe, 0, 3, keine},
        {"Schuhe with a unit", TBefehl::Schuhe, 1, 0, ""},
        {"Zeituebersichten without units", TBefehl::Zeituebersichten, 0, 0, keine},
        {"Zeituebersichten with a unit", TBefehl::Zeituebersichten, 1, 0, ""},
        {"Bericht without units", TBefehl::Bericht, 0, 2, keine},
        {"Bericht with a unit", TBefehl::Bericht, 1, 0, ""},
        {"Grafisch without units", TBefehl::Grafisch, 0, 0, zuwenig},
        {"Grafisch with one unit", TBefehl::Grafisch, 1, 5, zuwenig},
        {"Grafisch with two units", TBefehl::Grafisch, 2, 0, ""},
        {"Bereiche loeschen with nothing", TBefehl::BereicheLoeschen, 0, 0, keine},
        {"Bereiche loeschen with plan units only", TBefehl::BereicheLoeschen, 0, 1, ""},
        {"Bereiche loeschen with units only", TBefehl::BereicheLoeschen, 1, 0, ""},
        {"Einheiten needs nothing", TBefehl::Einheiten, 0, 0, ""},
        {"Person needs nothing", TBefehl::Person, 0, 0, ""},
        {"Trainingsplan needs nothing", TBefehl::Trainingsplan, 0, 0, ""},
    };
    // Each case builds a fresh diary, so no case sees what an earlier one changed.
    for (const Case& c : cases) EXPECT_EQ(Vorbedingung(c.befehl, TagebuchMit(c.einheiten, c.plan)), c.want) << c.name;
}

// Both values of immerNeu are tried because an empty diary always ends up with exactly one default
// unit, whichever is passed.
TEST(EinheitFuerEingabe, AnEmptyDiaryGetsOneEmptyUnit)
{
    for (bool immerNeu : {false, true}) {
        TLauftagebuch t;
        EinheitFuerEingabeBereitstellen(t, immerNeu);
        ASSERT_EQ(t.Einheiten.size(), 1u) << "immerNeu " << immerNeu;
        EXPECT_EQ(t.Einheiten[0], TEinheit{});
    }
}

// Without immerNeu the existing last unit is the one handed to the entry dialog, so the count
// stays at 2.
TEST(EinheitFuerEingabe, WithoutImmerneuTheLastUnitIsEdited)
{
    TLauftagebuch t = TagebuchMit(2, 0);
    EinheitFuerEingabeBereitstellen(t, false);
    EXPECT_EQ(t.Einheiten.size(), 2u);
}

// A last unit with data gets an empty unit appended after it. A second call finds that empty unit
// at the end and reuses it, so repeated calls never pile up empty units.
TEST(EinheitFuerEingabe, ImmerneuAppendsOnceAfterAUnitWithData)
{
    TLauftagebuch t = TagebuchMit(2, 0);
    EinheitFuerEingabeBereitstellen(t, true);
    ASSERT_EQ(t.Einheiten.size(), 3u);
    EXPECT_EQ(t.Einheiten[2], TEinheit{});
    // Nothing typed in between: the empty unit is used again.
    EinheitFuerEingabeBereitstellen(t, true);
    EXPECT_EQ(t.Einheiten.size(), 3u);
}

// The second unit has a date and a shoe but no duration, so it counts as empty and is reused. The
// count stays at 2 instead of growing to 3.
TEST(EinheitFuerEingabe, AUnitWithOnlyDateAndShoeCountsAsEmpty)
{
    TLauftagebuch t = TagebuchMit(1, 0);
    TEinheit e;
    e.Datum = "20050102000000";
    e.Schuh = "Asics";
    t.Einheiten.push_back(e);
    EinheitFuerEingabeBereitstellen(t, true);
    EXPECT_EQ(t.Einheiten.size(), 2u);
}

// With no file name the caption is just the program name. Otherwise the name follows " - " byte
// for byte, with UTF-8 passed through unchanged.
TEST(Fenstertitel, ShowsTheFileNameOnceThereIsOne)
{
    TTagebuchDokument d;
    EXPECT_EQ(Fenstertitel(d), "Pendrix");
    d.Dateiname = "/home/anna/L\xc3\xa4ufe/lauf.LTB";
    EXPECT_EQ(Fenstertitel(d), "Pendrix - /home/anna/L\xc3\xa4ufe/lauf.LTB");
}

// Statustext shows the start hint whenever there are no units; the 4 plan entries do not count.
// Dates are stored as YYYYMMDDhhmmss and shown as DD.MM.YYYY, so 20050127000000 becomes
// 27.01.2005.
TEST(Statustext, TellsANewUserWhatToDoAndLaterWhatTheDiaryHolds)
{
    TLauftagebuch einer = TagebuchMit(1, 0);
    einer.Einheiten[0].Datum = "20050127000000";
    TLauftagebuch drei = TagebuchMit(3, 0);
    // `drei` holds 20050101000000, 20050201000000 and an empty date. The status must pick the
    // greatest date, 01.02.2005, rather than the last unit's date, and must skip the empty one.
    drei.Einheiten[1].Datum = "20050201000000";
    // A fresh unit without a date waits at the end.
    drei.Einheiten[2].Datum = "";
    // When no unit has a date, the date clause is left out and only the count with its plural
    // remains.
    TLauftagebuch ohneDatum = TagebuchMit(2, 0);
    for (TEinheit& e : ohneDatum.Einheiten) e.Datum.clear();
    struct Case {
        const char* name;
        const TLauftagebuch& tagebuch;
        std::string want;
    };
    for (const Case& c : {
             Case{"no unit", TagebuchMit(0, 4),
                  "Strg+E: erste \xdc" "bungseinheit eingeben \xb7 Datei|Laden: Tagebuch \xf6" "ffnen"},
             Case{"one unit", einer, "1 \xdc" "bungseinheit, die letzte am 27.01.2005"},
             Case{"latest date, not the last unit", drei, "3 \xdc" "bungseinheiten, die letzte am 01.02.2005"},
             Case{"no date at all", ohneDatum, "2 \xdc" "bungseinheiten"},
         })
        EXPECT_EQ(Statustext(c.tagebuch), c.want) << c.name;
}

// DiaryFileNameFor always returns an absolute, normalised path ending in upper-case ".LTB". It
// replaces only the last extension, so lauf.2005.txt keeps ".2005". A dot in a folder name is not
// an extension. A name that is only ".LTB", or an empty one, yields "".
TEST(DiaryFileNameFor, ReplacesOnlyTheExtension)
{
    // The relative case is resolved against the working directory at the time of the call. The
    // expected value joins that directory and the name with "/".
    const std::string cwd = std::filesystem::current_path().string();
    struct Case {
        std::string chosen;
        std::string want;
    };
    const Case cases[] = {
        {"/home/anna/lauf.txt", "/home/anna/lauf.LTB"},
        {"/home/anna/Lauf", "/home/anna/Lauf.LTB"},
        {"/home/anna/lauf.ltb", "/home/anna/lauf.LTB"},
        {"/home/anna/lauf.2005.txt", "/home/anna/lauf.2005.LTB"},
        {"/home/anna/alt.d/lauf", "/home/anna/alt.d/lauf.LTB"},
        {"/home/anna/x/../lauf.LTB", "/home/anna/lauf.LTB"},
        {"lauf.txt", cwd + "/lauf.LTB"},
        {"/home/anna/.LTB", ""},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(DiaryFileNameFor(c.chosen), c.want) << c.chosen;
}

// The slash form counts as the shortcut option only when it is exactly "/s" or "/S". "/SS" and
// paths beginning with "/S" are files. Every other argument starting with "-", including a lone
// "-", is ignored, and so is the empty string.
TEST(ArgumentArt, OptionsBeginWithAMinusOrAreTheShortcutOption)
{
    struct Case {
        std::string argument;
        TArgumentArt want;
    };
    const Case cases[] = {
        {"-s", TArgumentArt::DesktopShortcut},    {"-S", TArgumentArt::DesktopShortcut},
        {"/S", TArgumentArt::DesktopShortcut},    {"/s", TArgumentArt::DesktopShortcut},
        {"-x", TArgumentArt::Ignorieren},         {"-ss", TArgumentArt::Ignorieren},
        {"--s", TArgumentArt::Ignorieren},        {"-", TArgumentArt::Ignorieren},
        {"", TArgumentArt::Ignorieren},           {"/home/x/lauf.LTB", TArgumentArt::Datei},
        {"/Sport/lauf.LTB", TArgumentArt::Datei}, {"/SS", TArgumentArt::Datei},
        {"lauf.LTB", TArgumentArt::Datei},
    };
    for (const Case& c : cases) EXPECT_EQ(ArgumentArt(c.argument), c.want) << "argument \"" << c.argument << "\"";
}

}  // namespace
}  // namespace pendrix
