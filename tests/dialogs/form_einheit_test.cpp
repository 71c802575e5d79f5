/*
 * Tests the dialog for editing one training unit of the diary: how it shows a unit and the values
 * derived from it, how typed input is checked and stored, and how it pages, sorts, deletes,
 * creates, quick-saves and closes. Each test builds a TFormEinheit on the fixture's context, then
 * drives it through its fields and actions (ActOk, ActVor, ActLoeschen and so on). It then checks
 * both the widgets and the live diary reached through app.ctx. The fixture's four units are dated
 * in ascending order and carry the remarks "a" to "d", so Bemerkungen() shows the order after a
 * re-sort.
 */
#include "dialogs/gui/form_einheit.h"

#include "controls/gui/date_edit.h"
#include "controls/gui/duration_edit.h"
#include "controls/gui/ul_num_edit.h"
#include "core/diary_file.h"
#include "shell/gui/window_frame.h"
#include "tests/support/gui_support.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolBar>

#include <gtest/gtest.h>

namespace pendrix {
namespace {

// Builds a unit from the four members the tests care about and leaves every other member at its
// default.
TEinheit Einheit(const char* datum, std::int32_t dauer, std::int32_t meter, const char* bemerkung)
{
    TEinheit e;
    e.Datum = datum;
    e.Dauer = dauer;
    e.Streckenlaenge = meter;
    e.Bemerkung = bemerkung;
    return e;
}

// Each test gets a fresh temporary context whose diary holds four units, so no test sees another's
// changes.
class FormEinheitTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The dates ascend from January to April 2005, so the remarks read a, b, c, d in stored
        // order until a test moves a date. Durations in seconds and distances in metres give paces
        // such as 1800 s over 5000 m.
        Einheiten() = {Einheit("20050110000000", 3000, 10000, "a"), Einheit("20050210000000", 1800, 5000, "b"),
                       Einheit("20050310000000", 2400, 8000, "c"), Einheit("20050410000000", 3600, 12000, "d")};
    }
    // Returns a reference into the context's diary, so changes made here before the form is built
    // are what the form loads, and later reads see what the form stored.
    std::vector<TEinheit>& Einheiten() { return app.ctx->Tagebuch().Einheiten; }
    TLauftagebuch& Tagebuch() { return app.ctx->Tagebuch(); }
    // Collects the remarks in stored order, which lets a test read the unit order after a sort or
    // delete as a list like a, c, b, d.
    std::vector<std::string> Bemerkungen()
    {
        std::vector<std::string> v;
        for (const TEinheit& e : Einheiten()) v.push_back(e.Bemerkung);
        return v;
    }
    // Text typed at the end of a text field.
    static void Tippen(QPlainTextEdit* memo, const char* text)
    {
        memo->moveCursor(QTextCursor::End);
        memo->insertPlainText(QString::fromLatin1(text));
    }
    // Selecting everything first makes the typed keys replace the old text. The keys go through
    // real key events, so the field's own input checks run.
    static void Ersetzen(QLineEdit* edit, const QString& text)
    {
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }
    // Typing from position 0 fills the masked duration field place by place, so "013005" becomes
    // 01:30:05.
    static void Dauer(QLineEdit* edit, const char* ziffern)
    {
        edit->setCursorPosition(0);
        QTest::keyClicks(edit, QString::fromLatin1(ziffern));
    }
    test::ContextInTempDir app;
};

// Unit index 1 holds 1800 s over 5000 m, which gives 1800 / 5 = 360 s, shown as 6:00 min/km and as
// 10,00 km/h. The BMI is 72,9 / 1,8² = 22,50 and the pulse share is 150 / 200 = 75%.
TEST_F(FormEinheitTest, ZeigtDieEinheitMitTitelUndAbgeleitetenWerten)
{
    Einheiten()[1].Art = "Lockerer DL";
    // The stored CR LF line break has to show as a single line break in the memo.
    Einheiten()[1].Details = "Zeile 1\r\nZeile 2";
    Einheiten()[1].Puls = 150;
    // The weight is stored in thousandths of a kilogram, so 72900 shows as 72,9.
    Einheiten()[1].Gewicht = 72900;
    Tagebuch().Person.Groesse = 180;
    Tagebuch().Person.Maximalpuls = 200;
    TFormEinheit form(*app.ctx, 1);
    EXPECT_EQ(form.windowTitle(), QString::fromUtf8("\u00dcbungseinheit 2 von 4"));
    EXPECT_EQ(form.DTPKalender->date(), QDate(2005, 2, 10));
    EXPECT_EQ(form.MEdDauer->displayText(), QStringLiteral("00:30:00 h"));
    EXPECT_EQ(form.NumEdKm->text(), QStringLiteral("5"));
    EXPECT_EQ(form.CBArt->currentText(), QStringLiteral("Lockerer DL"));
    EXPECT_EQ(form.NumEdPuls->text(), QStringLiteral("150"));
    EXPECT_EQ(form.NumEdGewicht->text(), QStringLiteral("72,9"));
    EXPECT_EQ(form.MemoDetails->toPlainText(), QStringLiteral("Zeile 1\nZeile 2"));
    EXPECT_EQ(form.LblMinProKm->text(), QStringLiteral("6:00 min/km"));
    EXPECT_TRUE(form.LblMinProKm->toolTip().startsWith(QStringLiteral("10,00 km/h\nauf 5 km: 30:00 min\n")));
    EXPECT_EQ(form.LblBMI->text(), QStringLiteral("BMI: 22,50"));
    EXPECT_EQ(form.LblPulsProzent->text(), QStringLiteral("75%"));
    EXPECT_EQ(form.LblGreif->text(), QString());  // Greif points are off
    // Only showing the unit must not set the document's change mark.
    EXPECT_FALSE(app.ctx->Dokument.Geaendert);
}

// A new empty unit appended at index 4 starts with no pace and no forecast tooltip. The labels are
// filled in only when a field is left.
TEST_F(FormEinheitTest, GetippteWerteErscheinenBeimVerlassen)
{
    Tagebuch().Person.Groesse = 180;
    Tagebuch().Person.Maximalpuls = 190;
    app.ctx->Einstellungen.MitGreif = true;
    Einheiten().push_back(TEinheit{});
    TFormEinheit form(*app.ctx, 4);
    EXPECT_EQ(form.LblMinProKm->text(), QString());
    EXPECT_EQ(form.LblMinProKm->toolTip(), QString());

    // "005000" is 50 minutes, which is 3000 s. With 10 km that gives 300 s/km, shown as 5:00
    // min/km, 12,00 km/h, and 25:00 min over 5 km.
    Dauer(form.MEdDauer, "005000");
    test::Verlassen(form.MEdDauer);
    EXPECT_EQ(form.LblMinProKm->text(), QString());
    // The duration alone cannot give a pace, because the distance is still empty.
    QTest::keyClicks(form.NumEdKm, "10");
    EXPECT_EQ(form.LblMinProKm->text(), QString());  // not before the field is left
    test::Verlassen(form.NumEdKm);
    EXPECT_EQ(form.LblMinProKm->text(), QStringLiteral("5:00 min/km"));
    EXPECT_TRUE(form.LblMinProKm->toolTip().startsWith(QStringLiteral("12,00 km/h\nauf 5 km: 25:00 min\n")));

    QTest::keyClicks(form.NumEdGewicht, "72,9");
    test::Verlassen(form.NumEdGewicht);
    EXPECT_EQ(form.LblBMI->text(), QStringLiteral("BMI: 22,50"));

    // 133 / 190 = 70%. The expected points come from the diary's own GreifPunkte with the same
    // distance, duration and pulse, because MitGreif is on.
    QTest::keyClicks(form.NumEdPuls, "133");
    test::Verlassen(form.NumEdPuls);
    EXPECT_EQ(form.LblPulsProzent->text(), QStringLiteral("70%"));
    const std::int32_t punkte = Tagebuch().GreifPunkte(10000, 3000, "", 133);
    ASSERT_GT(punkte, 0);
    EXPECT_EQ(form.LblGreif->text(), QString::number(punkte) + QStringLiteral(" GP"));

    // A distance below one metre gives no pace, and the forecasts go with it.
    Ersetzen(form.NumEdKm, QStringLiteral("0,0004"));
    test::Verlassen(form.NumEdKm);
    EXPECT_EQ(form.LblMinProKm->text(), QString());
    EXPECT_EQ(form.LblMinProKm->toolTip(), QString());
    EXPECT_TRUE(app.ctx->Dokument.Geaendert);
}

// Unit index 2 ("c") gets a duration of 1:30:05 = 3600 + 1800 + 5 = 5405 s. Its distance of 12,345
// km is stored as 12345 m and its weight of 70,5 kg as 70500. The date stays as it was.
TEST_F(FormEinheitTest, OkSpeichertDenBildschirm)
{
    TFormEinheit form(*app.ctx, 2);
    Dauer(form.MEdDauer, "013005");
    Ersetzen(form.NumEdKm, QStringLiteral("12,345"));
    QTest::keyClicks(form.NumEdPuls, "145");
    QTest::keyClicks(form.NumEdGewicht, "70,5");
    form.CBWetter->setEditText(QStringLiteral("sonnig"));
    // The memo's line break is stored as CR LF, which gives "c\r\nzweite Zeile".
    Tippen(form.MemoBemerkung, "\nzweite Zeile");
    form.ActOk->trigger();
    EXPECT_EQ(form.result(), QDialog::Accepted);
    const TEinheit& e = Einheiten()[2];
    EXPECT_EQ(e.Dauer, 5405);
    EXPECT_EQ(e.Streckenlaenge, 12345);
    EXPECT_EQ(e.Puls, 145);
    EXPECT_EQ(e.Gewicht, 70500);
    EXPECT_EQ(e.Wetter, "sonnig");
    EXPECT_EQ(e.Bemerkung, "c\r\nzweite Zeile");
    EXPECT_EQ(e.Datum, "20050310000000");
    EXPECT_TRUE(app.ctx->Dokument.Geaendert);
}

// After clearing, only one place of the hours and one of the minutes are typed, which leaves "1 "
// and "3 ".
TEST_F(FormEinheitTest, TeilweiseGetippteDauerWirdNachStellenGelesen)
{
    TFormEinheit form(*app.ctx, 0);
    form.MEdDauer->clear();
    form.MEdDauer->setCursorPosition(0);
    QTest::keyClicks(form.MEdDauer, "1");
    form.MEdDauer->setCursorPosition(3);
    QTest::keyClicks(form.MEdDauer, "3");
    EXPECT_EQ(form.MEdDauer->displayText(), QStringLiteral("1 :3 :   h"));
    form.ActOk->trigger();
    // The blank places are not read as zeros: the hours give 1 and the minutes give 3, so 3600 +
    // 180 = 3780 s.
    EXPECT_EQ(Einheiten()[0].Dauer, 3780);
}

// The meldungen sink records the message the refused value raises. Unit index 2 holds 362439 s,
// which is more than two hour places can show.
TEST_F(FormEinheitTest, DauerWirdBeimVerlassenSoGezeigtWieSieZaehlt)
{
    test::RecordingSink meldungen;
    Einheiten()[2].Dauer = 362439;  // 100:40:39 from an older file
    TFormEinheit form(*app.ctx, 1);
    // "003575" means 35 minutes and 75 seconds, which is 2175 s. Leaving the field rewrites it as
    // 00:36:15, and 2175 / 5 km = 435 s gives 7:15 min/km.
    Dauer(form.MEdDauer, "003575");
    test::Verlassen(form.MEdDauer);
    EXPECT_EQ(form.MEdDauer->displayText(), QStringLiteral("00:36:15 h"));
    EXPECT_EQ(form.LblMinProKm->text(), QStringLiteral("7:15 min/km"));

    // 99:99:99 would be 100:40:39, which two hour places cannot show: refused, the former
    // duration stays on the screen, in the pace and in the unit.
    Dauer(form.MEdDauer, "999999");
    // 99 h 99 min 99 s is 356400 + 5940 + 99 = 362439 s, which is over the field's limit.
    test::Verlassen(form.MEdDauer);
    EXPECT_EQ(meldungen.Messages, std::vector<std::string>{"Der Wert ist zu gro\xdf."});
    EXPECT_EQ(form.MEdDauer->displayText(), QStringLiteral("00:36:15 h"));
    EXPECT_EQ(form.LblMinProKm->text(), QStringLiteral("7:15 min/km"));
    // Paging on stores the last accepted 2175 s into unit 1. The next unit's loaded value still
    // shows with three hour places.
    form.ActVor->trigger();
    EXPECT_EQ(Einheiten()[1].Dauer, 2175);
    EXPECT_EQ(form.MEdDauer->displayText(), QStringLiteral("100:40:39 h"));
}

// Fills the diary to 100 units so that the jump actions can be checked away from both ends.
TEST_F(FormEinheitTest, BlaetternMitSprungUndGrenzen)
{
    Einheiten().resize(100, Einheit("20060101000000", 0, 0, "x"));
    TFormEinheit form(*app.ctx, 50);
    // A fast jump moves ten units, from 50 to 60.
    form.ActSchnellVor->trigger();
    EXPECT_EQ(form.Index(), 60u);
    form.ActZurueck->trigger();
    EXPECT_EQ(form.Index(), 59u);
    form.ActVor->trigger();
    form.ActVor->trigger();
    EXPECT_EQ(form.Index(), 61u);
    form.ActEnde->trigger();
    EXPECT_EQ(form.Index(), 99u);
    // At the last unit, paging forward stays at 99. At the first unit, paging back stays at 0.
    form.ActVor->trigger();
    EXPECT_EQ(form.Index(), 99u);
    form.ActAnfang->trigger();
    EXPECT_EQ(form.Index(), 0u);
    form.ActZurueck->trigger();
    EXPECT_EQ(form.Index(), 0u);
    // From 0 the jump forward reaches 10. The first jump back returns to 0, and the second is held
    // at 0 rather than going below it.
    form.ActSchnellVor->trigger();
    form.ActSchnellZurueck->trigger();
    form.ActSchnellZurueck->trigger();
    EXPECT_EQ(form.Index(), 0u);
    EXPECT_EQ(form.windowTitle(), QString::fromUtf8("\u00dcbungseinheit 1 von 100"));
    // Paging past units nobody edited changes neither them nor the change mark.
    EXPECT_FALSE(app.ctx->Dokument.Geaendert);
}

// Moving unit "c" to 15 January makes storing it re-sort the list to a, c, b, d, with the moved
// unit at index 1.
TEST_F(FormEinheitTest, GeaendertesDatumVerschiebtDieEinheitUndDasFensterBehaeltSeinePosition)
{
    TFormEinheit form(*app.ctx, 2);
    form.DTPKalender->setDate(QDate(2005, 1, 15));
    form.ActVor->trigger();
    EXPECT_EQ(Bemerkungen(), (std::vector<std::string>{"a", "c", "b", "d"}));
    EXPECT_EQ(Einheiten()[1].Datum, "20050115000000");
    // The form keeps its own position, going from 2 to 3, instead of following the moved unit. So
    // the next unit is "d" and paging back shows "b", the unit now at index 2.
    EXPECT_EQ(form.Index(), 3u);
    EXPECT_EQ(form.MemoBemerkung->toPlainText(), QStringLiteral("d"));
    form.ActZurueck->trigger();
    EXPECT_EQ(form.MemoBemerkung->toPlainText(), QStringLiteral("b"));
}

// The form is shown and made active so that the focus check on MEdDauer can succeed.
TEST_F(FormEinheitTest, NeuLegtEineLeereEinheitAnUndSortiertSieBeimSpeichern)
{
    TFormEinheit form(*app.ctx, 1);
    form.show();
    QApplication::setActiveWindow(&form);
    // The new unit is appended at the end with today's date and empty fields, and the focus goes
    // to the duration field.
    form.ActNeu->trigger();
    EXPECT_EQ(Einheiten().size(), 5u);
    EXPECT_EQ(form.Index(), 4u);
    EXPECT_EQ(form.windowTitle(), QString::fromUtf8("\u00dcbungseinheit 5 von 5"));
    EXPECT_EQ(form.DTPKalender->date(), QDate::currentDate());
    EXPECT_EQ(form.MemoBemerkung->toPlainText(), QString());
    EXPECT_EQ(QApplication::focusWidget(), form.MEdDauer);
    // Dated 1 March with 20 minutes (1200 s), the unit sorts on OK between b (10 Feb) and c (10
    // Mar), at index 2.
    form.DTPKalender->setDate(QDate(2005, 3, 1));
    Dauer(form.MEdDauer, "002000");
    form.ActOk->trigger();
    EXPECT_EQ(Einheiten()[2].Datum, "20050301000000");
    EXPECT_EQ(Einheiten()[2].Dauer, 1200);
}

// The text typed into unit "b" is thrown away with the unit. The form then shows the following
// unit "c" at the same index 1.
TEST_F(FormEinheitTest, LoeschenZeigtDieFolgendeOderDieNeueLetzteEinheit)
{
    TFormEinheit form(*app.ctx, 1);
    Tippen(form.MemoBemerkung, " verworfen");
    form.ActLoeschen->trigger();
    EXPECT_EQ(Bemerkungen(), (std::vector<std::string>{"a", "c", "d"}));
    EXPECT_EQ(form.MemoBemerkung->toPlainText(), QStringLiteral("c"));
    EXPECT_EQ(form.windowTitle(), QString::fromUtf8("\u00dcbungseinheit 2 von 3"));
    // Deleting the last unit "d" moves the form back to the new last unit "c" at index 1.
    form.ActEnde->trigger();
    form.ActLoeschen->trigger();
    EXPECT_EQ(Bemerkungen(), (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(form.Index(), 1u);
    EXPECT_EQ(form.MemoBemerkung->toPlainText(), QStringLiteral("c"));
    EXPECT_TRUE(app.ctx->Dokument.Geaendert);
}

// With no unit left to show, the form hides itself with the Rejected result. The deletion still
// marks the document as changed.
TEST_F(FormEinheitTest, LoeschenDerEinzigenEinheitSchliesstDasFenster)
{
    Einheiten().resize(1);
    TFormEinheit form(*app.ctx, 0);
    form.show();
    form.ActLoeschen->trigger();
    EXPECT_TRUE(Einheiten().empty());
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.result(), QDialog::Rejected);
    EXPECT_TRUE(app.ctx->Dokument.Geaendert);
}

// The "1" typed in unit 0 is stored when paging on. Only the "2" on the current screen is dropped
// by Abbrechen.
TEST_F(FormEinheitTest, AbbrechenVerwirftNurDenBildschirm)
{
    TFormEinheit form(*app.ctx, 0);
    form.show();
    Tippen(form.MemoBemerkung, "1");
    form.ActVor->trigger();
    Tippen(form.MemoBemerkung, "2");
    form.ActAbbrechen->trigger();
    EXPECT_EQ(Bemerkungen(), (std::vector<std::string>{"a1", "b", "c", "d"}));
    EXPECT_FALSE(form.isVisible());

    // A second form on the same unit checks that the window's close box drops the typed "3" just
    // as Abbrechen does.
    TFormEinheit zweites(*app.ctx, 0);
    zweites.show();
    Tippen(zweites.MemoBemerkung, "3");
    zweites.close();  // the close box acts like Abbrechen
    EXPECT_EQ(Einheiten()[0].Bemerkung, "a1");
}

// Escape throws a typed screen away only when the user says so; a screen shown as it was
// closes at once, like "Abbrechen".
TEST_F(FormEinheitTest, EscapeFragtVorDemVerwerfenEinesGeaendertenBildschirms)
{
    // The form has to be active for the key events to reach the focused field.
    TFormEinheit form(*app.ctx, 0);
    form.show();
    test::Aktivieren(&form);
    form.MemoBemerkung->setFocus();
    form.MemoBemerkung->moveCursor(QTextCursor::End);
    QTest::keyClicks(form.MemoBemerkung, QStringLiteral(" Wind"));
    // The keys are typed with real key events so that the form counts the screen as changed.
    ASSERT_TRUE(form.ScreenChanged());

    // Whichever field has the focus, Escape reaches the question.
    for (QWidget* feld : std::initializer_list<QWidget*>{form.MemoBemerkung, form.DTPKalender, form.MEdDauer,
                                                         form.CBArt, form.NumEdKm, form.CBSchuhe}) {
        // FrageBeantworten answers the next question with "Nein" and records its text in frage, so
        // each pass checks that the question was asked and that the form stayed open.
        QString frage;
        feld->setFocus();
        test::FrageBeantworten("Nein", &frage);
        QTest::keyClick(feld, Qt::Key_Escape);
        EXPECT_EQ(frage, QString::fromUtf8("Die \u00c4nderungen verwerfen?")) << feld->metaObject()->className();
        EXPECT_TRUE(form.isVisible());
    }
    // Every "Nein" kept the typed text on the screen.
    EXPECT_EQ(form.MemoBemerkung->toPlainText(), QStringLiteral("a Wind"));

    QString frage;

    // Answering "Ja" closes the form as Rejected, and the typed " Wind" never reaches the unit.
    test::FrageBeantworten("Ja", &frage);
    QTest::keyClick(form.MemoBemerkung, Qt::Key_Escape);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.result(), QDialog::Rejected);
    EXPECT_EQ(Bemerkungen(), (std::vector<std::string>{"a", "b", "c", "d"}));
}

// No answer is set up here, so a question would not be answered, and the form must close with no
// question asked.
TEST_F(FormEinheitTest, EscapeSchliesstEinenUnveraendertenBildschirmOhneFrage)
{
    TFormEinheit form(*app.ctx, 0);
    form.show();
    test::Aktivieren(&form);
    Tippen(form.MemoBemerkung, "1");
    form.ActVor->trigger();  // stores the screen and shows the next unit as it is
    EXPECT_FALSE(form.ScreenChanged());
    form.NumEdKm->setFocus();
    QTest::keyClick(form.NumEdKm, Qt::Key_Escape);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(Bemerkungen(), (std::vector<std::string>{"a1", "b", "c", "d"}));
}

// A type typed for unit 0 is added at the front of the context's list and of the combo box when
// the screen is stored.
TEST_F(FormEinheitTest, GetippteTrainingsartKommtVornInDieListe)
{
    TFormEinheit form(*app.ctx, 0);
    QTest::keyClicks(form.CBArt->lineEdit(), "Bergsprints");
    form.ActVor->trigger();
    EXPECT_EQ(app.ctx->Trainingsarten[0], "Bergsprints");
    EXPECT_EQ(form.CBArt->itemText(0), QStringLiteral("Bergsprints"));
    EXPECT_EQ(form.CBArt->currentText(), QString());  // unit 1 has no type

    // Storing a second type puts it first and pushes "Bergsprints" to second place. Unit 0 is
    // shown again with its stored "Bergsprints".
    form.CBArt->setEditText(QStringLiteral("Lockerer DL"));
    form.ActZurueck->trigger();
    EXPECT_EQ(app.ctx->Trainingsarten[0], "Lockerer DL");
    EXPECT_EQ(app.ctx->Trainingsarten[1], "Bergsprints");
    EXPECT_EQ(form.CBArt->currentText(), QStringLiteral("Bergsprints"));
    EXPECT_EQ(Einheiten()[1].Art, "Lockerer DL");
}

TEST_F(FormEinheitTest, UnbekannterSchuhWirdAngelegt)
{
    // The second shoe "Alt" is built with the flag the test treats as retired, so the list offers
    // only "Asics".
    Tagebuch().Schuhe = {{"Asics", {}, {}, {}, {}, 0, false, {}}, {"Alt", {}, {}, {}, {}, 0, true, {}}};
    TFormEinheit form(*app.ctx, 0);
    // Without bound shoes the combo box takes free text.
    EXPECT_TRUE(form.CBSchuhe->isEditable());
    ASSERT_EQ(form.CBSchuhe->count(), 1);  // the retired shoe is not offered
    // A shoe name that is not in the list is stored in the unit and added to the diary's shoes at
    // index 0, which makes three shoes.
    QTest::keyClicks(form.CBSchuhe->lineEdit(), "Brooks");
    form.ActOk->trigger();
    EXPECT_EQ(Einheiten()[0].Schuh, "Brooks");
    ASSERT_EQ(Tagebuch().Schuhe.size(), 3u);
    EXPECT_EQ(Tagebuch().Schuhe[0].Name, "Brooks");
}

// With bound shoes the combo box takes no free text.
TEST_F(FormEinheitTest, GebundeneSchuheUndKeinSchuh)
{
    app.ctx->Einstellungen.GebundeneSchuhe = true;
    Tagebuch().Schuhe = {{"Asics", {}, {}, {}, {}, 0, false, {}},
                         {"Alt", {}, {}, {}, {}, 0, true, {}},
                         {"Nike", {}, {}, {}, {}, 0, false, {}}};
    // The stored "nike" is shown as the listed "Nike", so the match does not depend on case.
    Einheiten()[0].Schuh = "nike";
    Einheiten()[1].Schuh = "Alt";
    TFormEinheit form(*app.ctx, 0);
    EXPECT_FALSE(form.CBSchuhe->isEditable());
    EXPECT_EQ(form.CBSchuhe->currentText(), QStringLiteral("Nike"));
    form.ActVor->trigger();
    EXPECT_EQ(Einheiten()[0].Schuh, "nike");  // untouched: the stored text stays
    // Unit 1 wears the retired "Alt", which is added as an extra entry next to Asics and Nike so
    // that the stored choice can still be shown.
    ASSERT_EQ(form.CBSchuhe->count(), 3);     // the unit's retired shoe as an extra entry
    EXPECT_EQ(form.CBSchuhe->currentText(), QStringLiteral("Alt"));
    // ActKeinSchuh clears the selection to -1. Storing the screen then writes an empty shoe.
    form.ActKeinSchuh->trigger();
    EXPECT_EQ(form.CBSchuhe->currentIndex(), -1);
    form.ActVor->trigger();
    EXPECT_EQ(Einheiten()[1].Schuh, "");
    form.CBSchuhe->setCurrentIndex(0);
    form.ActOk->trigger();
    EXPECT_EQ(Einheiten()[2].Schuh, "Asics");
}

// In free-text mode, ActKeinSchuh clears the typed text as well, so an empty shoe is stored.
TEST_F(FormEinheitTest, KeinSchuhLeertDenFreienText)
{
    Einheiten()[0].Schuh = "Asics";
    TFormEinheit form(*app.ctx, 0);
    EXPECT_EQ(form.CBSchuhe->currentText(), QStringLiteral("Asics"));
    form.ActKeinSchuh->trigger();
    form.ActOk->trigger();
    EXPECT_EQ(Einheiten()[0].Schuh, "");
}

// Every unit below holds a value that the screen cannot show exactly: a duration past the field's
// limit, a retired bound shoe, a value in an unused free field, a bare LF, a pulse of -1, and 3725
// s shown without seconds. Paging through them and pressing OK must leave the diary equal to the
// copy taken before and leave the change mark off.
TEST_F(FormEinheitTest, BlaetternAendertKeineUnbearbeiteteEinheit)
{
    app.ctx->Einstellungen.GebundeneSchuhe = true;
    Tagebuch().Schuhe = {{"Alt", {}, {}, {}, {}, 0, true, {}}};
    Einheiten()[0].Dauer = 400000;  // 111 hours do not fit the duration field
    Einheiten()[1].Schuh = "Alt";
    Einheiten()[2].Frei[3] = 12.5;  // free field 3 is not in use
    Einheiten()[3].Details = "nur\nLF";
    Einheiten()[3].Puls = -1;
    Tagebuch().FreieFelder[1].Verwenden = true;
    Tagebuch().FreieFelder[1].Zeitformat = 1;
    Tagebuch().FreieFelder[1].OhneSekunden = 1;
    Einheiten()[1].Frei[1] = 3725;  // shown as 1:02
    const TLauftagebuch vorher = Tagebuch();
    TFormEinheit form(*app.ctx, 0);
    for (int i = 0; i < 3; ++i) form.ActVor->trigger();
    form.ActAnfang->trigger();
    form.ActOk->trigger();
    EXPECT_EQ(Tagebuch(), vorher);
    EXPECT_FALSE(app.ctx->Dokument.Geaendert);
}

// FreieFelder is indexed from 1 while UlNumFrei, LblFrei and LblFreiEinheit are indexed from 0, so
// f[2] goes with UlNumFrei[1].
TEST_F(FormEinheitTest, FreieFelderNachIhrerDefinition)
{
    TVierFelder<TFreieEinheit>& f = Tagebuch().FreieFelder;
    f[2] = {true, "Ruhepuls", "1/min", 0, {}, 0, 0, 0, false};
    // Field 3 is set up as a time in hours and minutes, so 3725 s shows as 1:02.
    f[3] = {true, "Zwischenzeit", "h", 0, {}, 0, 1, 1, false};
    f[4] = {true, "Temperatur", "\xb0" "C", 0, {}, 0, 0, 0, true};
    Einheiten()[0].Frei[2] = 48;
    Einheiten()[0].Frei[3] = 3725;
    Einheiten()[0].Frei[4] = -3.5;
    TFormEinheit form(*app.ctx, 0);
    form.show();
    EXPECT_FALSE(form.UlNumFrei[0]->isVisible());
    EXPECT_TRUE(form.UlNumFrei[1]->isVisible());
    EXPECT_EQ(form.LblFrei[1]->text(), QStringLiteral("Ruhepuls"));
    EXPECT_EQ(form.LblFreiEinheit[3]->text(), QString::fromUtf8("\u00b0C"));
    EXPECT_EQ(form.UlNumFrei[1]->text(), QStringLiteral("48"));
    EXPECT_EQ(form.UlNumFrei[2]->text(), QStringLiteral("1:02"));
    EXPECT_EQ(form.UlNumFrei[3]->text(), QStringLiteral("-3,5"));
    EXPECT_EQ(form.UlNumFrei[2]->InputFormat(), ulnumTime);
    EXPECT_EQ(form.UlNumFrei[2]->TimeFormat(), ulNumHourMin);
    // Only the field set up like f[4] allows negative input, with a minimum of -9999. The others
    // start at 0.
    EXPECT_EQ(form.UlNumFrei[3]->MinValue(), -9999);
    EXPECT_EQ(form.UlNumFrei[1]->MinValue(), 0);

    // "2:15" in the hour-minute field is stored as 2 × 3600 + 15 × 60 = 8100 s. Field 2, which was
    // left alone, keeps its 48.
    form.UlNumFrei[2]->selectAll();
    QTest::keyClicks(form.UlNumFrei[2], "2:15");
    form.UlNumFrei[3]->selectAll();
    QTest::keyClicks(form.UlNumFrei[3], "-4,25");
    form.ActOk->trigger();
    EXPECT_EQ(Einheiten()[0].Frei[3], 8100);
    EXPECT_EQ(Einheiten()[0].Frei[4], -4.25);
    EXPECT_EQ(Einheiten()[0].Frei[2], 48);
}

// Turning on one free field makes the upper panel's size hint taller than with no free field in
// use, and only that field's editor is visible.
TEST_F(FormEinheitTest, UnbenutzteFreieFeldzeileVerkleinertDasObereFeld)
{
    TFormEinheit ohne(*app.ctx, 0);
    ohne.show();
    const int hoeheOhne = ohne.PanelOben->sizeHint().height();
    Tagebuch().FreieFelder[3].Verwenden = true;
    TFormEinheit mit(*app.ctx, 0);
    mit.show();
    EXPECT_GT(mit.PanelOben->sizeHint().height(), hoeheOhne);
    EXPECT_TRUE(mit.UlNumFrei[2]->isVisible());
    EXPECT_FALSE(mit.UlNumFrei[0]->isVisible());
}

// With no file name the quick save neither stores the typed text into the unit nor changes the
// document name.
TEST_F(FormEinheitTest, SchnellSpeichernOhneDateinamenTutNichts)
{
    TFormEinheit form(*app.ctx, 0);
    Tippen(form.MemoBemerkung, "neu");
    form.ActSchnellspeichern->trigger();
    EXPECT_EQ(Einheiten()[0].Bemerkung, "a");
    EXPECT_EQ(app.ctx->Dokument.Dateiname, kUnbekannt);
}

// Quick-saving unit "d" with the date 1 January 2005 sorts it to the front. Here the form follows
// the unit to index 0, and the file on disk then matches the diary.
TEST_F(FormEinheitTest, SchnellSpeichernFolgtDerVerschobenenEinheit)
{
    const std::string datei = app.dir.File("lauf.LTB");
    app.ctx->Dokument.Dateiname = datei;
    TFormEinheit form(*app.ctx, 3);
    form.DTPKalender->setDate(QDate(2005, 1, 1));
    form.ActSchnellspeichern->trigger();
    EXPECT_EQ(Bemerkungen(), (std::vector<std::string>{"d", "a", "b", "c"}));
    EXPECT_EQ(form.Index(), 0u);
    EXPECT_EQ(form.windowTitle(), QString::fromUtf8("\u00dcbungseinheit 1 von 4"));
    EXPECT_FALSE(app.ctx->Dokument.Geaendert);
    TTagebuchDokument gelesen;
    // Reading the file back checks that the saved units are the same as those in memory.
    ASSERT_TRUE(Laden(gelesen, datei));
    EXPECT_EQ(gelesen.Tagebuch.Einheiten, Einheiten());

    // Editing goes on in the moved unit; OK must not overwrite its former neighbour.
    Tippen(form.MemoBemerkung, "!");
    form.ActOk->trigger();
    EXPECT_EQ(Bemerkungen(), (std::vector<std::string>{"d!", "a", "b", "c"}));
}

// With no route template in the diary, inserting one is disabled until a template has been saved.
TEST_F(FormEinheitTest, StreckeSpeichernLegtEineVorlageAn)
{
    TFormEinheit form(*app.ctx, 0);
    EXPECT_FALSE(form.ActStreckeEinfuegen->isEnabled());
    form.CBProfil->setEditText(QStringLiteral("eben"));
    Tippen(form.MemoStrecke, "Am Kanal\nzur\xfc" "ck");
    // The change mark is cleared so that the check after saving shows that the template alone sets
    // it.
    app.ctx->Dokument.Geaendert = false;
    // ImModalenDialog runs the lambda on the next modal dialog, which checks its title, label,
    // buttons and empty name field before typing a name.
    test::ImModalenDialog<QDialog>([](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Strecke als Vorlage abspeichern"));
        EXPECT_GE(d.width(), CaptionWidth(&d)) << "the caption stands in full";
        auto* frage = d.findChild<QLabel*>();
        ASSERT_NE(frage, nullptr);
        EXPECT_EQ(frage->text(), QString::fromUtf8("Bitte einen Namen f\u00fcr die Strecke eingeben:"));
        QStringList knoepfe;
        for (QAbstractButton* b : d.findChild<QDialogButtonBox*>()->buttons()) knoepfe << b->text();
        knoepfe.sort();
        EXPECT_EQ(knoepfe, (QStringList{QStringLiteral("Abbrechen"), QStringLiteral("OK")}));
        auto* edit = d.findChild<QLineEdit*>();
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->text(), QString());
        QTest::keyClicks(edit, "Kanalrunde");
        d.accept();
    });
    form.ActStreckespeichern->trigger();
    ASSERT_EQ(Tagebuch().Strecken.size(), 1u);
    // The template takes the profile text, the unit's 10000 m and the route memo, with the line
    // break stored as CR LF.
    EXPECT_EQ(Tagebuch().Strecken[0], (TStrecke{"Kanalrunde", "eben", 10000, "Am Kanal\r\nzur\xfc" "ck"}));
    EXPECT_TRUE(form.ActStreckeEinfuegen->isEnabled());
    EXPECT_TRUE(app.ctx->Dokument.Geaendert);

    // A dialog accepted with an empty name and a dialog rejected after typing a name both leave
    // the single template as it was.
    test::ImModalenDialog<QDialog>([](QDialog& d) { d.accept(); });  // an empty name
    form.ActStreckespeichern->trigger();
    test::ImModalenDialog<QDialog>([](QDialog& d) {
        QTest::keyClicks(d.findChild<QLineEdit*>(), "Verworfen");
        d.reject();
    });
    form.ActStreckespeichern->trigger();
    EXPECT_EQ(Tagebuch().Strecken.size(), 1u);
}

// The caption of the label that names a field, found through its buddy.
QString BeschriftungVon(const QWidget* fenster, const QWidget* feld)
{
    for (const QLabel* l : fenster->findChildren<QLabel*>())
        if (l->buddy() == feld) return l->text();
    return QStringLiteral("<keine>");
}

TEST_F(FormEinheitTest, BeschriftungenUndZahlenformateDerFelder)
{
    TFormEinheit form(*app.ctx, 0);
    struct Fall {
        QWidget* Feld;
        const char* Beschriftung;
    };
    for (const Fall& f : {
             Fall{form.DTPKalender, "Datum:"},
             Fall{form.MEdDauer, "Dauer:"},
             Fall{form.CBArt, "Trainingsart:"},
             Fall{form.NumEdKm, "Strecke:"},
             Fall{form.CBProfil, "Profil:"},
             Fall{form.CBWetter, "Wetter:"},
             Fall{form.NumEdPuls, "Puls:"},
             Fall{form.NumEdGewicht, "Gewicht:"},
             Fall{form.MemoDetails, "Details:"},
             Fall{form.MemoStrecke, "Streckenbeschreibung:"},
             Fall{form.CBSchuhe, "Schuhe:"},
             Fall{form.MemoBefindlichkeit, "Befindlichkeit:"},
             Fall{form.MemoBemerkung, "Bemerkungen:"},
         })
        EXPECT_EQ(BeschriftungVon(&form, f.Feld), QString::fromUtf8(f.Beschriftung)) << f.Beschriftung;

    struct Zahlenfeld {
        const char* Name;
        TUlNumEdit* Feld;
        std::int32_t Digits;
        std::int32_t Decimals;
    };
    // Digits and Decimals are the limits the test expects for each numeric field. The distance
    // allows four places before the comma and three after, which fits the metre values stored.
    for (const Zahlenfeld& z :
         {Zahlenfeld{"distance", form.NumEdKm, 4, 3}, Zahlenfeld{"pulse", form.NumEdPuls, 3, 0},
          Zahlenfeld{"weight", form.NumEdGewicht, 4, 2}, Zahlenfeld{"free field 1", form.UlNumFrei[0], 7, 4},
          Zahlenfeld{"free field 4", form.UlNumFrei[3], 7, 4}}) {
        EXPECT_EQ(z.Feld->Digits(), z.Digits) << z.Name;
        EXPECT_EQ(z.Feld->Decimals(), z.Decimals) << z.Name;
    }
    EXPECT_EQ(form.NumEdPuls->toolTip(), QStringLiteral("Durchschnittspuls eingeben"));
    // Only the "km" and "kg" unit labels of the upper panel are collected, so that each is shown
    // exactly once.
    QStringList einheiten;
    for (const QLabel* l : form.PanelOben->findChildren<QLabel*>())
        if (l->text() == QStringLiteral("km") || l->text() == QStringLiteral("kg")) einheiten << l->text();
    einheiten.sort();
    EXPECT_EQ(einheiten, (QStringList{QStringLiteral("kg"), QStringLiteral("km")}));
}

}  // namespace
}  // namespace pendrix
