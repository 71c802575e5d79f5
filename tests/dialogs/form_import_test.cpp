// The import window: the field order built by drag and drop and by the keyboard, and OK
// importing the chosen file with the count of lines imported and skipped.
#include "dialogs/gui/form_import.h"

#include "core/diary.h"
#include "shell/gui/file_browser.h"
#include "tests/support/diary_builder.h"
#include "tests/support/gui_support.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace pendrix {
namespace {

using Texte = std::vector<std::string>;

// Row numbers into LBMoeglich, which are also indices into Importspalten, the list of the 14
// meanings an import column can have.
constexpr int kDatum = 1, kDauer = 2, kArt = 3, kStrecke = 5, kBemerkung = 13;

// The form is shown and exposed before each test, so that list viewports have their real sizes and
// the drop points computed from them land where they are meant to.
class FormImportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        form = std::make_unique<TFormImport>(*app.ctx);
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }

    // Drops the entry `row` of list `von` on list `auf` at pos (in auf's viewport); true when
    // the list took it.
    static bool Ablegen(TFeldListe* von, int row, TFeldListe* auf, QPoint pos)
    {
        // A drag-enter event and a drop event are sent to the target's viewport with the same
        // data, as a real drag would send them.
        std::unique_ptr<QMimeData> daten(von->ZiehDaten(row));
        QDragEnterEvent enter(pos, Qt::CopyAction | Qt::MoveAction, daten.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(auf->viewport(), &enter);
        QDropEvent drop(pos, Qt::CopyAction | Qt::MoveAction, daten.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(auf->viewport(), &drop);
        EXPECT_EQ(enter.isAccepted(), drop.isAccepted()) << "the list accepts a drag only where it takes the drop";
        return drop.isAccepted();
    }
    // The centre of the entry's rectangle. A drop there inserts before that entry.
    static QPoint Auf(TFeldListe* liste, int row) { return liste->visualItemRect(liste->item(row)).center(); }
    // A point 3 pixels above the viewport's bottom edge, below every entry as long as the list is
    // short, so a drop there appends.
    static QPoint Unten(TFeldListe* liste) { return {5, liste->viewport()->height() - 3}; }

    Texte Reihenfolge() const { return form->Reihenfolge(); }
    static std::string S(int spalte) { return Importspalten[static_cast<std::size_t>(spalte)]; }

    test::ContextInTempDir app;
    std::unique_ptr<TFormImport> form;
};

TEST_F(FormImportTest, OpensWithAllMeaningsAndAnEmptyOrder)
{
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Importieren"));
    ASSERT_EQ(form->LBMoeglich->count(), 14);
    for (int i = 0; i < 14; ++i)
        EXPECT_EQ(form->LBMoeglich->item(i)->text(), QString::fromLatin1(Importspalten[static_cast<std::size_t>(i)]));
    EXPECT_EQ(form->LBReihenf->count(), 0);
    EXPECT_EQ(form->EdFeldtrenner->text(), QStringLiteral("|"));
    EXPECT_EQ(form->CBFilter->currentText(), QStringLiteral("Alle Dateien (*.*)"));
    EXPECT_FALSE(form->CBDazu->isChecked());
    EXPECT_EQ(form->CBDazu->text(), QStringLiteral("Zu vorhandenen Daten hinzuladen"));
}

// The main window is placed near the screen's top-left corner, so centring the import window on it
// would push it off the screen.
TEST_F(FormImportTest, IsCentredOnTheMainWindowButStaysOnTheScreen)
{
    QWidget haupt;
    const QRect frei = haupt.screen()->availableGeometry();
    haupt.setGeometry(frei.left() + 10, frei.top() + 40, 400, 500);
    TFormImport centred(*app.ctx, &haupt);
    centred.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&centred));
    // Within the window frame's margins, which are known only once the window is shown.
    EXPECT_LE(std::abs(centred.frameGeometry().center().y() - haupt.frameGeometry().center().y()), 4);
    EXPECT_GE(centred.frameGeometry().left(), frei.left()) << "wider than the main window near the screen's edge";
}

// Two drops at the bottom append Datum and Dauer. A drop on row 1 puts Strecke before Dauer, and a
// drop on row 0 puts a second Datum first.
TEST_F(FormImportTest, DropsInsertBeforeTheEntryUnderThePointOrAppendAndDropsBackRemove)
{
    TFeldListe* moeglich = form->LBMoeglich;
    TFeldListe* reihenf = form->LBReihenf;
    EXPECT_TRUE(Ablegen(moeglich, kDatum, reihenf, Unten(reihenf)));
    EXPECT_TRUE(Ablegen(moeglich, kDauer, reihenf, Unten(reihenf)));
    EXPECT_EQ(Reihenfolge(), (Texte{S(kDatum), S(kDauer)})) << "below the last entry: appended";
    EXPECT_TRUE(Ablegen(moeglich, kStrecke, reihenf, Auf(reihenf, 1)));
    EXPECT_EQ(Reihenfolge(), (Texte{S(kDatum), S(kStrecke), S(kDauer)})) << "before the entry under the point";
    EXPECT_TRUE(Ablegen(moeglich, kDatum, reihenf, Auf(reihenf, 0)));
    EXPECT_EQ(Reihenfolge(), (Texte{S(kDatum), S(kDatum), S(kStrecke), S(kDauer)})) << "a meaning may stand twice";
    EXPECT_EQ(moeglich->count(), 14) << "the possible fields stay";

    // Dropping row 2, which is Strecke, back on the possible list takes it out of the order and
    // leaves the possible list at 14 entries.
    EXPECT_TRUE(Ablegen(reihenf, 2, moeglich, Auf(moeglich, 7)));
    EXPECT_EQ(Reihenfolge(), (Texte{S(kDatum), S(kDatum), S(kDauer)})) << "dropped back: taken out";
    EXPECT_EQ(moeglich->count(), 14);

    // A list takes drops only from the other list.
    EXPECT_FALSE(Ablegen(reihenf, 0, reihenf, Unten(reihenf)));
    EXPECT_FALSE(Ablegen(moeglich, kArt, moeglich, Unten(moeglich)));
    EXPECT_EQ(Reihenfolge(), (Texte{S(kDatum), S(kDatum), S(kDauer)}));
    EXPECT_EQ(moeglich->count(), 14);
}

// Return on the Datum row, a double click on the Bemerkung row and the add button on the Dauer row
// each append to the order, in that sequence.
TEST_F(FormImportTest, ReturnDoubleClickAndButtonsMoveEntriesAsTheDropAtTheEnd)
{
    TFeldListe* moeglich = form->LBMoeglich;
    TFeldListe* reihenf = form->LBReihenf;
    moeglich->setFocus();
    moeglich->setCurrentRow(kDatum);
    QTest::keyClick(moeglich, Qt::Key_Return);
    EXPECT_TRUE(form->isVisible()) << "Return moves the entry and does not press OK";
    const QPoint bemerkung = Auf(moeglich, kBemerkung);
    QTest::mouseClick(moeglich->viewport(), Qt::LeftButton, {}, bemerkung);
    QTest::mouseDClick(moeglich->viewport(), Qt::LeftButton, {}, bemerkung);
    moeglich->setCurrentRow(kDauer);
    form->BtnHinzufuegen->click();
    EXPECT_EQ(Reihenfolge(), (Texte{S(kDatum), S(kBemerkung), S(kDauer)}));

    // A double click on row 0 of the order takes Datum out. Enter on row 1 then takes Dauer out,
    // and the remove button takes the last entry.
    QTest::mouseClick(reihenf->viewport(), Qt::LeftButton, {}, Auf(reihenf, 0));
    QTest::mouseDClick(reihenf->viewport(), Qt::LeftButton, {}, Auf(reihenf, 0));
    EXPECT_EQ(Reihenfolge(), (Texte{S(kBemerkung), S(kDauer)}));
    reihenf->setFocus();
    reihenf->setCurrentRow(1);
    QTest::keyClick(reihenf, Qt::Key_Enter);
    EXPECT_EQ(Reihenfolge(), (Texte{S(kBemerkung)}));
    reihenf->setCurrentRow(0);
    form->BtnEntfernen->click();
    EXPECT_TRUE(Reihenfolge().empty());
    form->BtnEntfernen->click();
    EXPECT_TRUE(Reihenfolge().empty()) << "nothing left to take out";
    EXPECT_TRUE(form->isVisible());
}

// The file holds three lines: a full one, one with only a date and empty fields, and one without a
// distance. The diary starts with a single unit from January 2005.
class FormImportDateiTest : public FormImportTest {
protected:
    void SetUp() override
    {
        FormImportTest::SetUp();
        datei = app.dir.File("lauf.txt");
        test::WriteFileBytes(datei, "12.3.05|1:02:03|10,5|DL\r\n13.3.05||||\r\n1.3.05|0:45:00||Tempo\r\n");
        app.ctx->Tagebuch() = test::Tagebuch({test::Einheit("20050101000000", 3600, 12000)});
        ASSERT_TRUE(form->Browser->PointAt(datei));
        // An index of -1 appends, which gives the order Datum, Dauer, Strecke, Art to match the
        // file's columns.
        for (int spalte : {kDatum, kDauer, kStrecke, kArt}) form->Hinzufuegen(spalte, -1);
    }
    std::string datei;
};

// The line with empty fields is skipped, which gives 2 imported and 1 skipped. The kept units
// replace the old one and are sorted by date: 1 March (0:45:00 = 2700 s) first, then 12 March with
// 10,5 km = 10500 m and the type "DL".
TEST_F(FormImportDateiTest, OkReplacesTheUnitsAndTellsWhatWasImported)
{
    EXPECT_EQ(form->Datei(), datei);
    QString meldung;
    test::FrageBeantworten("OK", &meldung);
    form->BtnOk->click();
    EXPECT_EQ(meldung, QString::fromLatin1("Importiert: 2\n\xdc" "bersprungen: 1"));
    const auto& einheiten = app.ctx->Tagebuch().Einheiten;
    ASSERT_EQ(einheiten.size(), 2u);
    EXPECT_EQ(einheiten[0].Datum, "20050301000000");
    EXPECT_EQ(einheiten[0].Dauer, 2700);
    EXPECT_EQ(einheiten[1].Streckenlaenge, 10500);
    EXPECT_EQ(einheiten[1].Art, "DL");
    EXPECT_TRUE(app.ctx->Dokument.Geaendert);
    // The test expects "Tempo", the type from the file's last line, at the front of the type list.
    EXPECT_EQ(app.ctx->Trainingsarten.Items().front(), "Tempo");
    EXPECT_FALSE(form->isVisible());
}

TEST_F(FormImportDateiTest, OkWithAddingKeepsTheUnits)
{
    // With the tab separator and no tab in the file, each line is read as a date field only, so
    // all three lines are skipped. Adding keeps the old unit, and nothing is marked as changed.
    form->CBDazu->setChecked(true);
    form->EdFeldtrenner->setText(QStringLiteral("tab"));
    QString meldung;
    test::FrageBeantworten("OK", &meldung);
    form->BtnOk->click();
    // Without a tab each line is one date field only.
    EXPECT_EQ(meldung, QString::fromLatin1("Importiert: 0\n\xdc" "bersprungen: 3"));
    EXPECT_EQ(app.ctx->Tagebuch().Einheiten.size(), 1u);
    EXPECT_FALSE(app.ctx->Dokument.Geaendert);
}

// Cancel leaves the diary alone. A second form whose browser shows only a folder, with no file
// chosen, does nothing on OK either.
TEST_F(FormImportDateiTest, CancelAndOkWithoutAFileChangeNothing)
{
    form->BtnAbbruch->click();
    EXPECT_EQ(app.ctx->Tagebuch().Einheiten.size(), 1u);
    TFormImport ohneDatei(*app.ctx);
    ohneDatei.Browser->OpenFolder(QString::fromStdString(app.dir.Path().string()));
    ohneDatei.BtnOk->click();
    EXPECT_EQ(app.ctx->Tagebuch().Einheiten.size(), 1u);
    EXPECT_FALSE(app.ctx->Dokument.Geaendert);
}

}  // namespace
}  // namespace pendrix
