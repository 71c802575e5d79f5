// TUlNumEdit: the one-line edit of every number and duration field. Each typed character
// passes the key filter of controls/num_edit_rules.h, so only text of the configured form
// can be typed; pasted text is not filtered (the value readers are tolerant). Value reads
// and writes the text through the same rules.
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
    const TUlNumSettings& Settings() const { return settings_; }

    // Reads the current text (a number, or a duration in seconds), stores and returns it.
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

private:
    void FilterTypedCharacter(QChar typed);

    TUlNumSettings settings_;
    long double value_ = 0;
};

}  // namespace pendrix
