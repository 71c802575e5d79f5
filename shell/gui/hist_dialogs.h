// The open and save dialogs with a history: each remembers the files chosen before in a
// recent-first list kept in a section of the settings, offers them for a quick choice and
// starts in the folder of the last file. File names are native bytes (UTF-8).
#pragma once

#include "shell/bettermem.h"

#include <string>

class QDialog;
class QWidget;

namespace pendrix {

class THistOpenDialog {
public:
    virtual ~THistOpenDialog() = default;

    std::string Title;     // window caption when not empty
    std::string FileName;  // in: the proposal; out: the chosen file
    int HelpContext = 0;
    // "description|pattern|description|pattern", e.g. "Alle Dateien (*.*)|*.*".
    std::string Filter;
    // History entries naming files that do not exist are dropped when the dialog opens.
    bool CheckFileExistence = true;

    // True when a file was chosen (its name is then in FileName). The history section is
    // rewritten whether or not the dialog was confirmed. Without settings or section the
    // dialog runs without history.
    bool Execute(TBetterMemIniFile* ini, const std::string& section, QWidget* parent);

protected:
    // Shows the filled window modally and gives its result code; tests drive it instead.
    virtual int RunWindow(QDialog& window);
};

class THistSaveDialog {
public:
    virtual ~THistSaveDialog() = default;

    std::string Title;
    std::string FileName;
    int HelpContext = 0;
    // The extension given to a name typed without one (with or without its dot).
    std::string DefaultExt;
    // History entries naming files that do not exist are dropped after a confirmed run.
    bool CheckFileExistence = false;

    // True when confirmed with a name; the full name is then in FileName and heads the
    // history.
    bool Execute(TBetterMemIniFile* ini, const std::string& section, QWidget* parent);

protected:
    virtual int RunWindow(QDialog& window);
};

}  // namespace pendrix
