// TUlNumEdit on the offscreen platform: typed keys pass the key filter, everything else
// reaches the line edit, and Value goes through the text.
#include "controls/gui/ul_num_edit.h"

#include "tests/support/gui_support.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QTest>

#include <gtest/gtest.h>

namespace pendrix {
namespace {

// Tests for a TUlNumEdit that is shown and focused, driven with QTest keys, input method events
// and the clipboard. The fixture sets 4 digits, 3 decimals and a decimal comma, which matches km
// in the key filter tables. Typed keys and committed input-method text are expected to pass the
// key filter. Backspace, navigation, shortcuts and pasting are expected to reach the line edit
// unfiltered. Value and SetValue are expected to go through the text. Leaving shows a duration in
// its form, or else restores the former value and reports a message.
class UlNumEditTest : public ::testing::Test {
protected:
    UlNumEditTest()
    {
        edit.SetDigits(4);
        edit.SetDecimals(3);
        edit.SetDecimalpoint(',');
        edit.show();
        edit.setFocus();
    }
    TUlNumEdit edit;
};

TEST_F(UlNumEditTest, NewEditHasTheDefaults)
{
    // This edit is not configured by the fixture, so it shows the built-in defaults.
    TUlNumEdit fresh;
    EXPECT_EQ(fresh.Decimals(), 2);
    EXPECT_EQ(fresh.Digits(), 4);
    EXPECT_EQ(fresh.Decimalpoint(), '.');
    EXPECT_EQ(fresh.MinValue(), 0);
    EXPECT_EQ(fresh.InputFormat(), ulnumReal);
    EXPECT_EQ(fresh.TimeFormat(), ulnumHourMinSec);
    EXPECT_EQ(fresh.Value(), 0);
}

TEST_F(UlNumEditTest, FilteredKeysNeverReachTheText)
{
    // 'a' and ' ' are cancelled, so "12,3" is followed by "45". After that the second decimal
    // point and a fourth and fifth decimal are cancelled, which leaves the caret at the end, 6.
    QTest::keyClicks(&edit, "12a,3 45.67");
    EXPECT_EQ(edit.Text(), "12,345");
    EXPECT_EQ(edit.cursorPosition(), 6);
}

TEST_F(UlNumEditTest, ComposedInputPassesTheFilter)
{
    QInputMethodEvent composed;
    // The commit string goes through the filter as well: 'a' is cancelled and '6' would be a
    // fourth decimal.
    composed.setCommitString("1a2,3456");
    QApplication::sendEvent(&edit, &composed);
    EXPECT_EQ(edit.Text(), "12,345");
}

TEST_F(UlNumEditTest, TypedPointBecomesTheDecimalComma)
{
    QTest::keyClicks(&edit, "7.5");
    EXPECT_EQ(edit.Text(), "7,5");
}

TEST_F(UlNumEditTest, LeadingZeroIsReplacedAndTheCaretFollows)
{
    edit.SetText("0,5");
    // With the caret behind the lone 0, the filter removes the 0 and moves the caret to 0, so '3'
    // replaces it and the caret ends at 1.
    edit.setCursorPosition(1);
    QTest::keyClicks(&edit, "3");
    EXPECT_EQ(edit.Text(), "3,5");
    EXPECT_EQ(edit.cursorPosition(), 1);
}

TEST_F(UlNumEditTest, BackspaceAndNavigationReachTheEdit)
{
    // Backspace removes '5' and gives "12,34". Home then Delete removes '1' and gives "2,34".
    QTest::keyClicks(&edit, "12,345");
    QTest::keyClick(&edit, Qt::Key_Backspace);
    QTest::keyClick(&edit, Qt::Key_Home);
    QTest::keyClick(&edit, Qt::Key_Delete);
    EXPECT_EQ(edit.Text(), "2,34");
}

TEST_F(UlNumEditTest, TypingReplacesASelection)
{
    edit.SetText("1234");
    // Ctrl+A selects all and the first typed digit replaces the selection. The filter judges it as
    // if the selection were gone, or a fifth integer digit would have been cancelled.
    QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(&edit, "56");
    EXPECT_EQ(edit.Text(), "56");
}

TEST_F(UlNumEditTest, CancelledKeyKeepsTheSelection)
{
    edit.SetText("1234");
    edit.selectAll();
    // A cancelled key leaves the text and the selection untouched.
    QTest::keyClicks(&edit, "x");
    EXPECT_EQ(edit.Text(), "1234");
    EXPECT_EQ(edit.selectedText(), "1234");
}

TEST_F(UlNumEditTest, MinusSignOnlyWithNegativeMinimum)
{
    // With MinValue 0 the minus sign is cancelled. After SetMinValue(-9999) only a leading minus
    // sign is accepted, so the trailing one is dropped.
    QTest::keyClicks(&edit, "-5");
    EXPECT_EQ(edit.Text(), "5");
    edit.clear();
    edit.SetMinValue(-9999);
    QTest::keyClicks(&edit, "-5-");
    EXPECT_EQ(edit.Text(), "-5");
}

TEST_F(UlNumEditTest, PastedTextIsNotFiltered)
{
    // Ctrl+V bypasses the filter. Value then reads only the first word, "abc", which has no
    // number, so it gives 0.
    QApplication::clipboard()->setText("abc 12");
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit.Text(), "abc 12");
    EXPECT_EQ(edit.Value(), 0);
}

TEST_F(UlNumEditTest, DurationTyping)
{
    edit.SetInputFormat(ulnumTime);
    // '6' is cancelled as a tens-of-minutes digit, and ',' is cancelled in the duration form.
    // 1:05:30 is 3600 + 300 + 30 = 3930 s.
    QTest::keyClicks(&edit, "1:6");
    EXPECT_EQ(edit.Text(), "1:");
    QTest::keyClicks(&edit, "05:3,0");
    EXPECT_EQ(edit.Text(), "1:05:30");
    EXPECT_EQ(edit.Value(), 3930);
}

TEST_F(UlNumEditTest, ValueRoundTrip)
{
    edit.SetValue(12.5L);
    EXPECT_EQ(edit.Text(), "12,5");
    EXPECT_EQ(edit.Value(), 12.5L);

    edit.SetInputFormat(ulnumTime);
    // 3599.6 rounds to 3600 s, which is written as "1:00:00" and read back as 3600.
    edit.SetValue(3599.6L);
    EXPECT_EQ(edit.Text(), "1:00:00");
    EXPECT_EQ(edit.Value(), 3600);

    edit.SetTimeFormat(ulNumMinSec);
    edit.SetValue(514.2857L);
    EXPECT_EQ(edit.Text(), "8:34");
    // In ulNumMinSec a bare number counts as minutes, so 90 gives 5400 s. In ulNumHourMin it
    // counts as hours, so 90 gives 324000 s.
    edit.SetText("90");
    EXPECT_EQ(edit.Value(), 5400);

    edit.SetTimeFormat(ulNumHourMin);
    edit.SetText("1:30");
    EXPECT_EQ(edit.Value(), 5400);
    edit.SetText("90");
    EXPECT_EQ(edit.Value(), 324000);
}

TEST_F(UlNumEditTest, HintIsToolTipAndStatusTip)
{
    // One call sets both the tool tip and the status tip to the same text.
    edit.SetHint("Durchschnittspuls eingeben");
    EXPECT_EQ(edit.toolTip(), "Durchschnittspuls eingeben");
    EXPECT_EQ(edit.statusTip(), "Durchschnittspuls eingeben");
}

TEST_F(UlNumEditTest, LeavingShowsADurationInTheFieldsForm)
{
    edit.SetInputFormat(ulnumTime);
    edit.SetValue(3600);
    QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier);
    // "90" replaces the selected "1:00:00". Leaving writes it in the field's form as 90 hours, and
    // afterwards isModified is expected to be false.
    QTest::keyClicks(&edit, "90");
    test::Verlassen(&edit);
    EXPECT_EQ(edit.Text(), "90:00:00");
    EXPECT_FALSE(edit.isModified());

    QApplication::clipboard()->setText("99:99:99");
    QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit.Value(), 362439);  // reading takes the text first
    // Reading Value is expected to have rewritten the pasted text in its carried form.
    EXPECT_EQ(edit.Text(), "100:40:39");
}

TEST_F(UlNumEditTest, AnUntouchedFieldKeepsItsText)
{
    // "1:02" stands for 3725 s: leaving without an edit must not turn it into 3720 s.
    edit.SetInputFormat(ulnumTime);
    edit.SetTimeFormat(ulNumHourMin);
    edit.SetValue(3725);
    bool changed = false;
    // changed stays false only if leaving does not rewrite "1:02".
    QObject::connect(&edit, &QLineEdit::textChanged, [&] { changed = true; });
    test::Verlassen(&edit);
    EXPECT_EQ(edit.Text(), "1:02");
    EXPECT_FALSE(changed);
}

TEST_F(UlNumEditTest, AValueTheStoreCannotHoldIsRefused)
{
    // A route of up to seven places before the comma, kept as 32-bit metres.
    test::RecordingSink errors;
    // Seven integer places make "9999,999,999" km typeable, but times 1000 it no longer fits in 32
    // bits. Leaving refuses it, restores 12,5 and records one message.
    edit.SetDigits(7);
    edit.SetStoreFactor(1000);
    edit.SetValue(12.5L);
    QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(&edit, "9999999,999");
    EXPECT_EQ(edit.Text(), "9999999,999");
    test::Verlassen(&edit);
    EXPECT_EQ(edit.Text(), "12,5");
    EXPECT_EQ(edit.Value(), 12.5L);
    EXPECT_EQ(errors.Messages, std::vector<std::string>{"Der Wert ist zu gro\xdf."});

    QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(&edit, "2147483,647");
    EXPECT_EQ(edit.Value(), static_cast<long double>(2147483.647));  // read as a double
    EXPECT_EQ(edit.Text(), "2147483,647");
    // 2147483,647 km just fits as metres, so reading Value adds no message.
    EXPECT_EQ(errors.Messages.size(), 1u);
}

TEST_F(UlNumEditTest, ReadingARefusedValueGivesTheFormerOne)
{
    // OK pressed while the focus is still in the field reads the value without a leave.
    test::RecordingSink errors;
    // Three places, no decimals and MinValue 0: the pasted "-5" is TooSmall, so Value gives back
    // 150 and restores its text.
    edit.SetDecimals(0);
    edit.SetDigits(3);
    edit.SetValue(150);
    QApplication::clipboard()->setText("-5");
    QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit.Value(), 150);
    EXPECT_EQ(edit.Text(), "150");
    EXPECT_EQ(errors.Messages, std::vector<std::string>{"Der Wert ist zu klein."});
}

}  // namespace
}  // namespace pendrix
