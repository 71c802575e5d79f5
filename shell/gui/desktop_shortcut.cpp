#include "shell/gui/desktop_shortcut.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

namespace pendrix {
namespace {

std::string FromNative(const QString& name) { return QFile::encodeName(name).toStdString(); }

// xdg-user-dir names the home folder when no desktop folder is configured; that answer is
// left to the fall-backs, which name ~/Desktop then.
QString XdgDesktopDir()
{
    QProcess process;
    process.start(QStringLiteral("xdg-user-dir"), {QStringLiteral("DESKTOP")});
    if (!process.waitForFinished(5000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return {};
    const QString folder = QFile::decodeName(process.readAllStandardOutput().trimmed());
    return QDir(folder) == QDir::home() ? QString() : folder;
}

}  // namespace

std::string DesktopOrdner()
{
    for (const QString& candidate : {XdgDesktopDir(), QStandardPaths::writableLocation(QStandardPaths::DesktopLocation),
                                     QDir::homePath() + QStringLiteral("/Desktop")}) {
        if (!candidate.isEmpty() && QDir(candidate).exists()) return FromNative(candidate);
    }
    return FromNative(QDir::homePath() + QStringLiteral("/Desktop"));
}

}  // namespace pendrix
