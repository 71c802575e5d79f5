// The graphic evaluation window: its choices and settings, the value named under the mouse,
// and the double click that opens the unit entry and recomputes the chart afterwards.
#include "reports/gui/form_grafik.h"

#include "controls/gui/date_edit.h"
#include "dialogs/gui/form_einheit.h"
#include "reports/chart_drawing.h"
#include "tests/support/diary_builder.h"
#include "tests/support/gui_support.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>

#include <gtest/gtest.h>

namespace pendrix {
namespace {

class FormGrafikTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Three weeks: 10 km, nothing, 15 km.
        app.ctx->Tagebuch() = test::Tagebuch(
            {test::Einheit("20050104000000", 3000, 10000), test::Einheit("20050118000000", 4500, 15000)});
        // The stored Nach position 1 is why the form opens on Strecke and the chart values come
        // out in km.
        app.ctx->Ini.WriteInteger("Grafik", "Nach", 1);
    }

    // The middle of bar i, a few pixels above the axis.
    static QPoint Balken(const TFormGrafik& form, std::size_t i)
    {
        const QWidget* flaeche = form.PBGrafik;
        const TZeichenflaeche f = ZeichenflaecheVon(flaeche->width(), flaeche->height());
        // Uses the same geometry helpers as the drawing, so the point follows the widget's current
        // size and the chart in force. Example: with X0 40 and a bar width of 100, bar 2 lies at x
        // = 40 + 2·100 + 50 = 290.
        const int breite = Balkenbreite(form.Grafik(), f);
        return {f.X0 + static_cast<int>(i) * breite + breite / 2, f.Y1 - 5};
    }

    static void Zeigen(TFormGrafik& form)
    {
        form.show();
        // An ASSERT in a void helper only leaves the helper, and the calling test runs on. Waiting
        // for exposure gives PBGrafik its real size before Balken measures it.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    }

    test::ContextInTempDir app;
};

TEST_F(FormGrafikTest, OpensOnTheSettingsAndComputesTheChart)
{
    // Free field 1, switched on for evaluation, adds its name to the quantity list at position 5,
    // the last entry.
    app.ctx->Tagebuch().FreieFelder[1].Verwenden = true;
    app.ctx->Tagebuch().FreieFelder[1].Auswertung = 1;
    app.ctx->Tagebuch().FreieFelder[1].Bezeichnung = "H\xf6henmeter";
    TFormGrafik form(*app.ctx);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Grafische Auswertung"));
    ASSERT_EQ(form.CBNach->count(), 6);
    EXPECT_EQ(form.CBNach->itemText(3), QStringLiteral("min/km"));
    EXPECT_EQ(form.CBNach->itemText(5), QString::fromLatin1("H\xf6henmeter"));
    EXPECT_EQ(form.CBNach->currentText(), QStringLiteral("Strecke"));
    EXPECT_EQ(form.CBPro->currentText(), QStringLiteral("Woche"));
    EXPECT_EQ(form.CBMassstab->currentText(), QStringLiteral("Min - Max"));
    EXPECT_EQ(form.CBAls->currentText(), QStringLiteral("Balken"));
    // The range opens on the dates of the diary's first and last unit.
    EXPECT_EQ(form.DTPVon->date(), QDate(2005, 1, 4));
    EXPECT_EQ(form.DTPBis->date(), QDate(2005, 1, 18));
    // Three weekly points, with the empty middle week included.
    ASSERT_EQ(form.Grafik().Punkte.size(), 3u);
    EXPECT_EQ(form.Grafik().Einheitname, "Km");
    EXPECT_EQ(form.Grafik().Punkte[2].Wert, "15,00 km");
    EXPECT_TRUE(form.BtnGo->isDefault()) << "Return evaluates and does not close the window";
}

TEST_F(FormGrafikTest, ShowsTheFixedListsAndTheirLabels)
{
    TFormGrafik form(*app.ctx);
    const auto eintraege = [](const QComboBox* box) {
        QStringList liste;
        for (int i = 0; i < box->count(); ++i) liste << box->itemText(i);
        return liste;
    };
    EXPECT_EQ(eintraege(form.CBPro), (QStringList{"Woche", "Monat", "Tag"}));
    EXPECT_EQ(eintraege(form.CBMassstab), (QStringList{"0 - Maximum", "Min - Max"}));
    EXPECT_EQ(eintraege(form.CBAls), (QStringList{"Balken", "Kurve"}));
    EXPECT_EQ(form.BtnGo->text(), QStringLiteral("Auswerten"));
    const std::vector<std::pair<const QWidget*, QString>> beschriftet{
        {form.DTPVon, "Von"},
        {form.DTPBis, "bis"},
        {form.CBNach, "nach"},
        {form.CBPro, "pro"},
        {form.CBMassstab, QString::fromLatin1("Ma\xdfstab")},
        {form.CBAls, "als"},
    };
    for (const auto& [feld, text] : beschriftet) {
        QString gefunden;
        for (const QLabel* label : form.findChildren<QLabel*>())
            if (label->buddy() == feld) gefunden = label->text().remove(QLatin1Char('&'));
        EXPECT_EQ(gefunden, text);
    }
}

TEST_F(FormGrafikTest, TheMouseNamesTheBarUnderItAndAuswertenForgetsIt)
{
    TFormGrafik form(*app.ctx);
    Zeigen(form);
    QTest::mouseMove(form.PBGrafik, Balken(form, 0));
    // The first week starts at the range start, Tuesday 4 January, and runs to Sunday the 9th; the
    // last week ends at the range end, 18 January.
    EXPECT_EQ(form.LblBalken->text().toStdString(), std::string("10,00 km: 04.01.05-09.01.05"));
    QTest::mouseMove(form.PBGrafik, Balken(form, 2));
    EXPECT_EQ(form.LblBalken->text().toStdString(), std::string("15,00 km: 17.01.05-18.01.05"));
    // A point near the corner lies outside every bar, which clears the text.
    QTest::mouseMove(form.PBGrafik, QPoint(2, 2));
    EXPECT_EQ(form.LblBalken->text().toStdString(), "");

    QTest::mouseMove(form.PBGrafik, Balken(form, 2));
    form.CBNach->setCurrentIndex(0);
    // Auswerten clears the named bar even though the pointer has not moved.
    form.BtnGo->click();
    EXPECT_EQ(form.LblBalken->text().toStdString(), "");
    EXPECT_EQ(form.Grafik().Einheitname, "Stunden");
    // The same bar under the pointer is named again with the new quantity.
    QTest::mouseMove(form.PBGrafik, Balken(form, 2) + QPoint(1, 0));
    // The 4500 seconds of the second unit show as 1:15:00 h.
    EXPECT_EQ(form.LblBalken->text().toStdString(), std::string("1:15:00 h: 17.01.05-18.01.05"));
}

TEST_F(FormGrafikTest, DoubleClickOpensTheUnitOfThePeriodAndRecomputesAfterwards)
{
    TFormGrafik form(*app.ctx);
    Zeigen(form);
    // 99 is no valid index here, so the check fails if the unit window never opens.
    std::size_t geoeffnet = 99;
    test::ImModalenDialog<TFormEinheit>([this, &geoeffnet](TFormEinheit& einheit) {
        geoeffnet = einheit.Index();
        // The diary is changed while the unit window is open, and the window is then rejected; the
        // chart still shows the new length afterwards.
        app.ctx->Tagebuch().Einheiten[1].Streckenlaenge = 21000;
        einheit.reject();
    });
    QTest::mouseDClick(form.PBGrafik, Qt::LeftButton, {}, Balken(form, 2));
    // Index 1 is the 15 km unit of 18 January, the only unit in bar 2.
    EXPECT_EQ(geoeffnet, 1u);
    ASSERT_EQ(form.Grafik().Punkte.size(), 3u);
    EXPECT_EQ(form.Grafik().Punkte[2].Wert, "21,00 km");
}

TEST_F(FormGrafikTest, DoubleClickOnAWeekWithoutUnitsOpensNothing)
{
    TFormGrafik form(*app.ctx);
    Zeigen(form);
    bool geoeffnet = false;
    // If a unit window opens, the timer finds it as the active modal widget and closes it; the
    // wait below lets the timer fire before the check.
    QTimer::singleShot(100, [&geoeffnet] {
        if (auto* einheit = qobject_cast<TFormEinheit*>(QApplication::activeModalWidget())) {
            geoeffnet = true;
            einheit->reject();
        }
    });
    QTest::mouseDClick(form.PBGrafik, Qt::LeftButton, {}, Balken(form, 1));
    QTest::qWait(150);
    EXPECT_FALSE(geoeffnet);
}

TEST_F(FormGrafikTest, ReturnEvaluatesTheNewChoices)
{
    TFormGrafik form(*app.ctx);
    Zeigen(form);
    test::Aktivieren(&form);
    form.CBPro->setFocus();
    // kProTag switches the period to days, and Return with focus on the combo evaluates through
    // the default button.
    form.CBPro->setCurrentIndex(kProTag);
    QTest::keyClick(form.CBPro, Qt::Key_Return);
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.Grafik().Periodenname, "Tage");
    EXPECT_EQ(form.Grafik().Punkte.size(), 2u) << "the two days with data";
}

TEST_F(FormGrafikTest, SettingsAreWrittenOnlyOnOk)
{
    {
        TFormGrafik form(*app.ctx);
        form.CBPro->setCurrentIndex(kProMonat);
        // Closing with reject writes nothing, so Pro is still absent and the default -1 comes
        // back.
        form.reject();
    }
    EXPECT_EQ(app.ctx->Ini.ReadInteger("Grafik", "Pro", -1), -1);
    {
        TFormGrafik form(*app.ctx);
        form.CBPro->setCurrentIndex(kProMonat);
        form.CBAls->setCurrentIndex(kAlsKurve);
        form.DTPVon->setDate(QDate(2005, 1, 10));
        form.BtnOk->click();
    }
    EXPECT_EQ(app.ctx->Ini.ReadInteger("Grafik", "Pro", -1), kProMonat);
    EXPECT_EQ(app.ctx->Ini.ReadInteger("Grafik", "Als", -1), kAlsKurve);
    EXPECT_EQ(app.ctx->Ini.ReadInteger("Grafik", "Nach", -1), 1);
    // Dates are written as 14-digit strings with a time of day of zero.
    EXPECT_EQ(app.ctx->Ini.ReadString("Grafik", "Von", ""), "20050110000000");
}

TEST_F(FormGrafikTest, ADailyBarChartOverYearsScrollsInsteadOfSqueezingItsBars)
{
    TLauftagebuch& tb = app.ctx->Tagebuch();
    tb.Einheiten.clear();
    for (int jahr = 2001; jahr <= 2004; ++jahr)
        for (int monat = 1; monat <= 12; ++monat)
            for (int tag = 1; tag <= 28; ++tag)
                tb.Einheiten.push_back(test::Einheit(DateStrFromDateTime({jahr, monat, tag, 0, 0, 0}), 1800, 5000));
    app.ctx->Ini.WriteInteger("Grafik", "Pro", kProTag);
    TFormGrafik form(*app.ctx);
    Zeigen(form);
    // Four years of 12 months with 28 days each give 1344 daily points.
    ASSERT_EQ(form.Grafik().Punkte.size(), 4u * 12 * 28);
    const TZeichenflaeche f = ZeichenflaecheVon(form.PBGrafik->width(), form.PBGrafik->height());
    // The drawing area gives each bar at least one pixel, and the widget grows beyond the
    // viewport, so the scroll area scrolls.
    EXPECT_GE(f.X1 - f.X0 + 1, 4 * 12 * 28);
    EXPECT_GE(form.PBGrafik->width(), GrafikMindestbreite(form.Grafik()));
    EXPECT_GT(form.PBGrafik->width(), form.ScrollBox->viewport()->width());
}

}  // namespace
}  // namespace pendrix
