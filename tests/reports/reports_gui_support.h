// Helpers of the report window tests: the shared window-test helpers and a recorder in place
// of the desktop's document opener.
#pragma once

#include "core/doc_exec.h"
#include "tests/support/gui_support.h"

#include <string>
#include <vector>

namespace pendrix::test {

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

}  // namespace pendrix::test
