#include "shell/gui/desktop_opener.h"

#include "core/report_error.h"
#include "shell/gui/qt_text.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>

#include <utility>

namespace pendrix {
namespace {

struct SplitPath {
    QString File;
    QString Fragment;
};

SplitPath SplitAnchor(const std::string& path)
{
    const QString whole = QFile::decodeName(QByteArray::fromStdString(path));
    const qsizetype hash = whole.lastIndexOf(u'#');
    if (hash < 0 || QFileInfo::exists(whole)) return {whole, {}};
    return {whole.left(hash), whole.mid(hash + 1)};
}

bool LaunchWithDesktop(const QUrl& url) { return QDesktopServices::openUrl(url); }

std::string QueryXdgMime(const std::string& mimeType)
{
    QProcess process;
    process.start(QStringLiteral("xdg-mime"),
                  {QStringLiteral("query"), QStringLiteral("default"), QString::fromStdString(mimeType)});
    if (!process.waitForFinished(5000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return "";
    return process.readAllStandardOutput().trimmed().toStdString();
}

}  // namespace

TDesktopOpener::TDesktopOpener() : TDesktopOpener(LaunchWithDesktop, QueryXdgMime) {}

TDesktopOpener::TDesktopOpener(Launcher launch, DefaultApplication defaultApplication)
    : launch_(std::move(launch)), defaultApplication_(std::move(defaultApplication))
{
}

QUrl DocumentUrl(const std::string& path)
{
    const SplitPath split = SplitAnchor(path);
    QUrl url = QUrl::fromLocalFile(QFileInfo(split.File).absoluteFilePath());
    if (!split.Fragment.isEmpty()) url.setFragment(split.Fragment);
    return url;
}

bool TDesktopOpener::Open(const std::string& path, int /*showMode*/)
{
    const SplitPath split = SplitAnchor(path);
    // Messages are Windows-1252 text; the file name is converted like any other text.
    const std::string p = FromQString(split.File);
    const QFileInfo info(split.File);
    if (!info.absoluteDir().exists()) {
        ReportError("DocExec: Pfad von " + p + " nicht gefunden.");
        return false;
    }
    if (!info.isFile()) {
        ReportError("DocExec: Datei " + p + "+ nicht gefunden.");
        return false;
    }
    if (launch_(DocumentUrl(path))) return true;

    const QString mimeType = QMimeDatabase().mimeTypeForFile(info).name();
    if (defaultApplication_(mimeType.toStdString()).empty())
        ReportError("DocExec: Dateierweiterung von " + p + " ist mit keiner Anwendung verkn\xfcpft.");
    else
        ReportError("DocExec: Fehler bei " + p + ".");
    return false;
}

}  // namespace pendrix
