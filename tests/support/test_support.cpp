/*
 * Test helpers that swap in a recording error sink, make and remove scratch folders, read and
 * write whole files, run a program through the shell, and compare texts line by line. RunProgram
 * keeps its captured output in a TempDir, and SameLines splits texts with SplitLines.
 */
#include "tests/support/test_support.h"

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>

namespace pendrix::test {

// Installs this sink and keeps the one it replaced, so nested recorders must end in reverse order
// to restore the right one.
RecordingSink::RecordingSink() : previous_(SetErrorSink(this)) {}

RecordingSink::~RecordingSink() { SetErrorSink(previous_); }

TempDir::TempDir()
{
    // Tries random names until create_directory returns true; it returns false for a name that
    // already exists, so an existing folder is never reused.
    std::random_device rd;
    for (;;) {
        path_ = std::filesystem::temp_directory_path() / ("pendrix-test-" + std::to_string(rd()));
        if (std::filesystem::create_directory(path_)) break;
    }
}

TempDir::~TempDir()
{
    // The error_code overloads keep the destructor from throwing, and adding owner permissions
    // first lets remove_all delete read-only folders.
    std::error_code ec;
    // Tests may leave folders without write permission behind.
    for (auto& entry : std::filesystem::recursive_directory_iterator(path_, ec))
        std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(path_, ec);
}

std::string ReadFileBytes(const std::string& path)
{
    // Binary mode keeps the bytes exactly as stored, with no newline translation.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void WriteFileBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

ProgramResult RunProgram(const std::string& program, const std::vector<std::string>& args, const std::string& inputFile)
{
    TempDir dir;
    std::string command = "'" + program + "'";
    for (const std::string& a : args) command += " '" + a + "'";
    if (!inputFile.empty()) command += " <'" + inputFile + "'";
    // Output goes to files in the scratch folder, which are read before the folder is removed on
    // return.
    command += " >'" + dir.File("out") + "' 2>'" + dir.File("err") + "'";
    const int raw = std::system(command.c_str());
    ProgramResult r;
    // A program ended by a signal gets -1 instead of an exit status.
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    r.out = ReadFileBytes(dir.File("out"));
    r.err = ReadFileBytes(dir.File("err"));
    return r;
}

std::string FixturePath(const std::string& name) { return std::string(PENDRIX_FIXTURES) + "/" + name; }

namespace {
std::vector<std::string> SplitLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Using <= keeps a final empty element: "a\nb\n" splits into "a", "b" and "", and empty text
    // into one empty line.
    while (start <= text.size()) {
        const std::size_t nl = text.find('\n', start);
        if (nl == std::string::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, nl - start));
        start = nl + 1;
    }
    return lines;
}
}  // namespace

::testing::AssertionResult SameLines(const std::string& expected, const std::string& actual)
{
    if (expected == actual) return ::testing::AssertionSuccess();
    const auto e = SplitLines(expected);
    const auto a = SplitLines(actual);
    // The shorter text shows "<no line>" past its end.
    for (std::size_t i = 0; i < std::max(e.size(), a.size()); ++i) {
        const std::string el = i < e.size() ? e[i] : "<no line>";
        const std::string al = i < a.size() ? a[i] : "<no line>";
        if (el != al)
            return ::testing::AssertionFailure()
                   << "first difference in line " << i + 1 << "\n  expected: " << el << "\n  actual:   " << al;
    }
    return ::testing::AssertionFailure() << "texts differ";
}

}  // namespace pendrix::test
