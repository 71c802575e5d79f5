/*
 * Tests the conversion between the program's Windows-1252 byte strings and QString: every byte
 * survives a round trip, characters outside the code page become '?', and line breaks are CR LF in
 * stored text but LF in widgets.
 */
#include "shell/gui/qt_text.h"

#include <gtest/gtest.h>

namespace pendrix {
namespace {

TEST(QtText, EveryByteRoundTrips)
{
    std::string all;
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    EXPECT_EQ(FromQString(ToQString(all)), all);
}

TEST(QtText, WindowsLettersAreTheirUnicodeCharacters)
{
    EXPECT_EQ(ToQString("\x80 \xe4\xdf \x9a \x81"), QString::fromUtf8(u8"\u20ac \u00e4\u00df \u0161 \u0081"));
    EXPECT_EQ(FromQString(QString::fromUtf8(u8"Gr\u00fc\u00dfe \u201eZitat\u201c")), "Gr\xfc\xdf" "e \x84Zitat\x93");
}

TEST(QtText, CharactersWindows1252CannotHoldBecomeQuestionMarks)
{
    // A character outside the code page becomes one '?', even one outside the Basic Multilingual
    // Plane that takes two UTF-16 units.
    EXPECT_EQ(FromQString(QString::fromUtf8(u8"\u0100x\U0001F3C3y")), "?x?y");
}

TEST(QtText, LineBreaksAreCrLfInTheDiaryAndLfInWidgets)
{
    EXPECT_EQ(ToQStringLf("a\r\nb"), QStringLiteral("a\nb"));
    // A lone LF, a lone CR and a CR LF each become exactly one CR LF.
    EXPECT_EQ(FromQStringCrLf(QStringLiteral("a\nb\rc\r\nd")), "a\r\nb\r\nc\r\nd");
}

}  // namespace
}  // namespace pendrix
