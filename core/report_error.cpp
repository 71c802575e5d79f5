/*
 * Passes every reported message to the installed sink; without one, a sink writes the message and
 * a line end to stderr.
 */
#include "core/report_error.h"

#include <cstdio>

namespace pendrix {
namespace {

class StderrSink final : public ErrorSink {
public:
    void Show(const std::string& message) override
    {
        std::fwrite(message.data(), 1, message.size(), stderr);
        std::fputc('\n', stderr);
    }
};

StderrSink defaultSink;
ErrorSink* currentSink = &defaultSink;

}  // namespace

ErrorSink* SetErrorSink(ErrorSink* sink)
{
    // The default sink comes back as nullptr, so passing the result back to SetErrorSink restores
    // it.
    ErrorSink* previous = currentSink == &defaultSink ? nullptr : currentSink;
    currentSink = sink ? sink : &defaultSink;
    return previous;
}

void ReportError(const std::string& message) { currentSink->Show(message); }

}  // namespace pendrix
