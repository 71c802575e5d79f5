// A document converted while its lines come in must give the HTML of adding the same lines,
// head and foot to the engine and converting them in one piece.
#include "html/vektext.h"
#include "html/vektext_stream.h"
#include "tests/html/markup_examples.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace pendrix::test {

namespace {

class Collect final : public LineSink {
public:
    void Put(std::string_view line) override { Text.append(line).append("\n"); }
    std::string Text;
};

struct Document {
    std::vector<std::string> Lines;
    std::string Title = "Bericht";
    std::vector<std::string> HeadLines;
    std::string PageColor = "#ffeedd";
};

std::string InOnePiece(const Document& d)
{
    TVektext engine;
    engine.PageColor = d.PageColor;
    for (const std::string& line : d.Lines) engine.Add(line);
    engine.WriteHeader(d.Title, d.HeadLines);
    engine.WriteFooter();
    Collect out;
    engine.Convert(out);
    return out.Text;
}

struct StreamResult {
    std::string Html;
    bool Exact = false;  // what Finish said
};

StreamResult StreamedOrNot(const Document& d)
{
    TVektext engine;
    engine.PageColor = d.PageColor;
    Collect out;
    TVektextStrom strom(engine, out, d.Title, d.HeadLines);
    for (const std::string& line : d.Lines) strom.Add(line);
    const bool exact = strom.Finish();
    return {out.Text, exact};
}

std::string Streamed(const Document& d)
{
    const StreamResult r = StreamedOrNot(d);
    EXPECT_TRUE(r.Exact);
    return r.Html;
}

// Either the HTML of the whole conversion, or Finish owns up to a body line that came too
// late, and then the HTML differs indeed.
::testing::AssertionResult SameOrOwnedUpTo(const Document& d)
{
    const StreamResult r = StreamedOrNot(d);
    const std::string whole = InOnePiece(d);
    if (r.Exact) return SameLines(whole, r.Html);
    if (whole == r.Html) return ::testing::AssertionFailure() << "Finish said false, yet the HTML is the same";
    return ::testing::AssertionSuccess();
}

// Every example case with head and foot: the same HTML, or (for the cases with a body line
// after a table) Finish says it is not.
TEST(TVektextStrom, GivesTheHtmlOfEveryExampleConvertedInOnePiece)
{
    for (const std::string& file : MarkupExampleFiles()) {
        for (const MarkupExample& example : ReadMarkupExamples(file)) {
            Document d;
            d.Lines = example.Markup;
            for (const auto& [name, value] : example.Options) {
                if (name == "Title") d.Title = value;
                if (name == "HeadLine") d.HeadLines.push_back(value);
                if (name == "PageColor") d.PageColor = value;
            }
            EXPECT_TRUE(SameOrOwnedUpTo(d)) << example.File << ":" << example.Line << ": " << example.Title;
        }
    }
}

// Documents where the style block's place is not the head's body line: a later line gives
// a body line before any table, the line mode makes one, or there is no table and so no
// block at all.
TEST(TVektextStrom, PutsTheStyleBlockWhereTheWholeDocumentWantsIt)
{
    const std::vector<std::vector<std::string>> documents = {
        {"Text", "{*<body class=x>*}", "{Z}a{Z}b"},
        {"{*<body>*}", ".ZA", "{*<body*}", ".ZE", ".tb", "a{Z}b", ".et"},
        {"{*<body>*}", "nur Text", ".RC"},
        {".ZA", "{*<body*}", "{Z}x", ".ZE"},
        {"a\tb{Z}c", "x{Z}\ty", "\x84{Z}\x94", "z{Z}\x81", ".et", "Ende"},
        {},
    };
    for (const std::vector<std::string>& lines : documents) {
        Document d;
        d.Lines = lines;
        std::string all;
        for (const std::string& line : d.Lines) all += line + " | ";
        EXPECT_TRUE(SameLines(InOnePiece(d), Streamed(d))) << all;
    }
}

// A body line after a table has begun comes too late for the block, which went in behind the
// head's body line: Finish says so, and the HTML is indeed not that of the whole conversion.
TEST(TVektextStrom, SaysWhenABodyLineCameTooLate)
{
    for (const std::vector<std::string>& lines : std::vector<std::vector<std::string>>{
             {"{Z}a{Z}b", "{*<body class=x>*}", "Text"},
             {".tb", "a{Z}b", ".et", "Text", "{*<BODY class=y>*}"},
         }) {
        Document d;
        d.Lines = lines;
        const StreamResult r = StreamedOrNot(d);
        EXPECT_FALSE(r.Exact) << lines.front();
        EXPECT_NE(InOnePiece(d), r.Html) << lines.front();
    }
}

// Random documents from lines that act on each other: tables with and without their
// commands, rows that preparing changes (tabs, DOS umlauts), body lines, line mode, blocks,
// paragraphs and the lines the clean-up pass looks at.
TEST(TVektextStrom, AgreesWithTheWholeConversionOnRandomDocuments)
{
    const std::vector<std::string> pieces = {
        ".tb kopf; fuss", ".TB s=10 | 20", ".et", "a{Z}b", "x\t{Z}y", "\x8e{Z}\x99", "{Z}", "{R}fett{Z}z",
        "{*<body>*}", "{*<body bgcolor=red>*}", "{*<br>*}", ".ZA", ".ZE", ".PA", ".PE", ".VA", ".VE", ".RC",
        ".HG grau", ".HG ende", "", "Text", "{F+}fett{F-}", "{T+}pre", "{T-}", "{*<p>*}", "a\r\nb", "{Z}{Z}",
    };
    std::mt19937 random(20261212);
    std::uniform_int_distribution<std::size_t> piece(0, pieces.size() - 1);
    std::uniform_int_distribution<std::size_t> length(0, 40);
    for (int n = 0; n < 3000; ++n) {
        Document d;
        d.PageColor = n % 5 == 0 ? "" : "#ffeedd";
        for (std::size_t k = length(random); k > 0; --k) d.Lines.push_back(pieces[piece(random)]);
        std::string all;
        for (const std::string& line : d.Lines) all += line + " | ";
        ASSERT_TRUE(SameOrOwnedUpTo(d)) << "document " << n << ": " << all;
    }
}

// Rows stay readable after the line they came from is gone: the table writer holds the last
// two back, and rows changed by preparing are copies.
TEST(TVektextStrom, KeepsTheRowsTheTableStillNeeds)
{
    Document d;
    d.Lines.push_back(".tb kopf; fuss");
    for (int i = 0; i < 500; ++i) d.Lines.push_back(std::to_string(i) + (i % 3 == 0 ? "\t{Z}\x84" : "{Z}b") + std::string(i % 40, 'x'));
    d.Lines.push_back(".et");
    TVektext engine;
    Collect out;
    TVektextStrom strom(engine, out, d.Title, d.HeadLines);
    std::string line;  // one buffer for every line, as a report writes them
    for (const std::string& l : d.Lines) {
        line = l;
        strom.Add(line);
        line.assign(line.size(), '#');
    }
    strom.Finish();
    EXPECT_TRUE(SameLines(InOnePiece(d), out.Text));
}

}  // namespace

}  // namespace pendrix::test
