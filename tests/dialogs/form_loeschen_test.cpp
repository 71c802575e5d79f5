// The window "Bereiche löschen" with real widgets: the dates it opens with, the boxes, the
// result line and the change mark.
#include "controls/gui/date_edit.h"
#include "dialogs/gui/form_loeschen.h"
#include "shell/gui/window_registry.h"
#include "tests/support/diary_builder.h"
#include "tests/support/gui_support.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace pendrix {
namespace {

// The diary has units on 2, 3, 4 and 6 January 2005, plus three plan entries. Two plan entries
// fall in the 3 to 4 January range, and one on the 7th falls outside it. This lets each test see
// exactly which records a run removes.
class FormLoeschenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        TLauftagebuch& tb = app.ctx->Tagebuch();
        // The units before and after the 3rd–4th range must survive the deletion. "nachher" is
        // checked afterwards as the second of the two units that remain.
        tb = test::Tagebuch({test::Einheit("20050102000000", "vorher"), test::Einheit("20050103000000", "a"),
                             test::Einheit("20050104000000", "b"), test::Einheit("20050106000000", "nachher")});
        // "20050103" gives only the day, while "20050104000000" is a full stamp. Both lie in the
        // range and are expected to go. "20050107" lies outside it and stays.
        for (const char* tag : {"20050103", "20050104000000", "20050107"}) {
            TPlan p;
            p.Datum = tag;
            tb.Plan.push_back(p);
        }
    }
    // The accessor reads the context's diary on every call, so a test sees the state after the
    // form has changed it.
    TLauftagebuch& Tagebuch() { return app.ctx->Tagebuch(); }
    // Ticks a box from the keyboard, as the user does after tabbing to it.
    static void Ankreuzen(QCheckBox* box)
    {
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Space);
    }
    // Members are built before SetUp runs, so each test gets a fresh context whose diary SetUp
    // then fills.
    test::ContextInTempDir app;
};

TEST_F(FormLoeschenTest, OpensOnTheFirstAndLastUnitWithNothingTicked)
{
    TFormLoeschen form(*app.ctx);
    EXPECT_EQ(form.windowTitle(), QString::fromUtf8("Bereiche l\u00f6schen"));
    // The plan entry on the 7th is later than the 6th, yet "bis" shows the 6th. Only the units
    // decide the range the form opens with.
    EXPECT_EQ(form.DTPVon->date(), QDate(2005, 1, 2));
    EXPECT_EQ(form.DTPBis->date(), QDate(2005, 1, 6));
    for (QCheckBox* box : {form.CBUeb, form.CBPlan, form.CBBemerkungen}) EXPECT_FALSE(box->isChecked());
    EXPECT_EQ(form.CBBemerkungen->text(), QStringLiteral("Feld \"Bemerkungen\""));
    EXPECT_EQ(form.BtnGo->text(), QString::fromUtf8("L\u00f6schvorgang &starten"));
    EXPECT_TRUE(form.LblDurchgefuehrt->text().isEmpty());
}

// Three plan entries are left but no units. The range then falls back to today at both ends, so
// plan entries alone do not set it.
TEST_F(FormLoeschenTest, ADiaryWithOnlyPlanUnitsOpensOnToday)
{
    Tagebuch().Einheiten.clear();
    TFormLoeschen form(*app.ctx);
    EXPECT_EQ(form.DTPVon->date(), QDate::currentDate());
    EXPECT_EQ(form.DTPBis->date(), QDate::currentDate());
}

TEST_F(FormLoeschenTest, DeletesWhatIsTickedInTheTypedRangeAndStaysOpen)
{
    TFormLoeschen form(*app.ctx);
    // The form is shown and activated so that the typed keys and the clicks reach the widgets as
    // real input.
    form.show();
    test::Aktivieren(&form);
    form.DTPVon->setFocus();
    QTest::keyClicks(form.DTPVon, "03.01.2005");
    form.DTPBis->setFocus();
    QTest::keyClicks(form.DTPBis, "04.01.2005");
    Ankreuzen(form.CBBemerkungen);
    Ankreuzen(form.CBUeb);
    // These checks confirm that the typed dd.MM.yyyy text was taken as dates before the button is
    // pressed.
    EXPECT_EQ(form.DTPVon->date(), QDate(2005, 1, 3));
    EXPECT_EQ(form.DTPBis->date(), QDate(2005, 1, 4));
    EXPECT_TRUE(form.CBBemerkungen->isChecked());
    EXPECT_TRUE(form.CBUeb->isChecked());
    // Remarks and units are ticked, plan is not. The units "a" and "b" on the 3rd and 4th give 2
    // remarks and 2 units removed. That leaves 4 − 2 = 2 units, with "nachher" in second place,
    // and all 3 plan entries, since plan was not ticked.
    QTest::mouseClick(form.BtnGo, Qt::LeftButton);
    EXPECT_EQ(form.LblDurchgefuehrt->text(),
              QString::fromUtf8("Gel\u00f6scht: Bemerkungen: 2, \u00dcbungseinheiten: 2, Planeinheiten: 0"));
    ASSERT_EQ(Tagebuch().Einheiten.size(), 2u);
    EXPECT_EQ(Tagebuch().Einheiten[1].Bemerkung, "nachher");
    EXPECT_EQ(Tagebuch().Plan.size(), 3u);
    EXPECT_TRUE(app.ctx->Dokument.Geaendert);
    // The window stays open after a run, so a second run can reuse the same dates and boxes.
    EXPECT_TRUE(form.isVisible());

    // The plan units of both ends go, also those keyed by the day alone.
    Ankreuzen(form.CBPlan);
    // The boxes from the first run are still ticked, but no units are left in the range, so those
    // counts are 0. Only the plan count changes, from 3 entries down to 1.
    QTest::mouseClick(form.BtnGo, Qt::LeftButton);
    EXPECT_EQ(form.LblDurchgefuehrt->text(),
              QString::fromUtf8("Gel\u00f6scht: Bemerkungen: 0, \u00dcbungseinheiten: 0, Planeinheiten: 2"));
    ASSERT_EQ(Tagebuch().Plan.size(), 1u);
    EXPECT_EQ(Tagebuch().Plan[0].Datum, "20050107");
    EXPECT_EQ(form.DTPVon->date(), QDate(2005, 1, 3));
}

TEST_F(FormLoeschenTest, NothingTickedOrVonAfterBisRemovesNothingButMarksTheDiary)
{
    const TLauftagebuch vorher = Tagebuch();
    {
        TFormLoeschen form(*app.ctx);
        form.BtnGoClick();
        EXPECT_EQ(form.LblDurchgefuehrt->text(),
                  QString::fromUtf8("Gel\u00f6scht: Bemerkungen: 0, \u00dcbungseinheiten: 0, Planeinheiten: 0"));
    }
    // The diary equals its copy and is still marked as changed: a run sets the change mark even
    // when it removes nothing.
    EXPECT_EQ(Tagebuch(), vorher);
    EXPECT_TRUE(app.ctx->Dokument.Geaendert);

    TFormLoeschen form(*app.ctx);
    // "von" on the 6th and "bis" on the 2nd give an empty range. Even with every box ticked,
    // nothing is removed.
    form.DTPVon->setDate(QDate(2005, 1, 6));
    form.DTPBis->setDate(QDate(2005, 1, 2));
    for (QCheckBox* box : {form.CBUeb, form.CBPlan, form.CBBemerkungen}) box->setChecked(true);
    form.BtnGoClick();
    EXPECT_EQ(form.LblDurchgefuehrt->text(),
              QString::fromUtf8("Gel\u00f6scht: Bemerkungen: 0, \u00dcbungseinheiten: 0, Planeinheiten: 0"));
    EXPECT_EQ(Tagebuch(), vorher);
}

TEST_F(FormLoeschenTest, TheOpenerRunsModallyAndNotForAnEmptyDiary)
{
    // The handler is given before LoeschenOeffnen, which runs this window modally, and it acts on
    // the window while it runs. With the opening range of the 2nd to the 6th, ticking units
    // removes all four units.
    test::ImModalenDialog<TFormLoeschen>([](TFormLoeschen& form) {
        form.CBUeb->setChecked(true);
        form.BtnGoClick();
        // BitBtn2 closes the window, and the opener then returns.
        QTest::mouseClick(form.BitBtn2, Qt::LeftButton);
    });
    LoeschenOeffnen(*app.ctx, nullptr);
    EXPECT_TRUE(Tagebuch().Einheiten.empty());
    // Closing the window through the opener leaves its state stored under "FensterLoescheBereich".
    EXPECT_EQ(app.ctx->Ini.ReadString("Fenster", "FensterLoescheBereich", "").empty(), false);

    app.ctx->Dokument.Geaendert = false;
    // An empty diary has no units, so the opener shows no window. The change mark stays false
    // because nothing ran.
    Tagebuch() = TLauftagebuch{};
    LoeschenOeffnen(*app.ctx, nullptr);  // returns at once: no dialog to answer
    EXPECT_FALSE(app.ctx->Dokument.Geaendert);
}

TEST_F(FormLoeschenTest, TheMainWindowsCommandOpensThisWindow)
{
    test::ImModalenDialog<TFormLoeschen>([](TFormLoeschen& form) { form.reject(); });
    (*ProgrammFenster().Oeffner(TBefehl::BereicheLoeschen))(*app.ctx, nullptr);
    EXPECT_FALSE(app.ctx->Dokument.Geaendert);
}

}  // namespace
}  // namespace pendrix
