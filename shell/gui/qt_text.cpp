/*
 * Converts between Windows-1252 byte strings and QString one character at a time. The line-break
 * variants are built on those two conversions, and caption labels are given a buddy.
 */
#include "shell/gui/qt_text.h"

#include "core/encoding.h"

#include <QLabel>

namespace pendrix {

QString ToQString(const std::string& text1252)
{
    QString out;
    out.reserve(static_cast<qsizetype>(text1252.size()));
    // Each byte becomes exactly one UTF-16 unit, so the result has as many characters as the input
    // has bytes.
    for (char c : text1252) {
        out.append(QChar(static_cast<char16_t>(FromWin1252(c))));
    }
    return out;
}

std::string FromQString(const QString& text)
{
    std::string out;
    out.reserve(static_cast<std::size_t>(text.size()));
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text.at(i);
        // A surrogate pair is one character outside Windows-1252, so it becomes a single "?" and
        // its second unit is skipped.
        if (ch.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            out += '?';
            ++i;
            continue;
        }
        out += ToWin1252(ch.unicode());
    }
    return out;
}

QString ToQStringLf(const std::string& text1252)
{
    QString s = ToQString(text1252);
    s.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return s;
}

std::string FromQStringCrLf(const QString& text)
{
    QString s = text;
    // Turning CR LF and lone CR into LF first keeps an existing CR LF from becoming CR CR LF:
    // "a\rb\r\nc" ends as "a\r\nb\r\nc".
    s.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    s.replace(QLatin1String("\n"), QLatin1String("\r\n"));
    return FromQString(s);
}

QLabel* Beschriftung(const char* text1252, QWidget* buddy, QWidget* parent)
{
    // The label is owned by parent.
    auto* label = new QLabel(ToQString(text1252), parent);
    label->setBuddy(buddy);
    return label;
}

}  // namespace pendrix
