/*
 * Tests storing and restoring a window's bounds under FensterBericht in section Fenster. The
 * stored text is five numbers: state, top, right, bottom, left, where right is left + width and
 * bottom is top + height; as the tests read them, state 2 is maximised and 1 minimised.
 * FensterLaden returns true only when it applies bounds. The state is applied even when the bounds
 * are missing or rejected, while an empty or missing value changes nothing.
 */
#include "shell/gui/window_geometry.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace pendrix {
namespace {

// A one-entry ini text, so FensterLaden reads value exactly as written.
TBetterMemIniFile Stored(const std::string& value)
{
    return TBetterMemIniFile::FromText("[Fenster]\r\nFensterBericht=" + value + "\r\n");
}

TEST(FensterSpeichern, WritesStateTopRightBottomLeft)
{
    QWidget window;
    window.setGeometry(249, 107, 648, 560);
    TBetterMemIniFile ini{std::string()};
    FensterSpeichern(ini, "FensterBericht", &window);
    // Left 249 + width 648 gives right 897, and top 107 + height 560 gives bottom 667; state 0 is
    // a normal window.
    EXPECT_EQ(ini.ReadString("Fenster", "FensterBericht", ""), "0 107 897 667 249");
}

TEST(FensterLaden, RoundTripRestoresTheBounds)
{
    TBetterMemIniFile ini{std::string()};
    {
        QWidget window;
        window.setGeometry(60, 40, 320, 200);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        FensterSpeichern(ini, "FensterBericht", &window);
    }
    QWidget restored;
    // restored was never shown, yet the call still sets its geometry from the stored bounds.
    EXPECT_TRUE(FensterLaden(ini, "FensterBericht", &restored));
    EXPECT_EQ(restored.geometry(), QRect(60, 40, 320, 200));
    EXPECT_FALSE(restored.windowState() & Qt::WindowMaximized);
}

TEST(FensterLaden, MaximisedWindowKeepsItsNormalBounds)
{
    TBetterMemIniFile ini{std::string()};
    {
        QWidget window;
        window.setGeometry(60, 40, 320, 200);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        window.showMaximized();
        // Gives the maximise time to take effect before saving.
        QTest::qWait(20);
        FensterSpeichern(ini, "FensterBericht", &window);
    }
    // State 2 with the bounds from before maximising: 60 + 320 = 380, 40 + 200 = 240.
    EXPECT_EQ(ini.ReadString("Fenster", "FensterBericht", ""), "2 40 380 240 60");
    QWidget restored;
    EXPECT_TRUE(FensterLaden(ini, "FensterBericht", &restored));
    EXPECT_TRUE(restored.windowState() & Qt::WindowMaximized);
}

TEST(FensterLaden, FourNumbersBeginningWithTwoMaximiseButKeepTheBounds)
{
    QWidget window;
    window.setGeometry(10, 20, 300, 200);
    // Four numbers: the state is applied, but without a fifth the bounds are not, so the call
    // returns false.
    EXPECT_FALSE(FensterLaden(Stored("2 107 897 667"), "FensterBericht", &window));
    EXPECT_TRUE(window.windowState() & Qt::WindowMaximized);
    EXPECT_EQ(window.geometry(), QRect(10, 20, 300, 200));
}

TEST(FensterLaden, EmptyOrMissingValueChangesNothing)
{
    // Covers both an empty value and a file without the key.
    for (const std::string text : {"[Fenster]\r\nFensterBericht=\r\n", ""}) {
        QWidget window;
        window.setGeometry(10, 20, 300, 200);
        window.setWindowState(Qt::WindowMaximized);
        EXPECT_FALSE(FensterLaden(TBetterMemIniFile::FromText(text), "FensterBericht", &window)) << text;
        EXPECT_EQ(window.geometry(), QRect(10, 20, 300, 200)) << text;
        EXPECT_TRUE(window.windowState() & Qt::WindowMaximized) << text;
    }
}

TEST(FensterLaden, MinimisedRestoresAsNormal)
{
    QWidget window;
    window.setWindowState(Qt::WindowMaximized);
    // State 1 restores as normal rather than minimised, clearing the earlier maximised state, and
    // the stored bounds apply.
    EXPECT_TRUE(FensterLaden(Stored("1 40 380 240 60"), "FensterBericht", &window));
    EXPECT_FALSE(window.windowState() & (Qt::WindowMinimized | Qt::WindowMaximized));
    EXPECT_EQ(window.geometry(), QRect(60, 40, 320, 200));
}

TEST(FensterLaden, UnusableBoundsAreIgnoredButTheStateIsApplied)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // 5000 pixels right of the available area, so the rectangle lies on no screen.
    const int farRight = screen.right() + 5000;
    struct Case {
        const char* name;
        std::string value;
    };
    const Case cases[] = {
        {"right left of left", "2 40 10 240 60"},
        {"no height", "2 40 380 40 60"},
        {"off every screen", "2 40 " + std::to_string(farRight + 300) + " 240 " + std::to_string(farRight)},
    };
    for (const Case& c : cases) {
        QWidget window;
        window.setGeometry(10, 20, 300, 200);
        EXPECT_FALSE(FensterLaden(Stored(c.value), "FensterBericht", &window)) << c.name;
        EXPECT_EQ(window.geometry(), QRect(10, 20, 300, 200)) << c.name;
        EXPECT_TRUE(window.windowState() & Qt::WindowMaximized) << c.name;
    }
}

}  // namespace
}  // namespace pendrix
