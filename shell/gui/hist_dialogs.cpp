#include "shell/gui/hist_dialogs.h"

#include "shell/file_choice.h"
#include "shell/gui/file_browser.h"
#include "shell/gui/form_hist_open.h"
#include "shell/gui/form_save.h"
#include "shell/gui/help.h"
#include "shell/gui/qt_text.h"
#include "shell/hist.h"

#include <QFile>
#include <QLineEdit>

namespace pendrix {

namespace {

// The windows stand in the frame with their own caption and the main window's help topic;
// the caller may name others.
void Prepare(QDialog& window, const std::string& title, int helpContext)
{
    if (!title.empty()) window.setWindowTitle(ToQString(title));
    if (helpContext != 0) SetHilfeKontext(&window, helpContext);
}

}  // namespace

int THistOpenDialog::RunWindow(QDialog& window) { return window.exec(); }

bool THistOpenDialog::Execute(TBetterMemIniFile* ini, const std::string& section, QWidget* parent)
{
    THistList history(ini, section);  // unbound without settings or section
    if (CheckFileExistence) history.RemoveMissingFiles();

    TFormHistOpen window(history, ParseDateiFilter(Filter), parent);
    Prepare(window, Title, HelpContext);
    if (FileName.empty() && !history.empty()) FileName = history[0];
    if (!FileName.empty()) window.Browser().PointAt(FileName);

    // Whatever the answer, the history rewrites its section when it goes out of scope.
    const bool confirmed = RunWindow(window) == QDialog::Accepted;
    FileName = window.ChosenFileName();
    return confirmed && !FileName.empty();
}

int THistSaveDialog::RunWindow(QDialog& window) { return window.exec(); }

bool THistSaveDialog::Execute(TBetterMemIniFile* ini, const std::string& section, QWidget* parent)
{
    THistList history(ini, section);  // unbound without settings or section

    TFormSave window(HistoryFolders(history.Items()), parent);
    window.SetDefaultExt(DefaultExt);
    Prepare(window, Title, HelpContext);
    if (FileName.empty() && !history.empty()) FileName = history[0];
    if (!FileName.empty()) window.Browser().PointAt(FileName);
    const QString proposal = QFile::decodeName(QByteArray::fromStdString(SaveNameProposal(FileName, DefaultExt)));
    window.EditFileName()->setText(proposal);
    if (!proposal.isEmpty()) window.Browser().SelectFile(proposal);

    const bool confirmed = RunWindow(window) == QDialog::Accepted;
    FileName = window.ChosenFileName();
    if (!confirmed || FileName.empty()) return false;
    history.Add(FileName);
    if (CheckFileExistence) history.RemoveMissingFiles();
    return true;
}

}  // namespace pendrix
