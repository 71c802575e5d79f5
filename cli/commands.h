// The jobs pendrix-cli runs, one function each. A command gets its arguments (without the
// program and command names) and returns the exit status: 0 success, 1 failure (the message
// was reported), 2 wrong usage.
#pragma once

#include <string>
#include <vector>

namespace pendrix::cli {

using Args = std::vector<std::string>;

struct Command {
    const char* Name;
    int (*Run)(const Args& args);
    const char* Usage;  // one line: the arguments after the command name
};

// Writes "usage: pendrix-cli <name> <usage>" to stderr and returns 2.
int UsageError(const Command& command);
const Command& FindCommand(const char* name);

}  // namespace pendrix::cli
