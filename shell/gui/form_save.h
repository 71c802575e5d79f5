// The window of the save dialog: the name field EditFileName above the file browser, the
// folders of earlier files in CBOldDirs, and buttons to make a new folder (typed into the
// field EditNeuesVerz, shown on the first press) and to remove an empty folder.
#pragma once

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

private:
    void OldDirChosen(int index);
    void NeuesVerzClick();
    void VerzLoeschenClick();

    std::vector<std::string> oldDirs_;
    TFileBrowser* browser_;
    QLineEdit* editFileName_;
    QComboBox* cbOldDirs_;
    QPushButton* btnNeuesVerz_;
    QPushButton* btnVerzLoeschen_;
    QLineEdit* editNeuesVerz_;
    QPushButton* btnOk_;
};

}  // namespace pendrix
