// The shoe evaluation window driven through its widgets: the grid, the exclusion box and its
// date, and the settings.
#include "reports/gui/form_schuh.h"

#include "controls/gui/date_edit.h"
#include "controls/gui/val_string_grid.h"
#include "tests/support/diary_builder.h"
#include "tests/support/gui_support.h"
#include "tests/support/test_support.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTest>

#include "shell/gui/window_registry.h"

#include <gtest/gtest.h>

namespace pendrix {
namespace {

// Builds a unit on the given date with a shoe name, a length in meters and a duration in seconds.
TEinheit Lauf(const char* datum, const char* schuh, std::int32_t meter, std::int32_t dauer)
{
    return test::Einheit(datum, [&](TEinheit& e) {
        e.Schuh = schuh;
        e.Streckenlaenge = meter;
        e.Dauer = dauer;
    });
}

class FormSchuhTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Asics and asics are counted as one shoe, shown in the spelling of its first use. Only
        // Nike is in the shoe list, and its Vorlauf of 95 is added to the 5 km of its run.
        app.ctx->Tagebuch() =
            test::Tagebuch({Lauf("20050103000000", "Asics", 10000, 3600), Lauf("20050105000000", "nike", 5000, 1800),
                            Lauf("20050110000000", "asics", 10000, 3600)});
        TSchuh nike;
        nike.Name = "Nike";
        nike.Vorlauf = 95;
        app.ctx->Tagebuch().Schuhe = {nike};
    }
    static std::vector<std::string> Zeile(const TValStringGrid& g, int r)
    {
        std::vector<std::string> z;
        for (int c = 0; c < g.ColCount(); ++c) z.push_back(g.Cells(c, r));
        return z;
    }
    test::ContextInTempDir app;
};

TEST_F(FormSchuhTest, ShowsEveryShoeOfTheDiarysRange)
{
    TFormSchuh form(*app.ctx);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Kilometerleistung der Schuhe"));
    EXPECT_EQ(form.DTPVon->date(), QDate(2005, 1, 3));
    EXPECT_EQ(form.DTPBis->date(), QDate(2005, 1, 10));
    EXPECT_FALSE(form.CBAusschluss->isChecked());
    EXPECT_FALSE(form.DTPAusschluss->isEnabled());
    EXPECT_EQ(form.DTPAusschluss->date(), QDate::currentDate());
    ASSERT_EQ(form.VSGSchuhe->ColCount(), 8);
    ASSERT_EQ(form.VSGSchuhe->RowCount(), 3);
    EXPECT_EQ(Zeile(*form.VSGSchuhe, 0),
              (std::vector<std::string>{"Schuh", "km", "% km", "Zeit", "% Zeit", "Eins\xe4tze", "zuerst", "zuletzt"}));
    // Percentages include the Vorlauf: 20 of 120 km is 16,67% and 100 of 120 is 83,33%, while the
    // times of 2:00:00 and 0:30:00 split 80 to 20.
    EXPECT_EQ(Zeile(*form.VSGSchuhe, 1), (std::vector<std::string>{"Asics", "20,00", "16,67%", "2:00:00", "80,00%", "2",
                                                                   "03.01.2005", "10.01.2005"}));
    // The row carries nike as written in the unit, not the list's Nike.
    EXPECT_EQ(Zeile(*form.VSGSchuhe, 2), (std::vector<std::string>{"nike", "100,00", "83,33%", "0:30:00", "20,00%", "1",
                                                                   "05.01.2005", "05.01.2005"}));
    EXPECT_EQ(form.VSGSchuhe->font().family(), QStringLiteral("Courier New"));
}

TEST_F(FormSchuhTest, TheExclusionBoxEnablesItsDateAndLeavesOutOldShoes)
{
    TFormSchuh form(*app.ctx);
    // Clicked near the left edge, where the check indicator is.
    QTest::mouseClick(form.CBAusschluss, Qt::LeftButton, {}, QPoint(4, form.CBAusschluss->height() / 2));
    EXPECT_TRUE(form.CBAusschluss->isChecked());
    EXPECT_TRUE(form.DTPAusschluss->isEnabled());
    form.DTPAusschluss->setDate(QDate(2005, 1, 5));
    EXPECT_EQ(form.VSGSchuhe->RowCount(), 3) << "the grid waits for the button";
    QTest::mouseClick(form.BtnGo, Qt::LeftButton);
    ASSERT_EQ(form.VSGSchuhe->RowCount(), 2) << "nike was last used on the exclusion day";
    // Column 2 is % km; with nike gone, Asics holds all of it.
    EXPECT_EQ(Zeile(*form.VSGSchuhe, 1)[2], "100,00%");
    form.CBAusschluss->setChecked(false);
    EXPECT_FALSE(form.DTPAusschluss->isEnabled());
    // Moving Von past 3 January drops the first Asics run, so nike on 5 January is now first used
    // before asics on 10 January.
    form.DTPVon->setDate(QDate(2005, 1, 4));
    form.BtnGoClick();
    ASSERT_EQ(form.VSGSchuhe->RowCount(), 3);
    EXPECT_EQ(form.VSGSchuhe->Cells(0, 1), "nike") << "the order of first use in the range";
}

TEST_F(FormSchuhTest, KeepsTheSettingsAndTheGeometry)
{
    {
        TFormSchuh form(*app.ctx);
        form.DTPVon->setDate(QDate(2005, 1, 4));
        form.CBAusschluss->setChecked(true);
        form.DTPAusschluss->setDate(QDate(2004, 6, 1));
        // Closing with reject still stores the settings, in the key order and line endings checked
        // below.
        form.reject();
    }
    EXPECT_NE(
        app.ctx->Ini.Text().find(
            "[Schuhe]\r\nVon=20050104000000\r\nBis=20050110000000\r\n" "Ausschlussdatum=20040601000000\r\nAusschluss=1\r\n"),
        std::string::npos)
        << app.ctx->Ini.Text();
    EXPECT_NE(app.ctx->Ini.ReadString("Fenster", "Schuhauswertung", ""), "");
    TFormSchuh wieder(*app.ctx);
    // The stored Ausschluss=1 ticks the box on opening, which enables the date.
    EXPECT_TRUE(wieder.DTPAusschluss->isEnabled());
    EXPECT_EQ(wieder.DTPAusschluss->date(), QDate(2004, 6, 1));
}

TEST_F(FormSchuhTest, TheMainWindowsCommandOpensIt)
{
    // The Schuhe command of the main window is expected to open this form.
    EXPECT_TRUE(test::BefehlOeffnet<TFormSchuh>(TBefehl::Schuhe, *app.ctx));
}

}  // namespace
}  // namespace pendrix
