// TValStringGrid: an editable text grid whose cells follow a value rule per column
// (or per row): typed characters are filtered, a cell is corrected when the user leaves it
// (then OnEvaluateInput is called), choice cells drop down their list over the cell and
// yes/no cells toggle on a double click. The rules live in controls/value_spec.h.
//
// Like the classic string grid it has fixed rows and columns at the top and left (drawn in
// the tool-tip colour, never selected or edited), 5 x 5 cells with one fixed row and column
// when new, rows 16 pixels high. Texts are Windows-1252 (Cells/SetCells). Every cell always
// has an item whose flags say whether it can be selected and edited: change a cell's text,
// font or colour through its item, but do not replace items with setItem.
#pragma once

#include <QColor>
#include <QFlags>
#include <QTableWidget>

#include <functional>
#include <string>
#include <vector>

class QComboBox;

namespace pendrix {

class TValGridDelegate;
struct TValueSpec;

enum TVSGMarkOption { vsgmarkCell = 1, vsgmarkRow = 2, vsgmarkCol = 4 };
Q_DECLARE_FLAGS(TVSGMarkOptions, TVSGMarkOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TVSGMarkOptions)

class TValStringGrid : public QTableWidget {
    Q_OBJECT

public:
    explicit TValStringGrid(QWidget* parent = nullptr);
    using QTableWidget::edit;

    // Called after a left cell was corrected, with that cell's column and row.
    std::function<void(TValStringGrid& sender, int oldCol, int oldRow)> OnEvaluateInput;
    // Asked whether a non-fixed cell may become the current cell; cells it refuses can be
    // neither selected nor edited. Call RefreshCellFlags after changing what it answers.
    std::function<bool(int col, int row)> OnSelectCell;

    bool TestInput() const { return testInput_; }
    void SetTestInput(bool on) { testInput_ = on; }
    bool EvalColsWise() const { return evalColsWise_; }
    void SetEvalColsWise(bool on);
    bool Quickchoice() const { return quickchoice_; }
    void SetQuickchoice(bool on) { quickchoice_ = on; }
    TVSGMarkOptions MarkOptions() const { return markOptions_; }
    void SetMarkOptions(TVSGMarkOptions options);
    QColor MarkColor() const { return markColor_; }
    void SetMarkColor(const QColor& color);
    bool EmptyNumberAllowed() const { return emptyNumberAllowed_; }
    void SetEmptyNumberAllowed(bool on) { emptyNumberAllowed_ = on; }

    // The value rule of column (or row) i; empty outside the grid.
    std::string Specs(int i) const;
    // Sets it only while TestInput is on, for a non-fixed column (row when not EvalColsWise).
    void SetSpecs(int i, const std::string& spec);

    int ColCount() const { return columnCount(); }
    void SetColCount(int count) { setColumnCount(count); }
    int RowCount() const { return rowCount(); }
    void SetRowCount(int count) { setRowCount(count); }
    int FixedCols() const { return fixedCols_; }
    void SetFixedCols(int count);
    int FixedRows() const { return fixedRows_; }
    void SetFixedRows(int count);
    bool IsFixed(int col, int row) const { return col < fixedCols_ || row < fixedRows_; }

    std::string Cells(int col, int row) const;
    void SetCells(int col, int row, const std::string& text1252);
    // The current cell (-1 when there is none) and moving it.
    int Col() const { return currentColumn(); }
    int Row() const { return currentRow(); }
    void SetColRow(int col, int row) { setCurrentIndex(model()->index(row, col)); }

    // Makes column col (every column for -1) as wide as its widest text plus the grid line
    // and 3 pixels.
    void FitColumnWidth(int col);
    // Writes an open in-place editor (or open choice list) into its cell; windows call it
    // before they read the cells.
    void CommitEditor();
    // Whether an in-place editor is open.
    bool EditorMode() const;
    // Re-applies which cells can be selected and edited (fixed cells, OnSelectCell).
    void RefreshCellFlags();

    // Hint: tool tip and status-bar tip.
    void SetHint(const std::string& hint1252);

    // The drop-down list of choice cells (hidden unless one is in use).
    QComboBox* ChoiceList() const { return choiceList_; }
    // Whether the cell is drawn with MarkColor.
    bool IsMarked(int col, int row) const;

protected:
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class TValGridDelegate;

    TValueSpec SpecOf(int col, int row) const;
    void AdjustSpecs() const;
    bool CurrentCellTakesInput() const;
    void LeaveCell();
    void ShowChoiceList();
    void CloseChoiceList(bool takeSelection);
    void OnCountsChanged();
    Qt::ItemFlags CellFlags(int col, int row) const;

    bool testInput_ = true;
    bool evalColsWise_ = false;
    bool quickchoice_ = true;
    TVSGMarkOptions markOptions_;
    QColor markColor_ = Qt::blue;
    bool emptyNumberAllowed_ = false;
    int fixedCols_ = 1;
    int fixedRows_ = 1;
    mutable std::vector<std::string> specs_;
    int lastCol_ = -1;
    int lastRow_ = -1;
    int choiceCol_ = -1;
    int choiceRow_ = -1;
    bool browsingChoices_ = false;
    bool closingChoices_ = false;
    TValGridDelegate* delegate_;
    QComboBox* choiceList_;
};

}  // namespace pendrix
