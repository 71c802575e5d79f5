/*
 * Drives the filter-conditions dialog TFormFilter through its widgets and checks what it writes
 * back. Each test builds the form over a fresh context in a temporary directory and the fixture's
 * default-constructed TFilterEinstellungen. It then changes check boxes, quantity combos, radio
 * buttons and edits, triggers an action, and inspects the record, the ini section "Filter" or
 * which widgets are hidden. Ok writes into the record the form was given, Abbrechen leaves that
 * record as it was, and Als Vorgabe speichern writes the preset to the ini without closing. Which
 * controls a condition row shows follows from the kind of quantity chosen in that row.
 */
#include "reports/gui/form_filter.h"

#include "controls/gui/ul_num_edit.h"
#include "tests/support/gui_support.h"
#include "tests/support/test_support.h"

#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>
#include <QToolBar>

#include <gtest/gtest.h>

namespace pendrix {
namespace {

// Positions in the quantity boxes: "keine Bedingung", then the quantities.
enum : int {
    // Only the positions these tests select are named, so the gaps are not missing quantities. The
    // record's Bedfeld fields hold these positions minus one (Dauer is stored as 0, Schuhe as 8),
    // while the preset in the ini keeps the positions themselves.
    Keine = 0,
    Dauer = 1,
    Strecke = 2,
    Tempo = 3,
    Puls = 4,
    Art = 6,
    Profil = 7,
    Schuhe = 9,
    Bemerkungen = 15,
};

// Each test gets its own context and ini in a temporary directory, and a filter record that starts
// default-constructed, so comparing it with TFilterEinstellungen{} shows whether the form wrote to
// it.
class FormFilterTest : public ::testing::Test {
protected:
    // fromLatin1 maps each byte of the literal to the character with the same code, which is what
    // the escaped umlauts in the expected texts rely on.
    static QString Q(const char* text1252) { return QString::fromLatin1(text1252); }
    // Returns the item texts in list order, so a whole choice list is checked in one comparison.
    static QStringList Eintraege(const QComboBox* cb)
    {
        QStringList liste;
        for (int i = 0; i < cb->count(); ++i) liste << cb->itemText(i);
        return liste;
    }
    test::ContextInTempDir app;
    TFilterEinstellungen filter;
};

TEST_F(FormFilterTest, OpensWithNothingSetWithoutAPreset)
{
    TFormFilter form(*app.ctx, filter);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Filterbedingungen"));
    // The toolbar holds exactly these three actions, in this order.
    EXPECT_EQ(form.Werkzeugleiste->actions(),
              (QList<QAction*>{form.ActOk, form.ActAbbrechen, form.ActVorgabeSpeichern}));
    EXPECT_EQ(form.ActOk->toolTip(), Q("Filterbedingungen \xfc" "bernehmen."));
    EXPECT_EQ(form.ActAbbrechen->toolTip(), QStringLiteral("Abbrechen."));
    EXPECT_EQ(form.ActVorgabeSpeichern->text(), QStringLiteral("Als Vorgabe speichern"));
    EXPECT_EQ(form.ActVorgabeSpeichern->toolTip(),
              QStringLiteral("Eingestellte Filterbedingungen als Vorgabe in zrt.ini speichern."));
    // There are sixteen existence boxes and one more entry per quantity combo, because position 0
    // of the combo is the no-condition entry; that offset is why CBExist item 1 and combo position
    // Strecke name the same quantity.
    ASSERT_EQ(form.CBExist->count(), 16);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(form.CBExist->item(i)->checkState(), Qt::Unchecked) << i;
    EXPECT_EQ(form.CBExist->item(1)->text(), Q("Streckenl\xe4nge"));
    ASSERT_EQ(form.CBFeld1->count(), 17);
    EXPECT_EQ(form.CBFeld1->itemText(0), QStringLiteral("keine Bedingung"));
    EXPECT_EQ(form.CBFeld2->itemText(16), QStringLiteral("Greifpunkte"));
    EXPECT_EQ(form.CBFeld1->currentIndex(), Keine);
    EXPECT_EQ(form.CBFeld2->currentIndex(), Keine);
    EXPECT_EQ(form.RdGrpUndExistKnoepfe->checkedButton()->text(), QStringLiteral("eines der Felder"));
    EXPECT_EQ(form.RdGrpUndKnoepfe->checkedButton()->text(), QStringLiteral("und"));
    EXPECT_EQ(form.NumEdUg1->Value(), 0);
    EXPECT_EQ(form.NumEdOg2->Value(), 0);
    // With no quantity chosen in either row, every control of both condition rows is hidden.
    for (QWidget* w : std::initializer_list<QWidget*>{form.LblEinleitung1, form.NumEdUg1, form.LblUnd1, form.NumEdOg1,
                                                      form.Ed1, form.CB1, form.NumEdUg2, form.CB2, form.Ed2})
        EXPECT_TRUE(w->isHidden());
}

TEST_F(FormFilterTest, ShowsTheTextsOfTheWindow)
{
    TFormFilter form(*app.ctx, filter);
    QStringList texte;
    // Gathers the texts of all QLabel children, so the two long introductory texts are found
    // without knowing which label holds them.
    for (const QLabel* label : form.findChildren<QLabel*>()) texte << label->text();
    for (
        const char* text :
        {"Nur Trainingseinheiten ber\xfc" "cksichtigen, bei denen die folgenden Gr\xf6\xdf" "en nicht " "leer bzw. ungleich Null sind:",
         "Diese Einheiten m\xfcssen folgende Bedingungen erf\xfcllen:"})
        EXPECT_TRUE(texte.contains(Q(text))) << text;
    EXPECT_EQ(form.LblUnd1->text(), QStringLiteral("und"));
    EXPECT_EQ(form.LblUnd2->text(), QStringLiteral("und"));
    EXPECT_EQ(form.RdGrpUndExist->title(), Q("Mu\xdf zutreffen f\xfcr"));
    EXPECT_EQ(form.RdGrpUndExistKnoepfe->button(1)->text(), QStringLiteral("alle Felder"));
    EXPECT_EQ(form.RdGrpUndKnoepfe->button(1)->text(), QStringLiteral("oder"));
    EXPECT_EQ(form.ActOk->text(), QStringLiteral("Ok"));
    EXPECT_EQ(form.ActAbbrechen->text(), QStringLiteral("Abbrechen"));
}

TEST_F(FormFilterTest, LaysOutEachRowByTheKindOfItsQuantity)
{
    TFormFilter form(*app.ctx, filter);
    // A time quantity gives a range: two numeric edits joined by the und label, with the line edit
    // and choice combo hidden; Dauer reads hours, minutes and seconds.
    form.CBFeld1->setCurrentIndex(Dauer);
    EXPECT_EQ(form.LblEinleitung1->text(), QStringLiteral("im Bereich zwischen"));
    EXPECT_FALSE(form.NumEdUg1->isHidden());
    EXPECT_FALSE(form.LblUnd1->isHidden());
    EXPECT_FALSE(form.NumEdOg1->isHidden());
    EXPECT_TRUE(form.Ed1->isHidden());
    EXPECT_TRUE(form.CB1->isHidden());
    EXPECT_EQ(form.NumEdUg1->InputFormat(), ulnumTime);
    EXPECT_EQ(form.NumEdOg1->TimeFormat(), ulnumHourMinSec);

    // Tempo stays a time input but reads minutes and seconds only.
    form.CBFeld1->setCurrentIndex(Tempo);
    EXPECT_EQ(form.NumEdUg1->TimeFormat(), ulNumMinSec);
    // Strecke switches to decimal input with a comma, three decimals and four digits.
    form.CBFeld1->setCurrentIndex(Strecke);
    EXPECT_EQ(form.NumEdUg1->InputFormat(), ulnumReal);
    EXPECT_EQ(form.NumEdUg1->Decimals(), 3);
    EXPECT_EQ(form.NumEdUg1->Digits(), 4);
    EXPECT_EQ(form.NumEdUg1->Decimalpoint(), ',');

    // Art turns the row into an editable choice combo, so values outside the fixed list can be
    // typed.
    form.CBFeld1->setCurrentIndex(Art);
    EXPECT_EQ(form.LblEinleitung1->text(), QStringLiteral("ist gleich"));
    EXPECT_FALSE(form.CB1->isHidden());
    EXPECT_TRUE(form.NumEdUg1->isHidden());
    EXPECT_TRUE(form.LblUnd1->isHidden());
    EXPECT_TRUE(form.CB1->isEditable());
    EXPECT_EQ(Eintraege(form.CB1), (QStringList{"Wettkampf", "Intervalltraining", "Schneller DL", Q("Z\xfcgiger DL"),
                                                "Lockerer DL", "Langsamer DL"}));
    form.CBFeld1->setCurrentIndex(Profil);
    EXPECT_EQ(Eintraege(form.CB1), (QStringList{"bergig", Q("h\xfcgelig"), "etwas wellig", "eben"}));
    // The Schuhe choices come from the diary's shoe list, which this fixture leaves empty.
    form.CBFeld1->setCurrentIndex(Schuhe);
    EXPECT_TRUE(Eintraege(form.CB1).isEmpty()) << "the diary has no shoes";

    // Bemerkungen gives a free-text match in the line edit.
    form.CBFeld1->setCurrentIndex(Bemerkungen);
    EXPECT_EQ(form.LblEinleitung1->text(), Q("enth\xe4lt"));
    EXPECT_FALSE(form.Ed1->isHidden());
    EXPECT_TRUE(form.CB1->isHidden());
}

TEST_F(FormFilterTest, ChangingOneRowRefillsTheOthersChoices)
{
    // The shoes are put into the diary before the form is built, since the choice list is read
    // from it.
    app.ctx->Tagebuch().Schuhe = {TSchuh{}, TSchuh{}};
    app.ctx->Tagebuch().Schuhe[0].Name = "Asics";
    app.ctx->Tagebuch().Schuhe[1].Name = "Saucony";
    TFormFilter form(*app.ctx, filter);
    form.CBFeld2->setCurrentIndex(Schuhe);
    EXPECT_EQ(Eintraege(form.CB2), (QStringList{"Asics", "Saucony"}));
    form.CB2->setEditText(QStringLiteral("getippt"));
    // Switching row 1 refills the choices of row 2 as well, so the text typed into CB2 is replaced
    // by the first shoe.
    form.CBFeld1->setCurrentIndex(Puls);
    EXPECT_EQ(form.CB2->currentText(), QStringLiteral("Asics")) << "the typed text is lost";
}

TEST_F(FormFilterTest, OkFillsTheRecord)
{
    app.ctx->Tagebuch().Schuhe = {TSchuh{}};
    app.ctx->Tagebuch().Schuhe[0].Name = "Asics";
    // Set before construction; row 1 ends up as a range, and Ok leaves Text1 untouched in that
    // case.
    filter.Text1 = "bleibt";
    TFormFilter form(*app.ctx, filter);
    form.CBExist->item(3)->setCheckState(Qt::Checked);
    form.CBExist->item(15)->setCheckState(Qt::Checked);
    // Button 1 of each group is alle Felder and oder; they end up as Undexist true and Und false.
    form.RdGrpUndExistKnoepfe->button(1)->click();
    form.RdGrpUndKnoepfe->button(1)->click();
    form.CBFeld1->setCurrentIndex(Dauer);
    form.NumEdUg1->setText(QStringLiteral("2"));  // a bare number is hours
    // Read as 2·3600 + 30·60 + 15 = 9015 seconds, the Og1 expected below; the bare 2 above gives
    // 7200.
    form.NumEdOg1->setText(QStringLiteral("2:30:15"));
    form.CBFeld2->setCurrentIndex(Schuhe);
    // Typed in lower case and stored as typed, not matched to the listed Asics.
    form.CB2->setEditText(QStringLiteral("asics"));
    form.ActOk->trigger();

    EXPECT_EQ(form.result(), QDialog::Accepted);
    TFilterEinstellungen erwartet;
    erwartet.Unleer[3] = erwartet.Unleer[15] = true;
    erwartet.Undexist = true;
    erwartet.Bedfeld1 = 0;
    erwartet.Ug1 = 7200;
    erwartet.Og1 = 9015;
    erwartet.Text1 = "bleibt";
    // Schuhe sits at combo position 9 and is stored as 8.
    erwartet.Bedfeld2 = 8;
    erwartet.Text2 = "asics";
    erwartet.Und = false;
    EXPECT_EQ(filter, erwartet);
    EXPECT_FALSE(app.ctx->Ini.SectionExists("Filter")) << "Ok does not store the preset";
}

// Paces are read as minutes and seconds, a bare number as minutes; numbers as entered.
TEST_F(FormFilterTest, OkTakesPacesInSecondsAndNumbersAsEntered)
{
    TFormFilter form(*app.ctx, filter);
    form.CBFeld1->setCurrentIndex(Tempo);
    // Paces are stored in seconds: 5 becomes 300, and 5:30 becomes 5·60 + 30 = 330.
    form.NumEdUg1->setText(QStringLiteral("5"));
    form.NumEdOg1->setText(QStringLiteral("5:30"));
    form.CBFeld2->setCurrentIndex(Strecke);
    // The comma is the decimal point, so 9,5 is stored as 9.5.
    form.NumEdUg2->setText(QStringLiteral("9,5"));
    form.NumEdOg2->setText(QStringLiteral("21,1"));
    form.ActOk->trigger();
    // Tempo at position 3 and Strecke at position 2 are stored as 2 and 1.
    EXPECT_EQ(filter.Bedfeld1, 2);
    EXPECT_EQ(filter.Ug1, 300);
    EXPECT_EQ(filter.Og1, 330);
    EXPECT_EQ(filter.Bedfeld2, 1);
    EXPECT_DOUBLE_EQ(filter.Ug2, 9.5);
    EXPECT_DOUBLE_EQ(filter.Og2, 21.1);
    // No radio button was touched, so the default und stays.
    EXPECT_TRUE(filter.Und);
}

TEST_F(FormFilterTest, PresetIsStoredAndShownAgainButCancelKeepsTheRecord)
{
    {
        TFormFilter form(*app.ctx, filter);
        form.CBExist->item(0)->setCheckState(Qt::Checked);
        form.CBFeld1->setCurrentIndex(Dauer);
        // Read as hours and minutes, 1·3600 + 30·60 = 5400 seconds, which is written to Ug1 and
        // shown again as 1:30:00.
        form.NumEdUg1->setText(QStringLiteral("1:30"));
        form.CBFeld2->setCurrentIndex(Strecke);
        form.NumEdOg2->setText(QStringLiteral("12,5"));
        form.RdGrpUndKnoepfe->button(1)->click();
        form.ActVorgabeSpeichern->trigger();
        // The form was never shown, so a result of 0 also counts as still open.
        EXPECT_TRUE(form.isVisible() || form.result() == 0) << "the window stays open";
        form.ActAbbrechen->trigger();
        EXPECT_EQ(form.result(), QDialog::Rejected);
    }
    // Saving the preset does not touch the record, and Abbrechen leaves it default as well.
    EXPECT_EQ(filter, TFilterEinstellungen{});
    const TBetterMemIniFile& ini = app.ctx->Ini;
    EXPECT_TRUE(ini.ReadBool("Filter", "Unleer0", false));
    // The ini keeps combo positions, so Dauer is 1 here where the record would hold 0.
    EXPECT_EQ(ini.ReadInteger("Filter", "Bedfeld1", -1), Dauer);
    EXPECT_EQ(ini.ReadInteger("Filter", "Bedfeld2", -1), Strecke);
    // The ini holds the checked button's id, 1 for oder, while the record's Und would be false for
    // the same choice.
    EXPECT_EQ(ini.ReadInteger("Filter", "Und", -1), 1);
    EXPECT_EQ(ini.ReadFloat("Filter", "Ug1", -1), 5400);
    EXPECT_EQ(ini.ReadFloat("Filter", "Og2", -1), 12.5);

    // The record is still empty, so the new form starts from the stored preset.
    TFormFilter wieder(*app.ctx, filter);
    EXPECT_EQ(wieder.CBExist->item(0)->checkState(), Qt::Checked);
    EXPECT_EQ(wieder.CBFeld1->currentIndex(), Dauer);
    EXPECT_EQ(wieder.NumEdUg1->text(), QStringLiteral("1:30:00"));
    EXPECT_EQ(wieder.NumEdOg2->text(), QStringLiteral("12,5"));
    EXPECT_EQ(wieder.RdGrpUndKnoepfe->checkedId(), 1);
}

TEST_F(FormFilterTest, EscapeAsksBeforeChangedConditionsAreDropped)
{
    TFormFilter form(*app.ctx, filter);
    form.show();
    test::Aktivieren(&form);
    // Freshly opened, nothing counts as changed yet; the Down key below makes the first change.
    EXPECT_FALSE(form.ScreenChanged());
    form.CBFeld1->setFocus();
    QTest::keyClick(form.CBFeld1, Qt::Key_Down);  // "Dauer"
    ASSERT_EQ(form.CBFeld1->currentIndex(), Dauer);

    QString frage;
    // The answer is arranged before the Escape that raises the question, and the question's text
    // is captured into frage.
    test::FrageBeantworten("Nein", &frage);
    QTest::keyClick(form.CBFeld1, Qt::Key_Escape);
    EXPECT_EQ(frage, Q("Die \xc4nderungen verwerfen?"));
    // Answering Nein keeps the window open with its changes.
    EXPECT_TRUE(form.isVisible());

    test::FrageBeantworten("Ja", &frage);
    QTest::keyClick(form.CBFeld1, Qt::Key_Escape);
    // Ja closes the window, and the record stays default because only Ok writes it.
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(filter, TFilterEinstellungen{});
}

// The window shows what the report applies now, not the preset, once conditions are in
// force; while none are, the preset is the starting point.
TEST_F(FormFilterTest, OpensOnTheConditionsInForceRatherThanThePreset)
{
    // The preset stores a combo position, so Dauer is used directly; 1800 seconds is the lower
    // bound.
    TFilterFenster vorgabe;
    vorgabe.Bedfeld1 = Dauer;
    vorgabe.Ug1 = 1800;
    // Written before the form is built, so the constructor finds it in the ini.
    FilterVorgabeSchreiben(app.ctx->Ini, vorgabe);
    {
        TFormFilter form(*app.ctx, filter);
        EXPECT_EQ(form.CBFeld1->currentIndex(), Dauer) << "nothing in force yet: the preset";
        form.CBFeld1->setCurrentIndex(Bemerkungen);
        QTest::keyClicks(form.Ed1, QStringLiteral("Knie"));
        form.CBExist->item(3)->setCheckState(Qt::Checked);
        form.RdGrpUndExistKnoepfe->button(1)->click();
        // Ok puts the Bemerkungen condition into the record, so a condition is now in force.
        form.ActOk->trigger();
    }
    // Built over the same record, which now holds a condition, so the form shows that condition
    // instead of the preset.
    TFormFilter wieder(*app.ctx, filter);
    EXPECT_EQ(wieder.CBFeld1->currentIndex(), Bemerkungen);
    EXPECT_EQ(wieder.Ed1->text(), QStringLiteral("Knie"));
    EXPECT_FALSE(wieder.Ed1->isHidden());
    EXPECT_EQ(wieder.CBExist->item(3)->checkState(), Qt::Checked);
    EXPECT_EQ(wieder.RdGrpUndExistKnoepfe->checkedId(), 1);
    // Loading the record's conditions into the widgets does not count as a change.
    EXPECT_FALSE(wieder.ScreenChanged());
    wieder.ActOk->trigger();
    EXPECT_EQ(filter.Text1, "Knie") << "confirming what is shown keeps the record";
}

}  // namespace
}  // namespace pendrix
