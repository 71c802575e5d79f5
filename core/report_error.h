// The one way errors reach the user. The window program installs a sink that shows a
// German message box, the command-line tool one that writes to stderr, and tests one that
// records the messages so they can assert the exact text.
#pragma once

#include <string>

namespace pendrix {

class ErrorSink {
public:
    virtual ~ErrorSink() = default;
    // message is Windows-1252 text.
    virtual void Show(const std::string& message) = 0;
};

// Installs sink (not owned) and returns the one installed before. nullptr restores the
// default sink, which writes to stderr.
ErrorSink* SetErrorSink(ErrorSink* sink);

void ReportError(const std::string& message);

// What the user is told when a command ran out of memory; the command is abandoned and the
// data stay as they were before it.
inline constexpr const char* kZuWenigSpeicher = "Nicht genug Arbeitsspeicher, um den Befehl auszuf\xfchren.";

}  // namespace pendrix
