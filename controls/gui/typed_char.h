// Helpers shared by the controls' key handling: which key presses carry typed text that a
// filter judges, and Windows-1252 text that keeps one byte per character of a QString, so
// that caret positions stay valid.
#pragma once

#include <QKeyEvent>
#include <QString>

#include <string>

namespace pendrix {

// The key press types printable text (not a shortcut with Ctrl, Alt or Meta).
bool IsTypedText(const QKeyEvent& event);

// One Windows-1252 byte per QChar; characters Windows-1252 cannot hold become "?".
std::string CharwiseText(const QString& text);

}  // namespace pendrix
