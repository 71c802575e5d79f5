// Helpers shared by the tests: recorders for reported errors and opened documents, a
// temporary folder, and whole-file comparison that names the first differing line.
#pragma once

#include "core/doc_exec.h"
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

// Records the documents the program would open instead of starting a program.
class RecordingOpener final : public DocumentOpener {
public:
    RecordingOpener() : previous_(SetDocumentOpener(this)) {}
    ~RecordingOpener() override { SetDocumentOpener(previous_); }
    RecordingOpener(const RecordingOpener&) = delete;
    RecordingOpener& operator=(const RecordingOpener&) = delete;
    bool Open(const std::string& path, int showMode) override
    {
        Opened.push_back(path + " " + std::to_string(showMode));
        return true;
    }
    std::vector<std::string> Opened;  // path and show mode

private:
    DocumentOpener* previous_;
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
