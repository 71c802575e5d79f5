#include "tests/shell/main_window_test_support.h"

#include "shell/gui/hist_dialogs.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <cstdlib>

namespace pendrix {
TAntwort FakePrompts::JaNeinAbbrechen(QWidget*, const std::string& question)
{
    Fragen.push_back(question);
    // An empty script answers Abbrechen, so a test that scripts nothing sees each Yes/No/Cancel
    // question cancelled.
    if (Antworten.empty()) return TAntwort::Abbrechen;
    const TAntwort antwort = Antworten.front();
    Antworten.pop_front();
    return antwort;
}

bool FakePrompts::JaNein(QWidget*, const std::string& question)
{
    Fragen.push_back(question);
    return JaNeinAntwort;
}

bool FakePrompts::ChooseFileToOpen(THistOpenDialog& dialog, TBetterMemIniFile&, const std::string&, QWidget*)
{
    ++OpenRuns;
    OpenFilter = dialog.Filter;
    // Without OpenChoice, dialog.FileName stays untouched and the dialog counts as cancelled.
    if (!OpenChoice) return false;
    dialog.FileName = *OpenChoice;
    return true;
}

bool FakePrompts::ChooseFileToSave(THistSaveDialog& dialog, TBetterMemIniFile&, const std::string&, QWidget*)
{
    ++SaveRuns;
    SaveProposals.push_back(dialog.FileName);
    SaveDefaultExts.push_back(dialog.DefaultExt);
    SaveHelpContexts.push_back(dialog.HelpContext);
    if (!SaveChoice) return false;
    dialog.FileName = *SaveChoice;
    return true;
}

ScopedEnv::ScopedEnv(const char* name, const std::string& value) : name_(name)
{
    // A variable that was unset before stays unset afterwards: old_ stays empty, so the destructor
    // calls unsetenv.
    if (const char* old = std::getenv(name)) old_ = old;
    ::setenv(name, value.c_str(), 1);
}

ScopedEnv::~ScopedEnv()
{
    if (old_)
        ::setenv(name_.c_str(), old_->c_str(), 1);
    else
        ::unsetenv(name_.c_str());
}

}  // namespace pendrix
