// TUlNumEdit: the one-line edit of every number and duration field. Each typed character
// passes the key filter of controls/num_edit_rules.h, so only text of the configured form
// can be typed; pasted text is not filtered. When the user leaves the field, or the value is
// read, an edited text is taken: a value the field cannot hold is refused with a message and
// the text shown before comes back; a duration is shown in the field's form. So the value
// shown is the value used and stored.
#pragma once

#include "controls/num_edit_rules.h"

#include <QLineEdit>

#include <cstdint>
#include <string>

namespace pendrix {

class TUlNumEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit TUlNumEdit(QWidget* parent = nullptr);

    std::int32_t Decimals() const { return settings_.Decimals; }
    void SetDecimals(std::int32_t decimals) { settings_.Decimals = decimals; }
    std::int32_t Digits() const { return settings_.Digits; }
    void SetDigits(std::int32_t digits) { settings_.Digits = digits; }
    char Decimalpoint() const { return settings_.Decimalpoint; }
    void SetDecimalpoint(char point) { settings_.Decimalpoint = point; }
    long double MinValue() const { return settings_.MinValue; }
    void SetMinValue(long double minValue) { settings_.MinValue = minValue; }
    TUlNumInputFormat InputFormat() const { return settings_.InputFormat; }
    void SetInputFormat(TUlNumInputFormat format) { settings_.InputFormat = format; }
    TUlNumTimeFormat TimeFormat() const { return settings_.TimeFormat; }
    void SetTimeFormat(TUlNumTimeFormat format) { settings_.TimeFormat = format; }
    long double StoreFactor() const { return settings_.StoreFactor; }
    void SetStoreFactor(long double factor) { settings_.StoreFactor = factor; }
    const TUlNumSettings& Settings() const { return settings_; }

    // Takes the text the user edited (see above); false when it was refused.
    bool Commit();

    // Takes an edited text, then reads it (a number, or a duration in seconds), stores and
    // returns the value.
    long double Value();
    // Stores value and shows it: a number in its shortest form with Decimalpoint, a
    // duration rounded to whole seconds in the TimeFormat.
    void SetValue(long double value);

    // The text as Windows-1252 bytes, and back.
    std::string Text() const;
    void SetText(const std::string& text1252);

    // Hint: tool tip and status-bar tip.
    void SetHint(const std::string& hint1252);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void FilterTypedCharacter(QChar typed);
    void RememberShownText();

    TUlNumSettings settings_;
    long double value_ = 0;
    QString shownText_;  // the text before the user's edit, which a refused value gives back
};

}  // namespace pendrix
