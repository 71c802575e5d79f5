/*
 * Turns the stored window value into a placement and back. FensterLaden checks the bounds against
 * the screens before applying them and sets the maximised state separately. FensterSpeichern
 * records the state together with the normal bounds, so a maximised window comes back at its
 * earlier size.
 */
#include "shell/gui/window_geometry.h"

#include "shell/geometry.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>

namespace pendrix {

namespace {

bool OnWayland() { return QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

bool OnSomeScreen(const QRect& rect)
{
    const auto screens = QGuiApplication::screens();
    for (const QScreen* screen : screens)
        if (screen->availableGeometry().intersects(rect)) return true;
    return false;
}

// The stored bounds as a rectangle; nothing when they give no area (right left of left, ...).
std::optional<QRect> UsableRect(const TFensterBounds& bounds)
{
    // Subtracting in 64 bits keeps extreme stored numbers from overflowing int; Left 100 and Right
    // 900 give a width of 800.
    const std::int64_t width = std::int64_t{bounds.Right} - bounds.Left;
    const std::int64_t height = std::int64_t{bounds.Bottom} - bounds.Top;
    constexpr std::int64_t kLargest = 1 << 20;
    // Sizes above 1 << 20 pixels are refused as well as empty ones.
    if (width <= 0 || height <= 0 || width > kLargest || height > kLargest) return std::nullopt;
    const QRect rect(bounds.Left, bounds.Top, static_cast<int>(width), static_cast<int>(height));
    if (!OnSomeScreen(rect)) return std::nullopt;
    return rect;
}

void ApplyState(QWidget* window, std::int32_t state)
{
    // Clears only the minimised and maximised flags and keeps every other state flag.
    Qt::WindowStates states = window->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized);
    if (state == static_cast<std::int32_t>(TFensterZustand::Maximiert)) states |= Qt::WindowMaximized;
    window->setWindowState(states);
}

}  // namespace

bool FensterLaden(const TBetterMemIniFile& ini, std::string_view name, QWidget* window)
{
    const std::optional<TFensterGeometrie> stored = ReadFensterGeometrie(ini, name);
    if (!stored) return false;
    bool applied = false;
    if (stored->Bounds) {
        if (const std::optional<QRect> rect = UsableRect(*stored->Bounds)) {
            if (OnWayland())
                window->resize(rect->size());
            else
                window->setGeometry(*rect);
            applied = true;
        }
    }
    // The state is applied even when the bounds were refused.
    ApplyState(window, stored->State);
    return applied;
}

void FensterSpeichern(TBetterMemIniFile& ini, std::string_view name, const QWidget* window)
{
    TFensterZustand state = TFensterZustand::Normal;
    if (window->isMinimized())
        state = TFensterZustand::Minimiert;
    else if (window->isMaximized())
        state = TFensterZustand::Maximiert;
    // A window that was never shown has no normal geometry of its own yet.
    QRect rect = window->normalGeometry();
    if (rect.isEmpty()) rect = window->geometry();
    const TFensterBounds bounds{rect.y(), rect.x() + rect.width(), rect.y() + rect.height(), rect.x()};
    WriteFensterGeometrie(ini, name, static_cast<std::int32_t>(state), bounds);
}

void FormSkalieren(QWidget* /*window*/) {}

}  // namespace pendrix
