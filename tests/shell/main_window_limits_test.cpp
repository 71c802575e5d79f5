// The main window at the limits of the machine and the command line: a command that runs
// out of memory, and a diary named relative to the current folder.
#include "core/diary_file.h"
#include "core/report_error.h"
#include "shell/gui/form_main.h"
#include "shell/program_folder.h"
#include "tests/shell/main_window_test_support.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <new>

namespace pendrix {
namespace {

namespace fs = std::filesystem;

// Each test gets its own temporary folder, which is handed to home_ as the value for PENDRIX_HOME,
// so settings are read from and written to a fresh folder.
class MainWindowLimitsTest : public ::testing::Test {
protected:
    MainWindowLimitsTest() : home_("PENDRIX_HOME", dir_.Path().string()) {}

    std::unique_ptr<TFormMain> Start(std::vector<std::string> argumente = {})
    {
        TFormMain::TStart start{Programmverzeichnis(), "/opt/pendrix/bin/pendrix", std::move(argumente)};
        return std::make_unique<TFormMain>(start, prompts_, registry_);
    }

    // dir_ is declared before home_, so it already exists when the constructor takes its path for
    // home_.
    test::TempDir dir_;
    ScopedEnv home_;
    // The tests read the messages the main window reports from messages_.
    test::RecordingSink messages_;
    FakePrompts prompts_;
    TFensterRegister registry_;
};

TEST_F(MainWindowLimitsTest, ACommandThatRunsOutOfMemoryIsReportedAndTheDiaryStays)
{
    TTagebuchDokument d;
    d.Tagebuch.Einheiten.resize(2);
    d.Tagebuch.Einheiten[0].Datum = d.Tagebuch.Einheiten[1].Datum = "20050110000000";
    test::WriteFileBytes(dir_.File("lauf.LTB"), TagebuchText(d.Tagebuch));
    // The registered window throws bad_alloc. The main window must report this with its own text
    // instead of letting it escape, and keep the loaded diary unchanged and unmarked.
    registry_.Registrieren(TBefehl::Bericht, [](TAppContext&, QWidget*) { throw std::bad_alloc(); });
    auto form = Start({dir_.File("lauf.LTB")});
    form->Ausfuehren(TBefehl::Bericht);
    EXPECT_EQ(messages_.Messages,
              std::vector<std::string>{"Nicht genug Arbeitsspeicher, um den Befehl auszuf\xfchren."});
    EXPECT_EQ(form->Context().Tagebuch(), d.Tagebuch);
    EXPECT_EQ(form->Context().Dokument.Dateiname, dir_.File("lauf.LTB"));
    EXPECT_FALSE(form->Context().Dokument.Geaendert);
}

TEST_F(MainWindowLimitsTest, ARelativeNameFromTheCommandLineOrTheSettingsBecomesTheFullName)
{
    fs::create_directory(dir_.File("daten"));
    test::WriteFileBytes(dir_.File("daten/lauf.LTB"), TagebuchText(TLauftagebuch{}));
    const std::string voll = dir_.File("daten/lauf.LTB");
    struct Case {
        const char* name;
        std::string ini;
        std::vector<std::string> argumente;
    } cases[] = {
        {"command line", "", {"daten/lauf.LTB"}},
        {"settings", "[Dateien]\r\nTagebuch=./daten/lauf.LTB\r\n", {}},
    };
    for (const Case& c : cases) {
        test::WriteFileBytes(dir_.File("ZRT.INI"), c.ini);
        // The current folder is changed only while the window starts, which is when the relative
        // name is resolved, and is restored at once so later code sees the old folder. Both
        // "daten/lauf.LTB" and "./daten/lauf.LTB" must become the same full name in the document
        // and the caption.
        const fs::path previous = fs::current_path();
        fs::current_path(dir_.Path());
        auto form = Start(c.argumente);
        fs::current_path(previous);
        EXPECT_EQ(form->Context().Dokument.Dateiname, voll) << c.name;
        EXPECT_EQ(form->windowTitle(), QString::fromStdString("Pendrix - " + voll)) << c.name;
    }
}

}  // namespace
}  // namespace pendrix
