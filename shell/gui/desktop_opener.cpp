/*
 * Opens a document with the desktop's default program after checking that its folder and its file
 * exist and asking xdg-mime for the default application of its MIME type. SplitAnchor separates an
 * optional "#anchor" from the path and is used by both Open and DocumentUrl. The launcher and the
 * default-application query are stored function objects; the default constructor uses
 * QDesktopServices and an xdg-mime process.
 */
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

// The last "#" splits the name only when the whole name is not an existing file:
// "help/index.htm#start" becomes file "help/index.htm" and fragment "start", while an existing
// file "a#b" stays whole.
SplitPath SplitAnchor(const std::string& path)
{
    const QString whole = QFile::decodeName(QByteArray::fromStdString(path));
    const qsizetype hash = whole.lastIndexOf(u'#');
    if (hash < 0 || QFileInfo::exists(whole)) return {whole, {}};
    return {whole.left(hash), whole.mid(hash + 1)};
}

bool LaunchWithDesktop(const QUrl& url) { return QDesktopServices::openUrl(url); }

// Nothing is returned when xdg-mime cannot run, takes longer than five seconds, crashes or exits
// non-zero; otherwise its trimmed output is returned, which may be empty.
std::optional<std::string> QueryXdgMime(const std::string& mimeType)
{
    QProcess process;
    process.start(QStringLiteral("xdg-mime"),
                  {QStringLiteral("query"), QStringLiteral("default"), QString::fromStdString(mimeType)});
    if (!process.waitForFinished(5000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return std::nullopt;
    return process.readAllStandardOutput().trimmed().toStdString();
}

}  // namespace

TDesktopOpener::TDesktopOpener() : TDesktopOpener(LaunchWithDesktop, QueryXdgMime) {}

// Both desktop queries can be replaced by the caller; Open only ever reaches the desktop through
// these two members.
TDesktopOpener::TDesktopOpener(Launcher launch, DefaultApplication defaultApplication)
        : launch_(std::move(launch)), defaultApplication_(std::move(defaultApplication))
{}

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
    const QFileInfo info(split.File);
    // Messages are Windows-1252 text; the file name is converted like any other text.
    const std::string p = FromQString(info.absoluteFilePath());
    if (!info.absoluteDir().exists()) {
        ReportError("DocExec: Pfad von " + p + " nicht gefunden.");
        return false;
    }
    if (!info.isFile()) {
        ReportError("DocExec: Datei " + p + "+ nicht gefunden.");
        return false;
    }
    const std::string keineAnwendung = "DocExec: Dateierweiterung von " + p + " ist mit keiner Anwendung verkn\xfcpft.";
    // A launcher that finds no program reports that only to the terminal, so the desktop is
    // asked first.
    const QString mimeType = QMimeDatabase().mimeTypeForFile(info).name();
    const std::optional<std::string> anwendung = defaultApplication_(mimeType.toStdString());
    // Only an empty answer stops here; when xdg-mime could not be asked, the launcher is still
    // tried.
    if (anwendung && anwendung->empty()) {
        ReportError(keineAnwendung);
        return false;
    }
    if (launch_(DocumentUrl(path))) return true;
    // When xdg-mime gave no answer, the failed launch is reported as a missing association;
    // otherwise it is reported as a general error for the file.
    ReportError(anwendung ? "DocExec: Fehler bei " + p + "." : keineAnwendung);
    return false;
}

}  // namespace pendrix
