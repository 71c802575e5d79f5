// The window program's error reporter: each message in a message box with a German "OK"
// button, over the window the user is working in.
#pragma once

#include "core/report_error.h"

#include <QString>

namespace pendrix {

class TMessageBoxSink final : public ErrorSink {
public:
    void Show(const std::string& message) override;
};

// A Windows-1252 message as a message box shows it: CR LF line breaks become "\n".
QString MessageBoxText(const std::string& message);

}  // namespace pendrix
