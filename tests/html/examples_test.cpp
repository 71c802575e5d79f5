// Runs the markup example files: every case's markup through the engine, compared line by
// line with its HTML.
#include "html/convert.h"
#include "html/vektext.h"
#include "tests/html/markup_examples.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

namespace pendrix::test {

namespace {

std::string Joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

class Collect final : public LineSink {
public:
    void Put(std::string_view line) override { Lines.emplace_back(line); }
    std::vector<std::string> Lines;
};

// Fills an engine as the report windows do: body lines, colours and settings, then head and
// foot when the case has a title.
void Fill(TVektext& engine, const MarkupExample& example)
{
    for (const std::string& line : example.Markup) engine.Add(line);
    std::string title;
    bool withHead = false;
    std::vector<std::string> headLines;
    for (const auto& [name, value] : example.Options) {
        if (name == "TableColor") engine.TableColor = value;
        else if (name == "HeaderColor") engine.HeaderColor = value;
        else if (name == "PageColor") engine.PageColor = value;
        else if (name == "FontFamily") engine.FontFamily = value;
        else if (name == "FixedFontPercent") engine.FixedFontPercent = std::stoi(value);
        else if (name == "PropFontPercent") engine.PropFontPercent = std::stoi(value);
        else if (name == "LineWidth") engine.LineWidth = std::stoi(value);
        else if (name == "HeadLine") headLines.push_back(value);
        else if (name == "Title") {
            title = value;
            withHead = true;
        } else
            ADD_FAILURE() << example.File << ":" << example.Line << ": unknown option @" << name;
    }
    if (withHead) {
        engine.WriteHeader(title, headLines);
        engine.WriteFooter();
    }
}

TEST(MarkupExamples, EveryCaseGivesItsHtml)
{
    int cases = 0;
    for (const std::string& file : MarkupExampleFiles()) {
        for (const MarkupExample& example : ReadMarkupExamples(file)) {
            ++cases;
            TVektext engine;
            Fill(engine, example);
            engine.Convert();
            EXPECT_TRUE(SameLines(Joined(example.Html), Joined(engine.Output.ToVector())))
                << example.File << ":" << example.Line << ": " << example.Title;
        }
    }
    EXPECT_GT(cases, 100) << "the example files were not found or not read";
}

// The style block's place is predicted before converting; the plain way collects all lines
// first. Both must agree on every case.
TEST(MarkupExamples, PredictedStylePlaceAgreesWithCollecting)
{
    for (const std::string& file : MarkupExampleFiles()) {
        for (const MarkupExample& example : ReadMarkupExamples(file)) {
            TVektext predicted;
            Fill(predicted, example);
            Collect streamed;
            ConvertDocument(predicted, streamed, true);
            TVektext plain;
            Fill(plain, example);
            Collect collected;
            ConvertDocument(plain, collected, false);
            EXPECT_TRUE(SameLines(Joined(collected.Lines), Joined(streamed.Lines)))
                << example.File << ":" << example.Line << ": " << example.Title;
        }
    }
}

TEST(MarkupExamples, EscapesInTheExampleFiles)
{
    EXPECT_EQ(UnescapeBytes("M\\xfcller"), "M\xfcller");
    EXPECT_EQ(UnescapeBytes("a\\\\xfc"), "a\\xfc");
    EXPECT_EQ(UnescapeBytes("\\x1cFT\\x20"), "\x1c" "FT ");
    EXPECT_EQ(UnescapeBytes("\\xg1\\"), "\\xg1\\");
}

}  // namespace

}  // namespace pendrix::test
