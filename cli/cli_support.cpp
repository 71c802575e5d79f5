#include "cli/cli_support.h"

#include "core/encoding.h"
#include "core/files.h"

#include <cerrno>
#include <cstdio>

namespace pendrix::cli {

StderrSink::StderrSink() : previous_(SetErrorSink(this)) {}

StderrSink::~StderrSink() { SetErrorSink(previous_); }

void StderrSink::Show(const std::string& message)
{
    const std::string text = Win1252ToUtf8(message) + "\n";
    std::fwrite(text.data(), 1, text.size(), stderr);
}

bool WriteStandardOutput(std::string_view bytes)
{
    int error = 0;
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size()) error = errno;
    if (std::fflush(stdout) != 0 && error == 0) error = errno;
    if (error == 0) return true;
    ReportError(WriteErrorText(kStandardausgabe, error));
    return false;
}

}  // namespace pendrix::cli
