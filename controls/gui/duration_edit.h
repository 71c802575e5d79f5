// TDurationEdit: the masked duration field of the unit entry ("00:30:00 h"). The user types
// digit places into the mask; the field reads them by position (controls/duration_field.h).
// When the user leaves it, or its places are read, an edited duration is taken: it is shown
// in the field's own form ("12:75:00" as "13:15:00"), and one whose hours need more places
// than the field has is refused with a message and the former duration comes back. The
// hours have two places, or as many as a stored duration of 100 hours or more needs, so
// that such a duration is shown as it is stored.
#pragma once

#include <QLineEdit>

#include <string>

namespace pendrix {

class TDurationEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit TDurationEdit(QWidget* parent = nullptr);

    // Shows the digit places hhmmss (more hour places for 100 hours or more).
    void SetPlaces(const std::string& places);
    // Takes an edited duration, then gives the digit places shown, blanks for places not typed.
    std::string Places();
    // Takes the duration the user edited; false when it was refused.
    bool Commit();

    int HourPlaces() const { return hourPlaces_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void SetHourPlaces(int places);
    std::string PlacesShown() const;
    void RememberShownText();

    int hourPlaces_ = 0;
    std::string shownPlaces_;  // the places before the user's edit, which a refused duration gives back
};

}  // namespace pendrix
