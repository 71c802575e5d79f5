/*
 * Finds key presses that type text and converts a QString to exactly one byte per QChar, so a
 * QString index is also a byte index.
 */
#include "controls/gui/typed_char.h"

#include "shell/gui/qt_text.h"

namespace pendrix {

bool IsTypedText(const QKeyEvent& event)
{
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    const QString text = event.text();
    if (text.isEmpty()) return false;
    for (QChar c : text)
        if (!c.isPrint() && !c.isSurrogate()) return false;
    return true;
}

std::string CharwiseText(const QString& text)
{
    std::string out;
    out.reserve(static_cast<std::size_t>(text.size()));
    for (QChar c : text) {
        const std::string one = c.isSurrogate() ? std::string() : FromQString(QString(c));
        // A surrogate half converts to an empty string, so each half of a pair becomes its own "?"
        // and the one-byte-per-QChar count holds.
        out += one.size() == 1 ? one.front() : '?';
    }
    return out;
}

}  // namespace pendrix
