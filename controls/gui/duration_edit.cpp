#include "controls/gui/duration_edit.h"

#include "controls/duration_field.h"
#include "controls/num_edit_rules.h"
#include "core/report_error.h"
#include "shell/gui/qt_text.h"

#include <QFocusEvent>
#include <QKeyEvent>

namespace pendrix {

TDurationEdit::TDurationEdit(QWidget* parent) : QLineEdit(parent) { SetHourPlaces(2); }

// Optional digits ("0") for every place; "h" would be a mask character of its own.
void TDurationEdit::SetHourPlaces(int places)
{
    if (places == hourPlaces_) return;
    hourPlaces_ = places;
    setInputMask(QString(places, u'0') + QStringLiteral(":00:00 \\h"));
}

void TDurationEdit::SetPlaces(const std::string& places)
{
    SetHourPlaces(DurationHourPlaces(places));
    setText(ToQString(places));
    shownPlaces_ = PlacesShown();
}

std::string TDurationEdit::PlacesShown() const
{
    return DurationPlacesFromDisplay(FromQString(displayText()), hourPlaces_);
}

std::string TDurationEdit::Places()
{
    Commit();
    return PlacesShown();
}

bool TDurationEdit::Commit()
{
    if (!isModified()) return true;
    const TDurationLeave leave = DurationFieldLeave(PlacesShown(), hourPlaces_);
    if (!leave.Fits) {
        // The former duration comes back before the message, whose window takes the focus.
        setText(ToQString(shownPlaces_));
        ReportError(NumFitMessage(TNumFit::TooLarge));
        return false;
    }
    if (leave.Places != PlacesShown())
        setText(ToQString(leave.Places));
    else
        setModified(false);
    shownPlaces_ = PlacesShown();
    return true;
}

void TDurationEdit::RememberShownText()
{
    if (!isModified()) shownPlaces_ = PlacesShown();
}

void TDurationEdit::keyPressEvent(QKeyEvent* event)
{
    RememberShownText();
    // A refused duration keeps Return from pressing the window's default button as well.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !Commit()) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void TDurationEdit::focusInEvent(QFocusEvent* event)
{
    RememberShownText();
    QLineEdit::focusInEvent(event);
}

void TDurationEdit::focusOutEvent(QFocusEvent* event)
{
    // A menu or another window taking the focus for a moment is no leaving of the field.
    if (event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason) Commit();
    QLineEdit::focusOutEvent(event);
}

}  // namespace pendrix
