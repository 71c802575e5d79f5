/*
 * Builds the common window frame: tool-bar and shortcut actions from a table, icons with a pale
 * disabled state, captions wide enough to read, stored geometry and a confirming Escape.
 * SetUpFrame records the settings and the key that the destructor later uses to store the geometry
 * again. AddActions wires each action's handler and placement. Escape goes from keyPressEvent to
 * EscapePressed, which asks through prompts_ only when ScreenChanged reports changes.
 */
#include "shell/gui/window_frame.h"

#include "shell/gui/help.h"
#include "shell/gui/qt_text.h"
#include "shell/gui/window_geometry.h"

#include <QAction>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLayout>
#include <QPainter>
#include <QPixmap>
#include <QToolBar>

namespace pendrix {

namespace {

// Grey and pale: a disabled tool button must not look like one that works, whatever the
// style does with the icon.
QPixmap Disabled(const QPixmap& normal)
{
    // Converted to 32-bit ARGB so that each pixel can be rewritten in place through its scan line.
    QImage grey = normal.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < grey.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(grey.scanLine(y));
        for (int x = 0; x < grey.width(); ++x) {
            const int g = qGray(line[x]);
            // Grey 0 to 255 maps to 128 to 255, so black becomes mid grey; alpha drops to two
            // fifths, so 255 becomes 102.
            const int light = 128 + g / 2;
            line[x] = qRgba(light, light, light, qAlpha(line[x]) * 2 / 5);
        }
    }
    QPixmap result = QPixmap::fromImage(grey);
    result.setDevicePixelRatio(normal.devicePixelRatio());
    return result;
}

}  // namespace

QIcon FrameIcon(const QWidget* widget, const TIconName& name)
{
    // Without a theme name there is no icon at all, not even the fallback.
    if (name.Theme == nullptr) return {};
    const QIcon base = QIcon::fromTheme(QString::fromLatin1(name.Theme), widget->style()->standardIcon(name.Fallback));
    QIcon icon;
    // Each size the theme or style can give gets a normal pixmap and a matching pale disabled one;
    // sizes that come back null are skipped.
    for (const int size : {16, 22, 24, 32, 48}) {
        const QPixmap normal = base.pixmap(QSize(size, size), QIcon::Normal);
        if (normal.isNull()) continue;
        icon.addPixmap(normal, QIcon::Normal);
        icon.addPixmap(Disabled(normal), QIcon::Disabled);
    }
    return icon;
}

int CaptionWidth(const QWidget* window)
{
    QFont font = window->font();
    font.setBold(true);
    // With kTitleBarExtra at 152, a caption 200 pixels wide in bold asks for 352.
    return QFontMetrics(font).horizontalAdvance(window->windowTitle()) + kTitleBarExtra;
}

void CaptionFits(QWidget* window)
{
    const int wanted = CaptionWidth(window);
    // A layout that fixes the window's size to its contents (as Qt's input dialog has) would
    // take the width back.
    if (QLayout* layout = window->layout();
        layout != nullptr &&
        (layout->sizeConstraint() == QLayout::SetMinAndMaxSize || layout->sizeConstraint() == QLayout::SetFixedSize ||
         layout->sizeConstraint() == QLayout::SetMinimumSize))
        layout->setSizeConstraint(QLayout::SetDefaultConstraint);
    // Only grows the window; it never shrinks one that is already wider.
    if (window->minimumWidth() < wanted) window->setMinimumWidth(wanted);
    if (window->width() < wanted) window->resize(wanted, window->height());
}

QAction* NewAction(QObject* parent, const TActionText& text, const QIcon& icon)
{
    auto* action = new QAction(icon, ToQString(text.Caption), parent);
    // Shortcut and Hint must point to text, "" for none, because their first character is read.
    if (*text.Shortcut != '\0') action->setShortcut(QKeySequence(QString::fromLatin1(text.Shortcut)));
    if (*text.Hint != '\0') {
        action->setToolTip(ToQString(text.Hint));
        action->setStatusTip(ToQString(text.Hint));
    }
    return action;
}

TWindowFrame::TWindowFrame(QWidget* parent) : QDialog(parent) {}

TWindowFrame::~TWindowFrame()
{
    // Stores only when SetUpFrame received both settings and a key; the settings object must
    // outlive the window.
    if (ini_ != nullptr && geometryKey_ != nullptr) FensterSpeichern(*ini_, geometryKey_, this);
}

void TWindowFrame::SetUpFrame(const TFrameSetup& setup, TBetterMemIniFile* ini)
{
    if (setup.Title != nullptr) {
        setWindowTitle(ToQString(setup.Title));
        CaptionFits(this);
    }
    SetHilfeKontext(this, setup.HelpContext);
    // A DefaultSize of 560 by 340 with a minimum hint of 600 by 300 gives 600 by 340, so the
    // layout is never squeezed.
    if (setup.DefaultSize.isEmpty())
        adjustSize();
    else
        resize(setup.DefaultSize.expandedTo(minimumSizeHint()));
    FormSkalieren(this);
    ini_ = ini;
    geometryKey_ = setup.GeometryKey;
    // Runs after the default size, so the stored geometry wins over it.
    if (ini_ != nullptr && geometryKey_ != nullptr) FensterLaden(*ini_, geometryKey_, this);
}

void TWindowFrame::AddActions(QToolBar* toolBar, std::initializer_list<TActionRow> rows)
{
    for (const TActionRow& row : rows) {
        QAction* action = NewAction(this, row.Text, FrameIcon(this, row.Icon));
        // The target is set and the handler connected even for a hidden action.
        if (row.Target != nullptr) *row.Target = action;
        if (row.Handler) connect(action, &QAction::triggered, this, row.Handler);
        if (row.Place == TPlace::Hidden) {
            action->setVisible(false);
            continue;
        }
        // Added to the window, the shortcut works anywhere in it, WindowOnly rows included.
        addAction(action);
        if (toolBar == nullptr || row.Place == TPlace::WindowOnly) continue;
        toolBar->addAction(action);
        if (row.Place == TPlace::SeparatorAfter) toolBar->addSeparator();
    }
}

void TWindowFrame::keyPressEvent(QKeyEvent* event)
{
    // Only a bare Escape is taken here; with a modifier it goes to QDialog's own handling.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        EscapePressed();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TWindowFrame::EscapePressed()
{
    // Answering Nein keeps the window open with its changes.
    if (ScreenChanged() && !prompts_.JaNein(this, kFrageVerwerfen)) return;
    reject();
}

}  // namespace pendrix
