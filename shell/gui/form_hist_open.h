// The window of the open dialog: the history drop-down CBFileName above the file browser and
// the file-type box. Choosing a file, in the list or in the drop-down, moves it to the front
// of the history at once, so the order changes even when the window is cancelled.
#pragma once

#include "shell/file_choice.h"
#include "shell/hist.h"

#include "shell/gui/window_frame.h"

#include <string>
#include <vector>

class QComboBox;

namespace pendrix {

class TFileBrowser;

class TFormHistOpen : public TWindowFrame {
    Q_OBJECT
public:
    TFormHistOpen(THistList& history, std::vector<TDateiFilter> filter, QWidget* parent);

    TFileBrowser& Browser() { return *browser_; }
    // The entry of CBFileName (native bytes); empty when the history is empty.
    std::string ChosenFileName() const;

private:
    void FillHistory();
    void FileSelected(const std::string& fileName);
    void HistoryChosen(int index);
    void FilterChosen(int index);

    THistList& history_;
    std::vector<TDateiFilter> filter_;
    TFileBrowser* browser_;
    QComboBox* cbFileName_;
    QComboBox* filterCB_;
};

}  // namespace pendrix
