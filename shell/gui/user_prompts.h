// The questions and file choices the main window puts to the user, behind one interface so
// that tests can answer them. TDialogPrompts shows the real message boxes (German buttons)
// and runs the file dialogs with history.
#pragma once

#include <string>

class QWidget;

namespace pendrix {

class TBetterMemIniFile;
class THistOpenDialog;
class THistSaveDialog;

enum class TAntwort { Ja, Nein, Abbrechen };

class TUserPrompts {
public:
    virtual ~TUserPrompts() = default;
    // question is Windows-1252 text.
    virtual TAntwort JaNeinAbbrechen(QWidget* parent, const std::string& question) = 0;
    virtual bool JaNein(QWidget* parent, const std::string& question) = 0;
    // Run the dialog on the settings' history section; true when a file was chosen.
    virtual bool ChooseFileToOpen(THistOpenDialog& dialog, TBetterMemIniFile& ini, const std::string& section,
                                  QWidget* parent) = 0;
    virtual bool ChooseFileToSave(THistSaveDialog& dialog, TBetterMemIniFile& ini, const std::string& section,
                                  QWidget* parent) = 0;
};

class TDialogPrompts final : public TUserPrompts {
public:
    TAntwort JaNeinAbbrechen(QWidget* parent, const std::string& question) override;
    bool JaNein(QWidget* parent, const std::string& question) override;
    bool ChooseFileToOpen(THistOpenDialog& dialog, TBetterMemIniFile& ini, const std::string& section,
                          QWidget* parent) override;
    bool ChooseFileToSave(THistSaveDialog& dialog, TBetterMemIniFile& ini, const std::string& section,
                          QWidget* parent) override;
};

}  // namespace pendrix
