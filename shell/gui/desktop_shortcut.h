// The desktop shortcut: a freedesktop launcher "ZRT.desktop" in the user's desktop folder
// that starts this program.
#pragma once

#include <string>

namespace pendrix {


inline constexpr const char* kShortcutName = "ZRT.desktop";
inline constexpr const char* kShortcutFrage =
    "Sie k\xf6nnen jetzt eine Verkn\xfcpfung f\xfcr ZRT auf Ihrem Desktop erzeugen. Wollen Sie das tun?";

// The launcher's text for a program file.
std::string DesktopEintrag(const std::string& programPath);

// Writes the launcher into folder (mode 0755); reports "Leider hat es nicht geklappt, den
// Link ZRT.desktop für <program> einzurichten." when it cannot. True when written.
bool DesktopShortcutAnlegen(const std::string& folder, const std::string& programPath);

// The user's desktop folder: what xdg-user-dir says, else Qt's desktop location, else
// ~/Desktop. In the file system's encoding.
std::string DesktopOrdner();

}  // namespace pendrix
