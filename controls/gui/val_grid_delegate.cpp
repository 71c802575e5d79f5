/*
 * Supplies TValStringGrid's in-place cell editor and cell painting. Each editor gets a keystroke
 * rule that reads the cell's value rule from the grid on every key, so later changes to the specs
 * or to TestInput apply at once. The delegate tracks the one open editor for the grid's commit and
 * editor-mode queries. Painting chooses background and text colour by marked, fixed and selected
 * state, in that order of priority.
 */
#include "controls/gui/val_grid_delegate.h"

#include "controls/gui/typed_char.h"
#include "controls/gui/val_string_grid.h"
#include "shell/gui/qt_text.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPainter>

namespace pendrix {

TValGridEditor::TValGridEditor(QWidget* parent, KeyRule rule) : QLineEdit(parent), rule_(std::move(rule)) {}

void TValGridEditor::keyPressEvent(QKeyEvent* event)
{
    const bool plainBackspace = event->key() == Qt::Key_Backspace &&
                                !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    // Backspace is judged by the rule first. The event is accepted either way, so a refused
    // backspace reaches no other widget.
    if (plainBackspace) {
        if (TypeCharacter(kKeyBackspace)) QLineEdit::keyPressEvent(event);
        event->accept();
        return;
    }
    // Navigation keys and Ctrl, Alt or Meta shortcuts reach the line edit unjudged.
    if (!IsTypedText(*event)) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    // Characters are judged one at a time, and each insert moves the caret, so a later character
    // sees the text left by the earlier ones.
    for (char key : CharwiseText(event->text())) TypeCharacter(key);
    event->accept();
}

void TValGridEditor::inputMethodEvent(QInputMethodEvent* event)
{
    // Composed characters arrive here instead of as key presses; they pass the same rule.
    for (char key : CharwiseText(event->commitString())) TypeCharacter(key);
    event->accept();
}

// Judges key against the text it goes into (a selection is replaced by it); a new cell
// text from the rule replaces the editor's text. Returns whether a backspace may act.
bool TValGridEditor::TypeCharacter(char key)
{
    QString rest = text();
    if (hasSelectedText()) rest.remove(selectionStart(), selectionLength());
    // For example, typing into "12|34" with "34" selected lets the rule judge the key against
    // "12".
    const TGridKeyResult r = rule_(CharwiseText(rest), key);
    if (r.CellText) setText(ToQString(*r.CellText));
    // A backspace may act only when the rule hands it back with no new cell text; otherwise the
    // key is used up.
    if (key == kKeyBackspace) return r.Key == kKeyBackspace && !r.CellText;
    // A zero key cancels the character; otherwise the key the rule returns is inserted, which need
    // not be the typed one.
    if (r.Key != 0) insert(ToQString(std::string(1, r.Key)));
    return false;
}

TValGridDelegate::TValGridDelegate(TValStringGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

QWidget* TValGridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const
{
    const int col = index.column();
    const int row = index.row();
    TValStringGrid* grid = grid_;
    auto* editor = new TValGridEditor(parent, [grid, col, row](const std::string& cell, char key) {
        // With TestInput off, every key passes unchanged and no choice list is shown.
        if (!grid->TestInput()) return TGridKeyResult{key, std::nullopt, false};
        return GridCellKey(grid->SpecOf(col, row), cell, key, kGridDecimalSeparator);
    });
    editor->setFrame(false);
    // editor_ is a QPointer, so it becomes null by itself when the editor is deleted.
    editor_ = editor;
    return editor;
}

void TValGridDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    auto* line = qobject_cast<QLineEdit*>(editor);
    if (!line) return;
    QString text = line->text();
    // Pasted line breaks are dropped: "1\r\n2" is stored as "12".
    text.remove(QChar('\r'));
    text.remove(QChar('\n'));
    model->setData(index, text, Qt::EditRole);
}

void TValGridDelegate::destroyEditor(QWidget* editor, const QModelIndex& index) const
{
    // An editor that is no longer the tracked one leaves editor_ untouched.
    if (editor_ == editor) editor_ = nullptr;
    QStyledItemDelegate::destroyEditor(editor, index);
}

// Flat cells with the text 2 pixels inside, never shortened with "...", so that a column
// fitted to its widest text shows all of it.
void TValGridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const int col = index.column();
    const int row = index.row();
    const QPalette& pal = grid_->palette();

    QBrush background = opt.backgroundBrush;
    QColor textColor = pal.color(QPalette::Text);
    if (index.data(Qt::ForegroundRole).canConvert<QBrush>())
        textColor = index.data(Qt::ForegroundRole).value<QBrush>().color();
    // A marked cell keeps MarkColor even when it is fixed or selected.
    if (grid_->IsMarked(col, row)) {
        background = grid_->MarkColor();
    } else if (grid_->IsFixed(col, row)) {
        background = pal.color(QPalette::ToolTipBase);
        // Fixed cells use the tool-tip text colour unless their item sets a foreground of its own.
        if (!index.data(Qt::ForegroundRole).isValid()) textColor = pal.color(QPalette::ToolTipText);
    } else if (opt.state & QStyle::State_Selected) {
        background = pal.color(QPalette::Highlight);
        textColor = pal.color(QPalette::HighlightedText);
    }

    painter->save();
    // With no brush, nothing is filled and the view's background shows through.
    if (background.style() != Qt::NoBrush) painter->fillRect(opt.rect, background);
    // The clip keeps text from spilling into neighbouring cells.
    painter->setClipRect(opt.rect);
    painter->setFont(opt.font);
    painter->setPen(textColor);
    const Qt::Alignment align =
        index.data(Qt::TextAlignmentRole).isValid() ? opt.displayAlignment : (Qt::AlignLeft | Qt::AlignVCenter);
    painter->drawText(opt.rect.adjusted(2, 0, -2, 0), static_cast<int>(align | Qt::TextSingleLine), opt.text);
    painter->restore();
}

}  // namespace pendrix
