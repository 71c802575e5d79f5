// The character table and the one-pass plain conversion, checked against the table applied
// entry by entry as written.
#include "html/html_chars.h"
#include "html/inline_markup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

#include <random>
#include <string>
#include <vector>

namespace pendrix {

namespace {

// Each entry in table order replaces every occurrence of its key, left to right, never
// looking at what it inserted; the preformatted entry latest in table order decides.
std::string ApplyTableEntryByEntry(std::string text, bool& inPre)
{
    // The outer loop runs in table order, so this ends up as the latest table entry that had a
    // hit, whatever the order of the hits in the text; with no hit it stays null and the caller's
    // flag is left as it was.
    const HtmlCharEntry* decides = nullptr;
    for (const HtmlCharEntry& entry : HtmlCharTable) {
        std::string out;
        std::size_t pos = 0;
        // Searching goes through the old text while the output is built in out, so an entry never
        // matches its own replacement; later entries do see it, because text is replaced after
        // each entry.
        for (std::size_t hit = text.find(entry.Key); hit != std::string::npos; hit = text.find(entry.Key, pos)) {
            // Copies the stretch before the hit, then the entry's value in place of the key.
            out.append(text, pos, hit - pos).append(entry.Value);
            pos = hit + entry.Key.size();
            // Only entries with a preformatted effect are recorded; plain replacements leave the
            // decision alone.
            if (entry.Pre != PreEffect::None) decides = &entry;
        }
        // The tail after the last hit; with no hit this copies the whole text unchanged.
        out.append(text, pos);
        text = std::move(out);
    }
    // Example: "{T-}x{T+}" hits both keys, and "{T-}" stands later in the table, so the flag ends
    // false whatever it was before.
    if (decides != nullptr) inPre = decides->Pre == PreEffect::Sets;
    return text;
}

// Pins the size and sample positions, because the reference conversion's result depends on table
// order: a moved entry changes what earlier replacements feed to later ones.
TEST(HtmlCharTable, HasItsEntriesInOrder)
{
    ASSERT_EQ(HtmlCharTable.size(), 45u);
    EXPECT_EQ(HtmlCharTable.front().Key, "&");
    EXPECT_EQ(HtmlCharTable[3].Key, "\"");
    EXPECT_EQ(HtmlCharTable[4].Key, "\x84");
    EXPECT_EQ(HtmlCharTable[10].Key, "\xE1");
    EXPECT_EQ(HtmlCharTable[11].Key, "_");
    EXPECT_EQ(HtmlCharTable[18].Key, "\xDF");
    EXPECT_EQ(HtmlCharTable[20].Value, "&oslash;");
    EXPECT_EQ(HtmlCharTable[21].Key, "\x1C" "FT");
    EXPECT_EQ(HtmlCharTable[32].Value, "</pre>");
    EXPECT_EQ(HtmlCharTable[33].Key, "{F+}");
    EXPECT_EQ(HtmlCharTable.back().Key, "{T-}");
    // Exactly two entries set the preformatted flag and two clear it.
    int sets = 0;
    int clears = 0;
    for (const HtmlCharEntry& e : HtmlCharTable) {
        sets += e.Pre == PreEffect::Sets;
        clears += e.Pre == PreEffect::Clears;
    }
    EXPECT_EQ(sets, 2);
    EXPECT_EQ(clears, 2);
}

// Random texts from keys, fragments of keys and non-keys, so that keys form, overlap and split
// across pieces; each text is tried with the flag starting false and starting true.
TEST(ConvertPlain, MatchesTheTableAppliedEntryByEntry)
{
    // Every key, the pieces of the longer ones, and characters that are no key.
    const std::vector<std::string> pieces{
        "&",    "<",    ">",         "\"",        "\x84", "\x8E", "\x94", "\x99", "\x81", "\x9A", "\xE1", "_",
        "\xE4", "\xF6", "\xFC",      "\xC4",      "\xD6", "\xDC", "\xDF", "\xE5", "\xF8", "\x1C", "FT",   "ft",
        "UN",   "un",   "KU",        "ku",        "BR",   "br",   "SM",   "sm",   "TB",   "tb",   "T",    "b",
        "{",    "}",    "+",         "-",         "F",    "U",    "K",    "B",    "S",    "t",    "{T+}", "{T-}",
        "{F+}", "{S-}", "\x1C" "TB", "\x1C" "tb", "a",    " ",    "amp;", "lt;",  ";",    "\xE9",
    };
    // A fixed seed makes a failure repeat; the assertion message prints the offending text.
    std::mt19937 random(20050205);
    std::uniform_int_distribution<std::size_t> pick(0, pieces.size() - 1);
    // Zero pieces is possible, so the empty text is covered.
    std::uniform_int_distribution<int> length(0, 14);
    for (int round = 0; round < 20000; ++round) {
        std::string text;
        for (int n = length(random); n > 0; --n) text += pieces[pick(random)];
        for (bool startPre : {false, true}) {
            bool expectedPre = startPre;
            const std::string expected = ApplyTableEntryByEntry(text, expectedPre);
            bool pre = startPre;
            // The leading "x" checks that ConvertPlain appends to its output and does not replace
            // it.
            std::string got = "x";  // appends to what is there
            ConvertPlain(text, pre, got);
            ASSERT_EQ(got, "x" + expected) << "text: " << text;
            ASSERT_EQ(pre, expectedPre) << "text: " << text;
        }
    }
}

TEST(ConvertPlain, PreformattedEntryLatestInTableOrderDecides)
{
    struct Case {
        const char* Text;
        bool Before;
        bool After;
    };
    // Each case gives the flag before and after; the flag follows the entry latest in the table,
    // not the key latest in the text, and text with no preformatted key leaves it as it was.
    const Case cases[] = {
        {"{T+}", false, true},
        {"{T-}", true, false},
        {"{T-}x{T+}", true, false},            // {T-} comes after {T+} in the table
        {"{T+}x\x1C" "tb", false, true},       // FS tb comes before {T+}
        {"\x1C" "tbx\x1C" "TB", true, false},  // FS tb comes after FS TB
        {"x", true, true},
        {"\x1C" "Tb", false, false},
    };
    for (const Case& c : cases) {
        bool pre = c.Before;
        std::string out;
        ConvertPlain(c.Text, pre, out);
        EXPECT_EQ(pre, c.After) << c.Text;
    }
}

// Bytes go through unsigned char because std::tolower on a negative char value is undefined.
std::string Lower(std::string_view text)
{
    std::string lower(text);
    for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return lower;
}

bool IsLetter(char c)
{
    // The bound below 0x80 keeps only ASCII letters, whatever the locale says of the upper bytes.
    return std::isalpha(static_cast<unsigned char>(c)) != 0 && static_cast<unsigned char>(c) < 0x80;
}

// Raw pieces may be dropped by the judging; other pieces are never dropped, only joined.
struct Piece {
    std::string Text;
    bool Raw = false;
};

// The raw pieces judged the slow way: the whole text is put together again and again, and
// every raw piece looked at against every word that reads "script".
std::string JudgedRawText(std::vector<Piece> pieces)
{
    // Repeats until a pass drops nothing, since taking pieces out joins their neighbours and can
    // form a new word that reads "script".
    for (;;) {
        std::string all;
        std::vector<std::size_t> starts;
        for (const Piece& piece : pieces) {
            starts.push_back(all.size());
            all += piece.Text;
        }
        const std::string lower = Lower(all);
        std::vector<bool> drop(pieces.size(), false);
        // Searching again from at + 1 visits overlapping occurrences too; each one is widened to
        // the whole run of ASCII letters around it.
        for (std::size_t at = lower.find("script"); at != std::string::npos; at = lower.find("script", at + 1)) {
            std::size_t begin = at;
            // Six is the length of "script".
            std::size_t end = at + 6;
            while (begin > 0 && IsLetter(all[begin - 1])) --begin;
            while (end < all.size() && IsLetter(all[end])) ++end;
            for (std::size_t i = 0; i < pieces.size(); ++i) {
                if (!pieces[i].Raw || pieces[i].Text.empty()) continue;
                const std::size_t b = starts[i];
                const std::size_t e = b + pieces[i].Text.size();
                // Letters of the word, or right before a word that begins with "script".
                if ((b < end && e > begin) || (e == begin && begin == at)) drop[i] = true;
            }
        }
        // Raw text right before dropped raw text goes with it.
        for (std::size_t i = pieces.size(); i-- > 0;) {
            if (!drop[i]) continue;
            for (std::size_t j = i; j-- > 0;) {
                if (pieces[j].Text.empty()) continue;
                if (pieces[j].Raw) drop[j] = true;
                break;
            }
        }
        bool any = false;
        std::vector<Piece> left;
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            if (drop[i])
                any = true;
            else
                left.push_back(pieces[i]);
        }
        // Nothing dropped: the text joined in this pass is the result.
        if (!any) return all;
        pieces = std::move(left);
    }
}

// The inline conversion as the rules state it: cut the rest into a plain segment and a raw
// or link segment again and again; then the raw text is judged as it stands joined.
std::string InlineBySegments(std::string_view text, bool& inPre)
{
    std::vector<Piece> pieces;
    // Every plain segment goes through the same flag, so a preformatted key in one segment carries
    // over to the next.
    const auto plain = [&](std::string_view segment) {
        std::string out;
        ConvertPlain(segment, inPre, out);
        pieces.push_back({out, false});
    };
    for (;;) {
        // A raw opener anywhere in the rest wins: everything before it, any link opener included,
        // is converted as plain text.
        const std::size_t raw = text.find("{*");
        if (raw != std::string_view::npos) {
            plain(text.substr(0, raw));
            const std::size_t close = text.find("*}", raw + 2);
            // An unclosed raw segment drops everything after its opener; the plain text before it
            // stays.
            if (close == std::string_view::npos) break;
            const std::string x(text.substr(raw + 2, close - raw - 2));
            // A raw segment with "script" in any letter case is dropped outright; any other is
            // kept raw for the judging.
            if (Lower(x).find("script") == std::string::npos) pieces.push_back({x, true});
            text.remove_prefix(close + 2);
            continue;
        }
        // npos is the largest size_t, so min gives the earlier of the two openers, or npos when
        // neither is found.
        const std::size_t link = std::min(text.find("{H"), text.find("{h"));
        if (link == std::string_view::npos) {
            plain(text);
            break;
        }
        plain(text.substr(0, link));
        const std::size_t close = text.find('}', link + 2);
        // An unclosed link drops the rest, as an unclosed raw segment does.
        if (close == std::string_view::npos) break;
        const std::string x(text.substr(link + 2, close - link - 2));
        // The first character picks the kind of link; the name is the rest.
        const std::string name = x.empty() ? "" : x.substr(1);
        std::string out;
        // Example: "{H#abc}" gives x = "#abc" and out = "<a href=\"#abc\">"; an empty x closes a
        // link, and an unknown first character passes x through unchanged.
        if (x.empty())
            out = "</a>";
        else if (x[0] == ':')
            out = "<a name=\"" + name + "\"></a>";
        else if (x[0] == '#')
            out = "<a href=\"#" + name + "\">";
        else if (x[0] == '-')
            out = "<a href=\"" + name + "\">";
        else if (x[0] == '=')
            out = "<a href=\"#" + name + "\">" + name + "</a>";
        else
            out = x;
        pieces.push_back({out, false});
        text.remove_prefix(close + 1);
    }
    // The raw pieces are judged only now, once all segments are cut, because a word may span
    // several pieces.
    return JudgedRawText(std::move(pieces));
}

TEST(ConvertInline, MatchesTheSegmentsCutOneAfterAnother)
{
    const std::vector<std::string> pieces{
        "{*", "*}",   "{H",   "{h",        "}",         "{", "*", "H",    "script", "SCRIPT", ":",   "#", "-",   "=",
        "x",  "{T+}", "{T-}", "\x1C" "TB", "\x1C" "tb", "&", "_", "\xE4", "<",      "{F+}",   "{Z}", " ", "{*}", "\x1C",
    };
    std::mt19937 random(70);
    std::uniform_int_distribution<std::size_t> pick(0, pieces.size() - 1);
    std::uniform_int_distribution<int> length(0, 12);
    // Pieces hold openers and closers, in both letter cases, for raw segments and links; lengths
    // of up to 12 pieces make nested and unclosed segments likely.
    for (int round = 0; round < 50000; ++round) {
        std::string text;
        for (int n = length(random); n > 0; --n) text += pieces[pick(random)];
        for (bool startPre : {false, true}) {
            bool expectedPre = startPre;
            const std::string expected = InlineBySegments(text, expectedPre);
            bool pre = startPre;
            std::string got;
            ConvertInline(text, pre, got);
            ASSERT_EQ(got, expected) << "text: " << text;
            ASSERT_EQ(pre, expectedPre) << "text: " << text;
        }
    }
}

TEST(ConvertInline, RawAndLinkSegmentsDoNotTouchTheFlag)
{
    bool pre = true;
    std::string out;
    // The link ends at the first "}", so x is "-{T-" and the trailing "}" is plain; the flag stays
    // true because neither "{T-}" is converted as plain text.
    ConvertInline("{*{T-}*}{H-{T-}}", pre, out);
    EXPECT_EQ(out, "{T-}<a href=\"{T-\">}");
    EXPECT_TRUE(pre);
}

}  // namespace

}  // namespace pendrix
