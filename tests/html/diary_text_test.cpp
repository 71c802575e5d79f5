/*
 * Checks the escaping of diary text for the markup engine: every "{" becomes a raw group holding
 * the brace's character reference, and byte 1C is removed. Also checks the empty raw code put in
 * front of a journal line whose first non-blank character is a dot.
 */
#include "html/diary_text.h"

#include <gtest/gtest.h>

namespace pendrix {
namespace {

TEST(DiaryText, BracesBecomeRawAndByte1CIsDropped)
{
    struct Case {
        const char* name;
        std::string text;
        std::string want;
    } cases[] = {
        {"plain text unchanged", "Lockerer DL, M\xfc" "de & so", "Lockerer DL, M\xfc" "de & so"},
        {"empty", "", ""},
        {"cell separator", "a{Z}b", "a{*&#123;*}Z}b"},
        {"raw html", "{*<script>x</script>*}", "{*&#123;*}*<script>x</script>*}"},
        {"link", "{H-javascript:x}", "{*&#123;*}H-javascript:x}"},
        {"every brace", "{{", "{*&#123;*}{*&#123;*}"},
        {"format codes", "\x1c" "FTfett\x1c" "ft", "FTfettft"},
        {"underscore and closing brace stay", "a_b}", "a_b}"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DiaryText(c.text), c.want) << c.name;
        // AppendDiaryText must add to the text already present and give the same result after it.
        std::string out = "vorher ";
        AppendDiaryText(out, c.text);
        EXPECT_EQ(out, "vorher " + c.want) << c.name;
    }
}

TEST(JournalLine, ALeadingDotGetsAnEmptyRawCodeInFront)
{
    struct Case {
        const char* name;
        std::string line;
        std::string want;
    } cases[] = {
        {"dot command", ".tb", "{**}.tb"},
        {"after blanks", "  .ZE", "{**}  .ZE"},
        {"after a line break", "\r\n.RC -", "{**}\r\n.RC -"},
        {"own markup", "{F+}Mo, 03.01.05{F-}", "{F+}Mo, 03.01.05{F-}"},
        {"dot later", "Lauf.", "Lauf."},
        {"empty", "", ""},
        {"blanks only", "   ", "   "},
    };
    // Only a dot after nothing but blanks or line breaks gets the prefix; a line starting with
    // "{", or with its dot later on, is left as it is.
    for (const Case& c : cases) EXPECT_EQ(JournalLine(c.line), c.want) << c.name;
}

}  // namespace
}  // namespace pendrix
