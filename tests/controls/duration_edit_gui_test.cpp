// TDurationEdit on the offscreen platform: digits typed into the mask, the duration shown in
// the field's form when it is left, and a duration the field cannot show refused.
#include "controls/gui/duration_edit.h"

#include "tests/support/gui_support.h"

#include <QTest>

#include <gtest/gtest.h>

namespace pendrix {
namespace {

// Tests for a TDurationEdit that is shown and focused, driven with QTest key clicks. The fixture
// sets the places to "003000" before each test, and that is the duration a refused entry falls
// back to. Type moves the caret to 0 before clicking keys, so the digits fill the mask from its
// first place onwards. errors collects the messages the field reports, and most tests expect it to
// stay empty. Leaving the field goes through test::Verlassen, and after that the display is
// expected to show the carried duration in the field's form.
class DurationEditTest : public ::testing::Test {
protected:
    DurationEditTest()
    {
        edit.show();
        edit.setFocus();
        // Six places give two hour places, so the mask shows "00:30:00 h". The refusal test
        // expects the field to come back to this value.
        edit.SetPlaces("003000");
    }
    void Type(const char* digits)
    {
        // A masked field takes typed digits over its existing places, so starting at 0 lets six
        // digits replace all six places, as "999999" showing "99:99:99 h" confirms.
        edit.setCursorPosition(0);
        QTest::keyClicks(&edit, QString::fromLatin1(digits));
    }
    TDurationEdit edit;
    test::RecordingSink errors;
};

TEST_F(DurationEditTest, ShowsThePlacesInTheMask)
{
    EXPECT_EQ(edit.displayText(), QStringLiteral("00:30:00 h"));
    EXPECT_EQ(edit.Places(), "003000");
}

TEST_F(DurationEditTest, LeavingShowsTheDurationItStandsFor)
{
    const struct {
        const char* Name;
        const char* Typed;
        const char* Shown;
    } cases[] = {
        {"minutes beyond 59", "127500", "13:15:00 h"},
        {"seconds beyond 59", "005990", "01:00:30 h"},
        {"a duration in its form", "013005", "01:30:05 h"},
    };
    // All cases share one edit. Each Type rewrites every place from the first, so whatever the
    // previous case left behind does not matter. For example, "127500" is 12 h 75 min, and 75 min
    // carries to 1 h 15 min, which gives "13:15:00 h".
    for (const auto& c : cases) {
        Type(c.Typed);
        test::Verlassen(&edit);
        EXPECT_EQ(edit.displayText(), QString::fromLatin1(c.Shown)) << c.Name;
    }
    // No case carries past 99 hours, so nothing is refused and no message is expected.
    EXPECT_TRUE(errors.Messages.empty());
}

TEST_F(DurationEditTest, BlankPlacesBecomeZeros)
{
    // After clear the mask shows blanks. Caret position 3 is the first minute place, just behind
    // "1 :".
    edit.clear();
    edit.setCursorPosition(0);
    QTest::keyClicks(&edit, "1");
    edit.setCursorPosition(3);
    QTest::keyClicks(&edit, "3");
    EXPECT_EQ(edit.displayText(), QStringLiteral("1 :3 :   h"));
    // Blank places read as 0, so "1 :3 :   " stands for 01:03:00. The display check that follows
    // expects reading Places to have written those zeros into the field.
    EXPECT_EQ(edit.Places(), "010300");
    EXPECT_EQ(edit.displayText(), QStringLiteral("01:03:00 h"));
}

TEST_F(DurationEditTest, HundredHoursAreRefusedAndTheFormerDurationComesBack)
{
    // "999999" is 99 h 99 min 99 s = 362439 s, which is 100:40:39. That needs three hour places,
    // which a six-place field does not have.
    Type("999999");
    EXPECT_EQ(edit.displayText(), QStringLiteral("99:99:99 h"));
    test::Verlassen(&edit);
    EXPECT_EQ(edit.displayText(), QStringLiteral("00:30:00 h"));
    EXPECT_EQ(errors.Messages, std::vector<std::string>{"Der Wert ist zu gro\xdf."});
    EXPECT_EQ(edit.Places(), "003000");
}

TEST_F(DurationEditTest, AStoredDurationOfHundredHoursIsShownAsItIs)
{
    // Seven places give three hour places, so a duration of 100 hours or more is shown without
    // carrying.
    edit.SetPlaces("1004039");
    EXPECT_EQ(edit.HourPlaces(), 3);
    EXPECT_EQ(edit.displayText(), QStringLiteral("100:40:39 h"));
    EXPECT_EQ(edit.Places(), "1004039");
    // All seven places are overwritten. 012 h 75 min carries to 13 h 15 min, and Places is
    // expected to return that carried form even without leaving the field.
    Type("0127500");
    EXPECT_EQ(edit.Places(), "0131500");
    // Going back to six places switches the mask back to two hour places.
    edit.SetPlaces("003000");
    EXPECT_EQ(edit.HourPlaces(), 2);
    EXPECT_EQ(edit.displayText(), QStringLiteral("00:30:00 h"));
}

TEST_F(DurationEditTest, AnUntouchedFieldIsNotRewritten)
{
    bool changed = false;
    // textChanged fires on any change to the text, so changed stays false only if leaving writes
    // nothing at all.
    QObject::connect(&edit, &QLineEdit::textChanged, [&] { changed = true; });
    test::Verlassen(&edit);
    EXPECT_EQ(edit.Places(), "003000");
    EXPECT_FALSE(changed);
}

}  // namespace
}  // namespace pendrix
