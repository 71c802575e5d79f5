// Helpers shared by the tests: a recorder for reported errors, a temporary folder, and
// whole-file comparison that names the first differing line.
#pragma once

#include "core/report_error.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace pendrix::test {

// Records every reported message while it lives, instead of printing it.
class RecordingSink final : public ErrorSink {
public:
    RecordingSink();
    ~RecordingSink() override;
    RecordingSink(const RecordingSink&) = delete;
    RecordingSink& operator=(const RecordingSink&) = delete;
    void Show(const std::string& message) override { Messages.push_back(message); }
    std::vector<std::string> Messages;

private:
    ErrorSink* previous_;
};

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& Path() const { return path_; }
    std::string File(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

std::string ReadFileBytes(const std::string& path);
void WriteFileBytes(const std::string& path, const std::string& bytes);
std::string FixturePath(const std::string& name);

// What a program run by RunProgram left: its exit status (-1 when it did not exit) and the
// bytes it wrote to standard output and standard error.
struct ProgramResult {
    int status = -1;
    std::string out;
    std::string err;
};
// Runs program with the arguments (and standard input from inputFile when given). Paths and
// arguments must not hold a single quote: each is quoted for the shell as it is.
ProgramResult RunProgram(const std::string& program, const std::vector<std::string>& args,
                         const std::string& inputFile = {});

// Compares two texts line by line and, when they differ, names the first differing line.
::testing::AssertionResult SameLines(const std::string& expected, const std::string& actual);

}  // namespace pendrix::test
