// The file browser both file dialogs are built from, in place of the drive, folder and file
// list controls of other desktops: a box of places (home folder, "/", mounted volumes), the
// current folder's sub-folders with ".." (one click opens a folder), and its files that match
// the chosen patterns. The widgets belong to the dialog window, which arranges them.
#pragma once

#include <QObject>
#include <QString>

#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QWidget;

namespace pendrix {

class TFileBrowser : public QObject {
    Q_OBJECT
public:
    // Creates the widgets as children of window and starts in the home folder.
    explicit TFileBrowser(QWidget* window);

    QComboBox* DriveCB() const { return driveCB_; }
    QListWidget* DirLB() const { return dirLB_; }
    QListWidget* FileLB() const { return fileLB_; }
    QLabel* LabelDir() const { return labelDir_; }

    // The folder shown, absolute, without a trailing "/" (except the root "/").
    QString Folder() const { return folder_; }
    // The same as native bytes.
    std::string FolderName() const;

    // The files listed are those matching one of patterns ("*" and "?", letter case ignored).
    void SetPatterns(std::vector<std::string> patterns);
    // False (and nothing changes) when folder is not an existing folder.
    bool OpenFolder(const QString& folder);
    // Opens the folder of fileName and selects the file when it is listed; false when the
    // folder does not exist.
    bool PointAt(const std::string& fileName);
    // Selects the file of that name (without folder) in the list, when it is there; quietly.
    void SelectFile(const QString& name);
    // Reads the folder again.
    void Refresh();

signals:
    // The user selected a file (click or keys); its full name as native bytes.
    void FileSelected(const std::string& fileName);
    // The user double-clicked a file.
    void FileConfirmed(const std::string& fileName);

private:
    void FillPlaces();
    void ShowPlaceOf(const QString& folder);
    void FillFolders();
    void FillFiles();
    void FolderItemChosen(QListWidgetItem* item);
    std::string FullName(const QListWidgetItem* item) const;
    bool eventFilter(QObject* watched, QEvent* event) override;

    QComboBox* driveCB_;
    QListWidget* dirLB_;
    QListWidget* fileLB_;
    QLabel* labelDir_;
    QString folder_;
    std::vector<std::string> patterns_{"*"};
    bool filling_ = false;  // selection changes made by the browser itself are not the user's
};

}  // namespace pendrix
