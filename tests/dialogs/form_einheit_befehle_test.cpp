// The unit entry window's tool bar, its search, route templates and converter, and the main
// window's commands that open these windows.
#include "dialogs/gui/form_einheit.h"

#include "controls/gui/date_edit.h"
#include "controls/gui/duration_edit.h"
#include "controls/gui/ul_num_edit.h"
#include "dialogs/gui/form_rechner.h"
#include "dialogs/gui/form_strecken.h"
#include "dialogs/gui/form_suchen.h"
#include "shell/gui/window_registry.h"
#include "tests/support/gui_support.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolBar>

#include <gtest/gtest.h>

namespace pendrix {
namespace {

// Four units dated 10.1, 27.1, 10.2 and 1.3.2005, in ascending order so that index order is date
// order. The remarks of indices 0 and 3 contain "Kanal", which the search tests depend on.
class FormEinheitBefehleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* daten[] = {"20050110000000", "20050127000000", "20050210000000", "20050301000000"};
        const char* bemerkungen[] = {"Kanal", "Wald", "Berg", "Kanal und See"};
        for (int i = 0; i < 4; ++i) {
            TEinheit e;
            e.Datum = daten[i];
            e.Bemerkung = bemerkungen[i];
            Einheiten().push_back(e);
        }
    }
    // Returns the diary's unit list by reference, so tests read exactly what the form stored.
    std::vector<TEinheit>& Einheiten() { return app.ctx->Tagebuch().Einheiten; }
    // The handler has to be queued before ActSuchen fires, because the search dialog blocks in its
    // modal loop. The handler sets the term and direction and then confirms.
    void Suchen(TFormEinheit& form, const char* begriff, bool rueckwaerts)
    {
        test::ImModalenDialog<TFormSuchen>([begriff, rueckwaerts](TFormSuchen& f) {
            f.EdSuchbegriff->setText(QString::fromLatin1(begriff));
            f.CBRueckwaerts->setChecked(rueckwaerts);
            f.ActOk->trigger();
        });
        form.ActSuchen->trigger();
    }
    test::ContextInTempDir app;
};

// Separators appear as "|", so the test pins both the order of the actions and where the groups
// split.
TEST_F(FormEinheitBefehleTest, WerkzeugleisteInIhrerReihenfolge)
{
    TFormEinheit form(*app.ctx, 0);
    QStringList texte;
    for (QAction* a : form.Werkzeugleiste->actions()) texte << (a->isSeparator() ? QStringLiteral("|") : a->text());
    EXPECT_EQ(
        texte.join(QStringLiteral(", ")),
        QString::fromUtf8(
            "OK, Abbrechen, Neu, L\u00f6schen, Kein Schuh, |, Erste \u00dcbungseinheit, " "Schnell zur\u00fcckbl\u00e4ttern, Zur\u00fcck, Vor, Schnell vorw\u00e4rts bl\u00e4ttern, " "Letzte Einheit, Suchen, |, Strecke speichern, Strecke einf\u00fcgen..., |, Umrechner, " "Schnell speichern"));
}

// Tooltip and status tip carry the same text. An empty shortcut string gives an empty
// QKeySequence, which asserts that those actions have no shortcut.
TEST_F(FormEinheitBefehleTest, TastenkuerzelUndHinweise)
{
    TFormEinheit form(*app.ctx, 0);
    struct Fall {
        QAction* Aktion;
        const char* Kuerzel;
        const char* Hinweis;
    };
    for (const Fall& f : {
             Fall{form.ActNeu, "Ctrl+N", "Neue \u00dcbungseinheit anlegen"},
             Fall{form.ActLoeschen, "Ctrl+L", "\u00dcbungseinheit l\u00f6schen"},
             Fall{form.ActKeinSchuh, "Ctrl+Alt+U",
                  "F\u00fcr die \u00dcbungseinheit einstellen, da\u00df kein Schuh gew\u00e4hlt ist"},
             Fall{form.ActAnfang, "F4", "Zur ersten \u00dcbungseinheit"},
             Fall{form.ActSchnellZurueck, "F5", "Schnell zur\u00fcckbl\u00e4ttern"},
             Fall{form.ActZurueck, "F6", "Eine \u00dcbungseinheit zur\u00fcckbl\u00e4ttern"},
             Fall{form.ActVor, "F7", "Eine \u00dcbungseinheit vorw\u00e4rts bl\u00e4ttern"},
             Fall{form.ActSchnellVor, "F8", "Schnell vorw\u00e4rtsbl\u00e4ttern"},
             Fall{form.ActEnde, "F9", "Zur letzten \u00dcbungseinheit"},
             Fall{form.ActSuchen, "Ctrl+F", "Nach Texten oder Datumsangaben suchen"},
             Fall{form.ActUmrechner, "Ctrl+R", "Rechnet zwischen Zeit, Strecken und Geschwindigkeit hin und her"},
             Fall{form.ActSchnellspeichern, "Ctrl+S",
                  "Abspeichern des Lauftagebuches unter dem bislang verwandten Namen"},
             Fall{form.ActOk, "", "Fenster schlie\u00dfen, alles best\u00e4tigen"},
             Fall{form.ActAbbrechen, "",
                  "Fenster schlie\u00dfen, \u00c4nderungen auf dem aktuellen Bildschirm verwerfen"},
             Fall{form.ActStreckespeichern, "", "Die aktuell eingegebene Strecke als Vorlage speichern"},
             Fall{form.ActStreckeEinfuegen, "", "Aus den gespeicherten Strecken eine ausw\u00e4hlen"},
         }) {
        EXPECT_EQ(f.Aktion->shortcut(), QKeySequence(QString::fromLatin1(f.Kuerzel))) << f.Aktion->text().toStdString();
        EXPECT_EQ(f.Aktion->toolTip(), QString::fromUtf8(f.Hinweis));
        EXPECT_EQ(f.Aktion->statusTip(), QString::fromUtf8(f.Hinweis));
    }
}

// Starts at index 1. F9 jumps to the last unit (3), F6 steps back one (2), and F4 goes to the
// first (0).
TEST_F(FormEinheitBefehleTest, TastenkuerzelBlaettern)
{
    TFormEinheit form(*app.ctx, 1);
    form.show();
    // Shortcuts reach only the active window, hence the activation and the wait.
    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    QTest::keyClick(&form, Qt::Key_F9);
    EXPECT_EQ(form.Index(), 3u);
    QTest::keyClick(&form, Qt::Key_F6);
    EXPECT_EQ(form.Index(), 2u);
    QTest::keyClick(&form, Qt::Key_F4);
    EXPECT_EQ(form.Index(), 0u);
}

// The search is case-insensitive and starts after the current unit. From index 0, "kanal"
// therefore finds index 3 ("Kanal und See"), not 0. The details typed into unit 0 are stored
// before the form moves on.
TEST_F(FormEinheitBefehleTest, SucheZeigtDenTrefferUndSpeichertVorher)
{
    TFormEinheit form(*app.ctx, 0);
    form.MemoDetails->setPlainText(QStringLiteral("notiert"));
    Suchen(form, "kanal", false);
    EXPECT_EQ(form.Index(), 3u);
    EXPECT_EQ(form.MemoBemerkung->toPlainText(), QStringLiteral("Kanal und See"));
    EXPECT_EQ(Einheiten()[0].Details, "notiert");
    // Forward from 3 there is nothing more, so the search continues at 0.
    Suchen(form, "KANAL", false);  // wraps round to the first unit
    EXPECT_EQ(form.Index(), 0u);
    // Backward from 0 wraps to 3, then 2, and finds "Wald" at 1.
    Suchen(form, "wald", true);
    EXPECT_EQ(form.Index(), 1u);
    // Unit 1 itself has the date 27.1.2005, but the search never finds the unit it started from,
    // so the index stays.
    Suchen(form, "27.1.2005", false);  // the current unit itself is never found
    EXPECT_EQ(form.Index(), 1u);
    // Backward from 1 it checks 0, wraps to 3, and hits 2, whose date is 10.2.2005.
    Suchen(form, "10.2.2005", true);
    EXPECT_EQ(form.Index(), 2u);
    // The last term is kept in the Ini under Verschiedenes/Suchbegriff.
    EXPECT_EQ(app.ctx->Ini.ReadString("Verschiedenes", "Suchbegriff", ""), "10.2.2005");
}

// When there is no hit or the search is cancelled, the shown edit stays unstored. Unit 1's Details
// stay empty and the index stays at 1.
TEST_F(FormEinheitBefehleTest, SucheOhneTrefferOderAbgebrochenAendertNichts)
{
    TFormEinheit form(*app.ctx, 1);
    form.MemoDetails->setPlainText(QStringLiteral("ungespeichert"));
    Suchen(form, "gibt es nicht", false);
    test::ImModalenDialog<TFormSuchen>([](TFormSuchen& f) { f.ActCancel->trigger(); });
    form.ActSuchen->trigger();
    EXPECT_EQ(form.Index(), 1u);
    EXPECT_EQ(form.MemoDetails->toPlainText(), QStringLiteral("ungespeichert"));
    EXPECT_EQ(Einheiten()[1].Details, "");
}

// The current unit moves behind the hit when it is stored; the hit is shown all the same.
TEST_F(FormEinheitBefehleTest, SucheZeigtDenTrefferAuchWennDieEinheitVerschobenWird)
{
    // Setting unit 0 to 24.12.2005 moves it to the end when it is stored. "Berg" was at 2 before
    // the store and is at 1 after it, while "Kanal" ends at 3.
    TFormEinheit form(*app.ctx, 0);
    form.DTPKalender->setDate(QDate(2005, 12, 24));
    Suchen(form, "berg", false);
    EXPECT_EQ(form.MemoBemerkung->toPlainText(), QStringLiteral("Berg"));
    EXPECT_EQ(form.Index(), 1u);
    EXPECT_EQ(Einheiten()[3].Bemerkung, "Kanal");
}

// Taking a template sets length, profile and description. Appending adds the length, appends the
// description and keeps the profile.
TEST_F(FormEinheitBefehleTest, StreckeUebernehmenUndAnfuegen)
{
    // Lengths are in metres. The profile is held as a Latin-1 byte in the diary and shown decoded
    // in the form.
    app.ctx->Tagebuch().Strecken = {{"Seerunde", "h\xfcgelig", 12500, "Um den See"},
                                    {"Park", "eben", 5000, " und Park"}};
    TFormEinheit form(*app.ctx, 0);
    ASSERT_TRUE(form.ActStreckeEinfuegen->isEnabled());
    // One hour over 12.5 km gives 3600 / 12.5 = 288 s per km, that is 4:48 min/km, as checked
    // below.
    form.MEdDauer->setText(QStringLiteral("010000"));
    test::ImModalenDialog<TFormStrecken>([](TFormStrecken& f) {
        // When the dialog is opened from a unit, Übernehmen is the first toolbar action.
        EXPECT_EQ(f.Werkzeugleiste->actions().first(), f.ActUebernehmen);
        f.ActUebernehmen->trigger();
    });
    form.ActStreckeEinfuegen->trigger();
    EXPECT_EQ(form.NumEdKm->text(), QStringLiteral("12,5"));
    EXPECT_EQ(form.CBProfil->currentText(), QString::fromUtf8("h\u00fcgelig"));
    EXPECT_EQ(form.MemoStrecke->toPlainText(), QStringLiteral("Um den See"));
    EXPECT_EQ(form.LblMinProKm->text(), QStringLiteral("4:48 min/km"));

    test::ImModalenDialog<TFormStrecken>([](TFormStrecken& f) {
        // Row 1 is "Park". Appending gives 12500 + 5000 = 17500 m, shown as "17,5", and adds its
        // description " und Park" with its leading space.
        f.LBNamen->setCurrentRow(1);
        f.ActAnfuegen->trigger();
    });
    form.ActStreckeEinfuegen->trigger();
    EXPECT_EQ(form.NumEdKm->text(), QStringLiteral("17,5"));
    EXPECT_EQ(form.CBProfil->currentText(), QString::fromUtf8("h\u00fcgelig"));
    EXPECT_EQ(form.MemoStrecke->toPlainText(), QStringLiteral("Um den See und Park"));

    // Cancelling leaves the fields as they were.
    test::ImModalenDialog<TFormStrecken>([](TFormStrecken& f) { f.ActAbbrechen->trigger(); });
    form.ActStreckeEinfuegen->trigger();
    EXPECT_EQ(form.NumEdKm->text(), QStringLiteral("17,5"));

    // OK writes back metres and the Latin-1 profile.
    form.ActOk->trigger();
    EXPECT_EQ(Einheiten()[0].Streckenlaenge, 17500);
    EXPECT_EQ(Einheiten()[0].Streckenbeschreibung, "Um den See und Park");
    EXPECT_EQ(Einheiten()[0].Profil, "h\xfcgelig");
}

// After the only template is deleted, Übernehmen has nothing to apply, so the km field stays "0"
// and "Strecke einfügen" becomes disabled.
TEST_F(FormEinheitBefehleTest, AlleStreckenGeloeschtSperrtStreckeEinfuegen)
{
    app.ctx->Tagebuch().Strecken = {{"Park", "eben", 5000, ""}};
    TFormEinheit form(*app.ctx, 0);
    test::ImModalenDialog<TFormStrecken>([](TFormStrecken& f) {
        f.ActLoeschen->trigger();
        f.ActUebernehmen->trigger();  // nothing selected any more
    });
    form.ActStreckeEinfuegen->trigger();
    EXPECT_FALSE(form.ActStreckeEinfuegen->isEnabled());
    EXPECT_EQ(form.NumEdKm->text(), QStringLiteral("0"));
}

// The converter opens with all three fields empty.
TEST_F(FormEinheitBefehleTest, UmrechnerOeffnetMitLeerenFeldern)
{
    TFormEinheit form(*app.ctx, 0);
    test::ImModalenDialog<TFormRechner>([](TFormRechner& f) {
        EXPECT_EQ(f.NumZeit->text(), QString());
        EXPECT_EQ(f.NumStrecke->text(), QString());
        EXPECT_EQ(f.NumGeschwindigkeit->text(), QString());
        f.reject();
    });
    form.ActUmrechner->trigger();
}

// The window size is written under Fenster/Einheiteneingabe, and the next form restores it.
TEST_F(FormEinheitBefehleTest, FensterstandUnterEinheiteneingabe)
{
    {
        // The inner scope destroys the form, so its size is written before the Ini is read.
        TFormEinheit form(*app.ctx, 0);
        form.resize(700, 500);
    }
    const std::string wert = app.ctx->Ini.ReadString("Fenster", "Einheiteneingabe", "");
    EXPECT_FALSE(wert.empty());
    TFormEinheit wieder(*app.ctx, 0);
    EXPECT_EQ(wieder.size(), QSize(700, 500));
}

// The main window's registry must hold an opener for each of these three commands.
TEST_F(FormEinheitBefehleTest, HauptfensterBefehleSindRegistriert)
{
    const TFensterRegister fenster = ProgrammFenster();
    for (TBefehl b : {TBefehl::Einheiten, TBefehl::StreckenVerwalten, TBefehl::Umrechner})
        EXPECT_NE(fenster.Oeffner(b), nullptr) << BefehlInfo(b).Caption;
}

// From the main window the unit form opens at the last unit, and its title counts from 1: "4 von
// 4".
TEST_F(FormEinheitBefehleTest, EinheitenOeffnetDieLetzteEinheit)
{
    test::ImModalenDialog<TFormEinheit>([](TFormEinheit& f) {
        EXPECT_EQ(f.Index(), 3u);
        EXPECT_EQ(f.windowTitle(), QString::fromUtf8("\u00dcbungseinheit 4 von 4"));
        f.ActAbbrechen->trigger();
    });
    (*ProgrammFenster().Oeffner(TBefehl::Einheiten))(*app.ctx, nullptr);
}

// Opened from the main window there is no unit to fill, so the templates dialog shows neither
// Übernehmen nor Anfügen.
TEST_F(FormEinheitBefehleTest, StreckenVerwaltenOhneUebernehmen)
{
    app.ctx->Tagebuch().Strecken = {{"Park", "eben", 5000, ""}};
    test::ImModalenDialog<TFormStrecken>([](TFormStrecken& f) {
        EXPECT_FALSE(f.Werkzeugleiste->actions().contains(f.ActUebernehmen));
        EXPECT_FALSE(f.Werkzeugleiste->actions().contains(f.ActAnfuegen));
        f.ActAbbrechen->trigger();
    });
    (*ProgrammFenster().Oeffner(TBefehl::StreckenVerwalten))(*app.ctx, nullptr);
}

}  // namespace
}  // namespace pendrix
