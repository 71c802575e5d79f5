// TDateEdit: the date field of every window, a line edit with a calendar to pick from. The
// date is typed as a whole ("01.12.2026", "1.12.26", "01122026"): the first digit typed after
// the field was entered or clicked starts a new date wherever the caret stands, and the text
// is read when the user leaves the field or presses Return, or when the date is read. A text
// that is no date the field can hold (31.02.2026, a date outside its range) is refused with
// a message and the former date comes back. Up and Down step a day, Alt+Down opens the
// calendar. The rules live in controls/date_edit_rules.h; the names follow QDateEdit's.
#pragma once

#include <QDate>
#include <QLineEdit>

class QCalendarWidget;

namespace pendrix {

class TDateEdit : public QLineEdit {
    Q_OBJECT

public:
    // Starts on today, with the program's range 01.01.1900 to 31.12.2999.
    explicit TDateEdit(QWidget* parent = nullptr);

    // Takes a typed text first (see above), then gives the date.
    QDate date();
    // Shows date, held inside the range; an invalid date changes nothing.
    void setDate(const QDate& date);
    void setDateRange(const QDate& from, const QDate& to);
    QDate minimumDate() const { return from_; }
    QDate maximumDate() const { return to_; }

    // Takes the text the user typed; false when it was refused.
    bool Commit();
    // Opens the calendar below the field.
    void ShowCalendar();
    QCalendarWidget* Calendar() const { return calendar_; }

signals:
    void dateChanged(QDate date);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void TypeCharacter(QChar typed);
    void ShowDate(const QDate& date);

    QDate date_;
    QDate from_;
    QDate to_;
    bool startsNew_ = false;  // the next digit typed starts a new date
    QCalendarWidget* calendar_ = nullptr;
};

}  // namespace pendrix
