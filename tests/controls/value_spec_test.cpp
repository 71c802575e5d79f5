// The grid's value rules: parsing, the keystroke rules of each kind (typed into a
// simulated cell, the cell compared after every key) and the correction of a left cell.
#include "controls/value_spec.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pendrix {
namespace {

// Decimal separator passed to every call. A typed '.' is turned into this separator, while
// formatted maxima use a point.
constexpr char D = ',';

struct ParseCase {
    std::string Spec;
    TValueSpec Want;
};

// Field order is Kind, Choices, Format, Decimals, Minimum, Maximum. These are the values parsing
// leaves for a kind without parameters, with 2147483647 as the largest int32.
TValueSpec Kind(char kind) { return TValueSpec{kind, {}, "", 0, 0, 2147483647}; }

TValueSpec Z(int decimals, double min, double max) { return TValueSpec{'Z', {}, "", decimals, min, max}; }

TValueSpec H(std::string format) { return TValueSpec{'H', {}, std::move(format), 0, 0, 2147483647}; }

TValueSpec A(std::vector<std::string> choices) { return TValueSpec{'A', std::move(choices), "", 0, 0, 2147483647}; }

TEST(ParseValueSpec, KindsAndParameters)
{
    // Traces: in "Z,0-2,5-9" the third part supplies 5 decimals. In "Z,2,5-100" the lone "2" is no
    // range, so the limits stay at their defaults and "5-100" gives the decimals. Only the first
    // letter picks the kind, so "Zahl" is a number. Unknown or empty rules become "T". Any '|'
    // makes a choice list, empty entries included.
    const ParseCase cases[] = {
        {"Z,0-100", Z(0, 0, 100)},
        {"Z,0-999,3", Z(3, 0, 999)},
        {"z,1 10", Z(0, 1, 10)},
        {"Z,-5-5", Z(0, -5, 5)},
        {"Z,-10 -2", Z(0, -10, -2)},
        {"Z,0-2,5-9", Z(5, 0, 2)},
        {"Z,2,5-100", Z(5, 0, 2147483647)},
        {"Z,,2", Z(2, 0, 2147483647)},
        {"Z", Z(0, 0, 2147483647)},
        {"Zahl", Z(0, 0, 2147483647)},
        {"H,00:00:00", H("00:00:00")},
        {"h, 00:00 ", H("00:00")},
        {"H", H("")},
        {"B", Kind('B')},
        {"b", Kind('B')},
        {"T", Kind('T')},
        {"", Kind('T')},
        {"X,1-2", Kind('T')},
        {"eben|h\xfcgelig|bergig", A({"eben", "h\xfcgelig", "bergig"})},
        {"Z,1|H", A({"Z,1", "H"})},
        {"a||b|", A({"a", "", "b", ""})},
    };
    for (const ParseCase& c : cases) {
        const TValueSpec got = ParseValueSpec(c.Spec);
        SCOPED_TRACE("\"" + c.Spec + "\"");
        // The fields are compared one by one so that a failure names the field that differs.
        EXPECT_EQ(got.Kind, c.Want.Kind);
        EXPECT_EQ(got.Choices, c.Want.Choices);
        EXPECT_EQ(got.Format, c.Want.Format);
        EXPECT_EQ(got.Decimals, c.Want.Decimals);
        EXPECT_EQ(got.Minimum, c.Want.Minimum);
        EXPECT_EQ(got.Maximum, c.Want.Maximum);
    }
}

// Types one key into a cell as the grid does with the cursor at the end: a new cell text
// first, then the accepted character (a backspace deletes the last one).
void Type(const TValueSpec& spec, std::string& cell, char key)
{
    // A returned CellText replaces the cell before the returned key is applied. Key 0, Enter and
    // Escape add nothing to the cell.
    const TGridKeyResult r = GridCellKey(spec, cell, key, D);
    if (r.CellText) cell = *r.CellText;
    if (r.Key == kKeyBackspace) {
        if (!cell.empty()) cell.pop_back();
    } else if (r.Key != 0 && r.Key != kKeyEnter && r.Key != kKeyEscape) {
        cell += r.Key;
    }
}

struct TypingCase {
    const char* Name;
    std::string Spec;
    std::string Start;
    std::string Keys;
    // The cell text after each key, so it must be as long as Keys, which the loop asserts.
    std::vector<std::string> After;
};

const std::string BS(1, kKeyBackspace);
const std::string CR(1, kKeyEnter);

TEST(GridCellKey, TypedSequences)
{
    // One trace: for "Z,0-99,2" with cell "99", the '9' would exceed the maximum. The cell is
    // rewritten as the maximum with its two decimals and a point, "99.00", and the key is dropped.
    const TypingCase cases[] = {
        {"number above the maximum becomes the maximum", "Z,0-100", "", "101", {"1", "10", "100"}},
        {"number stays at the maximum", "Z,0-100", "100", "5", {"100"}},
        {"one decimal separator", "Z,0-999,3", "", "1,,5", {"1", "1,", "1,", "1,5"}},
        {"a typed point is the separator", "Z,0-999,3", "", "1.5", {"1", "1,", "1,5"}},
        {"no separator without decimals", "Z,0-100", "5", ",.", {"5", "5"}},
        {"no minus with minimum 0", "Z,0-999,3", "", "-", {""}},
        {"minus with a negative minimum", "Z,-5-5", "", "-3", {"-", "-3"}},
        {"positive value above the maximum", "Z,-5-5", "", "6", {"5"}},
        {"maximum written with its decimals and a point", "Z,0-99,2", "99", "9", {"99.00"}},
        {"letters and blanks are discarded", "Z,0-100", "1", "a x", {"1", "1", "1"}},
        {"backspace", "Z,0-100", "12", BS, {"1"}},
        {"duration as typed", "H,00:00:00", "", "1:05:30", {"1", "1:", "1:0", "1:05", "1:05:", "1:05:3", "1:05:30"}},
        {"tens of minutes 0 to 5", "H,00:00:00", "", "1:6", {"1", "1:", "1:"}},
        {"tens of seconds 0 to 5", "H,00:00:00", "1:59:", "95", {"1:59:", "1:59:5"}},
        {"two digits behind a colon", "H,00:00:00", "1:59:59", "9", {"1:59:59"}},
        {"colons as many as the format has", "H,00:00", "1:30", ":", {"1:30"}},
        {"no colon in an empty cell", "H,00:00:00", "", ":", {""}},
        {"no colon right behind a colon", "H,00:00:00", "1:", ":5", {"1:", "1:5"}},
        {"no decimal separator unless the format has one", "H,00:00:00", "1", ",", {"1"}},
        {"decimal separator in the format", "H,00,0", "", "5.5", {"5", "5,", "5,5"}},
        {"decimal separator only behind a digit", "H,00:00,0", "1:", ",", {"1:"}},
        {"no colon behind the decimal part", "H,00:00,0", "5,5", ":", {"5,5"}},
        {"hours are not limited", "H,00:00:00", "", "1234", {"1", "12", "123", "1234"}},
        {"backspace behind a colon", "H,00:00:00", "1:", BS, {"1"}},
        {"other characters", "H,00:00:00", "1", "a- ", {"1", "1", "1"}},
        {"yes", "B", "-", "j", {"+"}},
        {"yes in every form", "B", "", "JyY+", {"+", "+", "+", "+"}},
        {"no in every form", "B", "+", "nN-" + BS, {"-", "-", "-", "-"}},
        {"blank toggles", "B", "+", "  ", {"-", "+"}},
        {"enter toggles, anything but '-' becomes '-'", "B", "x", CR + CR, {"-", "+"}},
        {"other characters leave a yes/no cell", "B", "+", "x1", {"+", "+"}},
        {"free text", "T", "", "a ,", {"a", "a ", "a ,"}},
        {"empty value rule is free text", "", "a", BS, {""}},
    };
    for (const TypingCase& c : cases) {
        SCOPED_TRACE(c.Name);
        ASSERT_EQ(c.Keys.size(), c.After.size());
        const TValueSpec spec = ParseValueSpec(c.Spec);
        std::string cell = c.Start;
        for (std::size_t i = 0; i < c.Keys.size(); ++i) {
            Type(spec, cell, c.Keys[i]);
            EXPECT_EQ(cell, c.After[i]) << "after key " << i;
        }
    }
}

TEST(GridCellKey, ResultOfOneKey)
{
    const TValueSpec choice = ParseValueSpec("a|b");
    // On a choice cell a key neither reaches the cell nor changes it. Only the third member is
    // set.
    EXPECT_EQ(GridCellKey(choice, "a", 'x', D), (TGridKeyResult{0, std::nullopt, true}));
    // The cell text is rewritten to "+" and the key itself is swallowed.
    EXPECT_EQ(GridCellKey(ParseValueSpec("B"), "+", 'j', D), (TGridKeyResult{0, "+", false}));
    // A typed point comes back as the separator D.
    EXPECT_EQ(GridCellKey(ParseValueSpec("Z,0-999,3"), "1", '.', D), (TGridKeyResult{',', std::nullopt, false}));
    EXPECT_EQ(GridCellKey(ParseValueSpec("Z,0-100"), "10", kKeyEnter, D),
              (TGridKeyResult{kKeyEnter, std::nullopt, false}));
    EXPECT_EQ(GridCellKey(ParseValueSpec("Z,0-100"), "10", kKeyEscape, D),
              (TGridKeyResult{kKeyEscape, std::nullopt, false}));
    // At the maximum the cell text is rewritten and the key is dropped.
    EXPECT_EQ(GridCellKey(ParseValueSpec("Z,0-100"), "100", '1', D), (TGridKeyResult{0, "100", false}));
    // The format has no decimal separator, so '.' gives the all-default result.
    EXPECT_EQ(GridCellKey(ParseValueSpec("H,00:00:00"), "1", '.', D), (TGridKeyResult{}));
}

struct NormalizeCase {
    std::string Spec;
    std::string Text;
    bool EmptyNumberAllowed;
    std::string Want;
};

TEST(NormalizeCellText, ByKind)
{
    // Traces: a yes/no cell keeps text that TextToBool reads as yes and otherwise becomes "-". A
    // time cell gets missing parts filled from the format ("1:30" becomes "1:30:00"), but an
    // incomplete last part such as "1:59:5" stays. An unreadable number becomes the minimum even
    // when empty numbers are allowed, since only blank text counts as empty. A number clamped to
    // the "Z,0-999,3" range is written with three decimals and a point. Choice text matches an
    // exact entry first ("B" gives "b"), otherwise the first entry it begins ("be" gives "berg"),
    // and falls back to the first entry.
    const NormalizeCase cases[] = {
        {"B", "", false, "-"},
        {"B", "x", false, "-"},
        {"B", "+", false, "+"},
        {"B", "ja", false, "ja"},
        {"B", " ja ", false, "-"},
        {"B", "TRUE", false, "TRUE"},
        {"H,00:00:00", "12", false, "12:00:00"},
        {"H,00:00:00", "1:30", false, "1:30:00"},
        {"H,00:00:00", ":30", false, "0:30:00"},
        {"H,00:00:00", "1:", false, "1:00:00"},
        {"H,00:00:00", "1:59:5", false, "1:59:5"},
        {"H,00:00:00", "12,", false, "12:00:00"},
        {"H,00:00:00", "", false, ""},
        {"H,00:00", "1", false, "1:00"},
        {"H,00:00", "1:30", false, "1:30"},
        {"H,00:00", ",", false, "0:00"},
        {"H", ",", false, ""},
        {"eben|h\xfcgelig|bergig", "H\xdc", false, "h\xfcgelig"},
        {"eben|h\xfcgelig|bergig", "x", false, "eben"},
        {"eben|h\xfcgelig|bergig", "", false, "eben"},
        {"eben|h\xfcgelig|bergig", "BERGIG", false, "bergig"},
        {"berg|b", "B", false, "b"},
        {"berg|b", "be", false, "berg"},
        {"Z,0-100", "", false, "0"},
        {"Z,0-100", "", true, ""},
        {"Z,0-100", "  ", true, ""},
        {"Z,0-100", "150", false, "100"},
        {"Z,0-100", "50", false, "50"},
        {"Z,0-100", " 7 ", false, "7"},
        {"Z,0-100", "abc", false, "0"},
        {"Z,0-100", "abc", true, "0"},
        {"Z,0-100", "12,5", false, "12,5"},
        {"Z,0-100", "-3", false, "0"},
        {"Z,0-999,3", "1000", false, "999.000"},
        {"Z,0-999,3", "", false, "0.000"},
        {"Z,0-999,3", "12,5", false, "12,5"},
        {"Z,-5-5", "-3", false, "-3"},
        {"Z,-5-5", "-7", false, "-5"},
        {"Z,-5-5", "-", false, "-5"},
        {"Z,-5-5", "--3", false, "-5"},
        {"Z,-5-5", "7", false, "5"},
        {"T", " a b ", false, "a b"},
        {"", "x", false, "x"},
    };
    for (const NormalizeCase& c : cases) {
        EXPECT_EQ(NormalizeCellText(ParseValueSpec(c.Spec), c.Text, D, c.EmptyNumberAllowed), c.Want)
            << "spec \"" << c.Spec << "\", text \"" << c.Text << "\"";
    }
}

}  // namespace
}  // namespace pendrix
