// The desktop shortcut: a freedesktop launcher "ZRT.desktop" that starts this program, its
// text and the writing of it into a folder. Which folder is the user's desktop is asked of
// the desktop (shell/gui/desktop_shortcut.h).
#pragma once

#include <string>

namespace pendrix {

inline constexpr const char* kShortcutName = "ZRT.desktop";
inline constexpr const char* kShortcutFrage =
    "Sie k\xf6nnen jetzt eine Verkn\xfcpfung f\xfcr ZRT auf Ihrem Desktop erzeugen. Wollen Sie das tun?";

// The launcher's text for a program file (a path in the file system's encoding).
std::string DesktopEintrag(const std::string& programPath);

// Writes the launcher into folder (mode 0755); reports "Leider hat es nicht geklappt, den
// Link ZRT.desktop für <program> einzurichten." when it cannot. True when written.
bool DesktopShortcutAnlegen(const std::string& folder, const std::string& programPath);

}  // namespace pendrix
