// Actions of the editing windows: caption, shortcut and hint (tool tip and status-bar tip)
// from Windows-1252 texts, and an icon from the desktop theme with one of Qt's own as
// fallback.
#pragma once

#include <QIcon>
#include <QStyle>

class QAction;
class QObject;
class QWidget;

namespace pendrix {

struct TAktionText {
    const char* Caption;   // Windows-1252
    const char* Shortcut;  // portable key text ("Ctrl+Alt+U"), "" for none
    const char* Hint;      // Windows-1252, "" for none
};

QAction* NeueAktion(QObject* parent, const TAktionText& text, const QIcon& icon = {});

// The theme's icon of that name, else Qt's standard icon.
QIcon SymbolOderErsatz(const QWidget* widget, const char* theme, QStyle::StandardPixmap ersatz);

}  // namespace pendrix
