#include "controls/gui/val_string_grid.h"

#include "controls/gui/typed_char.h"
#include "controls/gui/val_grid_delegate.h"
#include "controls/value_spec.h"
#include "core/conversions.h"
#include "shell/gui/qt_text.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>

namespace pendrix {

namespace {

constexpr int kRowHeight = 16;
constexpr int kGridLineWidth = 1;

// The character a key press gives a cell rule: typed text, backspace or Enter; 0 for
// every other key (navigation, shortcuts), which the base grid handles.
char RuleKey(const QKeyEvent& event)
{
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return 0;
    if (event.key() == Qt::Key_Backspace) return kKeyBackspace;
    if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) return kKeyEnter;
    if (!IsTypedText(event)) return 0;
    return CharwiseText(event.text()).front();
}

}  // namespace

TValStringGrid::TValStringGrid(QWidget* parent)
        : QTableWidget(parent), delegate_(new TValGridDelegate(this)), choiceList_(new QComboBox(viewport()))
{
    setItemDelegate(delegate_);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(kRowHeight);
    setFrameShape(QFrame::Box);
    setFrameShadow(QFrame::Plain);
    setLineWidth(1);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);

    choiceList_->hide();
    choiceList_->installEventFilter(this);
    connect(choiceList_, &QComboBox::activated, this, [this] {
        if (!browsingChoices_) CloseChoiceList(true);
    });

    connect(model(), &QAbstractItemModel::rowsInserted, this, &TValStringGrid::OnCountsChanged);
    connect(model(), &QAbstractItemModel::rowsRemoved, this, &TValStringGrid::OnCountsChanged);
    connect(model(), &QAbstractItemModel::columnsInserted, this, &TValStringGrid::OnCountsChanged);
    connect(model(), &QAbstractItemModel::columnsRemoved, this, &TValStringGrid::OnCountsChanged);
    setColumnCount(5);
    setRowCount(5);
}

void TValStringGrid::SetEvalColsWise(bool on)
{
    evalColsWise_ = on;
    AdjustSpecs();
}

void TValStringGrid::SetMarkOptions(TVSGMarkOptions options)
{
    markOptions_ = options;
    viewport()->update();
}

void TValStringGrid::SetMarkColor(const QColor& color)
{
    markColor_ = color;
    viewport()->update();
}

// The list holds one value rule per column (or row): missing ones are free text.
void TValStringGrid::AdjustSpecs() const
{
    const int count = evalColsWise_ ? columnCount() : rowCount();
    specs_.resize(static_cast<std::size_t>(std::max(count, 0)), "T");
}

std::string TValStringGrid::Specs(int i) const
{
    AdjustSpecs();
    if (i < 0 || i >= static_cast<int>(specs_.size())) return {};
    return specs_[static_cast<std::size_t>(i)];
}

void TValStringGrid::SetSpecs(int i, const std::string& spec)
{
    AdjustSpecs();
    const int fixed = evalColsWise_ ? fixedCols_ : fixedRows_;
    if (!testInput_ || i < fixed || i >= static_cast<int>(specs_.size())) return;
    specs_[static_cast<std::size_t>(i)] = spec;
}

TValueSpec TValStringGrid::SpecOf(int col, int row) const { return ParseValueSpec(Specs(evalColsWise_ ? col : row)); }

void TValStringGrid::SetFixedCols(int count)
{
    fixedCols_ = std::max(count, 0);
    RefreshCellFlags();
}

void TValStringGrid::SetFixedRows(int count)
{
    fixedRows_ = std::max(count, 0);
    RefreshCellFlags();
}

std::string TValStringGrid::Cells(int col, int row) const
{
    const QTableWidgetItem* it = item(row, col);
    return it ? FromQString(it->text()) : std::string();
}

void TValStringGrid::SetCells(int col, int row, const std::string& text1252)
{
    if (QTableWidgetItem* it = item(row, col)) it->setText(ToQString(text1252));
}

Qt::ItemFlags TValStringGrid::CellFlags(int col, int row) const
{
    if (IsFixed(col, row) || (OnSelectCell && !OnSelectCell(col, row))) return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

// Every cell gets an item, so that its flags (and not the model's defaults) decide what
// can be selected and edited.
void TValStringGrid::RefreshCellFlags()
{
    for (int row = 0; row < rowCount(); ++row) {
        for (int col = 0; col < columnCount(); ++col) {
            QTableWidgetItem* it = item(row, col);
            if (!it) {
                it = new QTableWidgetItem;
                it->setFlags(CellFlags(col, row));
                setItem(row, col, it);
            } else if (it->flags() != CellFlags(col, row)) {
                it->setFlags(CellFlags(col, row));
            }
        }
    }
}

void TValStringGrid::OnCountsChanged()
{
    AdjustSpecs();
    RefreshCellFlags();
}

void TValStringGrid::FitColumnWidth(int col)
{
    const int first = col < 0 ? 0 : col;
    const int last = col < 0 ? columnCount() - 1 : std::min(col, columnCount() - 1);
    for (int c = first; c <= last; ++c) {
        int widest = 0;
        for (int row = 0; row < rowCount(); ++row) {
            const QTableWidgetItem* it = item(row, c);
            if (!it) continue;
            // A cell with a font of its own (a bold heading) is measured in that font.
            const QFontMetrics metrics(it->data(Qt::FontRole).isValid() ? it->font() : font());
            widest = std::max(widest, metrics.horizontalAdvance(it->text()));
        }
        setColumnWidth(c, widest + kGridLineWidth + 3);
    }
}

void TValStringGrid::CommitEditor()
{
    if (QWidget* editor = delegate_->OpenEditor()) {
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
    if (choiceList_->isVisible()) CloseChoiceList(true);
}

bool TValStringGrid::EditorMode() const { return delegate_->OpenEditor() != nullptr; }

void TValStringGrid::SetHint(const std::string& hint1252)
{
    setToolTip(ToQString(hint1252));
    setStatusTip(ToQString(hint1252));
}

bool TValStringGrid::IsMarked(int col, int row) const
{
    const int cc = currentColumn();
    const int cr = currentRow();
    if (cc < 0 || cr < 0) return false;
    return (markOptions_.testFlag(vsgmarkCell) && col == cc && row == cr) ||
           (markOptions_.testFlag(vsgmarkRow) && row == cr) || (markOptions_.testFlag(vsgmarkCol) && col == cc);
}

bool TValStringGrid::CurrentCellTakesInput() const
{
    const int col = currentColumn();
    const int row = currentRow();
    return testInput_ && col >= 0 && row >= 0 && !IsFixed(col, row);
}

// Choice and yes/no cells are never typed into: their keys, clicks and double clicks are
// handled by the grid itself.
bool TValStringGrid::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    if (testInput_ && index.isValid()) {
        const char kind = SpecOf(index.column(), index.row()).Kind;
        if (kind == 'A' || kind == 'B') return false;
    }
    return QTableWidget::edit(index, trigger, event);
}

// The base grid first moves (and writes an open editor into the left cell); then the left
// cell is corrected by its value rule and reported.
void TValStringGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableWidget::currentChanged(current, previous);
    LeaveCell();
    lastCol_ = current.isValid() ? current.column() : -1;
    lastRow_ = current.isValid() ? current.row() : -1;
    viewport()->update();
}

void TValStringGrid::LeaveCell()
{
    const int col = lastCol_;
    const int row = lastRow_;
    if (!testInput_ || col < 0 || row < 0 || col >= columnCount() || row >= rowCount()) return;
    const std::string text = Cells(col, row);
    const std::string normalized =
        NormalizeCellText(SpecOf(col, row), text, kGridDecimalSeparator, emptyNumberAllowed_);
    if (normalized != text) SetCells(col, row, normalized);
    if (OnEvaluateInput) OnEvaluateInput(*this, col, row);
}

void TValStringGrid::keyPressEvent(QKeyEvent* event)
{
    const char key = RuleKey(*event);
    if (key != 0 && CurrentCellTakesInput() && !choiceList_->isVisible()) {
        const int col = currentColumn();
        const int row = currentRow();
        const TValueSpec spec = SpecOf(col, row);
        if (spec.Kind == 'A' || spec.Kind == 'B') {
            const TGridKeyResult r = GridCellKey(spec, Cells(col, row), key, kGridDecimalSeparator);
            if (r.CellText) SetCells(col, row, *r.CellText);
            if (r.ShowChoices) ShowChoiceList();
            event->accept();
            return;
        }
    }
    QTableWidget::keyPressEvent(event);
}

// A click is complete when the button comes up on the current cell.
void TValStringGrid::mouseReleaseEvent(QMouseEvent* event)
{
    QTableWidget::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && indexAt(event->position().toPoint()) == currentIndex() &&
        CurrentCellTakesInput())
        ShowChoiceList();
}

void TValStringGrid::mouseDoubleClickEvent(QMouseEvent* event)
{
    QTableWidget::mouseDoubleClickEvent(event);
    if (!CurrentCellTakesInput()) return;
    const int col = currentColumn();
    const int row = currentRow();
    if (UpperText(Specs(evalColsWise_ ? col : row)) == "B") SetCells(col, row, Cells(col, row) == "+" ? "-" : "+");
    ShowChoiceList();
}

// Shows the list of a choice cell exactly over the current cell, one pixel inside its
// top-left corner, with the cell's text chosen when it is one of the entries.
void TValStringGrid::ShowChoiceList()
{
    if (choiceList_->isVisible()) return;
    const int col = currentColumn();
    const int row = currentRow();
    const TValueSpec spec = SpecOf(col, row);
    if (spec.Kind != 'A') return;

    choiceList_->clear();
    for (const std::string& choice : spec.Choices) choiceList_->addItem(ToQString(choice));
    const auto found = std::find(spec.Choices.begin(), spec.Choices.end(), Cells(col, row));
    choiceList_->setCurrentIndex(found == spec.Choices.end() ? -1 : static_cast<int>(found - spec.Choices.begin()));

    const QRect cell = visualRect(model()->index(row, col));
    choiceList_->setGeometry(cell.left() + 1, cell.top() + 1, cell.width(), choiceList_->sizeHint().height());
    choiceCol_ = col;
    choiceRow_ = row;
    choiceList_->show();
    choiceList_->setFocus(Qt::OtherFocusReason);
    if (quickchoice_) choiceList_->showPopup();
}

void TValStringGrid::CloseChoiceList(bool takeSelection)
{
    if (!choiceList_->isVisible() || closingChoices_) return;
    closingChoices_ = true;
    const bool take = takeSelection && choiceList_->currentIndex() >= 0;
    const std::string chosen = FromQString(choiceList_->currentText());
    choiceList_->hidePopup();
    // The grid takes the focus before the list hides, so that hiding it moves the focus nowhere else.
    if (choiceList_->hasFocus()) setFocus(Qt::OtherFocusReason);
    choiceList_->hide();
    closingChoices_ = false;
    if (take) SetCells(choiceCol_, choiceRow_, chosen);
}

// The choice list closes when the focus leaves it and its drop-down part (taking its selected entry), and on
// Enter (taking it) or Escape (keeping the cell as it was). Keys and the wheel that only
// move through the closed list choose nothing yet.
bool TValStringGrid::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != choiceList_) return QTableWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::FocusOut:
        // Dropping the list down moves the focus into it; that is not leaving.
        if (static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason && !choiceList_->view()->isVisible())
            CloseChoiceList(true);
        return false;
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Escape) {
            CloseChoiceList(key->key() != Qt::Key_Escape);
            return true;
        }
        if (key->modifiers() & Qt::AltModifier) return false;
        [[fallthrough]];
    }
    case QEvent::Wheel: {
        browsingChoices_ = true;
        static_cast<QObject*>(choiceList_)->event(event);
        browsingChoices_ = false;
        return true;
    }
    default: return false;
    }
}

}  // namespace pendrix
