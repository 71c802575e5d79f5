// The cell painter and in-place editor of TValStringGrid: the editor passes every typed
// character through the cell's keystroke rule, a stored text loses its line breaks, and
// cells are painted flat (fixed cells in the tool-tip colour, marked cells in MarkColor).
#pragma once

#include "controls/value_spec.h"

#include <QLineEdit>
#include <QPointer>
#include <QStyledItemDelegate>

#include <functional>
#include <string>

namespace pendrix {

class TValStringGrid;

// A line edit whose typed characters are judged by a keystroke rule before they enter it.
class TValGridEditor : public QLineEdit {
    Q_OBJECT

public:
    using KeyRule = std::function<TGridKeyResult(const std::string& cell, char key)>;
    TValGridEditor(QWidget* parent, KeyRule rule);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    bool TypeCharacter(char key);

    KeyRule rule_;
};

class TValGridDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    explicit TValGridDelegate(TValStringGrid* grid);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void destroyEditor(QWidget* editor, const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // The editor now open, if any.
    QWidget* OpenEditor() const { return editor_; }

private:
    TValStringGrid* grid_;
    mutable QPointer<QWidget> editor_;
};

// The decimal separator of number and duration cells: the program shows German numbers.
constexpr char kGridDecimalSeparator = ',';

}  // namespace pendrix
