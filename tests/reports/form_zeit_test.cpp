// The overview window driven through its widgets: the grids on opening and after
// "Neu auswerten", the resize rule, the two HTML buttons and the settings.
#include "reports/gui/form_zeit.h"

#include "controls/gui/date_edit.h"
#include "controls/gui/val_string_grid.h"
#include "core/diary_file.h"
#include "tests/support/gui_support.h"
#include "tests/support/test_support.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "shell/gui/window_registry.h"

#include <gtest/gtest.h>

namespace pendrix {
namespace {

using test::ReadFileBytes;

class FormZeitTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string fehler;
        // An ASSERT in SetUp stops the test before its body if the fixture diary cannot be read.
        ASSERT_TRUE(
            TagebuchAusText(ReadFileBytes(test::FixturePath("reports/januar.LTB")), app.ctx->Tagebuch(), fehler));
    }
    // The grid's texts, row by row.
    static std::vector<std::vector<std::string>> Texte(const TValStringGrid& g)
    {
        std::vector<std::vector<std::string>> zeilen;
        for (int r = 0; r < g.RowCount(); ++r) {
            zeilen.emplace_back();
            for (int c = 0; c < g.ColCount(); ++c) zeilen.back().push_back(g.Cells(c, r));
        }
        return zeilen;
    }
    TUebersicht Erwartet(TUebersichtArt art, const char* von, const char* bis, bool kg = true, bool gp = true)
    {
        // Expected overviews come from UebersichtBerechnen on the same diary, so the tests check
        // the range and the two flags the form passes rather than fixed numbers; kg and gp default
        // to true, like the boxes on opening.
        return UebersichtBerechnen(app.ctx->Tagebuch(), art, von, bis, kg, gp);
    }
    test::ContextInTempDir app;
};

TEST_F(FormZeitTest, OpensOnTheDiarysRangeWithBothOverviews)
{
    TFormZeit form(*app.ctx);
    EXPECT_EQ(form.windowTitle(), QString::fromUtf8("\u00dcbersichten f\u00fcr Wochen und Monate"));
    EXPECT_EQ(form.DTPVon->date(), QDate(2005, 1, 3));
    // The range is that of the fixture's units, 3 January to 1 February 2005.
    EXPECT_EQ(form.DTPBis->date(), QDate(2005, 2, 1));
    EXPECT_TRUE(form.CBMitGewicht->isChecked());
    EXPECT_TRUE(form.CBMitGreif->isChecked());
    const auto wochen = Erwartet(TUebersichtArt::Wochen, "20050103000000", "20050201000000");
    EXPECT_EQ(Texte(*form.VSGWoche), wochen.Zeilen);
    EXPECT_EQ(Texte(*form.VSGMonat), Erwartet(TUebersichtArt::Monate, "20050103000000", "20050201000000").Zeilen);
    // From Monday 3 January, the weeks start on the 3rd, 10th, 17th, 24th and 31st.
    ASSERT_EQ(form.VSGWoche->RowCount(), 5 + 3) << "five weeks, titles, Summe, Schnitt";
    EXPECT_EQ(form.VSGWoche->ColCount(), 6) << "the fixture has weights and load points";
    EXPECT_EQ(form.VSGWoche->font().family(), QStringLiteral("Courier New"));
    EXPECT_EQ(form.LblWoche->text(), QString::fromUtf8("Wochen\u00fcbersicht"));
    EXPECT_EQ(form.LblMonat->text(), QString::fromUtf8("Monats\u00fcbersicht"));
}

TEST_F(FormZeitTest, NeuAuswertenTakesTheDatesAndTicks)
{
    TFormZeit form(*app.ctx);
    form.DTPVon->setDate(QDate(2005, 1, 5));
    form.DTPBis->setDate(QDate(2005, 1, 11));
    form.CBMitGewicht->setChecked(false);
    EXPECT_EQ(form.VSGWoche->RowCount(), 8) << "the grids wait for the button";
    QTest::mouseClick(form.BtnGo, Qt::LeftButton);
    EXPECT_EQ(Texte(*form.VSGWoche),
              Erwartet(TUebersichtArt::Wochen, "20050105000000", "20050111000000", false).Zeilen);
    // The first week is clipped to the range start, Wednesday 5 January, and ends on Sunday the
    // 9th.
    EXPECT_EQ(form.VSGWoche->Cells(0, 1), "05.01.05-09.01.05");
    EXPECT_EQ(form.VSGWoche->ColCount(), 5) << "no kg column";
    EXPECT_EQ(Texte(*form.VSGMonat),
              Erwartet(TUebersichtArt::Monate, "20050105000000", "20050111000000", false).Zeilen);
}

TEST_F(FormZeitTest, GridsAndButtonsFollowTheWindowsSize)
{
    TFormZeit form(*app.ctx);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    for (const QSize groesse : {QSize(900, 500), QSize(1001, 640)}) {
        form.resize(groesse);
        // Lets the resize be handled before the geometry is read.
        QCoreApplication::processEvents();
        const int w = form.width();
        const int h = form.height();
        ASSERT_EQ(form.size(), groesse);
        // Worked for 900×500: Woche sits at 12 and is 430 wide, Monat sits at 454, both are 349
        // high, and the buttons are at top 438. For the odd width 1001, w / 2 rounds down to 500,
        // giving a width of 480 and Monat at 504.
        EXPECT_EQ(form.VSGWoche->geometry().left(), 12);
        EXPECT_EQ(form.VSGWoche->width(), w / 2 - 20);
        EXPECT_EQ(form.VSGWoche->height(), h - 151);
        EXPECT_EQ(form.VSGMonat->geometry().left(), w / 2 + 4);
        EXPECT_EQ(form.VSGMonat->width(), form.VSGWoche->width());
        EXPECT_EQ(form.VSGMonat->height(), h - 151);
        EXPECT_EQ(form.BtnWoche->geometry().top(), h - 62);
        EXPECT_EQ(form.BtnMonat->geometry().top(), h - 62);
        EXPECT_EQ(form.BtnWoche->geometry().left(), form.VSGWoche->geometry().left());
        EXPECT_EQ(form.BtnMonat->geometry().left(), form.VSGMonat->geometry().left());
        EXPECT_EQ(form.LblMonat->geometry().left(), form.VSGMonat->geometry().left());
        EXPECT_LT(form.BtnWoche->geometry().top(), h);
        // The grid must end above the buttons in both sizes.
        EXPECT_LE(form.VSGWoche->geometry().bottom(), form.BtnWoche->geometry().top());
    }
}

TEST_F(FormZeitTest, HtmlButtonsWriteThePagesAndShowThem)
{
    test::RecordingOpener opener;
    // A distinct background colour, so the page can be shown to use the settings.
    app.ctx->Einstellungen.Bg = "#000080";
    TFormZeit form(*app.ctx);
    // Only the date is changed, without Neu auswerten, yet the pages cover 10 January onward, so
    // they read the current dates.
    form.DTPVon->setDate(QDate(2005, 1, 10));
    const auto vorher = Texte(*form.VSGWoche);
    QTest::mouseClick(form.BtnWoche, Qt::LeftButton);
    QTest::mouseClick(form.BtnMonat, Qt::LeftButton);
    const std::string wochen = app.ctx->Programmverzeichnis + "WOCHEN.HTM";
    const std::string monate = app.ctx->Programmverzeichnis + "MONATE.HTM";
    // Each page is opened once after being written, in button order.
    EXPECT_EQ(opener.Opened, (std::vector<std::string>{wochen + " 3", monate + " 3"}));
    EXPECT_EQ(
        ReadFileBytes(wochen),
        UebersichtHtml(Erwartet(TUebersichtArt::Wochen, "20050110000000", "20050201000000"), app.ctx->Einstellungen));
    EXPECT_EQ(
        ReadFileBytes(monate),
        UebersichtHtml(Erwartet(TUebersichtArt::Monate, "20050110000000", "20050201000000"), app.ctx->Einstellungen));
    EXPECT_NE(ReadFileBytes(wochen).find("#000080"), std::string::npos);
    EXPECT_EQ(Texte(*form.VSGWoche), vorher) << "the page leaves the grid as it was";
}

TEST_F(FormZeitTest, APageThatCannotBeWrittenIsReportedAndNotShown)
{
    test::TempDir dir;
    // The program directory does not exist, so the page file cannot be created.
    TAppContext ctx(dir.Path().string() + "/fehlt/");
    ctx.Tagebuch() = app.ctx->Tagebuch();
    test::RecordingOpener opener;
    test::RecordingSink sink;
    TFormZeit form(ctx);
    // The handler is called directly, without showing the form.
    form.BtnMonatClick();
    EXPECT_EQ(sink.Messages,
              std::vector<std::string>{"Konnte " + dir.Path().string() + "/fehlt/MONATE.HTM nicht anlegen."});
    // A page that could not be written is not opened.
    EXPECT_TRUE(opener.Opened.empty());
}

TEST_F(FormZeitTest, KeepsTheSettingsAndTheGeometry)
{
    {
        TFormZeit form(*app.ctx);
        form.DTPVon->setDate(QDate(2005, 1, 4));
        form.DTPBis->setDate(QDate(2005, 1, 20));
        form.CBMitGreif->setChecked(false);
        // Closing with reject still stores the dates, the ticks and the window geometry.
        form.reject();
    }
    const TBetterMemIniFile& ini = app.ctx->Ini;
    EXPECT_EQ(ini.ReadString("Zeiten", "Von", ""), "20050104000000");
    EXPECT_EQ(ini.ReadString("Zeiten", "Bis", ""), "20050120000000");
    // Mitgewicht was left ticked and is stored as true.
    EXPECT_TRUE(ini.ReadBool("Verschiedenes", "Mitgewicht", false));
    EXPECT_FALSE(ini.ReadBool("Verschiedenes", "Mitgreif", true));
    EXPECT_NE(ini.ReadString("Fenster", "Zeitauswertung", ""), "");
    TFormZeit wieder(*app.ctx);
    EXPECT_EQ(wieder.DTPVon->date(), QDate(2005, 1, 4));
    EXPECT_FALSE(wieder.CBMitGreif->isChecked());
    // The restored unticked load-point box drops the GP column, leaving 5 columns instead of 6.
    EXPECT_EQ(wieder.VSGWoche->ColCount(), 5) << "no GP column";
}

TEST_F(FormZeitTest, TheMainWindowsCommandOpensIt)
{
    // The Zeituebersichten command of the main window is expected to open this form.
    EXPECT_TRUE(test::BefehlOeffnet<TFormZeit>(TBefehl::Zeituebersichten, *app.ctx));
}

}  // namespace
}  // namespace pendrix
