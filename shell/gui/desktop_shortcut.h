// The user's desktop folder, where the desktop shortcut goes (shell/desktop_entry.h).
#pragma once

#include "shell/desktop_entry.h"

#include <string>

namespace pendrix {

// The user's desktop folder: what xdg-user-dir says, else Qt's desktop location, else
// ~/Desktop. In the file system's encoding.
std::string DesktopOrdner();

}  // namespace pendrix
