/*
 * Checks the route-template dialog both as a picker that answers the caller with a mode and a row
 * index, and as a plain editor when it is built without an answer. Each test starts from a diary
 * with two routes, Seerunde at 12 500 m and Park at 5 000 m, and drives the form through its
 * actions. Edit and New open the modal route dialog, which a handler registered beforehand fills
 * in and closes. The tests then read the diary's route list, the document's changed flag and the
 * ini file. Lengths are stored in metres and shown as kilometres with a decimal comma.
 */
#include "controls/gui/ul_num_edit.h"
#include "dialogs/gui/form_neue_strecke.h"
#include "dialogs/gui/form_strecken.h"
#include "tests/support/gui_support.h"

#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolBar>

#include <gtest/gtest.h>

namespace pendrix {
namespace {

class FormStreckenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Descriptions are stored with CRLF line breaks, while the read-only memo shows only LF
        // breaks, so the form converts them in both directions.
        app.ctx->Tagebuch().Strecken = {{"Seerunde", "h\xfcgelig", 12500, "Um den See\r\nund zur\xfc" "ck"},
                                        {"Park", "eben", 5000, "Zwei Runden"}};
    }
    std::vector<TStrecke>& Strecken() { return app.ctx->Tagebuch().Strecken; }
    test::ContextInTempDir app;
};

TEST_F(FormStreckenTest, ZeigtDieListeUndDieAusgewaehlteStrecke)
{
    // The second argument chooses whether the form can answer its caller; with false the take-over
    // and append actions are left off the toolbar.
    TFormStrecken form(*app.ctx, true);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Strecken"));
    ASSERT_EQ(form.LBNamen->count(), 2);
    EXPECT_EQ(form.LBNamen->item(1)->text(), QStringLiteral("Park"));
    // The first route is selected on opening, so the labels already show its data without any
    // click.
    EXPECT_EQ(form.LBNamen->currentRow(), 0);
    EXPECT_EQ(form.LblProfil->text(), QString::fromUtf8("Profil: h\u00fcgelig"));
    // 12500 m divided by 1000 gives 12,50 km, shown with two decimals and a comma.
    EXPECT_EQ(form.LblLaenge->text(), QString::fromUtf8("L\u00e4nge: 12,50 km"));
    EXPECT_EQ(form.MemoBeschreibung->toPlainText(), QString::fromUtf8("Um den See\nund zur\u00fcck"));
    EXPECT_TRUE(form.MemoBeschreibung->isReadOnly());
    // Changing the row alone refreshes the labels, with no other event needed.
    form.LBNamen->setCurrentRow(1);
    EXPECT_EQ(form.LblLaenge->text(), QString::fromUtf8("L\u00e4nge: 5,00 km"));
}

TEST_F(FormStreckenTest, UebernehmenUndAnfuegenAntwortenMitModusUndIndex)
{
    {
        TFormStrecken form(*app.ctx, true);
        form.LBNamen->setCurrentRow(1);
        form.ActUebernehmen->trigger();
        EXPECT_EQ(form.result(), QDialog::Accepted);
        // The answer holds the mode and the selected row, here row 1, Park.
        EXPECT_EQ(form.Antwort(), (TStreckenAntwort{kStreckeUebernehmen, 1}));
    }
    {
        TFormStrecken form(*app.ctx, true);
        form.ActAnfuegen->trigger();
        // No row was changed, so the answer carries the default selection, row 0.
        EXPECT_EQ(form.Antwort(), (TStreckenAntwort{kStreckeAnfuegen, 0}));
    }
    {
        TFormStrecken form(*app.ctx, true);
        form.ActAbbrechen->trigger();
        EXPECT_EQ(form.result(), QDialog::Rejected);
        // Cancelling leaves the answer at its default-constructed value.
        EXPECT_EQ(form.Antwort(), TStreckenAntwort{});
    }
}

TEST_F(FormStreckenTest, WerkzeugleisteMitUndOhneAntwort)
{
    TFormStrecken mit(*app.ctx, true);
    EXPECT_EQ(mit.Werkzeugleiste->actions(), (QList<QAction*>{mit.ActUebernehmen, mit.ActAnfuegen, mit.ActBearbeiten,
                                                              mit.ActNeu, mit.ActLoeschen, mit.ActAbbrechen}));
    EXPECT_EQ(mit.ActUebernehmen->text(), QString::fromUtf8("&\u00dcbernehmen"));
    EXPECT_EQ(mit.ActUebernehmen->shortcut(), QKeySequence(QStringLiteral("Ctrl+U")));
    EXPECT_EQ(mit.ActAnfuegen->toolTip(),
              QString::fromUtf8("Beschreibung anf\u00fcgen, Streckenl\u00e4nge dazu addieren"));
    EXPECT_EQ(mit.ActAbbrechen->text(), QStringLiteral("Abbre&chen"));
    EXPECT_EQ(mit.ActAbbrechen->shortcut(), QKeySequence(Qt::Key_F10));
    TFormStrecken ohne(*app.ctx, false);
    // Without an answer the toolbar keeps only the actions that edit the list itself, plus Cancel.
    EXPECT_EQ(ohne.Werkzeugleiste->actions(),
              (QList<QAction*>{ohne.ActBearbeiten, ohne.ActNeu, ohne.ActLoeschen, ohne.ActAbbrechen}));
}

TEST_F(FormStreckenTest, OhneStreckenBleibtAllesLeer)
{
    Strecken().clear();
    TFormStrecken form(*app.ctx, true);
    EXPECT_EQ(form.LBNamen->count(), 0);
    EXPECT_EQ(form.LblProfil->text(), QString());
    EXPECT_EQ(form.LblLaenge->text(), QString());
    form.ActUebernehmen->trigger();
    // With an empty list there is no current row, so the answer carries -1 as its index.
    EXPECT_EQ(form.Antwort(), (TStreckenAntwort{kStreckeUebernehmen, -1}));
    form.ActBearbeiten->trigger();  // nothing selected: nothing to edit, no dialog
    form.ActLoeschen->trigger();
    // Neither action may fail on the empty list, and nothing is added.
    EXPECT_TRUE(Strecken().empty());
}

TEST_F(FormStreckenTest, LoeschenEntferntDieAusgewaehlteOhneFrage)
{
    TFormStrecken form(*app.ctx, true);
    // Deletion removes the selected first route at once, and the remaining one becomes selected.
    form.ActLoeschen->trigger();
    ASSERT_EQ(Strecken().size(), 1u);
    EXPECT_EQ(Strecken()[0].Name, "Park");
    EXPECT_EQ(form.LBNamen->count(), 1);
    EXPECT_EQ(form.LblProfil->text(), QStringLiteral("Profil: eben"));
    EXPECT_TRUE(app.ctx->Dokument.Geaendert);
    // Deleting the last route empties the labels again.
    form.ActLoeschen->trigger();
    EXPECT_TRUE(Strecken().empty());
    EXPECT_EQ(form.LblProfil->text(), QString());
}

TEST_F(FormStreckenTest, BearbeitenAendertDieStrecke)
{
    TFormStrecken form(*app.ctx, true);
    form.LBNamen->setCurrentRow(1);
    // The handler is registered before the trigger, because the modal dialog only runs it once it
    // opens inside the trigger call.
    test::ImModalenDialog<TFormNeueStrecke>([](TFormNeueStrecke& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Neue Strecke anlegen"));
        EXPECT_EQ(d.EdName->text(), QStringLiteral("Park"));
        EXPECT_EQ(d.CBProfil->currentText(), QStringLiteral("eben"));
        // 5000 m becomes "5": the length field drops trailing zero decimals.
        EXPECT_EQ(d.UlNumLaenge->text(), QStringLiteral("5"));
        d.EdName->setText(QStringLiteral("Stadtpark"));
        d.UlNumLaenge->selectAll();
        // The field takes three decimals, so the fourth typed digit is dropped and 7,250 km is
        // stored as 7250 m.
        QTest::keyClicks(d.UlNumLaenge, "7,2505");
        d.MemoBeschreibung->setPlainText(QStringLiteral("Drei\nRunden"));
        d.Knoepfe->button(QDialogButtonBox::Ok)->click();
    });
    form.ActBearbeiten->trigger();
    // The name and length come from the dialog, the untouched profile stays "eben", and the two
    // memo lines are stored joined by CRLF.
    EXPECT_EQ(Strecken()[1], (TStrecke{"Stadtpark", "eben", 7250, "Drei\r\nRunden"}));
    EXPECT_EQ(form.LBNamen->item(1)->text(), QStringLiteral("Stadtpark"));
    EXPECT_TRUE(app.ctx->Dokument.Geaendert);
}

TEST_F(FormStreckenTest, EineLaengeUeberDenMeterspeicherHinausWirdAbgelehnt)
{
    // 9 999 999,999 km do not fit 32-bit metres: the length keeps its former value, visibly.
    test::RecordingSink meldungen;
    TFormStrecken form(*app.ctx, true);
    form.LBNamen->setCurrentRow(1);
    test::ImModalenDialog<TFormNeueStrecke>([](TFormNeueStrecke& d) {
        d.UlNumLaenge->selectAll();
        // The field allows seven integer and three decimal digits, so this is its largest value, 9
        // 999 999 999 m.
        QTest::keyClicks(d.UlNumLaenge, "9999999,999");
        d.Knoepfe->button(QDialogButtonBox::Ok)->click();
    });
    form.ActBearbeiten->trigger();
    // The route keeps its old 5000 m while the error message is reported.
    EXPECT_EQ(Strecken()[1].Laenge, 5000);
    EXPECT_EQ(meldungen.Messages, std::vector<std::string>{"Der Wert ist zu gro\xdf."});
}

TEST_F(FormStreckenTest, LeererNameLaesstDieStreckeUnveraendert)
{
    // No row is chosen, so the edit applies to the first route, Seerunde.
    TFormStrecken form(*app.ctx, true);
    const std::vector<TStrecke> vorher = Strecken();
    test::ImModalenDialog<TFormNeueStrecke>([](TFormNeueStrecke& d) {
        d.EdName->clear();
        d.UlNumLaenge->setText(QStringLiteral("3"));
        d.Knoepfe->button(QDialogButtonBox::Ok)->click();
    });
    form.ActBearbeiten->trigger();
    // A cleared name makes the dialog store nothing, even though a new length was entered, and the
    // diary stays unchanged.
    EXPECT_EQ(Strecken(), vorher);
    EXPECT_FALSE(app.ctx->Dokument.Geaendert);
}

TEST_F(FormStreckenTest, NeuHaengtEineStreckeAn)
{
    TFormStrecken form(*app.ctx, true);
    test::ImModalenDialog<TFormNeueStrecke>([](TFormNeueStrecke& d) {
        EXPECT_EQ(d.EdName->text(), QString());
        // A new route starts with an empty name and a length of 0.
        EXPECT_EQ(d.UlNumLaenge->text(), QStringLiteral("0"));
        EXPECT_EQ(d.CBProfil->itemText(0), QStringLiteral("bergig"));  // the profile list
        QTest::keyClicks(d.EdName, "Berg");
        d.CBProfil->setEditText(QStringLiteral("bergig"));
        d.UlNumLaenge->selectAll();
        QTest::keyClicks(d.UlNumLaenge, "21,1");
        d.Knoepfe->button(QDialogButtonBox::Ok)->click();
    });
    form.ActNeu->trigger();
    ASSERT_EQ(Strecken().size(), 3u);
    // 21,1 km becomes 21100 m, and a new route with no description is stored with an empty string.
    EXPECT_EQ(Strecken()[2], (TStrecke{"Berg", "bergig", 21100, ""}));
    EXPECT_EQ(form.LBNamen->count(), 3);
}

TEST_F(FormStreckenTest, AbbrechenImBearbeitenAendertNichts)
{
    TFormStrecken form(*app.ctx, true);
    test::ImModalenDialog<TFormNeueStrecke>([](TFormNeueStrecke& d) {
        d.EdName->setText(QStringLiteral("Anders"));
        // Cancel discards the typed name, so no route is added.
        d.Knoepfe->button(QDialogButtonBox::Cancel)->click();
    });
    form.ActNeu->trigger();
    EXPECT_EQ(Strecken().size(), 2u);
}

TEST_F(FormStreckenTest, EscapeImBearbeitenFragtNurNachEinerAenderung)
{
    TFormStrecken form(*app.ctx, true);
    form.LBNamen->setCurrentRow(1);
    QString frage;
    bool offenNachNein = false;
    test::ImModalenDialog<TFormNeueStrecke>([&](TFormNeueStrecke& d) {
        d.EdName->setFocus();
        QTest::keyClicks(d.EdName, QStringLiteral("weg"));
        // The canned answer is set before Escape raises the question, and the question text is
        // recorded into frage.
        test::FrageBeantworten("Nein", &frage);
        QTest::keyClick(d.EdName, Qt::Key_Escape);
        // After "Nein" the dialog must still be open with its edits.
        offenNachNein = d.isVisible();
        test::FrageBeantworten("Ja", &frage);
        // The second Escape asks again; "Ja" closes the dialog and throws the typed text away.
        QTest::keyClick(d.EdName, Qt::Key_Escape);
    });
    form.ActBearbeiten->trigger();
    EXPECT_TRUE(offenNachNein);
    EXPECT_EQ(frage, QString::fromUtf8("Die \u00c4nderungen verwerfen?"));
    EXPECT_EQ(Strecken()[1].Name, "Park");

    // Unchanged, Escape closes at once (a question here would keep the dialog open).
    test::ImModalenDialog<TFormNeueStrecke>([](TFormNeueStrecke& d) {
        // A freshly opened dialog counts as unchanged, which is why the next Escape asks nothing.
        EXPECT_FALSE(d.ScreenChanged());
        QTest::keyClick(d.EdName, Qt::Key_Escape);
    });
    form.ActBearbeiten->trigger();
    EXPECT_EQ(Strecken()[1].Name, "Park");
}

TEST_F(FormStreckenTest, StreckenAuswahlSpeichertDenFensterstand)
{
    test::ImModalenDialog<TFormStrecken>([](TFormStrecken& f) {
        f.LBNamen->setCurrentRow(1);
        f.ActAnfuegen->trigger();
    });
    // StreckenAuswahl runs the form modally and returns its answer: append, with row 1.
    EXPECT_EQ(StreckenAuswahl(*app.ctx, nullptr, true), (TStreckenAntwort{kStreckeAnfuegen, 1}));
    // Running it also stores the window's state under this ini key.
    EXPECT_FALSE(app.ctx->Ini.ReadString("Fenster", "Streckenauswahlfenster", "").empty());
    test::ImModalenDialog<TFormStrecken>([](TFormStrecken& f) { f.close(); });
    // Closing through the window frame gives the same empty answer as Cancel.
    EXPECT_EQ(StreckenAuswahl(*app.ctx, nullptr, true), TStreckenAntwort{});
}

// The caption of the label that names a field, found through its buddy.
QString BeschriftungVon(const QWidget* fenster, const QWidget* feld)
{
    // Searches every label in the window; the "<keine>" fallback lets a missing label show up in
    // the failure message.
    for (const QLabel* l : fenster->findChildren<QLabel*>())
        if (l->buddy() == feld) return l->text();
    return QStringLiteral("<keine>");
}

TEST_F(FormStreckenTest, BefehleMitBeschriftungKuerzelUndHinweis)
{
    TFormStrecken form(*app.ctx, true);
    struct Fall {
        QAction* Aktion;
        const char* Beschriftung;
        const char* Kuerzel;
        const char* Hinweis;
    };
    // Each case names its action; the label is streamed into each failure so a broken case can be
    // told apart.
    for (const Fall& f : {
             Fall{form.ActUebernehmen, "&\u00dcbernehmen", "Ctrl+U",
                  "Die ausgew\u00e4hlte Streckenbeschreibung \u00fcbernehmen"},
             Fall{form.ActAnfuegen, "&Anf\u00fcgen", "Ctrl+F",
                  "Beschreibung anf\u00fcgen, Streckenl\u00e4nge dazu addieren"},
             Fall{form.ActBearbeiten, "&Bearbeiten", "Ctrl+B", "Ausgew\u00e4hlte Streckenvorlage bearbeiten"},
             Fall{form.ActNeu, "&Neu", "Ctrl+N", "Neue Streckenvorlage anlegen"},
             Fall{form.ActLoeschen, "&L\u00f6schen", "Ctrl+L", "Ausgew\u00e4hlte Streckenvorlage l\u00f6schen"},
             Fall{form.ActAbbrechen, "Abbre&chen", "F10", "Bildschirm verlassen"},
         }) {
        EXPECT_EQ(f.Aktion->text(), QString::fromUtf8(f.Beschriftung));
        EXPECT_EQ(f.Aktion->shortcut(), QKeySequence(QString::fromLatin1(f.Kuerzel))) << f.Beschriftung;
        EXPECT_EQ(f.Aktion->toolTip(), QString::fromUtf8(f.Hinweis)) << f.Beschriftung;
    }
    EXPECT_EQ(BeschriftungVon(&form, form.LBNamen), QStringLiteral("Streckenvorlagen zur Auswahl:"));

    app.ctx->Profile.Add("eben");
    app.ctx->Profile.Add("h\xfcgelig");
    // Built directly from the first route and the context's profile list, so it is checked without
    // running it modally.
    TFormNeueStrecke d(Strecken()[0], app.ctx->Profile);
    struct Feld {
        QWidget* Widget;
        const char* Beschriftung;
    };
    for (const Feld& f : {Feld{d.EdName, "Name:"}, Feld{d.CBProfil, "Profil:"}, Feld{d.UlNumLaenge, "L\u00e4nge:"},
                          Feld{d.MemoBeschreibung, "Beschreibung:"}})
        EXPECT_EQ(BeschriftungVon(&d, f.Widget), QString::fromUtf8(f.Beschriftung)) << f.Beschriftung;
    // Seven integer digits and three decimals give kilometres down to the metre.
    EXPECT_EQ(d.UlNumLaenge->Digits(), 7);
    EXPECT_EQ(d.UlNumLaenge->Decimals(), 3);
    ASSERT_EQ(static_cast<std::size_t>(d.CBProfil->count()), app.ctx->Profile.Items().size());
    // The route's own profile is selected on opening.
    EXPECT_EQ(d.CBProfil->itemText(0), QString::fromUtf8("h\u00fcgelig"));
    EXPECT_EQ(d.CBProfil->currentText(), QString::fromUtf8("h\u00fcgelig"));
    // 12500 m is shown as "12,5", again without the trailing zero.
    EXPECT_EQ(d.UlNumLaenge->text(), QStringLiteral("12,5"));
}

}  // namespace
}  // namespace pendrix
