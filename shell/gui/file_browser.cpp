/*
 * Keeps one current folder and fills the places box, the folder list and the file list from it.
 * OpenFolder is the one path by which the folder changes; clicks in the folder list, the places
 * box and Return in the folder list all lead into it. File choices go out as native byte names
 * through FileSelected and FileConfirmed, while filling_ hides the selection changes the browser
 * makes itself. The patterns only filter the file list.
 */
#include "shell/gui/file_browser.h"

#include "shell/file_choice.h"

#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QStorageInfo>

namespace pendrix {

namespace {

const QString kParent = QStringLiteral("..");

QString Clean(const QString& folder) { return QDir::cleanPath(QDir(folder).absolutePath()); }

}  // namespace

TFileBrowser::TFileBrowser(QWidget* window)
        : QObject(window), driveCB_(new QComboBox(window)), dirLB_(new QListWidget(window)),
          fileLB_(new QListWidget(window)), labelDir_(new QLabel(window))
{
    driveCB_->setObjectName(QStringLiteral("DriveCB"));
    dirLB_->setObjectName(QStringLiteral("DirLB"));
    fileLB_->setObjectName(QStringLiteral("FileLB"));
    labelDir_->setObjectName(QStringLiteral("LabelDir"));
    labelDir_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The places must be filled before the first OpenFolder, which marks the place holding the
    // folder.
    FillPlaces();

    connect(driveCB_, &QComboBox::activated, this,
            [this](int index) { OpenFolder(driveCB_->itemData(index).toString()); });
    connect(dirLB_, &QListWidget::itemClicked, this, &TFileBrowser::FolderItemChosen);
    dirLB_->installEventFilter(this);
    // The item must be current and still selected, so clearing the selection emits nothing.
    connect(fileLB_, &QListWidget::itemSelectionChanged, this, [this] {
        const QListWidgetItem* item = fileLB_->currentItem();
        if (!filling_ && item != nullptr && item->isSelected()) emit FileSelected(FullName(item));
    });
    // A click emits again even when the selection does not change, as on the item already
    // selected.
    connect(fileLB_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { emit FileSelected(FullName(item)); });
    connect(fileLB_, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { emit FileConfirmed(FullName(item)); });

    OpenFolder(QDir::homePath());
}

std::string TFileBrowser::FolderName() const { return QFile::encodeName(folder_).toStdString(); }

void TFileBrowser::SetPatterns(std::vector<std::string> patterns)
{
    // An empty list becomes "*", so every file is listed instead of none.
    patterns_ = patterns.empty() ? std::vector<std::string>{"*"} : std::move(patterns);
    FillFiles();
}

bool TFileBrowser::OpenFolder(const QString& folder)
{
    // An unusable folder leaves folder_, the label and all lists as they were.
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) return false;
    folder_ = Clean(folder);
    labelDir_->setText(folder_);
    ShowPlaceOf(folder_);
    FillFolders();
    FillFiles();
    return true;
}

bool TFileBrowser::PointAt(const std::string& fileName)
{
    // A relative name is resolved against the process's working folder by QFileInfo.
    const QFileInfo file(QFile::decodeName(QByteArray::fromStdString(fileName)));
    if (!OpenFolder(file.absolutePath())) return false;
    SelectFile(file.fileName());
    return true;
}

void TFileBrowser::SelectFile(const QString& name)
{
    // Setting the current item would otherwise emit FileSelected as if the user had chosen it;
    // when the name is not listed, nothing stays selected.
    filling_ = true;
    fileLB_->clearSelection();
    const auto found = fileLB_->findItems(name, Qt::MatchExactly);
    if (!found.isEmpty()) {
        fileLB_->setCurrentItem(found.front());
        fileLB_->scrollToItem(found.front());
    }
    filling_ = false;
}

void TFileBrowser::Refresh()
{
    if (!OpenFolder(folder_)) {
        // The folder vanished: go up until one exists.
        QDir up(folder_);
        // The loop ends when the folder exists or cdUp fails; when no existing folder was reached,
        // the root is opened.
        while (!up.exists() && up.cdUp()) {}
        OpenFolder(up.exists() ? up.absolutePath() : QDir::rootPath());
    }
}

void TFileBrowser::FillPlaces()
{
    driveCB_->clear();
    // Home and root come first; a mounted volume whose cleaned root path equals one already in the
    // box is not added again.
    driveCB_->addItem(QDir::homePath(), QDir::homePath());
    driveCB_->addItem(QDir::rootPath(), QDir::rootPath());
    const auto volumes = QStorageInfo::mountedVolumes();
    for (const QStorageInfo& volume : volumes) {
        if (!volume.isValid() || !volume.isReady()) continue;
        const QString root = Clean(volume.rootPath());
        if (driveCB_->findData(root) >= 0) continue;
        driveCB_->addItem(root, root);
    }
}

// The place whose folder holds the current folder most closely is shown as chosen.
void TFileBrowser::ShowPlaceOf(const QString& folder)
{
    int best = -1;
    qsizetype bestLength = -1;
    for (int i = 0; i < driveCB_->count(); ++i) {
        const QString place = driveCB_->itemData(i).toString();
        // With places "/", "/home/u" and "/media/s", the folder "/home/u/docs" is held by "/" (1
        // character) and "/home/u" (7), so "/home/u" is chosen; the added "/" keeps "/home/u2"
        // from matching "/home/u".
        const bool holds = folder == place || place == QDir::rootPath() || folder.startsWith(place + u'/');
        if (holds && place.size() > bestLength) {
            best = i;
            bestLength = place.size();
        }
    }
    // Stays -1, showing no place, when no place holds the folder.
    driveCB_->setCurrentIndex(best);
}

void TFileBrowser::FillFolders()
{
    dirLB_->clear();
    const QDir dir(folder_);
    // The root gets no ".." entry; sub-folders are sorted by name with letter case ignored.
    if (!dir.isRoot()) dirLB_->addItem(kParent);
    dirLB_->addItems(dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase));
}

void TFileBrowser::FillFiles()
{
    // The guard keeps clear() from emitting selections; names are matched as native bytes, the
    // form the patterns are given in.
    filling_ = true;
    fileLB_->clear();
    const QStringList files = QDir(folder_).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QString& file : files)
        if (MatchesAnyPattern(QFile::encodeName(file).toStdString(), patterns_)) fileLB_->addItem(file);
    filling_ = false;
}

void TFileBrowser::FolderItemChosen(QListWidgetItem* item)
{
    if (item == nullptr) return;
    // ".." opens the parent path of the current folder; when the target cannot be opened, as after
    // it vanished, Refresh reads the folder again or climbs to one that exists.
    const QString target = item->text() == kParent ? QFileInfo(folder_).path() : QDir(folder_).filePath(item->text());
    if (!OpenFolder(target)) Refresh();
}

std::string TFileBrowser::FullName(const QListWidgetItem* item) const
{
    // The name is built from the folder shown now, so it must be called before the folder changes.
    return QFile::encodeName(QDir(folder_).filePath(item->text())).toStdString();
}

// Return in the folder list opens the current folder, as a click does.
bool TFileBrowser::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == dirLB_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            FolderItemChosen(dirLB_->currentItem());
            return true;
        }
    }
    // Other keys and all events of other objects keep their normal handling.
    return QObject::eventFilter(watched, event);
}

}  // namespace pendrix
