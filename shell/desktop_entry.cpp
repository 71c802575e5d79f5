/*
 * Builds the text of a freedesktop launcher for the program and writes it into a folder.
 * DesktopEintrag puts the program path into the Exec line through ExecArgument, which first quotes
 * the path when needed and then applies the escapes of a desktop-entry value.
 * DesktopShortcutAnlegen writes that text in one atomic step, then sets the file mode, and reports
 * either failure with one German message.
 */
#include "shell/desktop_entry.h"

#include "core/encoding.h"
#include "core/report_error.h"
#include "shell/atomic_file.h"

#include <filesystem>

namespace pendrix {
namespace {

// The program path as one argument of an Exec line: quoted when it holds a reserved character,
// then with the escapes every value of a desktop entry takes.
std::string ExecArgument(const std::string& path)
{
    const std::string reserved = " \t\n\"'\\><~|&;$*?#()`";
    std::string argument;
    if (path.find_first_of(reserved) == std::string::npos) {
        argument = path;
    } else {
        // Inside double quotes only these four characters keep a special meaning, so each gets a
        // backslash; "/opt/my app" becomes "\"/opt/my app\"".
        argument = "\"";
        for (char c : path) {
            if (c == '"' || c == '`' || c == '$' || c == '\\') argument += '\\';
            argument += c;
        }
        argument += '"';
    }
    // The second layer runs over the quoted argument, so backslashes added above are doubled
    // again: the path a$b becomes "a\$b" and then "a\\$b" in the file.
    std::string escaped;
    for (char c : argument) {
        if (c == '\\')
            escaped += "\\\\";
        else if (c == '%')
            escaped += "%%";
        else if (c == '\n')
            escaped += "\\n";
        else
            escaped += c;
    }
    return escaped;
}

}  // namespace

std::string DesktopEintrag(const std::string& programPath)
{
    return "[Desktop Entry]\n" "Type=Application\n" "Name=ZRT\n" "Comment=ZRT\n" "Exec=" + ExecArgument(programPath) +
           "\n" "Icon=\n";
}

bool DesktopShortcutAnlegen(const std::string& folder, const std::string& programPath)
{
    const std::filesystem::path file = std::filesystem::path(folder) / kShortcutName;
    std::error_code ec;
    const bool written = WriteWholeFileAtomically(file.string(), DesktopEintrag(programPath));
    if (written) {
        using std::filesystem::perms;
        std::filesystem::permissions(
            file, perms::owner_all | perms::group_read | perms::group_exec | perms::others_read | perms::others_exec,
            ec);
    }
    // Both a failed write and a failed mode change give the same message; the path is converted to
    // Windows-1252 so that it matches the message text.
    if (!written || ec) {
        ReportError(std::string("Leider hat es nicht geklappt, den Link ") + kShortcutName + " f\xfcr " +
                    Utf8ToWin1252(programPath) + " einzurichten.");
        return false;
    }
    return true;
}

}  // namespace pendrix
