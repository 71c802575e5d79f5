// TDateEdit on the offscreen platform: a whole date typed after a click wherever the caret
// stands, impossible dates refused with the former date kept, and the calendar.
#include "controls/gui/date_edit.h"

#include "tests/support/gui_support.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace pendrix {
namespace {

// Shows the field with 15.03.2026 and activates it before each test. The tests read the refusal
// messages from errors.
class DateEditTest : public ::testing::Test {
protected:
    DateEditTest()
    {
        // Gives the field a fixed width of 160 and the height it asks for.
        edit.resize(160, edit.sizeHint().height());
        edit.show();
        edit.setDate(QDate(2026, 3, 15));
        test::Aktivieren(&edit);
    }
    // A click into the text at character position pos, as the user puts the caret there.
    void ClickAt(int pos)
    {
        // Focus is taken away first so that the click brings it back afresh. The tests then expect
        // the first typed key to replace the whole text wherever the caret is.
        edit.clearFocus();
        // Clicks near the left edge, halfway down, and then puts the caret at pos, so the click
        // point does not decide the caret.
        const QPoint at(4, edit.height() / 2);
        QTest::mouseClick(&edit, Qt::LeftButton, {}, at);
        edit.setCursorPosition(pos);
    }
    TDateEdit edit;
    test::RecordingSink errors;
};

TEST_F(DateEditTest, AWholeDateTypedAfterAClickWhereverTheCaretStands)
{
    // The caret positions are the start, inside the month, inside the year and the end of
    // "15.03.2026".
    for (int caret : {0, 3, 8, 10}) {
        edit.setDate(QDate(2026, 3, 15));
        ClickAt(caret);
        QSignalSpy changes(&edit, &TDateEdit::dateChanged);
        QTest::keyClicks(&edit, "01.12.2026");
        EXPECT_EQ(edit.text(), QStringLiteral("01.12.2026")) << "caret " << caret;
        // Leaving the field takes the typed date. dateChanged fires exactly once for each date
        // that really changes.
        test::Verlassen(&edit);
        EXPECT_EQ(edit.date(), QDate(2026, 12, 1)) << "caret " << caret;
        EXPECT_EQ(changes.count(), 1) << "caret " << caret;
    }
    EXPECT_TRUE(errors.Messages.empty());
}

TEST_F(DateEditTest, ShortFormsAreShownInFull)
{
    // "24.12." followed by Return is completed with the year of the shown date and displayed in
    // full.
    ClickAt(4);
    QTest::keyClicks(&edit, "24.12.");
    QTest::keyClick(&edit, Qt::Key_Return);
    EXPECT_EQ(edit.text(), QStringLiteral("24.12.2026"));
    EXPECT_EQ(edit.date(), QDate(2026, 12, 24));
}

TEST_F(DateEditTest, AnImpossibleDateIsRefusedAndTheDateStays)
{
    QSignalSpy changes(&edit, &TDateEdit::dateChanged);
    // The impossible date is refused when the field is left. The former text and date come back
    // and no dateChanged is sent. The one message quotes the typed text.
    ClickAt(0);
    QTest::keyClicks(&edit, "31.02.2026");
    test::Verlassen(&edit);
    EXPECT_EQ(edit.text(), QStringLiteral("15.03.2026"));
    EXPECT_EQ(edit.date(), QDate(2026, 3, 15));
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(errors.Messages, std::vector<std::string>{"\"31.02.2026\" ist kein g\xfcltiges Datum."});
}

TEST_F(DateEditTest, ReadingTheDateTakesTheTypedText)
{
    // OK pressed with the focus still in the field reads the date without a leave.
    ClickAt(2);
    QTest::keyClicks(&edit, "1.1.1899");
    // Reading date() while the text is out of range returns the former date and reports the range.
    // A later single "5" is read as day 5 of the shown month and year.
    EXPECT_EQ(edit.date(), QDate(2026, 3, 15));
    EXPECT_EQ(errors.Messages,
              std::vector<std::string>{"Das Datum 01.01.1899 liegt nicht zwischen 01.01.1900 und 31.12.2999."});
    ClickAt(2);
    QTest::keyClicks(&edit, "5");
    EXPECT_EQ(edit.date(), QDate(2026, 3, 5));
}

// Return reaches the window (its default button) only when the typed date was taken.
bool ReturnGoesOnToTheWindow(QWidget& edit)
{
    // Sends Return directly to the field. If the field accepts the event it goes no further, so a
    // dialog's default button would not fire.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(&edit, &enter);
    return !enter.isAccepted();
}

TEST_F(DateEditTest, ReturnAfterARefusedDateStaysInTheField)
{
    ClickAt(0);
    // The refused 30.02 keeps Return in the field and restores the text. The valid 28.02 lets it
    // pass on. Only the first attempt adds a message.
    QTest::keyClicks(&edit, "30.02.2026");
    EXPECT_FALSE(ReturnGoesOnToTheWindow(edit));
    EXPECT_EQ(edit.text(), QStringLiteral("15.03.2026"));
    ClickAt(0);
    QTest::keyClicks(&edit, "28.02.2026");
    EXPECT_TRUE(ReturnGoesOnToTheWindow(edit));
    EXPECT_EQ(edit.date(), QDate(2026, 2, 28));
    EXPECT_EQ(errors.Messages.size(), 1u);
}

TEST_F(DateEditTest, ASelectionIsReplacedAndEditingGoesOnAtTheCaret)
{
    ClickAt(0);
    // With a selection the typed "20" replaces only the selected day. End and Backspace then
    // remove the last year digit, "7" is added and "x" is dropped, which gives 20.03.2027.
    edit.setSelection(0, 2);
    QTest::keyClicks(&edit, "20");
    EXPECT_EQ(edit.text(), QStringLiteral("20.03.2026"));
    QTest::keyClick(&edit, Qt::Key_End);
    QTest::keyClick(&edit, Qt::Key_Backspace);
    QTest::keyClicks(&edit, "7x");
    EXPECT_EQ(edit.text(), QStringLiteral("20.03.2027"));
    EXPECT_EQ(edit.date(), QDate(2027, 3, 20));
}

TEST_F(DateEditTest, UpAndDownStepADay)
{
    // Up adds a day. Down from 01.03.2026 crosses the month end to 28.02, since 2026 is not a leap
    // year.
    QTest::keyClick(&edit, Qt::Key_Up);
    EXPECT_EQ(edit.date(), QDate(2026, 3, 16));
    edit.setDate(QDate(2026, 3, 1));
    QTest::keyClick(&edit, Qt::Key_Down);
    EXPECT_EQ(edit.text(), QStringLiteral("28.02.2026"));
}

TEST_F(DateEditTest, SetDateKeepsTheRange)
{
    QSignalSpy changes(&edit, &TDateEdit::dateChanged);
    // 1850 lies before the range and is moved to its first day 01.01.1900. Setting that same day
    // again and setting an invalid QDate both leave the date as it is, so dateChanged is counted
    // only once.
    edit.setDate(QDate(1850, 5, 1));
    EXPECT_EQ(edit.date(), QDate(1900, 1, 1));
    edit.setDate(QDate(1900, 1, 1));
    edit.setDate(QDate());
    EXPECT_EQ(edit.date(), QDate(1900, 1, 1));
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(edit.minimumDate(), QDate(1900, 1, 1));
    EXPECT_EQ(edit.maximumDate(), QDate(2999, 12, 31));
}

TEST_F(DateEditTest, TheCalendarPicksADate)
{
    // Alt+Down opens the calendar. It starts on the shown date and keeps the field's range.
    QTest::keyClick(&edit, Qt::Key_Down, Qt::AltModifier);
    QCalendarWidget* calendar = edit.Calendar();
    ASSERT_NE(calendar, nullptr);
    EXPECT_TRUE(calendar->isVisible());
    EXPECT_EQ(calendar->selectedDate(), QDate(2026, 3, 15));
    EXPECT_EQ(calendar->minimumDate(), QDate(1900, 1, 1));
    // A clicked day closes the calendar and becomes the date and text of the field.
    emit calendar->clicked(QDate(2026, 4, 30));
    EXPECT_FALSE(calendar->isVisible());
    EXPECT_EQ(edit.date(), QDate(2026, 4, 30));
    EXPECT_EQ(edit.text(), QStringLiteral("30.04.2026"));
}

}  // namespace
}  // namespace pendrix
