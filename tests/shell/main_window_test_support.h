// What the main window's tests share: scripted answers to the window's questions and file
// dialogs, and environment variables set for one test.
#pragma once

#include "shell/gui/user_prompts.h"

#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace pendrix {

// Answers questions from a script and records them; file dialogs "choose" the given names.
struct FakePrompts final : TUserPrompts {
    std::vector<std::string> Fragen;
    std::deque<TAntwort> Antworten;  // for Yes/No/Cancel; Abbrechen when the script is used up
    bool JaNeinAntwort = false;
    std::optional<std::string> OpenChoice;  // nothing: the dialog is cancelled
    std::optional<std::string> SaveChoice;
    int OpenRuns = 0;
    int SaveRuns = 0;
    std::string OpenFilter;
    std::vector<std::string> SaveProposals;    // FileName each save dialog was given
    std::vector<std::string> SaveDefaultExts;  // DefaultExt of each save dialog
    std::vector<int> SaveHelpContexts;

    TAntwort JaNeinAbbrechen(QWidget* parent, const std::string& question) override;
    bool JaNein(QWidget* parent, const std::string& question) override;
    bool ChooseFileToOpen(THistOpenDialog& dialog, TBetterMemIniFile& ini, const std::string& section,
                          QWidget* parent) override;
    bool ChooseFileToSave(THistSaveDialog& dialog, TBetterMemIniFile& ini, const std::string& section,
                          QWidget* parent) override;
};

// Sets an environment variable while it lives, then restores the former value.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::string& value);
    ~ScopedEnv();
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    std::string name_;
    std::optional<std::string> old_;
};

}  // namespace pendrix
