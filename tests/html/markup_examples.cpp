/*
 * Reads the markup example files into cases through a four-state line machine: between cases only
 * blank lines, "#" lines and "### " titles are allowed; "@" option lines follow a title; then
 * markup lines up to "---" and HTML lines up to "===". Option values, markup lines and HTML lines
 * are unescaped, but titles and option names are not. Problems are reported with EXPECT, so a
 * malformed file fails the calling test while reading goes on. MarkupExampleFiles lists the
 * directory's "cases_*.txt" files in sorted order.
 */
#include "tests/html/markup_examples.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace pendrix::test {

namespace {

int HexDigit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    // -1 marks a character that is no hex digit.
    return -1;
}

}  // namespace

std::string UnescapeBytes(const std::string& text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A doubled backslash is checked first, so "\\x41" gives a backslash followed by the
        // literal "x41".
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == '\\') {
            out += '\\';
            ++i;
        } else if (text[i] == '\\' && i + 3 < text.size() && text[i + 1] == 'x' && HexDigit(text[i + 2]) >= 0 &&
                   HexDigit(text[i + 3]) >= 0) {
            // Example: "\x4A" gives 4 * 16 + 10 = 74.
            out += static_cast<char>(HexDigit(text[i + 2]) * 16 + HexDigit(text[i + 3]));
            i += 3;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::vector<MarkupExample> ReadMarkupExamples(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in) << "cannot read " << path;
    std::vector<MarkupExample> examples;
    enum { Between, Options, Markup, Html } part = Between;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        // Dropping a trailing CR makes CRLF files read like LF files.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        switch (part) {
        case Between:
            if (line.rfind("### ", 0) == 0) {
                // Line numbers count from 1, and the case records its title's line.
                examples.push_back({path, number, line.substr(4), {}, {}, {}});
                part = Options;
            } else {
                EXPECT_TRUE(line.empty() || line[0] == '#') << path << ":" << number << ": text outside a case";
            }
            break;
        case Options:
            if (line.rfind("@", 0) == 0) {
                // The name runs from after "@" to the first space; "@Title Foo" gives ("Title",
                // "Foo"), and a line with no space gives an empty value.
                const std::size_t blank = line.find(' ');
                examples.back().Options.emplace_back(
                    line.substr(1, blank == std::string::npos ? std::string::npos : blank - 1),
                    blank == std::string::npos ? std::string() : UnescapeBytes(line.substr(blank + 1)));
                break;
            }
            // The first line that is not an option is already markup, or "---" when a case has no
            // markup.
            part = Markup;
            [[fallthrough]];
        case Markup:
            if (line == "---")
                part = Html;
            else
                examples.back().Markup.push_back(UnescapeBytes(line));
            break;
        case Html:
            if (line == "===")
                part = Between;
            else
                examples.back().Html.push_back(UnescapeBytes(line));
            break;
        }
    }
    // A case still open at the end of the file fails here.
    EXPECT_EQ(part, Between) << path << ": the last case is not closed with ===";
    return examples;
}

std::vector<std::string> MarkupExampleFiles()
{
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(PENDRIX_MARKUP_EXAMPLES))
        if (entry.path().filename().string().rfind("cases_", 0) == 0 && entry.path().extension() == ".txt")
            files.push_back(entry.path().string());
    // directory_iterator has no set order, so sorting keeps the files in the same order on every
    // run.
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace pendrix::test
