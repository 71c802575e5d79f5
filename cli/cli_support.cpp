#include "cli/cli_support.h"

#include "core/encoding.h"

#include <cstdio>

namespace pendrix::cli {

StderrSink::StderrSink() : previous_(SetErrorSink(this)) {}

StderrSink::~StderrSink() { SetErrorSink(previous_); }

void StderrSink::Show(const std::string& message)
{
    const std::string text = Win1252ToUtf8(message) + "\n";
    std::fwrite(text.data(), 1, text.size(), stderr);
}

}  // namespace pendrix::cli
