/*
 * A Qt line edit that applies the widget-free date rules. Typed keys go through TypeCharacter and
 * DateEditKeyFilter. Commit reads the text with ReadDateText when the field is left, when Return
 * is pressed, or when date() is called. ShowDate is the one place that writes date_ and the text
 * and emits dateChanged; from_ and to_ bound every date it is given through setDate. startsNew_ is
 * set by focus, clicks, the arrow keys and Return, and cleared by the first key typed or any other
 * key.
 */
#include "controls/gui/date_edit.h"

#include "controls/date_edit_rules.h"
#include "controls/gui/typed_char.h"
#include "core/report_error.h"
#include "shell/gui/qt_text.h"

#include <QAction>
#include <QCalendarWidget>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>

#include <algorithm>

namespace pendrix {

namespace {

TDateTime AsDateTime(const QDate& d) { return {d.year(), d.month(), d.day(), 0, 0, 0}; }

QDate AsQDate(const TDateTime& d) { return QDate(d.Jahr, d.Monat, d.Tag); }

// A small calendar sheet: a red head over a grid of days, the same on every desktop.
QIcon CalendarIcon()
{
    QPixmap sheet(16, 16);
    sheet.fill(Qt::transparent);
    QPainter p(&sheet);
    p.setPen(QColor(0x50, 0x50, 0x50));
    p.setBrush(Qt::white);
    p.drawRect(1, 2, 13, 12);
    p.fillRect(2, 3, 12, 3, QColor(0xc0, 0x30, 0x30));
    for (int y = 8; y <= 12; y += 2)
        for (int x = 3; x <= 12; x += 3) p.fillRect(x, y, 2, 1, QColor(0x50, 0x50, 0x50));
    return QIcon(sheet);
}

}  // namespace

// ShowDate does not clamp, but today's date lies within the starting range.
TDateEdit::TDateEdit(QWidget* parent) : QLineEdit(parent), from_(1900, 1, 1), to_(2999, 12, 31)
{
    setPlaceholderText(QStringLiteral("TT.MM.JJJJ"));
    QAction* open = addAction(CalendarIcon(), QLineEdit::TrailingPosition);
    open->setToolTip(ToQString("Kalender \xf6" "ffnen"));
    connect(open, &QAction::triggered, this, &TDateEdit::ShowCalendar);
    ShowDate(QDate::currentDate());
}

void TDateEdit::ShowDate(const QDate& date)
{
    // dateChanged fires only on a real change, yet the text is rewritten every time; setText also
    // clears QLineEdit's modified flag, which ends any pending typed text.
    const bool changed = date != date_;
    date_ = date;
    setText(ToQString(DateEditText(AsDateTime(date_))));
    if (changed) emit dateChanged(date_);
}

QDate TDateEdit::date()
{
    Commit();
    return date_;
}

void TDateEdit::setDate(const QDate& date)
{
    if (!date.isValid()) return;
    // QDate's ordering lets std::clamp hold the date inside from_..to_.
    ShowDate(std::clamp(date, from_, to_));
}

void TDateEdit::setDateRange(const QDate& from, const QDate& to)
{
    // An invalid or reversed range is ignored completely.
    if (!from.isValid() || !to.isValid() || to < from) return;
    from_ = from;
    to_ = to;
    if (calendar_ != nullptr) calendar_->setDateRange(from_, to_);
    // Clamps the current date into the new range.
    setDate(date_);
}

bool TDateEdit::Commit()
{
    // Nothing has been typed since the last ShowDate, so there is nothing to read.
    if (!isModified()) return true;
    const std::string typed = FromQString(text());
    const TDateReading reading = ReadDateText(typed, AsDateTime(date_), AsDateTime(from_), AsDateTime(to_));
    if (reading.Result == TDateReadResult::Ok) {
        ShowDate(AsQDate(reading.Date));
        return true;
    }
    // The former date comes back before the message, whose window takes the focus.
    ShowDate(date_);
    const std::string message = DateRefusalMessage(reading, typed, AsDateTime(from_), AsDateTime(to_));
    if (!message.empty()) ReportError(message);
    // An empty text counts as taken: the former date is back and no message is shown.
    return reading.Result == TDateReadResult::Empty;
}

void TDateEdit::ShowCalendar()
{
    // Committing first makes the calendar open on the date just typed.
    Commit();
    if (calendar_ == nullptr) {
        // Created once, as a child of the field; the Qt::Popup flag makes it a floating window.
        calendar_ = new QCalendarWidget(this);
        calendar_->setWindowFlags(Qt::Popup);
        calendar_->setLocale(QLocale(QLocale::German, QLocale::Germany));
        calendar_->setFirstDayOfWeek(Qt::Monday);
        calendar_->setGridVisible(true);
        calendar_->setDateRange(from_, to_);
        // A click and Return in the calendar both go through setDate, so the date is clamped and
        // dateChanged fires when it differs.
        connect(calendar_, &QCalendarWidget::clicked, this, [this](QDate d) {
            calendar_->hide();
            setDate(d);
            setFocus(Qt::PopupFocusReason);
        });
        connect(calendar_, &QCalendarWidget::activated, this, [this](QDate d) {
            calendar_->hide();
            setDate(d);
            setFocus(Qt::PopupFocusReason);
        });
    }
    calendar_->setSelectedDate(date_);
    calendar_->adjustSize();
    // Placed below the field's bottom-left corner, in screen coordinates, because the popup is a
    // top-level window.
    calendar_->move(mapToGlobal(rect().bottomLeft()));
    calendar_->show();
    calendar_->setFocus();
}

void TDateEdit::keyPressEvent(QKeyEvent* event)
{
    // When read-only, the line edit handles every key itself, with no stepping and no calendar.
    if (isReadOnly()) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const bool alt = event->modifiers() & Qt::AltModifier;
    // F4 is left to the windows, which use it for their own commands.
    if (event->key() == Qt::Key_Down && alt) {
        ShowCalendar();
        return;
    }
    // Commit first so the step starts from a typed date: Up is one day later, Down one day
    // earlier, held in range by setDate (Up on 31.12.2999 stays there).
    if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) {
        Commit();
        setDate(date_.addDays(event->key() == Qt::Key_Up ? 1 : -1));
        startsNew_ = true;
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Taken at once; a date taken goes on to the window, whose default button it presses.
        startsNew_ = true;
        if (Commit())
            QLineEdit::keyPressEvent(event);
        else
            event->accept();
        return;
    }
    // Keys that IsTypedText rejects go to QLineEdit and end the fresh-start state.
    if (!IsTypedText(*event)) {
        startsNew_ = false;
        QLineEdit::keyPressEvent(event);
        return;
    }
    // Each character the key produces passes the filter, and QLineEdit's own insertion is skipped.
    for (QChar c : event->text()) TypeCharacter(c);
    event->accept();
}

void TDateEdit::inputMethodEvent(QInputMethodEvent* event)
{
    // Text composed by an input method passes the same filter.
    if (!isReadOnly())
        for (QChar c : event->commitString()) TypeCharacter(c);
    event->accept();
}

// A selection is replaced by what is typed, as in every edit; only a bare caret lets the
// first digit start a new date.
void TDateEdit::TypeCharacter(QChar typed)
{
    // The insertion point is the start of the selection, or the caret, and any selection is
    // removed from the text before filtering.
    const int start = hasSelectedText() ? selectionStart() : cursorPosition();
    QString rest = text();
    rest.remove(start, hasSelectedText() ? selectionLength() : 0);
    const std::string restText = CharwiseText(rest);
    const bool startsNew = startsNew_ && !hasSelectedText();
    const TDateKeyResult r = DateEditKeyFilter(restText, start, CharwiseText(QString(typed)).front(), startsNew);
    if (r.Key == 0) return;
    startsNew_ = false;
    QString result = ToQString(r.Text);
    result.insert(r.Caret, QChar::fromLatin1(r.Key));
    // Unlike setText, insert marks the field modified, so Commit reads the new text later.
    selectAll();
    insert(result);
    // Puts the caret just after the inserted character.
    setCursorPosition(r.Caret + 1);
}

void TDateEdit::mousePressEvent(QMouseEvent* event)
{
    QLineEdit::mousePressEvent(event);
    // Set after the base handling, so a click anywhere leaves the field ready for a new date.
    startsNew_ = true;
}

void TDateEdit::focusInEvent(QFocusEvent* event)
{
    // Entering the field by any means lets the next digit start a new date.
    startsNew_ = true;
    QLineEdit::focusInEvent(event);
}

void TDateEdit::focusOutEvent(QFocusEvent* event)
{
    // The calendar or another window taking the focus for a moment is no leaving of the field.
    if (event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason) Commit();
    QLineEdit::focusOutEvent(event);
}

}  // namespace pendrix
