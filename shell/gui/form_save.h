// The window of the save dialog: the name field EditFileName above the file browser, the
// folders of earlier files in CBOldDirs, and buttons to make a new folder (typed into the
// field EditNeuesVerz, shown on the first press) and to remove an empty folder. OK takes the
// typed name as shell/file_choice.h reads it: a name or a path of an existing folder closes
// the window, a folder's name opens that folder, and a path into a folder that does not
// exist is refused with a message.
#pragma once

#include "shell/file_choice.h"
#include "shell/gui/window_frame.h"

#include <string>
#include <vector>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace pendrix {

class TFileBrowser;

class TFormSave : public TWindowFrame {
    Q_OBJECT
public:
    TFormSave(std::vector<std::string> oldDirs, QWidget* parent);

    TFileBrowser& Browser() { return *browser_; }
    QLineEdit* EditFileName() const { return editFileName_; }

    // The extension given to a name typed without one.
    void SetDefaultExt(std::string defaultExt) { defaultExt_ = std::move(defaultExt); }
    // What the typed name stands for in the folder shown.
    TTypedSaveName TypedName() const;
    // The file the typed name stands for; empty when it names none.
    std::string ChosenFileName() const;

    void accept() override;

private:
    void OldDirChosen(int index);
    void NeuesVerzClick();
    void VerzLoeschenClick();

    std::vector<std::string> oldDirs_;
    std::string defaultExt_;
    TFileBrowser* browser_;
    QLineEdit* editFileName_;
    QComboBox* cbOldDirs_;
    QPushButton* btnNeuesVerz_;
    QPushButton* btnVerzLoeschen_;
    QLineEdit* editNeuesVerz_;
    QPushButton* btnOk_;
};

}  // namespace pendrix
