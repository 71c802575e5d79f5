// The date field: keys typed into it, and typed texts read as dates or refused.
#include "controls/date_edit_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pendrix {
namespace {

// The date the field shows. Readings take a missing month or year from it, and two-digit years are
// placed relative to its year.
const TDateTime kShown{2026, 3, 15, 0, 0, 0};
// The first and last day the field accepts, both inclusive, as the boundary cases show.
const TDateTime kFrom{1900, 1, 1, 0, 0, 0};
const TDateTime kTo{2999, 12, 31, 0, 0, 0};

TDateTime Day(int y, int m, int d) { return {y, m, d, 0, 0, 0}; }

// Types keys into text with the caret at "|", as the field does; the first key may start anew.
std::string Typed(const std::string& marked, const std::string& keys, bool startsNew)
{
    // The "|" marks the caret. It is removed from the text and its index becomes the caret, so
    // every start text must contain one.
    const std::size_t bar = marked.find('|');
    std::string text = marked.substr(0, bar) + marked.substr(bar + 1);
    int caret = static_cast<int>(bar);
    for (char key : keys) {
        // Each key goes through the filter, which may rewrite the text and caret. A nonzero Key is
        // then inserted at the caret and the caret moves on. Only an inserted key ends the fresh
        // start, so a cancelled key leaves startsNew as it was.
        const TDateKeyResult r = DateEditKeyFilter(text, caret, key, startsNew);
        text = r.Text;
        caret = r.Caret;
        if (r.Key != 0) {
            text.insert(static_cast<std::size_t>(caret++), 1, r.Key);
            startsNew = false;
        }
    }
    // Returns the text with "|" put back at the final caret, so the caret is compared as well.
    return text.substr(0, static_cast<std::size_t>(caret)) + "|" + text.substr(static_cast<std::size_t>(caret));
}

TEST(DateEditKeyFilter, AWholeDateTypesFromAnyCaret)
{
    // With startsNew the first digit replaces the whole text wherever the caret stands. Without it
    // a full ten-character text takes no more keys. A point keeps the text, "," and "-" become
    // points, and an eleventh character is dropped.
    const struct {
        const char* Name;
        const char* Start;
        const char* Keys;
        bool StartsNew;
        const char* Want;
    } cases[] = {
        {"caret in the year after a click", "15.03.20|26", "01.12.2026", true, "01.12.2026|"},
        {"caret at the start after a click", "|15.03.2026", "01.12.2026", true, "01.12.2026|"},
        {"caret at the end after a click", "15.03.2026|", "1.12.26", true, "1.12.26|"},
        {"without a fresh start the text is full", "15.03.2026|", "1", false, "15.03.2026|"},
        {"editing goes on at the caret", "15.03.|", "2027", false, "15.03.2027|"},
        {"a point does not start anew", "15|", ".3", true, "15.3|"},
        {"letters are cancelled and do not start anew", "15.03.2026|", "x", true, "15.03.2026|"},
        {"other separators become points", "|", "1,12-2026", true, "1.12.2026|"},
        {"at most ten characters", "|", "01.12.20261", true, "01.12.2026|"},
    };
    for (const auto& c : cases) EXPECT_EQ(Typed(c.Start, c.Keys, c.StartsNew), c.Want) << c.Name;
}

TEST(ReadDateText, TypedDates)
{
    // Every case must be read as Ok with exactly that day, using 15.03.2026 as the shown date.
    const struct {
        const char* Name;
        const char* Text;
        TDateTime Want;
    } cases[] = {
        {"day, month and year", "01.12.2026", Day(2026, 12, 1)},
        {"short day and month", "1.2.2027", Day(2027, 2, 1)},
        {"two-digit year", "1.12.26", Day(2026, 12, 1)},
        {"one-digit year", "1.12.7", Day(2007, 12, 1)},
        {"two-digit year up to 19 years ahead", "1.12.45", Day(2045, 12, 1)},
        {"two-digit year from 80 years back", "12.5.78", Day(1978, 5, 12)},
        {"the earliest two-digit year", "1.1.46", Day(1946, 1, 1)},
        {"other separators", "1/12-2026", Day(2026, 12, 1)},
        {"the year first", "2026-12-01", Day(2026, 12, 1)},
        {"no year: the shown one", "24.12.", Day(2026, 12, 24)},
        {"no year and no point", "24.12", Day(2026, 12, 24)},
        {"digits alone with the year", "01122026", Day(2026, 12, 1)},
        {"digits alone with a short year", "011226", Day(2026, 12, 1)},
        {"day and month as digits", "2412", Day(2026, 12, 24)},
        {"the day alone: shown month and year", "5", Day(2026, 3, 5)},
        {"blanks around", " 01.12.2026 ", Day(2026, 12, 1)},
        {"29th of February in a leap year", "29.02.2028", Day(2028, 2, 29)},
        {"the first day of the range", "01.01.1900", Day(1900, 1, 1)},
        {"the last day of the range", "31.12.2999", Day(2999, 12, 31)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadDateText(c.Text, kShown, kFrom, kTo), (TDateReading{TDateReadResult::Ok, c.Want})) << c.Name;
}

TEST(ReadDateText, TextsThatAreNoDateOfTheField)
{
    const struct {
        const char* Name;
        const char* Text;
        TDateReadResult Want;
    } cases[] = {
        {"31st of February", "31.02.2026", TDateReadResult::Impossible},
        {"29th of February outside a leap year", "29.02.2027", TDateReadResult::Impossible},
        {"31st of April", "31.04.2026", TDateReadResult::Impossible},
        {"month 13", "01.13.2026", TDateReadResult::Impossible},
        {"day 0", "00.12.2026", TDateReadResult::Impossible},
        {"31st of the shown month February", "31", TDateReadResult::Impossible},
        {"three year digits", "01.12.202", TDateReadResult::Impossible},
        {"three day digits", "011.12.2026", TDateReadResult::Impossible},
        {"no day", ".12.2026", TDateReadResult::Impossible},
        {"four parts", "1.12.2026.5", TDateReadResult::Impossible},
        {"five digits alone", "01122", TDateReadResult::Impossible},
        {"letters", "1.Dez.2026", TDateReadResult::Impossible},
        {"before the range", "31.12.1899", TDateReadResult::OutOfRange},
        {"after the range", "01.01.3000", TDateReadResult::OutOfRange},
        {"empty", "  ", TDateReadResult::Empty},
    };
    // The shown date is in February 2026, so "31" alone is impossible. Wrong shapes, such as three
    // year digits, a missing day, four parts or five bare digits, are Impossible. Valid dates
    // outside the field's range are OutOfRange, and blanks alone are Empty.
    const TDateTime february{2026, 2, 10, 0, 0, 0};
    for (const auto& c : cases) EXPECT_EQ(ReadDateText(c.Text, february, kFrom, kTo).Result, c.Want) << c.Name;
}

TEST(ReadDateText, WhatTheUserIsTold)
{
    const TDateReading impossible = ReadDateText("31.02.2026", kShown, kFrom, kTo);
    // An impossible date is quoted as typed without the surrounding blanks.
    EXPECT_EQ(DateRefusalMessage(impossible, " 31.02.2026", kFrom, kTo), "\"31.02.2026\" ist kein g\xfcltiges Datum.");
    // An out-of-range date is shown as the day it was read as, 01.01.1899, together with the
    // range, both in dd.mm.yyyy.
    const TDateReading early = ReadDateText("1.1.1899", kShown, kFrom, kTo);
    EXPECT_EQ(DateRefusalMessage(early, "1.1.1899", kFrom, kTo),
              "Das Datum 01.01.1899 liegt nicht zwischen 01.01.1900 und 31.12.2999.");
    // An empty text gives an empty message.
    EXPECT_EQ(DateRefusalMessage(ReadDateText("", kShown, kFrom, kTo), "", kFrom, kTo), "");
    // Day and month are padded to two digits and the year to four.
    EXPECT_EQ(DateEditText(Day(2026, 12, 1)), "01.12.2026");
}

}  // namespace
}  // namespace pendrix
