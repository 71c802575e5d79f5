// The training-plan window: the grid as the weeks fill it, paging by keys, the week count by
// the grid's height, the hint shown once, what "Ok", paging and the close box store, "Zeile
// löschen", "Erzeugen" and what closing writes back.
#include "dialogs/gui/form_training.h"

#include "controls/gui/date_edit.h"
#include "controls/gui/ul_num_edit.h"
#include "controls/gui/val_string_grid.h"
#include "core/doc_exec.h"
#include "dialogs/gui/form_rechner.h"
#include "shell/app_context.h"
#include "shell/gui/window_registry.h"
#include "tests/support/diary_builder.h"
#include "tests/support/gui_support.h"
#include "tests/support/test_support.h"

#include <QAction>
#include <QCheckBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidgetItem>
#include <QTest>
#include <QToolBar>

#include <gtest/gtest.h>

namespace pendrix {
namespace {

// Today's date in the diary's date-string form, built from the current time.
std::string Heute() { return DateStrFromDateTime(Jetzt()); }

class FormTrainingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        TLauftagebuch& tb = app.ctx->Tagebuch();
        // Two runs on this week's Monday add up to 5000 + 7000 = 12000 m and 1500 + 2400 = 3900 s,
        // which is 1:05:00.
        tb = test::Tagebuch({test::Einheit(Tag(0), 1500, 5000), test::Einheit(Tag(0), 2400, 7000)});
        // Two plan units fall on Tuesday, one keyed by the bare eight-character date and one by
        // the full date string; the grid matches both because it compares only the first eight
        // characters.
        tb.Plan = {{Tag(1).substr(0, 8), 3600, 12000, "DL"}, {Tag(1), 0, 1234567, "TDL"}, {Tag(3), 60, 1000, "weg"}};
    }
    // The day n days after the Monday of this week.
    static std::string Tag(int n) { return AddDays(MontagDerWoche(Heute()), n); }
    // The grid row of a day of the first week shown (the Monday of this week is row 1 with
    // two weeks shown).
    static int Zeile(const TFormTraining& form, const std::string& tag)
    {
        // Row 0 is the heading, so the search starts at row 1; -1 means the day is not among the
        // weeks shown.
        for (int r = 1; r < form.VSGTraining->RowCount(); ++r)
            if (form.VSGTraining->Cells(psSchluessel, r) == tag.substr(0, 8)) return r;
        return -1;
    }
    // The form shown and active, as the user sees it.
    std::unique_ptr<TFormTraining> Zeigen()
    {
        auto form = std::make_unique<TFormTraining>(*app.ctx);
        form->show();
        test::Aktivieren(form.get());
        return form;
    }
    std::vector<TPlan>& Plan() { return app.ctx->Tagebuch().Plan; }

    test::ContextInTempDir app;
    test::RecordingSink sink;
};

TEST_F(FormTrainingTest, ShowsTheWeeksOfTodayInTheGrid)
{
    auto form = Zeigen();
    TValStringGrid& g = *form->VSGTraining;
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Trainingsplanung"));
    // Each week takes eight rows, seven days and a sum row, below the one heading row.
    EXPECT_EQ(g.RowCount(), form->Wochen() * 8 + 1);
    EXPECT_EQ(form->ErsterTag(), ErsterTagDieseWoche(Heute(), form->Wochen()));
    EXPECT_EQ(g.Cells(2, 0), "Bereits gelaufen");
    EXPECT_EQ(g.Cells(5, 0), "Art");
    EXPECT_EQ(g.Specs(3), "Z,0-999,3");
    EXPECT_EQ(g.Specs(4), "H,00:00:00");
    EXPECT_EQ(g.Specs(5), "T");
    EXPECT_TRUE(g.isColumnHidden(psSchluessel));
    EXPECT_EQ(g.columnWidth(psKm), 70);
    EXPECT_EQ(g.columnWidth(psZeit), 85);
    EXPECT_GE(g.columnWidth(psArt), 100);

    const int montag = Zeile(*form, Tag(0));
    ASSERT_GT(montag, 0);
    EXPECT_EQ(g.Cells(psGelaufen, montag), "2x; 12 km; 1:05:00 h");
    // Of the two Tuesday units, the grid shows the later one in the list.
    EXPECT_EQ(g.Cells(psArt, montag + 1), "TDL") << "the day's last plan unit";
    // 1234567 m is shown as 1234,57 km, rounded to two decimals.
    EXPECT_EQ(g.Cells(psKm, montag + 1), "1234,57");
    EXPECT_EQ(g.Cells(psGelaufen, montag + 7), "L\xe4ufe: 2; 12 km; 1:05:00 h");
    // The sum row counts the week's three plan units: two on Tuesday and one on Thursday.
    EXPECT_EQ(g.Cells(psArt, montag + 7), "L\xe4ufe: 3");

    // Only the plan cells of day rows take input; the look of heading, sums and today.
    EXPECT_TRUE(g.item(montag, psKm)->flags() & Qt::ItemIsEditable);
    EXPECT_FALSE(g.item(montag + 7, psKm)->flags() & Qt::ItemIsSelectable);
    EXPECT_FALSE(g.item(montag, psGelaufen)->flags() & Qt::ItemIsEditable);
    EXPECT_TRUE(g.item(0, 2)->font().bold());
    EXPECT_TRUE(g.item(montag + 7, psTag)->font().italic());
    EXPECT_TRUE(g.item(montag + 7, psTag)->font().underline());
    EXPECT_FALSE(g.item(montag + 7, psKm)->font().underline());
    const int heute = Zeile(*form, Heute());
    ASSERT_GT(heute, 0);
    EXPECT_EQ(g.item(heute, psTag)->foreground().color(), QColor(Qt::red));
    // Compares another day row of the first week, moving to row 2 when today is itself row 1.
    EXPECT_NE(g.item(heute == 1 ? 2 : 1, psTag)->foreground().color(), QColor(Qt::red));
}

TEST_F(FormTrainingTest, PagingKeys)
{
    auto form = Zeigen();
    const std::string start = form->ErsterTag();
    struct Fall {
        const char* name;
        QKeySequence taste;
        int tage;  // the first day from the first one shown
    };
    // The offsets add up step by step: every key moves on from where the previous one left the
    // view, not from the start.
    const Fall faelle[] = {
        {"F5: 10 weeks back", Qt::Key_F5, -70}, {"F6: 1 week back", Qt::Key_F6, -77},
        {"F7: 1 week on", Qt::Key_F7, -70},     {"F8: 10 weeks on", Qt::Key_F8, 0},
        {"F8 again", Qt::Key_F8, 70},           {"Ctrl+D: this week", QKeySequence(Qt::CTRL | Qt::Key_D), 0},
    };
    for (const Fall& f : faelle) {
        QTest::keySequence(form.get(), f.taste);
        EXPECT_EQ(form->ErsterTag(), AddDays(start, f.tage)) << f.name;
    }
    // After Ctrl+D the first key row is this week's Monday again.
    EXPECT_EQ(form->VSGTraining->Cells(psSchluessel, 1), start.substr(0, 8));
}

TEST_F(FormTrainingTest, CtrlROpensTheConverter)
{
    auto form = Zeigen();
    bool geoeffnet = false;
    test::ImModalenDialog<TFormRechner>([&geoeffnet](TFormRechner& rechner) {
        geoeffnet = true;
        rechner.reject();
    });
    QTest::keySequence(form.get(), QKeySequence(Qt::CTRL | Qt::Key_R));
    EXPECT_TRUE(geoeffnet);
}

TEST_F(FormTrainingTest, WeekCountFollowsTheGridsHeight)
{
    auto form = Zeigen();
    TValStringGrid& g = *form->VSGTraining;
    const int r = g.verticalHeader()->defaultSectionSize();
    // The frame around the viewport, added to each fixed height so that the viewport gets exactly
    // the wanted height.
    const int rand = g.height() - g.viewport()->height();
    struct Fall {
        const char* name;
        int hoehe;
        int wochen;
    };
    // 33 rows hold four weeks and 25 rows hold three, counting the heading row; each pair of cases
    // sits just below and just above a threshold.
    const Fall faelle[] = {{"fits 33 rows", 33 * r + 34 + 1, 4},
                           {"fits 25 rows, not 33", 33 * r + 34, 3},
                           {"fits 25 rows", 25 * r + 26 + 1, 3},
                           {"fits fewer", 25 * r + 26, 2}};
    for (const Fall& f : faelle) {
        g.setFixedHeight(f.hoehe + rand);
        // Lets the resize reach the grid before the week count is read.
        QApplication::processEvents();
        ASSERT_EQ(g.viewport()->height(), f.hoehe) << f.name;
        EXPECT_EQ(form->Wochen(), f.wochen) << f.name;
        EXPECT_EQ(g.RowCount(), f.wochen * 8 + 1) << f.name;
    }
}

TEST_F(FormTrainingTest, HintIsShownOnce)
{
    auto form = Zeigen();
    ASSERT_EQ(sink.Messages.size(), 1u);
    EXPECT_EQ(sink.Messages[0], kTrainingHinweis);
    form->close();
    auto zweite = Zeigen();
    EXPECT_EQ(sink.Messages.size(), 1u);
    // The ini flag set at the first showing is what keeps the second showing from repeating the
    // hint.
    EXPECT_TRUE(app.ctx->Ini.ReadBool("Verschiedenes", "Traininghinweis", false));
}

TEST_F(FormTrainingTest, OkStoresTheEditsAndTheCloseBoxDropsThoseSinceTheLastRefresh)
{
    const std::vector<TPlan> vorher = Plan();
    {
        auto form = Zeigen();
        const int r = Zeile(*form, Tag(4));
        form->VSGTraining->SetCells(psKm, r, "10,5");
        // The close box drops edits made since the last refresh, so the plan must equal the copy
        // taken before.
        form->close();
        EXPECT_EQ(Plan(), vorher) << "the close box";
    }
    {
        auto form = Zeigen();
        const int r = Zeile(*form, Tag(4));
        form->VSGTraining->SetCells(psKm, r, "10,5");
        form->VSGTraining->SetCells(psZeit, r, "1:05:30");
        form->VSGTraining->SetCells(psArt, r, "Tempo");
        form->SonstOk->trigger();
        EXPECT_EQ(form->result(), QDialog::Accepted);
        ASSERT_EQ(Plan().size(), 4u);
        // The new unit is appended: 1:05:30 gives 3930 s and 10,5 km gives 10500 m.
        EXPECT_EQ(Plan()[3], (TPlan{Tag(4).substr(0, 8), 3930, 10500, "Tempo"}));
        // Tuesday was not edited, so its 1234567 m is not rewritten from the rounded 1234,57 shown
        // in the grid.
        EXPECT_EQ(Plan()[1].Laenge, 1234567) << "a day that was not edited stays exact";
    }
    {
        auto form = Zeigen();
        const int r = Zeile(*form, Tag(1));
        form->VSGTraining->SetCells(psZeit, r, "1:05:30");
        // Paging stores the edits first, so closing afterwards has nothing newer to drop.
        QTest::keyClick(form.get(), Qt::Key_F7);
        form->close();
        EXPECT_EQ(Plan()[0].Zeit, 3930) << "paging stores";
        EXPECT_EQ(Plan()[1].Zeit, 3930) << "into every plan unit of the day";
    }
}

TEST_F(FormTrainingTest, EscapeAsksOnlyAfterEdits)
{
    {
        auto form = Zeigen();
        QTest::keyClick(form.get(), Qt::Key_Escape);
        EXPECT_FALSE(form->isVisible()) << "nothing edited: closes at once";
    }
    auto form = Zeigen();
    form->VSGTraining->SetCells(psArt, Zeile(*form, Tag(5)), "Lauf");
    QString frage;
    test::FrageBeantworten("Ja", &frage);
    QTest::keyClick(form.get(), Qt::Key_Escape);
    EXPECT_EQ(frage, QString::fromUtf8("Die \u00c4nderungen verwerfen?"));
    EXPECT_FALSE(form->isVisible());
    // Answering "Ja" closes the window without storing the edit, so no unit is added.
    EXPECT_EQ(Plan().size(), 3u) << "the edit is dropped";
}

TEST_F(FormTrainingTest, ClearedRowLosesItsPlanUnitsAtTheNextPage)
{
    auto form = Zeigen();
    const int r = Zeile(*form, Tag(1));
    form->VSGTraining->SetColRow(psKm, r);
    // Ctrl+Y empties every plan cell of the current row.
    QTest::keySequence(form.get(), QKeySequence(Qt::CTRL | Qt::Key_Y));
    EXPECT_EQ(form->VSGTraining->Cells(psKm, r), "");
    EXPECT_EQ(form->VSGTraining->Cells(psArt, r), "");
    EXPECT_EQ(Plan().size(), 3u) << "only the cells are emptied";
    // Paging stores the emptied row, which removes both Tuesday units and leaves only the Thursday
    // one.
    QTest::keyClick(form.get(), Qt::Key_F6);
    ASSERT_EQ(Plan().size(), 1u);
    EXPECT_EQ(Plan()[0].Art, "weg");
}

TEST_F(FormTrainingTest, ErzeugenWritesThePlanFromTheMondayOfVon)
{
    test::RecordingOpener opener;
    auto form = Zeigen();
    // 8 February 2006 is a Wednesday; the heading checked below starts on its Monday, 6 February.
    form->DTPVon->setDate(QDate(2006, 2, 8));
    form->DTPBis->setDate(QDate(2006, 2, 20));
    QTest::mouseClick(form->BtnGo, Qt::LeftButton);
    const std::string datei = app.ctx->Programmverzeichnis + "TRAINING.HTM";
    // The page is written into the program directory and handed to the opener.
    EXPECT_EQ(opener.Opened, std::vector<std::string>{datei + " 3"});
    const std::string html = test::ReadFileBytes(datei);
    EXPECT_EQ(html,
              PlanHtml(app.ctx->Tagebuch(), "20060208000000", "20060220000000", std::nullopt, app.ctx->Einstellungen));
    EXPECT_NE(html.find("Planung von 06.02.2006 bis 20.02.2006"), std::string::npos);

    opener.Opened.clear();
    form->DTPVon->setDate(QDate(2006, 2, 20));
    form->SonstErzeugen->trigger();
    // Von equal to Bis counts as not before it, so nothing is written or opened.
    EXPECT_TRUE(opener.Opened.empty()) << "von not before bis does nothing";
}

TEST_F(FormTrainingTest, ClosingWritesBackThePeriodAndTheCountdown)
{
    app.ctx->Tagebuch().Person.Warnwochen = 6;
    {
        auto form = Zeigen();
        EXPECT_FALSE(form->CBCountdown->isChecked());
        EXPECT_EQ(form->DTPEndCountdown->date(), QDate::currentDate()) << "no race day: today";
        // With nothing stored, Von starts on the Monday of this week.
        EXPECT_EQ(form->DTPVon->date(), QDate::fromString(QString::fromStdString(Tag(0).substr(0, 8)), "yyyyMMdd"));
        form->DTPVon->setDate(QDate(2006, 2, 6));
        form->DTPBis->setDate(QDate(2006, 3, 1));
        form->close();
    }
    // Closing stores both dates in the ini file with the day first.
    EXPECT_EQ(app.ctx->Ini.ReadString("Trainingsplanung", "Von", ""), "06022006");
    EXPECT_EQ(app.ctx->Ini.ReadString("Trainingsplanung", "Bis", ""), "01032006");
    EXPECT_FALSE(app.ctx->Tagebuch().Person.CountdownAktiv);
    EXPECT_EQ(app.ctx->Tagebuch().Person.Warnwochen, 6) << "untouched while the countdown is off";
    std::string erster;
    {
        auto form = Zeigen();
        erster = form->ErsterTag();
        EXPECT_EQ(form->DTPVon->date(), QDate(2006, 2, 6));
        // The race on the Sunday three weeks after the first week's Sunday.
        const std::string rennen = AddDays(form->ErsterTag(), 27).substr(0, 8);
        form->DTPEndCountdown->setDate(QDate::fromString(QString::fromStdString(rennen), "yyyyMMdd"));
        form->NumEdWochen->SetValue(4);
        form->CBCountdown->setChecked(true);
        // Row 8 is the first week's sum row; it counts down the weeks left to the race as soon as
        // the box is ticked.
        EXPECT_EQ(form->VSGTraining->Cells(psTag, 8), "Noch 3 Wochen") << "the box refreshes";
        form->close();
    }
    const TPerson& p = app.ctx->Tagebuch().Person;
    EXPECT_TRUE(p.CountdownAktiv);
    EXPECT_EQ(p.Warnwochen, 4);
    // The race date is stored with a time part of six zeros.
    EXPECT_EQ(p.Wettkampfdatum, AddDays(erster, 27).substr(0, 8) + "000000");
}

TEST_F(FormTrainingTest, TheCommandMarksTheDiaryChangedAndOpensTheWindow)
{
    const TFensterRegister fenster = ProgrammFenster();
    // The program's window registry must provide an opener for the training-plan command.
    const TFensterOeffner* oeffnen = fenster.Oeffner(TBefehl::Trainingsplan);
    ASSERT_NE(oeffnen, nullptr);
    app.ctx->Dokument.Geaendert = false;
    bool gesehen = false;
    test::ImModalenDialog<TFormTraining>([&gesehen](TFormTraining& form) {
        // The first toolbar action must be OK.
        gesehen = form.Werkzeugleiste->actions().value(0) == form.SonstOk;
        form.reject();
    });
    (*oeffnen)(*app.ctx, nullptr);
    EXPECT_TRUE(gesehen);
    EXPECT_TRUE(app.ctx->Dokument.Geaendert);
}

}  // namespace
}  // namespace pendrix
