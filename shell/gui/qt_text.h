// The one pair of conversions between the library's Windows-1252 texts and Qt's strings.
// Every byte round-trips (the five bytes Windows-1252 leaves undefined map to U+0081 etc.);
// characters Windows-1252 cannot hold become "?".
#pragma once

#include <QString>

class QLabel;
class QWidget;

#include <string>

namespace pendrix {

QString ToQString(const std::string& text1252);
std::string FromQString(const QString& text);

// Line breaks: the diary keeps CR LF, Qt's text edits and labels use LF.
QString ToQStringLf(const std::string& text1252);
std::string FromQStringCrLf(const QString& text);

// A caption label whose "&" letter moves the focus to buddy.
QLabel* Beschriftung(const char* text1252, QWidget* buddy, QWidget* parent);

}  // namespace pendrix
