// The shoe management window driven through its widgets: the list and the details, storing on
// a change of selection and on "Ok", renaming and deleting across the units with the question
// answered, the empty name, and the change mark.
#include "dialogs/gui/form_schuhverwaltung.h"

#include "controls/gui/date_edit.h"
#include "controls/gui/ul_num_edit.h"
#include "tests/support/diary_builder.h"
#include "tests/support/gui_support.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>

#include "shell/gui/window_registry.h"

#include <gtest/gtest.h>

namespace pendrix {
namespace {

// Builds a shoe with only a name and pre-distance set. The new-shoe test compares a created shoe
// with Schuh("Neuer Schuh").
TSchuh Schuh(const char* name, std::int32_t vorlauf = 0)
{
    TSchuh s;
    s.Name = name;
    s.Vorlauf = vorlauf;
    return s;
}

// Builds a unit on 3 January 2005 that runs 1000 in the given shoe. An empty name stands for a
// unit without a shoe.
TEinheit Mit(const char* schuh)
{
    return test::Einheit("20050103000000", [&](TEinheit& e) {
        e.Schuh = schuh;
        e.Streckenlaenge = 1000;
    });
}

class FormSchuhverwaltungTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Three units use different spellings of Asics, one uses Nike, and one has no shoe. This
        // lets renaming and deleting show that matching ignores case and leaves the other units
        // alone.
        app.ctx->Tagebuch() = test::Tagebuch({Mit("Asics"), Mit("ASICS"), Mit("asics"), Mit("Nike"), Mit("")});
        TSchuh asics = Schuh("Asics", 350);
        asics.Groesse = "44";
        asics.Hersteller = "Asics";
        asics.GekauftAm = "20040312000000";
        asics.GekauftBei = "Laufladen";
        // The memo shows the "\r\n" as a line break. Storing the shoe again keeps the "\r\n".
        asics.Bemerkung = "Erste Zeile\r\nzweite";
        app.ctx->Tagebuch().Schuhe = {asics, Schuh("Nike"), Schuh("Adidas")};
        // The mark is reset so that each test sees only the marks the window itself sets.
        app.ctx->Dokument.Geaendert = false;
    }
    TLauftagebuch& Tagebuch() { return app.ctx->Tagebuch(); }
    // Collects the shoe name of each unit in diary order, for comparing after a rename or delete.
    std::vector<std::string> Schuhe()
    {
        std::vector<std::string> namen;
        for (const TEinheit& e : Tagebuch().Einheiten) namen.push_back(e.Schuh);
        return namen;
    }
    static void Tippen(QWidget* feld, const QString& text)
    {
        feld->setFocus();
        // Only a line edit has its text selected, so typing replaces it. In any other widget, the
        // typed text is inserted at the cursor.
        if (auto* zeile = qobject_cast<QLineEdit*>(feld)) zeile->selectAll();
        QTest::keyClicks(feld, text);
    }
    test::ContextInTempDir app;
};

TEST_F(FormSchuhverwaltungTest, OpensOnTheFirstShoeWithoutChangingTheDiary)
{
    // A second "Nike" with pre-distance 20 is added. The window drops it from the list, which
    // leaves 3 entries and marks the diary.
    Tagebuch().Schuhe.push_back(Schuh("Nike", 20));
    TFormSchuhverwaltung form(*app.ctx);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Schuhverwaltung"));
    ASSERT_EQ(form.LBSchuhe->count(), 3) << "the later Nike goes";
    EXPECT_EQ(form.LBSchuhe->currentRow(), 0);
    EXPECT_EQ(form.EdBez->text(), QStringLiteral("Asics"));
    EXPECT_EQ(form.EdGroesse->text(), QStringLiteral("44"));
    EXPECT_EQ(form.EdBei->text(), QStringLiteral("Laufladen"));
    EXPECT_EQ(form.DTPAm->date(), QDate(2004, 3, 12));
    EXPECT_EQ(form.EdVorlauf->text(), QStringLiteral("350"));
    EXPECT_EQ(form.MemoBemerkung->toPlainText(), QStringLiteral("Erste Zeile\nzweite"));
    EXPECT_EQ(form.ActOk->shortcut(), QKeySequence(Qt::Key_F10));
    EXPECT_EQ(form.ActNeuerSchuh->shortcut(), QKeySequence(QStringLiteral("Ctrl+N")));
    EXPECT_EQ(form.ActLoeschen->shortcut(), QKeySequence(QStringLiteral("Ctrl+L")));
    EXPECT_TRUE(app.ctx->Dokument.Geaendert) << "a duplicate was removed from the list";

    app.ctx->Dokument.Geaendert = false;
    // Showing another shoe stores nothing. Nike has no purchase day, so the date field shows
    // today.
    form.LBSchuhe->setCurrentRow(1);
    EXPECT_EQ(form.EdBez->text(), QStringLiteral("Nike"));
    EXPECT_EQ(form.DTPAm->date(), QDate::currentDate()) << "a shoe without a purchase day shows today";
    EXPECT_FALSE(app.ctx->Dokument.Geaendert) << "showing a shoe changes nothing";
}

TEST_F(FormSchuhverwaltungTest, SelectingAnotherShoeStoresAndRenamesInEveryUnit)
{
    TFormSchuhverwaltung form(*app.ctx);
    Tippen(form.EdBez, QStringLiteral("Gel"));
    Tippen(form.EdVorlauf, QStringLiteral("400"));
    // Ticking the box marks the diary at once, before any shoe is stored.
    form.CBAussondern->click();
    EXPECT_TRUE(app.ctx->Dokument.Geaendert);
    // Selecting another row stores the shown shoe. The new name "Gel" replaces all three Asics
    // spellings in the units, while "Nike" and the empty name stay. Fields not edited, such as the
    // purchase day and the remark, keep their values.
    form.LBSchuhe->setCurrentRow(2);
    EXPECT_EQ(form.LBSchuhe->item(0)->text(), QStringLiteral("Gel"));
    EXPECT_EQ(form.LBSchuhe->currentRow(), 2);
    EXPECT_EQ(Tagebuch().Schuhe[0].Name, "Gel");
    EXPECT_EQ(Tagebuch().Schuhe[0].Vorlauf, 400);
    EXPECT_TRUE(Tagebuch().Schuhe[0].Ausgemustert);
    EXPECT_EQ(Tagebuch().Schuhe[0].GekauftAm, "20040312000000");
    EXPECT_EQ(Tagebuch().Schuhe[0].Bemerkung, "Erste Zeile\r\nzweite");
    EXPECT_EQ(Schuhe(), (std::vector<std::string>{"Gel", "Gel", "Gel", "Nike", ""}));
}

TEST_F(FormSchuhverwaltungTest, BrowsingStoresNoTodayForAShoeWithoutPurchaseDay)
{
    TFormSchuhverwaltung form(*app.ctx);
    form.LBSchuhe->setCurrentRow(1);
    EXPECT_EQ(form.DTPAm->date(), QDate::currentDate());
    form.LBSchuhe->setCurrentRow(2);
    // The today shown for Nike is not written back on leaving it. The date set for Adidas is
    // stored on OK as "20060501000000".
    EXPECT_EQ(Tagebuch().Schuhe[1].GekauftAm, "") << "the date was not touched";
    form.DTPAm->setDate(QDate(2006, 5, 1));
    form.ActOk->trigger();
    EXPECT_EQ(Tagebuch().Schuhe[2].GekauftAm, "20060501000000");
}

TEST_F(FormSchuhverwaltungTest, NamesThatCannotBeStoredOrAreOnlyRecased)
{
    struct Fall {
        const char* name;
        QString getippt;
        std::string gespeichert;
        std::vector<std::string> einheiten;
    };
    // Typing "ASICS" changes only the case, yet every Asics spelling in the units becomes "ASICS".
    // An empty name keeps "Asics" and leaves the units as they were. In both cases OK still
    // accepts the window.
    const Fall faelle[] = {
        {"only the case changes", QStringLiteral("ASICS"), "ASICS", {"ASICS", "ASICS", "ASICS", "Nike", ""}},
        {"an empty name keeps the old one", QString(), "Asics", {"Asics", "ASICS", "asics", "Nike", ""}},
    };
    for (const Fall& f : faelle) {
        SetUp();
        TFormSchuhverwaltung form(*app.ctx);
        form.EdBez->setFocus();
        form.EdBez->selectAll();
        // Delete after selectAll empties the field, so the empty case really stores an empty text.
        QTest::keyClick(form.EdBez, Qt::Key_Delete);
        QTest::keyClicks(form.EdBez, f.getippt);
        form.ActOk->trigger();
        EXPECT_EQ(form.result(), QDialog::Accepted) << f.name;
        EXPECT_EQ(Tagebuch().Schuhe[0].Name, f.gespeichert) << f.name;
        EXPECT_EQ(Schuhe(), f.einheiten) << f.name;
    }
}

TEST_F(FormSchuhverwaltungTest, TheCloseBoxDropsTheDetailsOnTheScreen)
{
    {
        TFormSchuhverwaltung form(*app.ctx);
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        // The size is typed in the shown window, which marks the diary. Closing through the close
        // box rejects the window, keeps the size at "44" and still writes the window's state to
        // the Ini.
        Tippen(form.EdGroesse, QStringLiteral("45"));
        form.close();
        EXPECT_EQ(form.result(), QDialog::Rejected);
    }
    EXPECT_EQ(Tagebuch().Schuhe[0].Groesse, "44");
    EXPECT_TRUE(app.ctx->Dokument.Geaendert) << "the edit marked the diary, as every edit does";
    EXPECT_NE(app.ctx->Ini.ReadString("Fenster", "FensterSchuhverwaltung", "none"), "none");
}

TEST_F(FormSchuhverwaltungTest, EscapeAsksBeforeDroppingEditedDetails)
{
    TFormSchuhverwaltung form(*app.ctx);
    form.show();
    test::Aktivieren(&form);
    // Filling the fields for the first shoe does not count as a change on the screen.
    EXPECT_FALSE(form.ScreenChanged()) << "showing a shoe is no change";
    Tippen(form.EdHersteller, QStringLiteral("Mizuno"));
    EXPECT_TRUE(form.ScreenChanged());
    QString frage;
    // The answer is given before the key that asks the question, and the question's text is caught
    // in frage. "Nein" keeps the window open with the edit.
    test::FrageBeantworten("Nein", &frage);
    QTest::keyClick(form.EdHersteller, Qt::Key_Escape);
    EXPECT_EQ(frage, QString::fromUtf8("Die Änderungen verwerfen?"));
    EXPECT_TRUE(form.isVisible());
    test::Aktivieren(&form);
    test::FrageBeantworten("Ja", &frage);
    // Answering "Ja" closes the window without storing the typed manufacturer.
    QTest::keyClick(form.EdHersteller, Qt::Key_Escape);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(Tagebuch().Schuhe[0].Hersteller, "Asics");
}

TEST_F(FormSchuhverwaltungTest, NewShoeIsAppendedAndShownAfterStoringThePrevious)
{
    TFormSchuhverwaltung form(*app.ctx);
    form.show();
    test::Aktivieren(&form);
    Tippen(form.EdHersteller, QStringLiteral("ASICS Europe"));
    // Ctrl+N first stores the edit to the shown shoe, then appends a default shoe. The new shoe is
    // selected with its empty fields shown.
    QTest::keyClick(&form, Qt::Key_N, Qt::ControlModifier);
    ASSERT_EQ(Tagebuch().Schuhe.size(), 4u);
    EXPECT_EQ(Tagebuch().Schuhe[0].Hersteller, "ASICS Europe");
    EXPECT_EQ(Tagebuch().Schuhe[3], Schuh("Neuer Schuh"));
    EXPECT_EQ(form.LBSchuhe->currentRow(), 3);
    EXPECT_EQ(form.EdBez->text(), QStringLiteral("Neuer Schuh"));
    EXPECT_EQ(form.EdHersteller->text(), QString());
    EXPECT_TRUE(app.ctx->Dokument.Geaendert);
}

TEST_F(FormSchuhverwaltungTest, DeletingAsksThenRemovesTheShoeFromEveryUnit)
{
    TFormSchuhverwaltung form(*app.ctx);
    form.show();
    test::Aktivieren(&form);
    QString frage;
    test::FrageBeantworten("Nein", &frage);
    // Ctrl+L asks with the shoe's name. Answering "Nein" keeps all three shoes and leaves the
    // diary unmarked.
    QTest::keyClick(&form, Qt::Key_L, Qt::ControlModifier);
    EXPECT_EQ(
        frage,
        QString::fromUtf8(
            "Sind Sie sicher, da\u00df Sie den ausgew\u00e4hlten Schuh\nAsics\naus allen " "Trainingseinheiten und anderen Orten entfernen wollen?"));
    EXPECT_EQ(Tagebuch().Schuhe.size(), 3u);
    EXPECT_FALSE(app.ctx->Dokument.Geaendert);

    test::Aktivieren(&form);
    test::FrageBeantworten("Ja", &frage);
    QTest::keyClick(&form, Qt::Key_L, Qt::ControlModifier);
    ASSERT_EQ(Tagebuch().Schuhe.size(), 2u);
    EXPECT_EQ(Tagebuch().Schuhe[0].Name, "Nike");
    // Answering "Ja" removes Asics from the list and blanks its three spellings in the units. The
    // selection moves to row 0, which is now Nike.
    EXPECT_EQ(Schuhe(), (std::vector<std::string>{"", "", "", "Nike", ""}));
    EXPECT_EQ(form.LBSchuhe->currentRow(), 0);
    EXPECT_EQ(form.EdBez->text(), QStringLiteral("Nike"));
    EXPECT_TRUE(app.ctx->Dokument.Geaendert);
}

TEST_F(FormSchuhverwaltungTest, TheLastShoeDeletedLeavesItsDetailsStoredNowhere)
{
    Tagebuch().Schuhe.resize(1);
    TFormSchuhverwaltung form(*app.ctx);
    QString frage;
    test::FrageBeantworten("Ja", &frage);
    form.ActLoeschen->trigger();
    // After the last shoe is deleted, the list is empty but the fields still show "Asics". The
    // edit and OK that follow create no shoe and rename no unit.
    EXPECT_TRUE(Tagebuch().Schuhe.empty());
    EXPECT_EQ(form.LBSchuhe->count(), 0);
    EXPECT_EQ(form.EdBez->text(), QStringLiteral("Asics"));
    Tippen(form.EdBez, QStringLiteral("Neu"));
    form.ActOk->trigger();
    EXPECT_TRUE(Tagebuch().Schuhe.empty());
    EXPECT_EQ(Schuhe(), (std::vector<std::string>{"", "", "", "Nike", ""}));
}

TEST_F(FormSchuhverwaltungTest, TheMainWindowsCommandOpensIt)
{
    EXPECT_TRUE(test::BefehlOeffnet<TFormSchuhverwaltung>(TBefehl::Schuhverwaltung, *app.ctx));
}

// The caption of the label that names a field, found through its buddy.
QString BeschriftungVon(const QWidget* fenster, const QWidget* feld)
{
    // Returns the text of the first label whose buddy is the field. If no label has it, the result
    // is "<keine>", so a failed comparison prints a readable value.
    for (const QLabel* l : fenster->findChildren<QLabel*>())
        if (l->buddy() == feld) return l->text();
    return QStringLiteral("<keine>");
}

TEST_F(FormSchuhverwaltungTest, CaptionsHintsAndLabels)
{
    TFormSchuhverwaltung form(*app.ctx);
    struct Command {
        QAction* Action;
        const char* Caption;
        const char* Hint;
    };
    for (const Command& c : {
             Command{form.ActOk, "Ok", "Fenster schlie\u00dfen und alle \u00c4nderungen \u00fcbernehmen."},
             Command{form.ActNeuerSchuh, "Neuer Schuh", "Neuen Schuh anlegen"},
             Command{form.ActLoeschen, "Schuh l\u00f6schen", "Ausgew\u00e4hlten Schuh l\u00f6schen."},
         }) {
        EXPECT_EQ(c.Action->text(), QString::fromUtf8(c.Caption));
        EXPECT_EQ(c.Action->toolTip(), QString::fromUtf8(c.Hint)) << c.Caption;
    }
    struct Field {
        QWidget* Widget;
        const char* Label;
    };
    for (const Field& f : {
             Field{form.LBSchuhe, "Vorhandene Schuhe:"},
             Field{form.EdBez, "Bezeichnung:"},
             Field{form.EdGroesse, "Gr\u00f6\u00dfe:"},
             Field{form.EdHersteller, "Hersteller:"},
             Field{form.DTPAm, "Gekauft am:"},
             Field{form.EdBei, "Gekauft bei:"},
             Field{form.EdVorlauf, "In ZRT nicht gespeicherte km:"},
             Field{form.MemoBemerkung, "Bemerkungen:"},
         })
        EXPECT_EQ(BeschriftungVon(&form, f.Widget), QString::fromUtf8(f.Label)) << f.Label;
    EXPECT_EQ(form.CBAussondern->text(),
              QString::fromUtf8("Nicht im Eingabefenster in der Schuhauswahl auff\u00fchren."));
    // The pre-distance takes up to 5 digits and no decimals.
    EXPECT_EQ(form.EdVorlauf->Digits(), 5);
    EXPECT_EQ(form.EdVorlauf->Decimals(), 0);
}

}  // namespace
}  // namespace pendrix
