// TValStringGrid on the offscreen platform: typing into cells, leaving them, choice lists,
// yes/no toggles, fixed cells and painting.
#include "controls/gui/val_string_grid.h"

#include "shell/gui/qt_text.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace pendrix {
namespace {

// Column indices of the fixture grid. Every column but kText gets a value rule in the constructor,
// so kText keeps the default free-text rule "T" that SpecListFollowsTheColumns expects.
constexpr int kNumber = 0;
constexpr int kTime = 1;
constexpr int kChoice = 2;
constexpr int kYesNo = 3;
constexpr int kText = 4;

class ValStringGridTest : public ::testing::Test {
protected:
    // Builds a shown, active window that holds the grid and a second line edit, which tests use to
    // take focus away from the grid. FixedCols is 0 and the default single fixed row is left
    // alone, so row 0 is fixed and rows 1 to 3 are editable.
    ValStringGridTest()
    {
        auto* layout = new QVBoxLayout(&window);
        grid = new TValStringGrid(&window);
        other = new QLineEdit(&window);
        layout->addWidget(grid);
        layout->addWidget(other);
        grid->SetColCount(5);
        grid->SetRowCount(4);
        grid->SetFixedCols(0);
        // With this on, SetSpecs and Specs address columns. The
        // SpecsAreWrittenOnlyForNonFixedColumnsWithTestInput test turns it off and the index then
        // counts rows.
        grid->SetEvalColsWise(true);
        grid->SetSpecs(kNumber, "Z,0-100");
        grid->SetSpecs(kTime, "H,00:00:00");
        grid->SetSpecs(kChoice, "eben|h\xfcgelig|bergig");
        grid->SetSpecs(kYesNo, "B");
        // Records each cell the grid reports as evaluated, as (col, row), so tests can check which
        // cell leaving a cell reported and how often.
        grid->OnEvaluateInput = [this](TValStringGrid&, int col, int row) { evaluated.emplace_back(col, row); };
        // Equal widths of 90 keep cell centres predictable for mouse clicks.
        // FitColumnWidthMeasuresTheWidestText relies on an unfitted column still being 90.
        for (int c = 0; c < 5; ++c) grid->setColumnWidth(c, 90);
        window.resize(600, 300);
        window.show();
        // Focus and key events only reach the grid once the window is active, so the constructor
        // waits for that and flags a test failure if it never comes.
        QApplication::setActiveWindow(&window);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        grid->setFocus();
    }

    // Model indexes take (row, col) while the grid's own calls take (col, row), hence the swap.
    // The point is in viewport coordinates, which is where Click sends the mouse.
    QPoint CellCenter(int col, int row) const { return grid->visualRect(grid->model()->index(row, col)).center(); }
    // Keys go where the keyboard sends them: to the widget with the focus (the in-place
    // editor once typing has opened it).
    void TypeKeys(const char* keys)
    {
        // The focus widget is looked up again for every key because the first typed key can open
        // an in-place editor that takes the focus.
        for (const char* k = keys; *k; ++k) QTest::keyClick(QApplication::focusWidget(), *k);
    }
    void Click(int col, int row) { QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, CellCenter(col, row)); }

    // Parent of grid and other, which it owns through Qt parenting. The two pointers are never
    // deleted by the fixture.
    QWidget window;
    TValStringGrid* grid = nullptr;
    QLineEdit* other = nullptr;
    std::vector<std::pair<int, int>> evaluated;
};

TEST_F(ValStringGridTest, NewGridLooksLikeAStringGrid)
{
    TValStringGrid fresh;
    EXPECT_EQ(fresh.ColCount(), 5);
    // A fresh grid starts with 5 columns, 5 rows, one fixed column and one fixed row.
    EXPECT_EQ(fresh.RowCount(), 5);
    EXPECT_EQ(fresh.FixedCols(), 1);
    EXPECT_EQ(fresh.FixedRows(), 1);
    EXPECT_TRUE(fresh.TestInput());
    EXPECT_FALSE(fresh.EvalColsWise());
    EXPECT_TRUE(fresh.Quickchoice());
    EXPECT_FALSE(fresh.EmptyNumberAllowed());
    EXPECT_EQ(fresh.MarkOptions(), TVSGMarkOptions());
    EXPECT_EQ(fresh.MarkColor(), QColor(Qt::blue));
    EXPECT_EQ(fresh.rowHeight(2), 16);
    // No cell is current until one is chosen, so Col() is -1.
    EXPECT_EQ(fresh.Col(), -1);
}

TEST_F(ValStringGridTest, SpecListFollowsTheColumns)
{
    EXPECT_EQ(grid->Specs(kText), "T");
    // Index 5 on a 5-column grid is out of range and gives an empty rule.
    EXPECT_EQ(grid->Specs(5), "");
    grid->SetColCount(7);
    EXPECT_EQ(grid->Specs(6), "T");
    grid->SetSpecs(6, "B");
    // Shrinking drops column 6 together with its rule "B", so growing back gives the new column
    // the default "T" again.
    grid->SetColCount(6);
    grid->SetColCount(7);
    EXPECT_EQ(grid->Specs(6), "T");
    EXPECT_EQ(grid->Specs(kNumber), "Z,0-100");
}

TEST_F(ValStringGridTest, SpecsAreWrittenOnlyForNonFixedColumnsWithTestInput)
{
    grid->SetFixedCols(1);
    // Column 0 is now fixed, so this write is ignored and the rule set in the constructor stays.
    grid->SetSpecs(0, "B");
    EXPECT_EQ(grid->Specs(0), "Z,0-100");
    grid->SetTestInput(false);
    grid->SetSpecs(kText, "B");
    EXPECT_EQ(grid->Specs(kText), "T");
    grid->SetTestInput(true);
    grid->SetEvalColsWise(false);
    grid->SetSpecs(kText, "B");  // rows now: row 4 does not exist
    EXPECT_EQ(grid->Specs(kText), "");
    // In row mode index 2 names an existing row, so this write takes effect.
    grid->SetSpecs(2, "B");
    EXPECT_EQ(grid->Specs(2), "B");
}

TEST_F(ValStringGridTest, FilteredKeysNeverReachTheCell)
{
    grid->SetColRow(kNumber, 1);
    // Trace on "Z,0-100": 'a' is dropped, and '-' is dropped because the minimum is 0. "100" is
    // then at the maximum, so the last '1' leaves it at "100".
    TypeKeys("1a0-1");
    ASSERT_TRUE(grid->EditorMode());
    grid->CommitEditor();
    EXPECT_EQ(grid->Cells(kNumber, 1), "100");
    EXPECT_FALSE(grid->EditorMode());
}

TEST_F(ValStringGridTest, TypingOverAFilledCellReplacesIt)
{
    // The first typed key replaces the stored "99" instead of appending to it.
    grid->SetCells(kNumber, 1, "99");
    grid->SetColRow(kNumber, 1);
    TypeKeys("42");
    grid->CommitEditor();
    EXPECT_EQ(grid->Cells(kNumber, 1), "42");
}

TEST_F(ValStringGridTest, LeavingACellCorrectsItAndReportsIt)
{
    Click(kTime, 1);
    // Clears whatever the first click reported, so only the leave of (kTime, 1) is counted.
    evaluated.clear();
    // The '6' is rejected as a tens-of-minutes digit, leaving "1:". On leaving, that text is
    // completed to the format "00:00:00" as "1:00:00".
    TypeKeys("1:6");
    Click(kTime, 2);
    EXPECT_EQ(grid->Cells(kTime, 1), "1:00:00");
    ASSERT_EQ(evaluated.size(), 1u);
    EXPECT_EQ(evaluated[0], std::make_pair(kTime, 1));

    // An empty time cell stays empty when left, yet it is still reported as evaluated.
    QTest::keyClick(grid, Qt::Key_Right);
    EXPECT_EQ(grid->Cells(kTime, 2), "");
    ASSERT_EQ(evaluated.size(), 2u);
    EXPECT_EQ(evaluated[1], std::make_pair(kTime, 2));
}

TEST_F(ValStringGridTest, EmptyNumberBecomesTheMinimumUnlessAllowed)
{
    grid->SetColRow(kNumber, 1);
    // Leaving the empty number cell writes its minimum, 0, because EmptyNumberAllowed is off.
    grid->SetColRow(kNumber, 2);
    EXPECT_EQ(grid->Cells(kNumber, 1), "0");
    grid->SetEmptyNumberAllowed(true);
    grid->SetColRow(kNumber, 3);
    EXPECT_EQ(grid->Cells(kNumber, 2), "");
}

TEST_F(ValStringGridTest, WithoutTestInputCellsAreLeftAsTyped)
{
    grid->SetTestInput(false);
    grid->SetColRow(kNumber, 1);
    // Without TestInput neither the key filter nor the correction on leaving applies, so 'a'
    // stays.
    TypeKeys("1a");
    grid->SetColRow(kNumber, 2);
    EXPECT_EQ(grid->Cells(kNumber, 1), "1a");
}

TEST_F(ValStringGridTest, ClickOnAChoiceCellDropsDownTheListOverTheCell)
{
    grid->SetCells(kChoice, 2, "bergig");
    Click(kChoice, 2);
    QComboBox* list = grid->ChoiceList();
    ASSERT_TRUE(list->isVisible());
    const QRect cell = grid->visualRect(grid->model()->index(2, kChoice));
    // The list sits one pixel inside the cell's top-left corner and is as wide as the cell.
    EXPECT_EQ(list->geometry().topLeft(), cell.topLeft() + QPoint(1, 1));
    EXPECT_EQ(list->width(), cell.width());
    ASSERT_EQ(list->count(), 3);
    EXPECT_EQ(FromQString(list->itemText(1)), "h\xfcgelig");
    // The list preselects the entry that equals the cell text, "bergig" at index 2.
    EXPECT_EQ(list->currentIndex(), 2);
    ASSERT_TRUE(list->view()->isVisible());  // Quickchoice drops it down at once

    // Up moves to index 1, and Return writes that entry, closes the list and gives the focus back
    // to the grid.
    QTest::keyClick(list->view(), Qt::Key_Up);
    QTest::keyClick(list->view(), Qt::Key_Return);
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(grid->Cells(kChoice, 2), "h\xfcgelig");
    EXPECT_TRUE(grid->hasFocus());
}

TEST_F(ValStringGridTest, ChoosingFromTheListWritesTheCell)
{
    grid->SetQuickchoice(false);
    grid->SetColRow(kChoice, 1);
    // With Quickchoice off, a key opens the list closed. The key itself is not written to the cell
    // and no entry is preselected.
    QTest::keyClick(grid, Qt::Key_X);
    QComboBox* list = grid->ChoiceList();
    ASSERT_TRUE(list->isVisible());
    EXPECT_FALSE(list->view()->isVisible());
    EXPECT_EQ(grid->Cells(kChoice, 1), "");
    EXPECT_EQ(list->currentIndex(), -1);
    // Two Downs from index -1 reach index 1, the second entry.
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(grid->Cells(kChoice, 1), "h\xfcgelig");
    EXPECT_TRUE(grid->hasFocus());
}

TEST_F(ValStringGridTest, LeavingTheListTakesItsChoice)
{
    grid->SetQuickchoice(false);
    grid->SetColRow(kChoice, 1);
    QTest::keyClick(grid, Qt::Key_Space);
    QComboBox* list = grid->ChoiceList();
    ASSERT_TRUE(list->isVisible());
    list->setCurrentIndex(2);
    // Moving the focus elsewhere closes the list and writes its current entry, index 2.
    other->setFocus();
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(grid->Cells(kChoice, 1), "bergig");
}

TEST_F(ValStringGridTest, EscapeClosesTheListWithoutAChoice)
{
    grid->SetQuickchoice(false);
    grid->SetColRow(kChoice, 1);
    QTest::keyClick(grid, Qt::Key_Return);
    QComboBox* list = grid->ChoiceList();
    ASSERT_TRUE(list->isVisible());
    list->setCurrentIndex(1);
    // Escape closes the list without writing, although index 1 was current.
    QTest::keyClick(list, Qt::Key_Escape);
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(grid->Cells(kChoice, 1), "");
}

TEST_F(ValStringGridTest, DoubleClickOnAChoiceCellShowsTheList)
{
    grid->SetQuickchoice(false);
    grid->SetColRow(kChoice, 1);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, CellCenter(kChoice, 1));
    EXPECT_TRUE(grid->ChoiceList()->isVisible());
    // A double click on a choice cell opens the list instead of a text editor.
    EXPECT_FALSE(grid->EditorMode());
}

TEST_F(ValStringGridTest, WithoutTestInputAChoiceCellIsPlainText)
{
    grid->SetTestInput(false);
    Click(kChoice, 1);
    EXPECT_FALSE(grid->ChoiceList()->isVisible());
    TypeKeys("xy");
    grid->SetColRow(kNumber, 1);
    EXPECT_EQ(grid->Cells(kChoice, 1), "xy");
}

TEST_F(ValStringGridTest, LeftChoiceCellTakesTheFirstMatchingEntry)
{
    grid->SetCells(kChoice, 1, "H\xdc");
    // Leaving the cell replaces its text with the first entry it matches.
    grid->SetColRow(kChoice, 1);
    grid->SetColRow(kNumber, 1);
    EXPECT_EQ(grid->Cells(kChoice, 1), "h\xfcgelig");
}

TEST_F(ValStringGridTest, DoubleClickTogglesAYesNoCell)
{
    Click(kYesNo, 1);
    // Each double click flips the yes/no value between "+" and "-" without opening an editor.
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, CellCenter(kYesNo, 1));
    EXPECT_EQ(grid->Cells(kYesNo, 1), "+");
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, CellCenter(kYesNo, 1));
    EXPECT_EQ(grid->Cells(kYesNo, 1), "-");
    EXPECT_FALSE(grid->EditorMode());
}

TEST_F(ValStringGridTest, KeysSetAYesNoCell)
{
    grid->SetColRow(kYesNo, 1);
    // 'J' means yes and the blank toggles. 'Q' is no yes/no key and leaves the cell as it is.
    QTest::keyClick(grid, Qt::Key_J);
    EXPECT_EQ(grid->Cells(kYesNo, 1), "+");
    QTest::keyClick(grid, Qt::Key_Space);
    EXPECT_EQ(grid->Cells(kYesNo, 1), "-");
    QTest::keyClick(grid, Qt::Key_Q);
    EXPECT_EQ(grid->Cells(kYesNo, 1), "-");
    EXPECT_FALSE(grid->EditorMode());
}

TEST_F(ValStringGridTest, StoredTextLosesLineBreaks)
{
    grid->SetColRow(kText, 1);
    // The editor is opened directly and filled with setText, which bypasses the key filter. So the
    // line breaks reach the store, and storing removes both the CR and the LF.
    grid->edit(grid->model()->index(1, kText));
    auto* editor = grid->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->setText("a\r\nb\nc");
    grid->CommitEditor();
    EXPECT_EQ(grid->Cells(kText, 1), "abc");
}

TEST_F(ValStringGridTest, FixedCellsCannotBeSelectedOrEdited)
{
    grid->SetColRow(kNumber, 2);
    // A click on fixed row 0 does not move the current cell away from row 2.
    Click(kNumber, 0);
    EXPECT_EQ(grid->Row(), 2);
    QTest::keyClick(grid, Qt::Key_Up);
    // The second Up would enter fixed row 0, so the current row stays at 1.
    QTest::keyClick(grid, Qt::Key_Up);
    EXPECT_EQ(grid->Row(), 1);
}

TEST_F(ValStringGridTest, OnSelectCellKeepsCellsFromBeingSelected)
{
    // Row 2 is refused. The callback is set before RefreshCellFlags so that the refreshed flags
    // include it. Down from row 1 then skips to row 3.
    grid->OnSelectCell = [](int, int row) { return row != 2; };
    grid->RefreshCellFlags();
    grid->SetColRow(kNumber, 1);
    QTest::keyClick(grid, Qt::Key_Down);
    EXPECT_EQ(grid->Row(), 3);
}

TEST_F(ValStringGridTest, MarkedAndFixedCellsArePaintedInTheirColours)
{
    grid->SetMarkOptions(vsgmarkRow);
    // vsgmarkRow marks every cell of the current row, so (kText, 2) is marked while the current
    // cell is (kNumber, 2).
    grid->SetMarkColor(QColor(0, 0, 255));
    grid->SetColRow(kNumber, 2);
    EXPECT_TRUE(grid->IsMarked(kText, 2));
    EXPECT_FALSE(grid->IsMarked(kText, 1));

    const QImage image = grid->viewport()->grab().toImage();
    const auto colourAt = [&](int col, int row) {
        const QRect cell = grid->visualRect(grid->model()->index(row, col));
        // The pixel is sampled three pixels in from the top-right corner, away from the grid lines
        // and from text that is drawn starting at the left.
        return image.pixelColor(cell.right() - 3, cell.top() + 3);
    };
    EXPECT_EQ(colourAt(kText, 2), QColor(0, 0, 255));
    EXPECT_EQ(colourAt(kText, 0), grid->palette().color(QPalette::ToolTipBase));
    EXPECT_EQ(colourAt(kText, 1), grid->palette().color(QPalette::Base));
}

TEST_F(ValStringGridTest, FitColumnWidthMeasuresTheWidestText)
{
    grid->SetCells(kText, 0, "Art");
    grid->SetCells(kText, 2, "Lockerer Dauerlauf");
    grid->FitColumnWidth(kText);
    // The fixed row's "Art" counts too, but the widest text wins, and 4 pixels are added to its
    // advance.
    EXPECT_EQ(grid->columnWidth(kText), grid->fontMetrics().horizontalAdvance("Lockerer Dauerlauf") + 4);
    EXPECT_EQ(grid->columnWidth(kNumber), 90);
    // With -1 every column is fitted. kNumber holds no text, so it shrinks to the 4-pixel margin.
    grid->FitColumnWidth(-1);
    EXPECT_EQ(grid->columnWidth(kNumber), 4);
}

}  // namespace
}  // namespace pendrix
