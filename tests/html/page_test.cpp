// The page function: the engine's conversion of the head, the body written in runs of steps
// (the next run on another thread) and the foot must give the HTML of adding the same lines to
// the engine with WriteHeader and WriteFooter; progress counts the steps.
#include "html/page.h"
#include "html/vektext.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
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

PageFrame Frame(std::string pageColor = "#ffeedd")
{
    PageFrame frame;
    frame.PageColor = std::move(pageColor);
    frame.TableColor = "#FFEADF";
    frame.HeaderColor = "#FFE0CF";
    frame.Title = "T\xe4tigkeit";
    frame.StyleLines = {"<meta a>", "{Z}"};
    return frame;
}

std::string InOnePiece(const PageFrame& frame, const std::vector<std::string>& lines)
{
    TVektext engine;
    for (const std::string& line : lines) engine.Add(line);
    engine.PageColor = frame.PageColor;
    engine.TableColor = frame.TableColor;
    engine.HeaderColor = frame.HeaderColor;
    engine.WriteHeader(frame.Title, frame.StyleLines);
    engine.WriteFooter();
    Collect out;
    engine.Convert(out);
    return out.Text;
}

// One step per line. Every line is handed over from a buffer that is overwritten at once, as
// a report's lines are: nothing may keep it.
PageBody LinesAsSteps(const std::vector<std::string>& lines)
{
    return {lines.size(), [&lines](std::size_t from, std::size_t to, const MarkupLineTarget& target) {
                std::string buffer;
                for (std::size_t i = from; i < to; ++i) {
                    buffer = lines[i];
                    target(buffer);
                    buffer.assign(buffer.size(), '#');
                }
            }};
}

std::string AsPage(const PageFrame& frame, const std::vector<std::string>& lines)
{
    Collect out;
    WritePage(frame, LinesAsSteps(lines), {}, out);
    return out.Text;
}

// Random documents from lines that act on each other: tables with and without their
// commands, rows that preparing changes (tabs, DOS umlauts), body lines before and after
// tables, line mode, blocks, paragraphs and the lines the clean-up pass looks at. The long
// ones take several runs.
TEST(WritePage, GivesTheHtmlOfTheEngineOnRandomDocuments)
{
    const std::vector<std::string> pieces = {
        ".tb kopf; fuss",
        ".TB s=10 | 20",
        ".et",
        "a{Z}b",
        "x\t{Z}y",
        "\x8e{Z}\x99",
        "{Z}",
        "{R}fett{Z}z",
        "{*<body>*}",
        "{*<body bgcolor=red>*}",
        "{*<br>*}",
        ".ZA",
        ".ZE",
        ".PA",
        ".PE",
        ".VA",
        ".VE",
        ".RC",
        ".HG grau",
        ".HG ende",
        "",
        "Text",
        "{F+}fett{F-}",
        "{T+}pre",
        "{T-}",
        "{*<p>*}",
        "a\r\nb",
        "{Z}{Z}",
    };
    std::mt19937 random(20261213);
    std::uniform_int_distribution<std::size_t> piece(0, pieces.size() - 1);
    for (int n = 0; n < 600; ++n) {
        const PageFrame frame = Frame(n % 5 == 0 ? "" : "#ffeedd");
        std::vector<std::string> lines;
        const std::size_t length = n % 50 == 0 ? 20000 : std::uniform_int_distribution<std::size_t>(0, 40)(random);
        for (std::size_t k = 0; k < length; ++k) lines.push_back(pieces[piece(random)]);
        std::string all;
        for (std::size_t k = 0; k < std::min<std::size_t>(lines.size(), 40); ++k) all += lines[k] + " | ";
        ASSERT_TRUE(SameLines(InOnePiece(frame, lines), AsPage(frame, lines))) << "document " << n << ": " << all;
    }
}

// A long table through several runs of steps, with rows that preparing changes.
TEST(WritePage, WritesALongTableAcrossRuns)
{
    std::vector<std::string> lines{".tb kopf; fuss"};
    for (int i = 0; i < 20000; ++i)
        lines.push_back(std::to_string(i) + (i % 3 == 0 ? "\t{Z}\x84" : "{Z}b") + std::string(i % 40, 'x'));
    lines.push_back(".et");
    const std::string page = AsPage(Frame(), lines);
    EXPECT_TRUE(SameLines(InOnePiece(Frame(), lines), page));
    EXPECT_NE(page.find("<tfoot><tr><td>19999</td><td>b" + std::string(19999 % 40, 'x') + "</td></tr></tfoot>"),
              std::string::npos);
}

TEST(WritePage, ReportsProgressInStepsAfterEachRun)
{
    std::size_t mostRuns = 0;
    for (const std::size_t steps : {std::size_t{0}, std::size_t{1}, std::size_t{8192}, std::size_t{20000}}) {
        std::vector<std::pair<std::size_t, std::size_t>> asked;
        const PageBody body{steps, [&asked](std::size_t from, std::size_t to, const MarkupLineTarget& line) {
                                asked.emplace_back(from, to);
                                line("x");
                            }};
        std::vector<std::size_t> done;
        Collect out;
        WritePage(
            Frame(), body,
            [&](std::size_t d, std::size_t total) {
                EXPECT_EQ(total, steps);
                done.push_back(d);
            },
            out);
        // The runs cover the steps in order, one after the other; no steps is one empty run.
        ASSERT_FALSE(asked.empty()) << steps;
        EXPECT_EQ(asked.front().first, 0u);
        EXPECT_EQ(asked.back().second, steps);
        for (std::size_t i = 1; i < asked.size(); ++i) EXPECT_EQ(asked[i].first, asked[i - 1].second);
        ASSERT_EQ(done.size(), asked.size()) << steps;
        for (std::size_t i = 0; i < asked.size(); ++i) EXPECT_EQ(done[i], asked[i].second);
        mostRuns = std::max(mostRuns, asked.size());
    }
    EXPECT_GT(mostRuns, 1u) << "no page took more than one run";
}

TEST(WritePage, PassesOnWhatTheBodyThrew)
{
    const PageBody body{100000, [](std::size_t from, std::size_t, const MarkupLineTarget& line) {
                            if (from > 0) throw std::runtime_error("kaputt");
                            line("x");
                        }};
    Collect out;
    EXPECT_THROW(WritePage(Frame(), body, {}, out), std::runtime_error);
}

}  // namespace

}  // namespace pendrix::test
