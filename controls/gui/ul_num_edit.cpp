#include "controls/gui/ul_num_edit.h"

#include "controls/gui/typed_char.h"
#include "core/report_error.h"
#include "shell/gui/qt_text.h"

#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>

namespace pendrix {

TUlNumEdit::TUlNumEdit(QWidget* parent) : QLineEdit(parent) {}

bool TUlNumEdit::Commit()
{
    if (!isModified()) return true;
    const TNumLeave leave = NumEditLeave(settings_, Text());
    if (leave.Fit != TNumFit::Fits) {
        // The former text comes back before the message, whose window takes the focus.
        setText(shownText_);
        ReportError(NumFitMessage(leave.Fit));
        return false;
    }
    if (leave.Text != Text())
        setText(ToQString(leave.Text));
    else
        setModified(false);
    shownText_ = text();
    return true;
}

long double TUlNumEdit::Value()
{
    Commit();
    value_ = NumEditTextToValue(settings_, Text());
    return value_;
}

void TUlNumEdit::SetValue(long double value)
{
    value_ = value;
    setText(ToQString(NumEditValueToText(settings_, value)));
}

std::string TUlNumEdit::Text() const { return FromQString(text()); }

void TUlNumEdit::SetText(const std::string& text1252) { setText(ToQString(text1252)); }

void TUlNumEdit::SetHint(const std::string& hint1252)
{
    setToolTip(ToQString(hint1252));
    setStatusTip(ToQString(hint1252));
}

// The text shown before an edit is what a refused value gives back; it is taken when the
// first change of an edit may come.
void TUlNumEdit::RememberShownText()
{
    if (!isModified()) shownText_ = text();
}

void TUlNumEdit::focusInEvent(QFocusEvent* event)
{
    RememberShownText();
    QLineEdit::focusInEvent(event);
}

void TUlNumEdit::focusOutEvent(QFocusEvent* event)
{
    // A menu or another window taking the focus for a moment is no leaving of the field.
    if (event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason) Commit();
    QLineEdit::focusOutEvent(event);
}

void TUlNumEdit::keyPressEvent(QKeyEvent* event)
{
    RememberShownText();
    // A refused value keeps Return from pressing the window's default button as well.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !Commit()) {
        event->accept();
        return;
    }
    if (isReadOnly() || !IsTypedText(*event)) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    for (QChar c : event->text()) FilterTypedCharacter(c);
    event->accept();
}

void TUlNumEdit::inputMethodEvent(QInputMethodEvent* event)
{
    // Composed characters arrive here instead of as key presses; they pass the same filter.
    RememberShownText();
    if (!isReadOnly())
        for (QChar c : event->commitString()) FilterTypedCharacter(c);
    event->accept();
}

// The filter sees the text the character goes into: a selection is replaced by what is
// typed, so it is left out. A cancelled character leaves text and selection as they were.
void TUlNumEdit::FilterTypedCharacter(QChar typed)
{
    const int start = hasSelectedText() ? selectionStart() : cursorPosition();
    QString rest = text();
    rest.remove(start, hasSelectedText() ? selectionLength() : 0);
    const std::string restText = CharwiseText(rest);

    const TNumKeyResult r = NumEditKeyFilter(settings_, restText, start, CharwiseText(QString(typed)).front());
    const bool changed = r.Text != restText;
    if (r.Key == 0 && !changed) return;
    if (!changed) {
        insert(ToQString(std::string(1, r.Key)));
        return;
    }
    QString result = ToQString(r.Text);
    int caret = r.Caret;
    if (r.Key != 0) result.insert(caret++, ToQString(std::string(1, r.Key)));
    selectAll();
    insert(result);
    setCursorPosition(caret);
}

}  // namespace pendrix
