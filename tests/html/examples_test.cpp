// Runs the markup example files: every case's markup through the engine, compared line by
// line with its HTML, and the cases with a title once more as a page. Each case is a test of
// its own, named after its file and title, so that one section or case runs alone:
//   html_tests --gtest_filter='Cases/*/tables_*'
//   html_tests --gtest_filter='*/inline_L123_*'
#include "html/page.h"
#include "html/vektext.h"
#include "tests/html/markup_examples.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>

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

struct CaseSetup {
    bool WithHead = false;
    std::string Title;
    std::vector<std::string> HeadLines;
    bool OnlyColours = true;  // no option a page cannot set
};

// Fills an engine as the report windows do: body lines, colours and settings, then head and
// foot when the case has a title.
CaseSetup Fill(TVektext& engine, const MarkupExample& example)
{
    for (const std::string& line : example.Markup) engine.Add(line);
    CaseSetup setup;
    for (const auto& [name, value] : example.Options) {
        if (name == "TableColor")
            engine.TableColor = value;
        else if (name == "HeaderColor")
            engine.HeaderColor = value;
        else if (name == "PageColor")
            engine.PageColor = value;
        else if (name == "HeadLine")
            setup.HeadLines.push_back(value);
        else if (name == "Title") {
            setup.Title = value;
            setup.WithHead = true;
        } else {
            setup.OnlyColours = false;
            if (name == "FontFamily")
                engine.FontFamily = value;
            else if (name == "FixedFontPercent")
                engine.FixedFontPercent = std::stoi(value);
            else if (name == "PropFontPercent")
                engine.PropFontPercent = std::stoi(value);
            else if (name == "LineWidth")
                engine.LineWidth = std::stoi(value);
            else
                ADD_FAILURE() << example.File << ":" << example.Line << ": unknown option @" << name;
        }
    }
    if (setup.WithHead) {
        engine.WriteHeader(setup.Title, setup.HeadLines);
        engine.WriteFooter();
    }
    return setup;
}

std::vector<MarkupExample> AllExamples()
{
    std::vector<MarkupExample> all;
    for (const std::string& file : MarkupExampleFiles())
        for (MarkupExample& example : ReadMarkupExamples(file)) all.push_back(std::move(example));
    return all;
}

// "tables_L4_a_table_started_by_a_row_..." for the case in cases_tables.txt at line 4.
std::string CaseName(const ::testing::TestParamInfo<MarkupExample>& info)
{
    std::string stem = std::filesystem::path(info.param.File).stem().string();
    if (stem.rfind("cases_", 0) == 0) stem.erase(0, 6);
    std::string name = stem + "_L" + std::to_string(info.param.Line) + "_";
    for (const char c : info.param.Title) {
        const bool word = std::isalnum(static_cast<unsigned char>(c)) != 0;
        if (word)
            name += c;
        else if (name.back() != '_')
            name += '_';
    }
    while (name.back() == '_') name.pop_back();
    return name;
}

class MarkupExampleTest : public ::testing::TestWithParam<MarkupExample> {};

TEST_P(MarkupExampleTest, GivesItsHtml)
{
    const MarkupExample& example = GetParam();
    TVektext engine;
    const CaseSetup setup = Fill(engine, example);
    engine.Convert();
    EXPECT_TRUE(SameLines(Joined(example.Html), Joined({engine.Output.begin(), engine.Output.end()})))
        << example.File << ":" << example.Line << ": " << example.Title;

    // A case with a title is a page: the page function gives the same lines.
    if (!setup.WithHead || !setup.OnlyColours) return;
    PageFrame frame{engine.PageColor, engine.TableColor, engine.HeaderColor, setup.Title, setup.HeadLines};
    const PageBody body{example.Markup.size(),
                        [&example](std::size_t from, std::size_t to, const MarkupLineTarget& line) {
                            for (std::size_t i = from; i < to; ++i) line(example.Markup[i]);
                        }};
    Collect page;
    WritePage(frame, body, {}, page);
    EXPECT_TRUE(SameLines(Joined(example.Html), Joined(page.Lines)))
        << "as a page: " << example.File << ":" << example.Line << ": " << example.Title;
}

INSTANTIATE_TEST_SUITE_P(Cases, MarkupExampleTest, ::testing::ValuesIn(AllExamples()), CaseName);

TEST(MarkupExamples, TheExampleFilesAreRead)
{
    const std::vector<MarkupExample> all = AllExamples();
    EXPECT_GT(all.size(), 100u) << "the example files were not found or not read";
    int pages = 0;
    for (const MarkupExample& example : all)
        for (const auto& option : example.Options) pages += option.first == "Title";
    EXPECT_GT(pages, 4) << "too few cases are checked as pages";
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
