/*
 * Builds actions from caption, shortcut and hint texts, and picks a desktop theme icon with a Qt
 * standard icon as fallback.
 */
#include "dialogs/gui/dialog_action.h"

#include "shell/gui/qt_text.h"

#include <QAction>
#include <QKeySequence>
#include <QWidget>

namespace pendrix {

QAction* NeueAktion(QObject* parent, const TAktionText& text, const QIcon& icon)
{
    auto* action = new QAction(icon, ToQString(text.Caption), parent);
    // An empty Shortcut or Hint leaves the action without one; both pointers must be non-null
    // because they are dereferenced.
    if (*text.Shortcut != '\0') action->setShortcut(QKeySequence(QString::fromLatin1(text.Shortcut)));
    if (*text.Hint != '\0') {
        action->setToolTip(ToQString(text.Hint));
        action->setStatusTip(ToQString(text.Hint));
    }
    return action;
}

QIcon SymbolOderErsatz(const QWidget* widget, const char* theme, QStyle::StandardPixmap ersatz)
{
    return QIcon::fromTheme(QString::fromLatin1(theme), widget->style()->standardIcon(ersatz));
}

}  // namespace pendrix
