// Reading the markup example files: each case is a title, the markup lines, a separator and
// the exact HTML lines. See the head of cases_inline.txt for the notation.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace pendrix::test {

struct MarkupExample {
    std::string File;
    int Line = 0;  // of the title
    std::string Title;
    std::vector<std::pair<std::string, std::string>> Options;  // "@Name value" lines
    std::vector<std::string> Markup;
    std::vector<std::string> Html;
};

// A case in a test's name or message: where it stands.
inline void PrintTo(const MarkupExample& example, std::ostream* out) { *out << example.File << ":" << example.Line; }

// "\xHH" is the byte HH, "\\" a backslash; everything else stands for itself.
std::string UnescapeBytes(const std::string& text);

// Reads every case of a file; a malformed file fails the calling test.
std::vector<MarkupExample> ReadMarkupExamples(const std::string& path);

std::vector<std::string> MarkupExampleFiles();

}  // namespace pendrix::test
