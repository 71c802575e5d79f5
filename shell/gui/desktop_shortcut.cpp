#include "shell/gui/desktop_shortcut.h"

#include "core/report_error.h"
#include "shell/atomic_file.h"
#include "shell/gui/qt_text.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include <filesystem>

namespace pendrix {
namespace {

std::string FromNative(const QString& name) { return QFile::encodeName(name).toStdString(); }

// xdg-user-dir names the home folder when no desktop folder is configured; that answer is
// left to the fall-backs, which name ~/Desktop then.
QString XdgDesktopDir()
{
    QProcess process;
    process.start(QStringLiteral("xdg-user-dir"), {QStringLiteral("DESKTOP")});
    if (!process.waitForFinished(5000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return {};
    const QString folder = QFile::decodeName(process.readAllStandardOutput().trimmed());
    return QDir(folder) == QDir::home() ? QString() : folder;
}

// The program path as one argument of an Exec line: quoted when it holds a reserved character,
// then with the escapes every value of a desktop entry takes.
std::string ExecArgument(const std::string& path)
{
    const std::string reserved = " \t\n\"'\\><~|&;$*?#()`";
    std::string argument;
    if (path.find_first_of(reserved) == std::string::npos) {
        argument = path;
    } else {
        argument = "\"";
        for (char c : path) {
            if (c == '"' || c == '`' || c == '$' || c == '\\') argument += '\\';
            argument += c;
        }
        argument += '"';
    }
    std::string escaped;
    for (char c : argument) {
        if (c == '\\') escaped += "\\\\";
        else if (c == '%') escaped += "%%";
        else if (c == '\n') escaped += "\\n";
        else escaped += c;
    }
    return escaped;
}

}  // namespace

std::string DesktopEintrag(const std::string& programPath)
{
    return "[Desktop Entry]\n"
           "Type=Application\n"
           "Name=ZRT\n"
           "Comment=ZRT\n"
           "Exec=" + ExecArgument(programPath) + "\n"
           "Icon=\n";
}

bool DesktopShortcutAnlegen(const std::string& folder, const std::string& programPath)
{
    const std::filesystem::path file = std::filesystem::path(folder) / kShortcutName;
    std::error_code ec;
    const bool written = WriteWholeFileAtomically(file.string(), DesktopEintrag(programPath));
    if (written) {
        using std::filesystem::perms;
        std::filesystem::permissions(file,
                                     perms::owner_all | perms::group_read | perms::group_exec |
                                         perms::others_read | perms::others_exec,
                                     ec);
    }
    if (!written || ec) {
        ReportError(std::string("Leider hat es nicht geklappt, den Link ") + kShortcutName + " f\xfcr " +
                    FromQString(QFile::decodeName(QByteArray::fromStdString(programPath))) + " einzurichten.");
        return false;
    }
    return true;
}

std::string DesktopOrdner()
{
    for (const QString& candidate : {XdgDesktopDir(), QStandardPaths::writableLocation(QStandardPaths::DesktopLocation),
                                     QDir::homePath() + QStringLiteral("/Desktop")}) {
        if (!candidate.isEmpty() && QDir(candidate).exists()) return FromNative(candidate);
    }
    return FromNative(QDir::homePath() + QStringLiteral("/Desktop"));
}

}  // namespace pendrix
