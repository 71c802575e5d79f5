/*
 * Drives the report dialog TFormBericht on an app context in a temporary directory, whose diary is
 * loaded from a fixture. The tests cover its start from defaults or from stored settings, enabling
 * of the type choice, writing and opening the report page, failures to write or open it, saving
 * the settings on close, reaching the filter dialog, and the layout of the parts list. Opening and
 * messages are observed through a test::RecordingOpener and a test::RecordingSink made before the
 * form. Each modal filter dialog is scripted with test::ImModalenDialog before the action that
 * opens it.
 */
#include "reports/gui/form_bericht.h"

#include "controls/gui/date_edit.h"
#include "controls/gui/ul_num_edit.h"
#include "core/diary_file.h"
#include "reports/gui/form_filter.h"
#include "reports/report_html.h"
#include "shell/gui/desktop_opener.h"
#include "shell/gui/window_registry.h"
#include "tests/support/gui_support.h"
#include "tests/support/test_support.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

namespace pendrix {
namespace {

using test::ReadFileBytes;

class FormBerichtTest : public ::testing::Test {
protected:
    // A diary that fails to parse ends the test at once, since every case relies on the fixture's
    // units.
    void SetUp() override
    {
        std::string fehler;
        ASSERT_TRUE(
            TagebuchAusText(ReadFileBytes(test::FixturePath("reports/januar.LTB")), app.ctx->Tagebuch(), fehler));
    }
    // Bericht() is where the page lands: the program directory plus kBerichtDatei. Q turns
    // single-byte text into a QString byte for byte, as Latin-1.
    std::string Bericht() const { return app.ctx->Programmverzeichnis + kBerichtDatei; }
    static QString Q(const char* text1252) { return QString::fromLatin1(text1252); }

    test::ContextInTempDir app;
    // A reference to the context's report filter record, through which tests see what the filter
    // dialog stored; it needs app to be declared, and so built, first.
    TFilterEinstellungen& filter = app.ctx->BerichtFilter;
};

TEST_F(FormBerichtTest, OpensOnTheDefaults)
{
    TFormBericht form(*app.ctx);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("HTML-Bericht erzeugen"));
    EXPECT_EQ(form.DTPVon->date(), QDate(2005, 1, 3));
    EXPECT_EQ(form.DTPBis->date(), QDate(2005, 2, 1));
    EXPECT_EQ(form.CBStil->currentText(), QStringLiteral("Spalten"));
    ASSERT_EQ(form.CLBBestandteile->count(), 20);
    const char* teile[] = {"Dauer",
                           "Streckenl\xe4nge",
                           "min/km",
                           "Puls",
                           "% MaxPuls",
                           "Art",
                           "Profil",
                           "Wetter",
                           "Schuhe",
                           "Gewicht",
                           "BMI",
                           "Details",
                           "Streckenbeschreibung",
                           "Befindlichkeit",
                           "Bemerkungen",
                           "Greifpunkte",
                           "H\xf6henmeter",
                           "Ruhepuls",
                           "Schlaf",
                           "Zwischenzeit"};
    const TBerichtsteile standard = StandardBerichtsteile();
    for (int i = 0; i < 20; ++i) {
        const QListWidgetItem* item = form.CLBBestandteile->item(i);
        EXPECT_EQ(item->text(), Q(teile[i])) << i;
        // Only the first sixteen parts follow StandardBerichtsteile; the last four start
        // unchecked.
        const bool an = i < 16 && standard[static_cast<std::size_t>(i)];
        EXPECT_EQ(item->checkState(), an ? Qt::Checked : Qt::Unchecked) << i;
    }
    // Choice 3 is the default, and with it the type list is disabled, even though it already shows
    // Wettkampf among its six entries.
    EXPECT_EQ(form.RdGrpFilterKnoepfe->checkedId(), 3);
    EXPECT_FALSE(form.CBArt->isEnabled());
    EXPECT_EQ(form.CBArt->count(), 6);
    EXPECT_EQ(form.CBArt->currentText(), QStringLiteral("Wettkampf"));
    EXPECT_EQ(form.EdTitel->text(), Q("\xdc" "bungseinheiten"));
    EXPECT_EQ(form.EdUeberschrift->text(), Q("L\xe4ufe von &von bis &bis"));
    EXPECT_TRUE(form.CBMitWochentag->isChecked());
    EXPECT_TRUE(form.LblFilterAktiv->isHidden());
    EXPECT_TRUE(form.BtnGo->isDefault());
    EXPECT_EQ(form.ActFilter->shortcut(), QKeySequence(QStringLiteral("Ctrl+F")));
}

TEST_F(FormBerichtTest, OpensOnTheStoredSettings)
{
    TBetterMemIniFile& ini = app.ctx->Ini;
    // Settings come from the Bericht section, and part marks from Berichtsbestandteile, keyed by
    // the part's index as text. Filter 4 enables the type list.
    ini.WriteString("Bericht", "Von", "20050105000000");
    ini.WriteString("Bericht", "Bis", "20050110000000");
    ini.WriteInteger("Bericht", "Stil", 1);
    ini.WriteInteger("Bericht", "Artfilter", 4);
    ini.WriteString("Bericht", "Titel", "Januar");
    ini.WriteString("Bericht", "\xdc" "berschrift", "Ab &von");
    ini.WriteInteger("Bericht", "Filter", 4);
    ini.WriteBool("Bericht", "MitWochentag", false);
    ini.WriteBool("Berichtsbestandteile", "0", false);
    ini.WriteBool("Berichtsbestandteile", "15", true);
    TFormBericht form(*app.ctx);
    EXPECT_EQ(form.DTPVon->date(), QDate(2005, 1, 5));
    EXPECT_EQ(form.DTPBis->date(), QDate(2005, 1, 10));
    EXPECT_EQ(form.CBStil->currentText(), QStringLiteral("Journal"));
    EXPECT_EQ(form.CBArt->currentIndex(), 4);
    EXPECT_EQ(form.CBArt->currentText(), QStringLiteral("Lockerer DL"));
    EXPECT_TRUE(form.CBArt->isEnabled());
    EXPECT_EQ(form.EdTitel->text(), QStringLiteral("Januar"));
    EXPECT_EQ(form.EdUeberschrift->text(), QStringLiteral("Ab &von"));
    EXPECT_FALSE(form.CBMitWochentag->isChecked());
    EXPECT_EQ(form.CLBBestandteile->item(0)->checkState(), Qt::Unchecked);
    EXPECT_EQ(form.CLBBestandteile->item(15)->checkState(), Qt::Checked);
}

TEST_F(FormBerichtTest, TrainingTypeIsChosenOnlyWithNur)
{
    TFormBericht form(*app.ctx);
    form.RdGrpFilterKnoepfe->button(4)->click();
    EXPECT_TRUE(form.CBArt->isEnabled());
    form.RdGrpFilterKnoepfe->button(0)->click();
    EXPECT_FALSE(form.CBArt->isEnabled());
}

TEST_F(FormBerichtTest, ErzeugenWritesTheReportAndShowsIt)
{
    test::RecordingOpener opener;
    TFormBericht form(*app.ctx);
    form.DTPBis->setDate(QDate(2005, 1, 31));
    form.CLBBestandteile->item(19)->setCheckState(Qt::Checked);  // "Zwischenzeit"
    form.RdGrpFilterKnoepfe->button(4)->click();
    form.CBArt->setCurrentIndex(4);  // "Lockerer DL"
    QTest::mouseClick(form.BtnGo, Qt::LeftButton);

    // The opener gets one call: the page path followed by " 3". The page must equal BerichtHtml
    // for the form's own selection, which carries the type and the checked free field by name, and
    // the form is enabled again afterwards.
    EXPECT_EQ(opener.Opened, std::vector<std::string>{Bericht() + " 3"});
    const std::string html = ReadFileBytes(Bericht());
    TBerichtsAuswahl erwartet = form.Auswahl();
    EXPECT_EQ(erwartet.Art, "Lockerer DL");
    EXPECT_EQ(erwartet.FreieFelder, std::vector<std::string>{"Zwischenzeit"});
    EXPECT_TRUE(test::SameLines(BerichtHtml(app.ctx->Tagebuch(), erwartet, filter, app.ctx->Einstellungen), html));
    EXPECT_NE(html.find("<td>Mo, 03.01.05<br>0:20:34</td>"), std::string::npos) << html;
    EXPECT_EQ(html.find("10.01.05"), std::string::npos) << "the type is compared exactly";
    EXPECT_TRUE(form.isEnabled());
}

TEST_F(FormBerichtTest, ReportsAPageThatCannotBeWritten)
{
    test::TempDir dir;
    // The context's program directory does not exist, so writing BERICHT.HTM there fails: one
    // message names the full path, nothing is opened, and the form is usable again.
    TAppContext ctx(dir.Path().string() + "/fehlt/");
    ctx.Tagebuch() = app.ctx->Tagebuch();
    test::RecordingOpener opener;
    test::RecordingSink sink;
    TFormBericht form(ctx);
    form.BtnGoClick();
    EXPECT_EQ(sink.Messages,
              std::vector<std::string>{"Konnte " + dir.Path().string() + "/fehlt/BERICHT.HTM nicht anlegen."});
    EXPECT_TRUE(opener.Opened.empty());
    EXPECT_TRUE(form.isEnabled());
}

TEST_F(FormBerichtTest, WritesTheSettingsWhenItCloses)
{
    {
        // The form lives in its own block, so its closing, through reject and destruction, stores
        // the settings before they are read back.
        TFormBericht form(*app.ctx);
        form.DTPVon->setDate(QDate(2004, 12, 1));
        form.DTPBis->setDate(QDate(2005, 1, 15));
        form.CBStil->setCurrentIndex(1);
        form.CBArt->setCurrentIndex(2);
        form.CLBBestandteile->item(0)->setCheckState(Qt::Unchecked);
        form.CLBBestandteile->item(14)->setCheckState(Qt::Checked);
        form.CLBBestandteile->item(16)->setCheckState(Qt::Checked);
        form.EdTitel->setText(QStringLiteral("Titel"));
        form.EdUeberschrift->setText(QStringLiteral("Bis &bis"));
        form.RdGrpFilterKnoepfe->button(5)->click();
        form.CBMitWochentag->setChecked(false);
        form.reject();
    }
    const TBetterMemIniFile& ini = app.ctx->Ini;
    // Dates are stored as fourteen-digit strings with a zero time, and choices as indexes. Part
    // 16, a free field, is checked but not stored, so a new form shows it unchecked. An entry
    // under Fenster is written as well.
    EXPECT_EQ(ini.ReadString("Bericht", "Von", ""), "20041201000000");
    EXPECT_EQ(ini.ReadString("Bericht", "Bis", ""), "20050115000000");
    EXPECT_EQ(ini.ReadInteger("Bericht", "Stil", -1), 1);
    EXPECT_EQ(ini.ReadInteger("Bericht", "Artfilter", -1), 2);
    EXPECT_EQ(ini.ReadString("Bericht", "Titel", ""), "Titel");
    EXPECT_EQ(ini.ReadString("Bericht", "\xdc" "berschrift", ""), "Bis &bis");
    EXPECT_EQ(ini.ReadInteger("Bericht", "Filter", -1), 5);
    EXPECT_FALSE(ini.ReadBool("Bericht", "MitWochentag", true));
    EXPECT_FALSE(ini.ReadBool("Berichtsbestandteile", "0", true));
    EXPECT_TRUE(ini.ReadBool("Berichtsbestandteile", "14", false));
    EXPECT_EQ(ini.ReadString("Berichtsbestandteile", "16", "none"), "none") << "free fields are not kept";
    EXPECT_NE(ini.ReadString("Fenster", "FensterBericht", ""), "");

    TFormBericht wieder(*app.ctx);
    EXPECT_EQ(wieder.CLBBestandteile->item(16)->checkState(), Qt::Unchecked);
    EXPECT_EQ(wieder.CBStil->currentIndex(), 1);
}

TEST_F(FormBerichtTest, FilterConditionsFromCtrlFRestrictTheReport)
{
    test::RecordingOpener opener;
    TFormBericht form(*app.ctx);
    form.RdGrpFilterKnoepfe->button(0)->click();
    // The scripted dialog picks window position 4, which is record quantity 3 because the window
    // counts one higher, and it confirms the bounds 160 to 200.
    test::ImModalenDialog<TFormFilter>([](TFormFilter& f) {
        f.CBFeld1->setCurrentIndex(4);  // "Puls"
        f.NumEdUg1->setText(QStringLiteral("160"));
        f.NumEdOg1->setText(QStringLiteral("200"));
        f.ActOk->trigger();
    });
    // The form must be shown and active for the Ctrl+F key press to reach its shortcut.
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    QTest::keyClick(&form, Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(filter.Bedfeld1, 3);
    EXPECT_EQ(filter.Ug1, 160);
    EXPECT_EQ(filter.Og1, 200);
    EXPECT_TRUE(form.LblFilterAktiv->isVisibleTo(&form));

    // The report written now applies the record the dialog just stored.
    form.BtnGoClick();
    const std::string html = ReadFileBytes(Bericht());
    EXPECT_NE(html.find("<td>Mi, 05.01.05</td>"), std::string::npos) << html;
    EXPECT_EQ(html.find("03.01.05"), std::string::npos) << "pulse 150 lies outside the range";
    EXPECT_EQ(html.find("08.01.05"), std::string::npos);
}

// At the default size every report part stands in full: no entry cut short, no scroll bar.
TEST_F(FormBerichtTest, EveryReportPartIsReadableAtTheDefaultSize)
{
    TFormBericht form(*app.ctx);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    QListWidget* teile = form.CLBBestandteile;
    // Both scroll bars must be hidden, each item's rectangle must lie inside the viewport, and
    // each item's text must be no wider than its row.
    EXPECT_FALSE(teile->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(teile->verticalScrollBar()->isVisible());
    const QRect sichtbar = teile->viewport()->rect();
    for (int i = 0; i < teile->count(); ++i) {
        const QListWidgetItem* item = teile->item(i);
        const QRect zeile = teile->visualItemRect(item);
        EXPECT_TRUE(sichtbar.contains(zeile)) << item->text().toStdString();
        EXPECT_LE(teile->fontMetrics().horizontalAdvance(item->text()), zeile.width()) << item->text().toStdString();
    }
}

// The filter is reached by a button beside the selection as well as by Ctrl+F, and shows
// the conditions that are in force.
TEST_F(FormBerichtTest, TheFilterButtonBesideTheSelectionOpensTheConditionsInForce)
{
    TFormBericht form(*app.ctx);
    ASSERT_NE(form.BtnFilter, nullptr);
    EXPECT_EQ(form.BtnFilter->text(), QStringLiteral("Filter..."));
    // The button must sit inside the filter choice group.
    EXPECT_TRUE(form.RdGrpFilter->isAncestorOf(form.BtnFilter));
    test::ImModalenDialog<TFormFilter>([](TFormFilter& f) {
        f.CBFeld1->setCurrentIndex(4);  // "Puls"
        f.NumEdUg1->setText(QStringLiteral("160"));
        f.NumEdOg1->setText(QStringLiteral("200"));
        f.ActOk->trigger();
    });
    QTest::mouseClick(form.BtnFilter, Qt::LeftButton);
    EXPECT_EQ(filter.Bedfeld1, 3);
    EXPECT_FALSE(form.LblFilterAktiv->isHidden());

    int gezeigt = -1;
    QString untergrenze;
    // A second opening records what the dialog shows and then cancels; it must show position 4 and
    // the lower bound 160, the conditions in force.
    test::ImModalenDialog<TFormFilter>([&](TFormFilter& f) {
        gezeigt = f.CBFeld1->currentIndex();
        untergrenze = f.NumEdUg1->text();
        f.ActAbbrechen->trigger();
    });
    QTest::mouseClick(form.BtnFilter, Qt::LeftButton);
    EXPECT_EQ(gezeigt, 4);
    EXPECT_EQ(untergrenze, QStringLiteral("160"));
}

// Without a program for HTML, the user learns where the page is and why it did not open.
TEST_F(FormBerichtTest, ErzeugenWithoutAnAssociatedProgramNamesThePage)
{
    test::RecordingSink sink;
    std::vector<QUrl> gestartet;
    // The first callback records each URL it would start and reports success. With the second
    // callback's answer, no URL is started and the message below is given.
    TDesktopOpener desktop(
        [&gestartet](const QUrl& url) {
            gestartet.push_back(url);
            return true;
        },
        [](const std::string&) { return std::optional<std::string>(""); });
    DocumentOpener* vorher = SetDocumentOpener(&desktop);
    TFormBericht form(*app.ctx);
    QTest::mouseClick(form.BtnGo, Qt::LeftButton);
    // The former opener is restored right after the click, before any expectation, so a failing
    // check leaves no global change behind.
    SetDocumentOpener(vorher);
    EXPECT_EQ(sink.Messages, std::vector<std::string>{"DocExec: Dateierweiterung von " + Bericht() +
                                                      " ist mit keiner Anwendung verkn\xfcpft."});
    EXPECT_TRUE(gestartet.empty());
    EXPECT_FALSE(ReadFileBytes(Bericht()).empty()) << "the page is written all the same";
}

TEST(FormBerichtRegistrierung, TheMainWindowsReportCommandOpensIt)
{
    // The main window's registry must hold an opener for the report command.
    EXPECT_NE(ProgrammFenster().Oeffner(TBefehl::Bericht), nullptr);
}

}  // namespace
}  // namespace pendrix
