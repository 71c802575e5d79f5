/*
 * Builds the save dialog: a name field, a file browser, buttons that make or remove a folder, the
 * folders of earlier files and OK/Cancel. OK reads the typed name against the folder the browser
 * shows, the default extension and the home folder. A folder name opens that folder and keeps the
 * window open, and a path into a missing folder shows a message and also keeps it open; a file
 * name or an empty field closes it. After the window closes, ChosenFileName reads the same text
 * again. The new-folder button has two states, set by whether the extra name field is visible, and
 * moves the default button between itself and OK.
 */
#include "shell/gui/form_save.h"

#include "core/report_error.h"
#include "shell/gui/file_browser.h"
#include "shell/gui/qt_text.h"
#include "shell/main_commands.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QVBoxLayout>

namespace pendrix {

namespace {

// The two captions of the new-folder button; NeuesVerzClick switches between them.
const char* const kNeuesVerzeichnis = "&Neues Verzeichnis";
const char* const kNeuAnlegen = "&Neu anlegen";

}  // namespace

// btnOk_ stays null until the button box is built below, and the handlers that use it are
// connected only after that.
TFormSave::TFormSave(std::vector<std::string> oldDirs, QWidget* parent)
        : TWindowFrame(parent), oldDirs_(std::move(oldDirs)), browser_(new TFileBrowser(this)),
          editFileName_(new QLineEdit(this)), cbOldDirs_(new QComboBox(this)),
          btnNeuesVerz_(new QPushButton(ToQString(kNeuesVerzeichnis), this)), btnVerzLoeschen_(new QPushButton(this)),
          editNeuesVerz_(new QLineEdit(this)), btnOk_(nullptr)
{
    setWindowTitle(QStringLiteral("Datei speichern"));
    editFileName_->setObjectName(QStringLiteral("EditFileName"));
    // "/" separates the folders of a typed path; a backslash is refused as on every desktop
    // this program came from.
    editFileName_->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^\\\\]*")), editFileName_));
    cbOldDirs_->setObjectName(QStringLiteral("CBOldDirs"));
    cbOldDirs_->setEditable(false);
    cbOldDirs_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    btnNeuesVerz_->setObjectName(QStringLiteral("BtnNeuesVerz"));
    btnNeuesVerz_->setToolTip(QStringLiteral("Neues Verzeichnis anlegen"));
    btnNeuesVerz_->setAutoDefault(false);
    btnVerzLoeschen_->setObjectName(QStringLiteral("BtnVerzLoeschen"));
    btnVerzLoeschen_->setIcon(style()->standardIcon(QStyle::SP_TrashIcon));
    btnVerzLoeschen_->setToolTip(ToQString("Verzeichnis l\xf6schen"));
    btnVerzLoeschen_->setAccessibleName(ToQString("Verzeichnis l\xf6schen"));
    btnVerzLoeschen_->setAutoDefault(false);
    editNeuesVerz_->setObjectName(QStringLiteral("EditNeuesVerz"));
    editNeuesVerz_->hide();

    auto* folderButtons = new QHBoxLayout;
    folderButtons->addWidget(btnNeuesVerz_);
    folderButtons->addWidget(btnVerzLoeschen_);
    folderButtons->addStretch();

    // The file list spans rows 2 to 4, so the folder list, its buttons and the hidden new-folder
    // field stand beside it in the right column.
    auto* grid = new QGridLayout;
    grid->addWidget(Beschriftung("&Dateiname:", editFileName_, this), 0, 0);
    grid->addWidget(Beschriftung("&Ordner:", browser_->DirLB(), this), 0, 1);
    grid->addWidget(editFileName_, 1, 0);
    grid->addWidget(browser_->LabelDir(), 1, 1);
    grid->addWidget(browser_->FileLB(), 2, 0, 3, 1);
    grid->addWidget(browser_->DirLB(), 2, 1);
    grid->addLayout(folderButtons, 3, 1);
    grid->addWidget(editNeuesVerz_, 4, 1);
    grid->addWidget(Beschriftung("&Fr\xfchere Verzeichnisse:", cbOldDirs_, this), 5, 0);
    grid->addWidget(Beschriftung("O&rte:", browser_->DriveCB(), this), 5, 1);
    grid->addWidget(cbOldDirs_, 6, 0);
    grid->addWidget(browser_->DriveCB(), 6, 1);

    auto* buttons = new QDialogButtonBox(this);
    btnOk_ = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    QPushButton* cancel = buttons->addButton(QStringLiteral("Abbrechen"), QDialogButtonBox::RejectRole);
    btnOk_->setObjectName(QStringLiteral("BtnOk"));
    cancel->setObjectName(QStringLiteral("BtnAbbrechen"));
    // Enter closes through OK until NeuesVerzClick passes the default to the new-folder button.
    btnOk_->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(buttons);
    SetUpFrame({.HelpContext = HilfeKontextHauptfenster, .DefaultSize = {600, 440}}, nullptr);

    for (const std::string& folder : oldDirs_)
        cbOldDirs_->addItem(QFile::decodeName(QByteArray::fromStdString(folder)));
    // setCurrentIndex does not emit activated, so the browser stays where the caller pointed it.
    if (cbOldDirs_->count() > 0) cbOldDirs_->setCurrentIndex(0);

    // The combo was filled in the order of oldDirs_, so the activated index is also an index into
    // oldDirs_.
    connect(cbOldDirs_, &QComboBox::activated, this, &TFormSave::OldDirChosen);
    connect(btnNeuesVerz_, &QPushButton::clicked, this, &TFormSave::NeuesVerzClick);
    connect(btnVerzLoeschen_, &QPushButton::clicked, this, &TFormSave::VerzLoeschenClick);
    // Only the last part of the name goes into the field, because TypedName joins it with the
    // folder the browser shows.
    connect(browser_, &TFileBrowser::FileSelected, this, [this](const std::string& fileName) {
        editFileName_->setText(QFileInfo(QFile::decodeName(QByteArray::fromStdString(fileName))).fileName());
    });
    // accept() is the override below, so a confirmed file still passes through the typed-name
    // check.
    connect(browser_, &TFileBrowser::FileConfirmed, this, [this](const std::string& fileName) {
        editFileName_->setText(QFileInfo(QFile::decodeName(QByteArray::fromStdString(fileName))).fileName());
        accept();
    });
}

TTypedSaveName TFormSave::TypedName() const
{
    // The field text and the home path go to native bytes to match the browser's folder name.
    return ReadTypedSaveName(browser_->FolderName(), QFile::encodeName(editFileName_->text()).toStdString(),
                             defaultExt_, QFile::encodeName(QDir::homePath()).toStdString());
}

std::string TFormSave::ChosenFileName() const
{
    const TTypedSaveName name = TypedName();
    // Empty, Folder and MissingFolder all give an empty string here.
    return name.Kind == TSaveNameKind::File ? name.Path : std::string();
}

void TFormSave::accept()
{
    const TTypedSaveName name = TypedName();
    switch (name.Kind) {
    // The window stays open on the chosen folder with an empty field, so the next OK needs a file
    // name.
    case TSaveNameKind::Folder:
        browser_->OpenFolder(QFile::decodeName(QByteArray::fromStdString(name.Path)));
        editFileName_->clear();
        editFileName_->setFocus();
        return;
    case TSaveNameKind::MissingFolder:
        ReportError(MissingFolderMessage(name.Path));
        editFileName_->setFocus();
        return;
    case TSaveNameKind::File:
    // An empty name also closes the window; ChosenFileName then returns empty, and
    // THistSaveDialog::Execute returns false for it.
    case TSaveNameKind::Empty: break;
    }
    QDialog::accept();
}

void TFormSave::OldDirChosen(int index)
{
    // Guards against -1 and any index beyond the stored folders.
    if (index >= 0 && static_cast<std::size_t>(index) < oldDirs_.size())
        browser_->OpenFolder(QFile::decodeName(QByteArray::fromStdString(oldDirs_[static_cast<std::size_t>(index)])));
}

// The first press shows the field for the new folder's name, the second makes the folder.
void TFormSave::NeuesVerzClick()
{
    if (editNeuesVerz_->isHidden()) {
        editNeuesVerz_->setText(QStringLiteral("NeuesVerzeichnis"));
        editNeuesVerz_->show();
        editNeuesVerz_->setFocus();
        editNeuesVerz_->selectAll();
        btnNeuesVerz_->setText(ToQString(kNeuAnlegen));
        // While the name field is open, Enter makes the folder instead of closing the dialog.
        btnOk_->setDefault(false);
        btnNeuesVerz_->setDefault(true);
        return;
    }
    const QString name = editNeuesVerz_->text();
    // An empty name makes no folder, and a failed mkdir is not reported; the browser refreshes and
    // the button goes back to its first state either way.
    if (!name.isEmpty()) QDir(browser_->Folder()).mkdir(name);
    browser_->Refresh();
    editNeuesVerz_->hide();
    btnNeuesVerz_->setText(ToQString(kNeuesVerzeichnis));
    btnNeuesVerz_->setDefault(false);
    btnOk_->setDefault(true);
}

// Goes to the parent folder and removes the folder shown before, which must be empty.
void TFormSave::VerzLoeschenClick()
{
    const QString folder = browser_->Folder();
    // For "/home/a/neu" this gives "/home/a", and rmdir is then given "neu". The root is its own
    // parent, which the check below catches.
    const QString parentFolder = QFileInfo(folder).path();
    // The browser moves to the parent first and stays there even when the removal fails, for
    // example because the folder is not empty.
    browser_->OpenFolder(parentFolder);
    if (folder == parentFolder || !QDir(parentFolder).rmdir(QFileInfo(folder).fileName())) {
        ReportError("Konnte " + FromQString(folder) + " nicht l\xf6schen.");
        return;
    }
    browser_->Refresh();
}

}  // namespace pendrix
