// The engine's operations: adding lines, head and foot, converting again when the source
// changed, writing with CR LF, the progress callback, and the line list underneath.
#include "html/vektext.h"

#include <gtest/gtest.h>

#include <ios>
#include <sstream>
#include <streambuf>

namespace pendrix {

namespace {

// Copies a line list into a vector so that whole lists can be compared.
std::vector<std::string> Lines(const LineList& list) { return {list.begin(), list.end()}; }

TEST(TVektext, StartsWithItsDefaults)
{
    const TVektext v;
    EXPECT_TRUE(v.Source.empty());
    EXPECT_TRUE(v.Output.empty());
    EXPECT_FALSE(v.Modified);
    EXPECT_EQ(v.LineWidth, 70);
    EXPECT_EQ(v.TableColor, "#ffeadf");
    EXPECT_EQ(v.HeaderColor, "#ffe0cf");
    EXPECT_EQ(v.PageColor, "#ffeedd");
    EXPECT_EQ(v.FontFamily, "Courier New,courier,monospace");
    EXPECT_EQ(v.FixedFontPercent, 100);
    EXPECT_EQ(v.PropFontPercent, 100);
}

TEST(TVektext, AddSetsModifiedAndConvertClearsIt)
{
    TVektext v;
    v.Add("a");
    EXPECT_TRUE(v.Modified);
    v.Convert();
    EXPECT_FALSE(v.Modified);
    EXPECT_EQ(Lines(v.Output), (std::vector<std::string>{"a"}));
}

TEST(TVektext, HeadGoesInFrontOfTheBodyAndFootAfterIt)
{
    TVektext v;
    v.Add("Text");
    v.PageColor = "#FFFFFF";
    // The head lines are wrapped in raw groups like the rest of the head, the page colour goes
    // into the body tag, and the head goes before the lines already added.
    v.WriteHeader("Titel", {"<meta a>", "<meta b>"});
    v.WriteFooter();
    EXPECT_EQ(Lines(v.Source), (std::vector<std::string>{
                                   "{*<html>*}",
                                   "{*<head>*}",
                                   "{*<title>*}Titel{*</title>*}",
                                   "{*<meta a>*}",
                                   "{*<meta b>*}",
                                   "{*</head>*}",
                                   "{*<body bgcolor=\"#FFFFFF\">*}",
                                   "Text",
                                   "{*</body>*}",
                                   "{*</html>*}",
                               }));
}

TEST(TVektext, HeadWithoutPageColourOrHeadLines)
{
    TVektext v;
    // Without a page colour the body tag has no bgcolor.
    v.PageColor.clear();
    v.WriteHeader("T");
    EXPECT_EQ(Lines(v.Source), (std::vector<std::string>{"{*<html>*}", "{*<head>*}", "{*<title>*}T{*</title>*}",
                                                         "{*</head>*}", "{*<body>*}"}));
}

TEST(TVektext, WriteToConvertsAgainAfterHeadOrFoot)
{
    TVektext v;
    v.Add("x");
    // WriteTo converts first when the source changed and ends every line with CR LF.
    EXPECT_EQ(v.WriteTo(), "x\r\n");
    v.WriteFooter();
    EXPECT_TRUE(v.Modified);
    // The foot was added after a conversion; because it sets Modified, WriteTo converts again
    // instead of returning the old output.
    EXPECT_EQ(v.WriteTo(), "x\r\n</body>\r\n</html>\r\n");
    v.WriteHeader("T");
    EXPECT_TRUE(v.Modified);
    EXPECT_EQ(
        v.WriteTo(),
        "<html>\r\n<head>\r\n<title>T</title>\r\n</head>\r\n<body bgcolor=\"#ffeedd\">\r\n" "x\r\n</body>\r\n</html>\r\n");
    EXPECT_FALSE(v.Modified);
}

TEST(TVektext, WriteToWithoutChangesKeepsTheOutput)
{
    TVektext v;
    v.Add("x");
    v.Convert();
    v.LineWidth = 3;  // not a change of the source: no new conversion
    // An output line added by hand survives, which shows that WriteTo did not convert again.
    v.Output.push_back("kept");
    EXPECT_EQ(v.WriteTo(), "x\r\nkept\r\n");
}

TEST(TVektext, WriteToStreamWritesCrLfLines)
{
    TVektext v;
    v.Add("M\xfcller");
    v.Add("");
    v.Add("b");
    std::ostringstream out;
    v.WriteTo(out);
    // An empty source line becomes "<p>", and the non-ASCII byte becomes a named entity.
    EXPECT_EQ(out.str(), "M&uuml;ller\r\n<p>\r\nb\r\n");
}

class FailingBuffer final : public std::streambuf {
protected:
    // Every write fails, so the stream reports an error on the first line written.
    int_type overflow(int_type) override { return traits_type::eof(); }
    std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
};

TEST(TVektext, WriteErrorsAreRaised)
{
    TVektext v;
    v.Add("x");
    FailingBuffer buffer;
    std::ostream out(&buffer);
    // The failure must come out as an exception, not only as a stream state.
    EXPECT_THROW(v.WriteTo(out), std::ios_base::failure);
}

TEST(TVektext, ProgressIsCalledOncePerSourceLine)
{
    TVektext v;
    // Eight lines mixing cells, dot commands, an empty line and plain text; each counts once,
    // whatever it produces.
    for (const char* line : {"a{Z}b", "c{Z}d", ".et", "text", ".za", "", ".tb kopf", "e{Z}f"}) v.Add(line);
    std::vector<std::size_t> done;
    std::size_t total = 0;
    v.Progress = [&](std::size_t d, std::size_t t) {
        done.push_back(d);
        total = t;
    };
    v.Convert();
    // The count runs from 1 up to the total, 8, with no call for 0.
    EXPECT_EQ(done, (std::vector<std::size_t>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(total, 8u);
}

TEST(TVektext, ConvertStartsFreshEveryTime)
{
    TVektext v;
    v.Add(".za");
    v.Add("{T+}a{Z}b");  // a table left open at the end
    v.Convert();
    v.Add("x");
    v.Convert();
    // The second conversion begins in normal mode and writes the table once, before "x".
    EXPECT_EQ(Lines(v.Output), (std::vector<std::string>{
                                   "<style type=\"text/css\">",
                                   "td {vertical-align:top}",
                                   "</style>",
                                   "<br>",
                                   "<table bgcolor=\"#ffeadf\" cellpadding=1 border=1>",
                                   "<tbody><tr><td><pre>a</td><td>b</td></tr></tbody>",
                                   "</table>",
                                   "x<br>",
                               }));
}

TEST(TVektext, ZeileZuHTMLSwitchesTheModes)
{
    TVektext v;
    std::string html;
    // ".ZA" switches line mode on and gives a break; "{T+}" opens a pre block, ".te" closes it,
    // and ".ze" leaves line mode with no output.
    v.ZeileZuHTML(".ZA", html);
    EXPECT_EQ(html, "<br>");
    EXPECT_TRUE(v.LineMode);
    v.ZeileZuHTML("{T+}x", html);
    EXPECT_EQ(html, "<pre>x");
    EXPECT_TRUE(v.InPre);
    v.ZeileZuHTML(".te", html);
    EXPECT_EQ(html, "</pre>");
    EXPECT_FALSE(v.InPre);
    v.ZeileZuHTML("y", html);
    // In line mode a plain line ends with "<br>".
    EXPECT_EQ(html, "y<br>");
    v.ZeileZuHTML(".ze", html);
    EXPECT_EQ(html, "");
    EXPECT_FALSE(v.LineMode);
}

TEST(LineList, KeepsLinesOfEveryLength)
{
    LineList list;
    const std::string longLine(100000, 'x');
    list.push_back("a");
    list.push_back(longLine);
    list.push_back("");
    list.push_front("first");
    // 20000 short lines follow a 100000-character one; the last has i = 19999 and 19999 % 26 = 5,
    // so it is 40 times 'f'.
    for (int i = 0; i < 20000; ++i) list.push_back(std::string(40, static_cast<char>('a' + i % 26)));
    ASSERT_EQ(list.size(), 20004u);
    EXPECT_EQ(list[0], "first");
    EXPECT_EQ(list[1], "a");
    EXPECT_EQ(list[2], longLine);
    EXPECT_EQ(list[3], "");
    EXPECT_EQ(list[20003], std::string(40, static_cast<char>('a' + 19999 % 26)));

    LineList copy = list;
    LineList moved = std::move(list);
    EXPECT_EQ(Lines(copy), Lines(moved));
    list.push_back("reused");  // a moved-from list is empty and usable
    EXPECT_EQ(Lines(list), (std::vector<std::string>{"reused"}));

    // A cleared list takes new lines, and clearing it leaves the earlier copy's long line intact.
    moved.clear();
    EXPECT_TRUE(moved.empty());
    moved.push_back("again");
    EXPECT_EQ(moved.back(), "again");
    EXPECT_EQ(copy[2], longLine);
}

}  // namespace

}  // namespace pendrix
