// The streaming clean-up filter against the rules applied as stated: from the last line up
// to the second, changing and deleting lines in place.
#include "html/cleanup.h"

#include "html/markup_lines.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

namespace pendrix {

namespace {

// rfind from position 0 can only match at the start, so this is a prefix test.
bool Starts(const std::string& s, const char* p) { return s.rfind(p, 0) == 0; }
bool Ends(const std::string& s, const std::string& p)
{
    return s.size() >= p.size() && s.compare(s.size() - p.size(), p.size(), p) == 0;
}

// The reference model works in place from the last line down to the second, so a change made to
// line i-1 is what the rules see when that line's own turn comes.
std::vector<std::string> CleanUpBackwards(std::vector<std::string> l)
{
    // For an empty vector i starts at 0 and the loop does not run.
    for (std::size_t i = l.size() > 0 ? l.size() - 1 : 0; i >= 1; --i) {
        bool changed = false;
        // A line that is "<br>" plus only trailing blanks, before a line starting "<p>", loses its
        // break; that now empty line is kept, because only line i is ever deleted.
        if (Starts(l[i], "<p>") && Starts(l[i - 1], "<br>") && TrimView(l[i - 1]).size() == 4) {
            l[i - 1].erase(0, 4);
            changed = true;
        }
        // A break opening the line after a bare paragraph line is dropped.
        if (Starts(l[i - 1], "<p>") && TrimView(l[i - 1]) == "<p>" && Starts(l[i], "<br>")) {
            l[i].erase(0, 4);
            changed = true;
        }
        // A break is also dropped after a line ending "</pre>", after an empty line that follows
        // such a line, or when it would be the third break in a row.
        if (Starts(l[i], "<br>") &&
            (Ends(l[i - 1], "</pre>") || (l[i - 1].empty() && i >= 2 && Ends(l[i - 2], "</pre>")) ||
             (i >= 2 && Starts(l[i - 1], "<br>") && Ends(l[i - 2], "<br>")))) {
            l[i].erase(0, 4);
            changed = true;
        }
        // Line i is deleted only if a rule changed it and left it empty; lines below i keep their
        // indices, so the downward walk can go on.
        if (changed && l[i].empty()) l.erase(l.begin() + static_cast<std::ptrdiff_t>(i));
    }
    return l;
}

class Collect final : public LineSink {
public:
    void Put(std::string_view line) override { Lines.emplace_back(line); }
    std::vector<std::string> Lines;
};

// The lines handed on in turn as copies, as strings to take over, and as lasting views of
// buffers that are overwritten after every few lines, once the filter has settled.
std::vector<std::string> CleanUpStreaming(const std::vector<std::string>& lines)
{
    Collect collect;
    CleanupFilter filter(collect);
    std::vector<std::unique_ptr<std::string>> lasting;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i % 3 == 0) {
            filter.Put(lines[i]);
        } else if (i % 3 == 1) {
            std::string taken = lines[i];
            filter.Take(taken);
        } else {
            lasting.push_back(std::make_unique<std::string>(lines[i]));
            filter.PutLasting(*lasting.back());
        }
        if (i % 4 == 3) {
            filter.Settle();
            // After Settle the filter may no longer use views of the lasting buffers; overwriting
            // them with '#' turns any such use into a visible mismatch.
            for (const auto& buffer : lasting) buffer->assign(buffer->size(), '#');
            lasting.clear();
        }
    }
    filter.Finish();
    return collect.Lines;
}

std::string Shown(const std::vector<std::string>& lines)
{
    std::string s;
    // Brackets make empty lines and blanks visible in a failure message.
    for (const std::string& line : lines) s += "[" + line + "]";
    return s;
}

TEST(CleanupFilter, MatchesTheBackwardPass)
{
    const std::vector<std::string> kinds{
        "<p>",   "<br>",  "",        "<br><br>", "<br> ",      " <br>",     "<p> ",    " <p>", "<p>x",
        "<br>x", "x<br>", "x</pre>", "</pre>",   "<br></pre>", "<br>x<br>", "<p><br>", "text", "<br>  ",
    };
    std::mt19937 random(1955);
    std::uniform_int_distribution<std::size_t> pick(0, kinds.size() - 1);
    std::uniform_int_distribution<int> length(0, 9);
    // 50000 sequences of 0 to 9 lines drawn from the kinds above; the fixed seed makes a failure
    // repeat.
    for (int round = 0; round < 50000; ++round) {
        std::vector<std::string> lines;
        for (int n = length(random); n > 0; --n) lines.push_back(kinds[pick(random)]);
        ASSERT_EQ(Shown(CleanUpStreaming(lines)), Shown(CleanUpBackwards(lines))) << "lines: " << Shown(lines);
    }
}

TEST(CleanupFilter, NamedCases)
{
    struct Case {
        const char* Name;
        std::vector<std::string> In;
        std::vector<std::string> Out;
    };
    const Case cases[] = {
        {"lone break before a paragraph", {"<br>", "<p>"}, {"", "<p>"}},
        {"break after an empty paragraph", {"<p>", "<br>"}, {"<p>"}},
        {"break after a block", {"x</pre>", "<br>y"}, {"x</pre>", "y"}},
        {"third break", {"<br>", "<br>", "<br>"}, {"<br>", "<br>"}},
        {"first line alone", {"<br>"}, {"<br>"}},
        {"nothing", {}, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(Shown(CleanUpStreaming(c.In)), Shown(c.Out)) << c.Name;
}

}  // namespace

}  // namespace pendrix
