// Runs the built pendrix-cli markup on a markup fixture and compares the HTML bytes.
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

namespace pendrix {
namespace {

using test::FixturePath;
using test::ReadFileBytes;
using test::TempDir;

using Result = test::ProgramResult;

// Puts the subcommand "markup" in front of the arguments and hands input on to RunProgram
// unchanged.
Result RunMarkup(std::vector<std::string> args, const std::string& input = {})
{
    args.insert(args.begin(), "markup");
    return test::RunProgram(PENDRIX_CLI, args, input);
}

std::string Fixture(const std::string& name) { return FixturePath("markup/" + name); }

TEST(CliMarkup, ConvertsAFileIntoAnotherFile)
{
    TempDir dir;
    // With -o nothing is printed on either stream. The file alone carries the HTML.
    const Result r = RunMarkup({Fixture("wochen.mkp"), "-o", dir.File("wochen.htm")});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "");
    // Without title or colour options the output is the plain converted body, which is compared
    // with the wochen_plain golden file.
    EXPECT_TRUE(test::SameLines(ReadFileBytes(Fixture("wochen_plain.htm")), ReadFileBytes(dir.File("wochen.htm"))));
}

TEST(CliMarkup, WritesTheDocumentHeadAndFootWithATitle)
{
    // The title contains a non-ASCII byte. Together with the colour and head-line options, the
    // output becomes a whole document whose head and foot are checked against wochen_document.htm.
    const Result r =
        RunMarkup({"--title", "Wochen\xfc" "bersicht", "--page-color", "#FFFFFF", "--table-color", "#FFEADF",
                   "--header-color", "#FFE0CF", "--head-line", "<meta name=\"generator\" content=\"Pendrix\">"},
                  Fixture("wochen.mkp"));
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(test::SameLines(ReadFileBytes(Fixture("wochen_document.htm")), r.out));
}

TEST(CliMarkup, EmptyInputGivesEmptyOutput)
{
    TempDir dir;
    // An empty input yields no output at all, not even an empty paragraph.
    test::WriteFileBytes(dir.File("empty.mkp"), "");
    const Result r = RunMarkup({dir.File("empty.mkp")});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "");
}

TEST(CliMarkup, ATrailingLineEndAddsNoLine)
{
    TempDir dir;
    // LF and CRLF line ends are both accepted, and the output always uses CRLF. The empty line
    // becomes "<p>" and the final line end adds nothing: "a\n\nb\r\n" gives "a\r\n<p>\r\nb\r\n".
    test::WriteFileBytes(dir.File("a.mkp"), "a\n\nb\r\n");
    const Result r = RunMarkup({dir.File("a.mkp")});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "a\r\n<p>\r\nb\r\n");
}

TEST(CliMarkup, WrongUsage)
{
    // Each case must exit with status 2 and print the usage text. rfind with position 0 checks
    // that standard error starts with the usage line.
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"--title"}, {"--unknown"}, {"a.mkp", "b.mkp"}, {"--head-line", "<meta>"}, {"-o"}}) {
        const Result r = RunMarkup(args);
        EXPECT_EQ(r.status, 2) << args[0];
        EXPECT_EQ(r.err.rfind("usage: pendrix-cli markup ", 0), 0u) << r.err;
    }
}

TEST(CliMarkup, ReportsFilesItCannotOpenOrCreate)
{
    // An input that cannot be opened exits with status 1 and echoes the path bytes unchanged in
    // the message.
    const Result in = RunMarkup({"/nicht/da/w\xc3\xb6" "chen.mkp"});
    EXPECT_EQ(in.status, 1);
    EXPECT_EQ(in.err, "Konnte /nicht/da/w\xc3\xb6" "chen.mkp nicht \xc3\xb6" "ffnen.\n");

    // An output that cannot be created exits with status 1 and uses the "nicht anlegen" wording
    // instead of "nicht öffnen".
    const Result out = RunMarkup({Fixture("wochen.mkp"), "-o", "/nicht/da/w.htm"});
    EXPECT_EQ(out.status, 1);
    EXPECT_EQ(out.err, "Konnte /nicht/da/w.htm nicht anlegen.\n");
}

}  // namespace
}  // namespace pendrix
