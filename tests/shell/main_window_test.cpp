// The main window on the offscreen platform: start-up and shut-down against a temporary
// program folder, the diary file commands with scripted answers, the registry of windows and
// the look of the tool bar.
#include "core/diary_file.h"
#include "core/doc_exec.h"
#include "reports/data_export.h"
#include "shell/bettermem.h"
#include "shell/gui/builtin_picture.h"
#include "shell/gui/desktop_shortcut.h"
#include "shell/gui/form_main.h"
#include "shell/gui/qt_text.h"
#include "shell/program_folder.h"
#include "tests/shell/main_window_test_support.h"
#include "tests/support/test_support.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <optional>

namespace pendrix {
namespace {

using test::ReadFileBytes;
using test::WriteFileBytes;

// Makes the temporary folder the program folder through PENDRIX_HOME, with a "daten" subfolder for
// diary files. Start builds a main window on the fixture's prompts and registry of windows.
// Answers set on prompts_ after Start still take effect, so tests can script each dialog at any
// point.
class MainWindowTest : public ::testing::Test {
protected:
    MainWindowTest() : home_("PENDRIX_HOME", dir_.Path().string())
    {
        std::filesystem::create_directory(dir_.Path() / "daten");
        // Programmverzeichnis is read only after home_ is set, so it yields the temporary folder
        // with a trailing slash.
        programmverzeichnis_ = Programmverzeichnis();
    }

    // A diary file with the given number of units, named under the data folder.
    std::string Diary(const std::string& name, int units)
    {
        TTagebuchDokument d;
        for (int i = 0; i < units; ++i) {
            TEinheit e;
            // Unit i is dated 10 + i January 2005; e.g. i = 2 gives "20050112000000", which the
            // status line shows as 12.01.2005.
            e.Datum = "2005011" + std::to_string(i) + "000000";
            // Each unit gets its own duration, so a test can tell which unit a window was shown:
            // the second unit has 1801.
            e.Dauer = 1800 + i;
            e.Streckenlaenge = 5000;
            d.Tagebuch.Einheiten.push_back(e);
        }
        const std::string file = Daten(name);
        WriteFileBytes(file, TagebuchText(d.Tagebuch));
        return file;
    }

    std::string Daten(const std::string& name) const { return (dir_.Path() / "daten" / name).string(); }
    std::string Ini() const { return programmverzeichnis_ + "ZRT.INI"; }
    void WriteIni(const std::string& text) const { WriteFileBytes(Ini(), text); }
    std::string IniValue(const char* section, const char* key) const
    {
        return TBetterMemIniFile(Ini()).ReadString(section, key, "<none>");
    }

    std::unique_ptr<TFormMain> Start(std::vector<std::string> argumente = {})
    {
        // The executable path is fixed, so the shortcut test can compare the written launcher with
        // DesktopEntrag built from the same path.
        TFormMain::TStart start{programmverzeichnis_, "/opt/pendrix/bin/pendrix", std::move(argumente)};
        return std::make_unique<TFormMain>(start, prompts_, registry_);
    }

    test::TempDir dir_;
    ScopedEnv home_;
    std::string programmverzeichnis_;
    test::RecordingSink messages_;
    FakePrompts prompts_;
    TFensterRegister registry_;
};

TEST_F(MainWindowTest, TheProgramFolderComesFromPendrixHome)
{
    EXPECT_EQ(programmverzeichnis_, dir_.Path().string() + "/");
}

// A start without a settings file and without arguments gives no file name, the default profiles,
// and no messages or questions.
TEST_F(MainWindowTest, StartWithoutSettingsShowsAnEmptyDiary)
{
    auto form = Start();
    EXPECT_EQ(form->windowTitle(), "Pendrix");
    EXPECT_EQ(form->Context().Dokument.Dateiname, kUnbekannt);
    EXPECT_TRUE(form->Context().Tagebuch().Einheiten.empty());
    EXPECT_FALSE(form->Context().Dokument.Geaendert);
    EXPECT_EQ(form->Context().Profile.Items(),
              (std::vector<std::string>{"bergig", "h\xfcgelig", "etwas wellig", "eben"}));
    EXPECT_TRUE(messages_.Messages.empty());
    EXPECT_TRUE(prompts_.Fragen.empty());
}

TEST_F(MainWindowTest, TheStatusLineGuidesANewUserAndThenTellsWhatTheDiaryHolds)
{
    // The registered unit entry sets the date of the last unit, so the status line after the
    // command must show that date.
    registry_.Registrieren(TBefehl::Einheiten, [](TAppContext& ctx, QWidget*) {
        ctx.Tagebuch().Einheiten.back().Datum = "20050301000000";
    });
    auto form = Start();
    form->show();
    EXPECT_TRUE(form->Statuszeile()->isVisible());
    EXPECT_EQ(form->Statuszeile()->text(),
              QString::fromUtf8("Strg+E: erste \u00dcbungseinheit eingeben \u00b7 Datei|Laden: Tagebuch \u00f6ffnen"));

    prompts_.OpenChoice = Diary("lauf.LTB", 3);
    form->Aktion(TBefehl::Laden)->trigger();
    EXPECT_EQ(form->Statuszeile()->text(), QString::fromUtf8("3 \u00dcbungseinheiten, die letzte am 12.01.2005"));

    // With Immerneu the unit entry adds a fresh unit before its window opens, which is why the
    // count rises from 3 to 4.
    form->Context().Einstellungen.Immerneu = true;
    form->Aktion(TBefehl::Einheiten)->trigger();
    EXPECT_EQ(form->Statuszeile()->text(), QString::fromUtf8("4 \u00dcbungseinheiten, die letzte am 01.03.2005"));
}

TEST_F(MainWindowTest, TheDiaryNamedInTheSettingsIsLoaded)
{
    const std::string lauf = Diary("lauf.LTB", 3);
    WriteIni("[Dateien]\r\nTagebuch=" + lauf + "\r\n");
    auto form = Start();
    EXPECT_EQ(form->Context().Dokument.Dateiname, lauf);
    EXPECT_EQ(form->Context().Tagebuch().Einheiten.size(), 3u);
    EXPECT_EQ(form->windowTitle(), QString::fromStdString("Pendrix - " + lauf));
    EXPECT_FALSE(form->Context().Dokument.Geaendert);
}

TEST_F(MainWindowTest, AMissingDiaryInTheSettingsIsSkippedSilently)
{
    // A diary named in the settings but missing on disk gives neither a message nor a caption with
    // its name.
    WriteIni("[Dateien]\r\nTagebuch=" + Daten("weg.LTB") + "\r\n");
    auto form = Start();
    EXPECT_EQ(form->windowTitle(), "Pendrix");
    EXPECT_TRUE(messages_.Messages.empty());
}

TEST_F(MainWindowTest, AFileArgumentWinsOverTheSettings)
{
    const std::string alt = Diary("alt.LTB", 1);
    const std::string neu = Diary("neu.LTB", 2);
    WriteIni("[Dateien]\r\nTagebuch=" + alt + "\r\n");
    auto form = Start({neu});
    EXPECT_EQ(form->Context().Dokument.Dateiname, neu);
    EXPECT_EQ(form->Context().Tagebuch().Einheiten.size(), 2u);
    EXPECT_EQ(form->windowTitle(), QString::fromStdString("Pendrix - " + neu));
    form.reset();
    // The settings keep the old name until the next load or save.
    EXPECT_EQ(IniValue("Dateien", "Tagebuch"), alt);
}

TEST_F(MainWindowTest, ShortcutOptionsAskTheQuestionAndAbsolutePathsAreFiles)
{
    struct Case {
        std::string argument;
        bool asks;
    };
    // The letter s after "-" or "/" in either case asks the shortcut question. "-x" asks nothing,
    // and a path starting with "/" is taken as a file name even though it starts like "/s".
    const Case cases[] = {{"-s", true}, {"-S", true},  {"/S", true},
                          {"/s", true}, {"-x", false}, {"/home/x/lauf.LTB", false}};
    for (const Case& c : cases) {
        prompts_.Fragen.clear();
        // The answer No keeps each round from writing a launcher; the file named by the absolute
        // path does not exist, so the caption stays plain.
        prompts_.JaNeinAntwort = false;
        auto form = Start({c.argument});
        const std::vector<std::string> want =
            c.asks ? std::vector<std::string>{kShortcutFrage} : std::vector<std::string>{};
        EXPECT_EQ(prompts_.Fragen, want) << c.argument;
        EXPECT_EQ(form->windowTitle(), "Pendrix") << c.argument;
    }
    EXPECT_TRUE(messages_.Messages.empty());
}

TEST_F(MainWindowTest, ShutDownWritesListsGeometryAndKeepsOtherSettings)
{
    // Sections the window does not own must survive the shutdown unchanged.
    WriteIni("[Bericht]\r\nBis=Heute\r\nTitel=Meine L\xe4ufe\r\n");
    auto form = Start();
    form->setGeometry(120, 90, 700, 480);
    form->Context().Einstellungen.Immerneu = true;
    form->Context().Wetter.Add("Nebel");
    form.reset();

    TBetterMemIniFile ini(Ini());
    EXPECT_EQ(ini.ReadString("Bericht", "Bis", ""), "Heute");
    EXPECT_EQ(ini.ReadString("Bericht", "Titel", ""), "Meine L\xe4ufe");
    EXPECT_EQ(ini.ReadSectionValues("Profile"),
              (std::vector<std::string>{"0=bergig", "1=h\xfcgelig", "2=etwas wellig", "3=eben"}));
    EXPECT_EQ(ini.ReadString("Wetter", "0", ""), "Nebel");
    EXPECT_EQ(ini.ReadString("Trainingsarten", "0", ""), "Wettkampf");
    EXPECT_TRUE(ini.ReadBool("Verschiedenes", "Immerneu", false));
    // Shutting down also writes a value of the layout section that the test never set.
    EXPECT_EQ(ini.ReadString("HTMLlayout", "TabBg", ""), "#FFEADF");
    const std::string geometrie = ini.ReadString("Fenster", "Hauptfenster", "");
    // Only the start of the geometry value and the right edge are checked; the right edge is 120 +
    // 700 = 820.
    EXPECT_EQ(geometrie.substr(0, 2), "0 ") << geometrie;
    EXPECT_NE(geometrie.find(" 820 "), std::string::npos) << "right = 120 + 700: " << geometrie;
}

TEST_F(MainWindowTest, TheWindowComesBackWhereItWas)
{
    auto form = Start();
    form->setGeometry(130, 100, 640, 470);
    form.reset();
    form = Start();
    // Only the size is compared, the position is not.
    EXPECT_EQ(form->geometry().size(), QSize(640, 470));
}

TEST_F(MainWindowTest, QuickSaveBeforeAnyLoadDoesNothing)
{
    // Without a file name, quick save writes nothing, opens no save dialog and reports nothing, so
    // the diary stays marked as changed.
    auto form = Start();
    form->Context().Tagebuch().Einheiten.emplace_back();
    form->Context().Dokument.Geaendert = true;
    form->DateiSchnellspeichernExecute();
    EXPECT_TRUE(std::filesystem::is_empty(dir_.Path() / "daten"));
    EXPECT_EQ(prompts_.SaveRuns, 0);
    EXPECT_TRUE(messages_.Messages.empty());
    EXPECT_TRUE(form->Context().Dokument.Geaendert);
}

TEST_F(MainWindowTest, QuickSaveWritesUnderTheSameName)
{
    const std::string lauf = Diary("lauf.LTB", 1);
    auto form = Start({lauf});
    // Quick save writes under the loaded name without a dialog, and the file then holds the remark
    // set here.
    form->Context().Tagebuch().Einheiten[0].Bemerkung = "schnell gespeichert";
    form->Context().Dokument.Geaendert = true;
    form->DateiSchnellspeichernExecute();
    EXPECT_NE(ReadFileBytes(lauf).find("Bm=schnell gespeichert"), std::string::npos);
    EXPECT_FALSE(form->Context().Dokument.Geaendert);
    EXPECT_EQ(prompts_.SaveRuns, 0);
}

TEST_F(MainWindowTest, SavingUnderATextNameWritesTheDiaryExtension)
{
    auto form = Start();
    form->Context().Tagebuch().Einheiten.emplace_back();
    form->Context().Dokument.Geaendert = true;
    // The chosen name "lauf.txt" is written as "lauf.LTB", and the document name, caption and
    // settings all follow the written name.
    prompts_.SaveChoice = Daten("lauf.txt");
    EXPECT_TRUE(form->DateiSpeichernExecute());

    const std::string written = Daten("lauf.LTB");
    EXPECT_TRUE(std::filesystem::exists(written));
    EXPECT_FALSE(std::filesystem::exists(Daten("lauf.txt")));
    EXPECT_EQ(form->Context().Dokument.Dateiname, written);
    EXPECT_FALSE(form->Context().Dokument.Geaendert);
    EXPECT_EQ(form->windowTitle(), QString::fromStdString("Pendrix - " + written));
    EXPECT_EQ(form->Context().Ini.ReadString("Dateien", "Tagebuch", ""), written);
}

TEST_F(MainWindowTest, AFailedSaveLeavesNameCaptionAndSettings)
{
    const std::string lauf = Diary("lauf.LTB", 1);
    auto form = Start({lauf});
    form->Context().Dokument.Geaendert = true;
    // Saving into a folder that does not exist fails with exactly one message. Name, changed flag
    // and caption stay, and the settings get no name, because a start from the command line writes
    // none.
    prompts_.SaveChoice = Daten("fehlt/neu.LTB");
    EXPECT_FALSE(form->DateiSpeichernExecute());
    EXPECT_EQ(messages_.Messages.size(), 1u);
    EXPECT_EQ(form->Context().Dokument.Dateiname, lauf);
    EXPECT_TRUE(form->Context().Dokument.Geaendert);
    EXPECT_EQ(form->windowTitle(), QString::fromStdString("Pendrix - " + lauf));
    EXPECT_EQ(form->Context().Ini.ReadString("Dateien", "Tagebuch", "<none>"), "<none>");
}

TEST_F(MainWindowTest, TheSaveDialogProposesTheCurrentDiary)
{
    const std::string lauf = Diary("lauf.LTB", 1);
    auto form = Start({lauf});
    form->DateiSpeichernExecute();
    // The save dialog gets the current file name as its proposal, and for a new diary it gets an
    // empty string.
    EXPECT_EQ(prompts_.SaveProposals, std::vector<std::string>{lauf});
}

TEST_F(MainWindowTest, TheSaveDialogProposesNothingForANewDiary)
{
    auto form = Start();
    form->DateiSpeichernExecute();
    EXPECT_EQ(prompts_.SaveProposals, std::vector<std::string>{""});
}

// Counts the documents the program would open.
struct CountingOpener final : DocumentOpener {
    CountingOpener() : previous(SetDocumentOpener(this)) {}
    ~CountingOpener() override { SetDocumentOpener(previous); }
    bool Open(const std::string&, int) override
    {
        ++opened;
        return true;
    }
    DocumentOpener* previous;
    int opened = 0;
};

TEST_F(MainWindowTest, TheDataTableIsWrittenAsHtmWithABackupAndNotOpened)
{
    CountingOpener opener;
    auto form = Start({Diary("lauf.LTB", 2)});
    WriteFileBytes(Daten("tabelle.htm"), "alt");
    // The chosen ".xls" name is turned into ".htm", the older file of that name is kept as ".BAK",
    // and the table is not opened afterwards.
    prompts_.SaveChoice = Daten("tabelle.xls");
    form->Aktion(TBefehl::HtmlDatentabelle)->trigger();
    EXPECT_TRUE(messages_.Messages.empty());
    EXPECT_EQ(prompts_.SaveDefaultExts, std::vector<std::string>{".htm"});
    // The save dialog for the table receives ".htm" as its default extension and the help context
    // 250.
    EXPECT_EQ(prompts_.SaveHelpContexts, std::vector<int>{250});
    EXPECT_EQ(ReadFileBytes(Daten("tabelle.htm")), ExportHtml(form->Context().Tagebuch()));
    EXPECT_EQ(ReadFileBytes(Daten("tabelle.BAK")), "alt");
    EXPECT_FALSE(std::filesystem::exists(Daten("tabelle.xls")));
    EXPECT_EQ(opener.opened, 0);
    EXPECT_FALSE(form->Context().Dokument.Geaendert);

    // The diary's own save keeps its default extension.
    prompts_.SaveChoice.reset();
    form->DateiSpeichernExecute();
    EXPECT_EQ(prompts_.SaveDefaultExts.back(), ".LTB");
}

TEST_F(MainWindowTest, TheDataTableThatCannotBeWrittenIsReportedAndACancelWritesNothing)
{
    auto form = Start({Diary("lauf.LTB", 1)});
    prompts_.SaveChoice = Daten("fehlt/tabelle.htm");
    // A table that cannot be created gives one message naming the file, and the cancelled second
    // attempt adds no message.
    EXPECT_FALSE(form->DatentabelleSpeichernExecute());
    EXPECT_EQ(messages_.Messages, std::vector<std::string>{"Konnte " + Daten("fehlt/tabelle.htm") + " nicht anlegen."});
    prompts_.SaveChoice.reset();
    EXPECT_FALSE(form->DatentabelleSpeichernExecute());
    EXPECT_EQ(messages_.Messages.size(), 1u);
}

TEST_F(MainWindowTest, LoadingReplacesTheDiaryAndRemembersTheFile)
{
    const std::string lauf = Diary("lauf.LTB", 2);
    auto form = Start();
    prompts_.OpenChoice = lauf;
    form->DateiLadenExecute();
    EXPECT_EQ(form->Context().Dokument.Dateiname, lauf);
    EXPECT_EQ(form->Context().Tagebuch().Einheiten.size(), 2u);
    EXPECT_EQ(form->windowTitle(), QString::fromStdString("Pendrix - " + lauf));
    // A successful load stores the file name in the settings. There is no question, because the
    // fresh window holds no changes.
    EXPECT_EQ(form->Context().Ini.ReadString("Dateien", "Tagebuch", ""), lauf);
    EXPECT_EQ(prompts_.OpenFilter, "Lauftageb\xfc" "cher (*.LTB)|*.LTB|Alle Dateien (*.*)|*.*");
    EXPECT_TRUE(prompts_.Fragen.empty());
}

TEST_F(MainWindowTest, AFailedLoadKeepsDiaryCaptionAndSettings)
{
    const std::string lauf = Diary("lauf.LTB", 1);
    const std::string kaputt = Daten("kaputt.LTB");
    // A file that is not a diary gives one message and leaves the diary, the caption and the
    // settings as they were.
    WriteFileBytes(kaputt, "kein Tagebuch\r\n");
    auto form = Start({lauf});
    prompts_.OpenChoice = kaputt;
    form->DateiLadenExecute();
    EXPECT_EQ(messages_.Messages.size(), 1u);
    EXPECT_EQ(form->Context().Dokument.Dateiname, lauf);
    EXPECT_EQ(form->windowTitle(), QString::fromStdString("Pendrix - " + lauf));
    EXPECT_EQ(form->Context().Ini.ReadString("Dateien", "Tagebuch", "<none>"), "<none>");
}

TEST_F(MainWindowTest, LoadingAsksBeforeUnsavedChangesAreLost)
{
    const std::string alt = Diary("alt.LTB", 1);
    const std::string neu = Diary("neu.LTB", 2);

    struct Case {
        const char* name;
        TAntwort antwort;
        std::optional<std::string> saveChoice;
        std::string wantDateiname;
        bool wantOpenDialog;
    };
    // Abbrechen, or Ja with a cancelled save, stops before the open dialog. Nein opens at once,
    // and Ja opens only after saving to "gesichert.LTB".
    const Case cases[] = {
        {"Abbrechen stops", TAntwort::Abbrechen, std::nullopt, alt, false},
        {"Nein loads without saving", TAntwort::Nein, std::nullopt, neu, true},
        {"Ja with a cancelled save stops", TAntwort::Ja, std::nullopt, alt, false},
        {"Ja saves, then loads", TAntwort::Ja, Daten("gesichert.LTB"), neu, true},
    };
    for (const Case& c : cases) {
        // prompts_ is reset in each round so that questions, answers and counters of one case do
        // not leak into the next.
        prompts_ = FakePrompts{};
        prompts_.Antworten = {c.antwort};
        prompts_.SaveChoice = c.saveChoice;
        prompts_.OpenChoice = neu;
        auto form = Start({alt});
        form->Context().Dokument.Geaendert = true;
        form->DateiLadenExecute();
        EXPECT_EQ(prompts_.Fragen, std::vector<std::string>{"Lauftagebuch abspeichern?"}) << c.name;
        EXPECT_EQ(form->Context().Dokument.Dateiname, c.wantDateiname) << c.name;
        EXPECT_EQ(prompts_.OpenRuns, c.wantOpenDialog ? 1 : 0) << c.name;
        // After a load the diary in memory is the file's: nothing to save.
        EXPECT_EQ(form->Context().Dokument.Geaendert, !c.wantOpenDialog) << c.name;
    }
    EXPECT_TRUE(std::filesystem::exists(Daten("gesichert.LTB")));
}

TEST_F(MainWindowTest, LoadingADiaryWithoutUnitsOpensTheUnitEntryWhenThereIsOne)
{
    const std::string leer = Diary("leer.LTB", 0);
    {
        auto form = Start();
        prompts_.OpenChoice = leer;
        form->DateiLadenExecute();
        EXPECT_TRUE(form->Context().Tagebuch().Einheiten.empty()) << "without a unit entry it just loads";
    }
    // 99 is not a possible result here, so the check shows that the unit entry ran.
    std::size_t unitsSeen = 99;
    registry_.Registrieren(TBefehl::Einheiten,
                           [&unitsSeen](TAppContext& ctx, QWidget*) { unitsSeen = ctx.Tagebuch().Einheiten.size(); });
    auto form = Start();
    prompts_.OpenChoice = leer;
    // With a unit entry registered, loading an empty diary opens it on one fresh unit, and that
    // unit stays in the diary.
    form->DateiLadenExecute();
    EXPECT_EQ(unitsSeen, 1u);
    EXPECT_EQ(form->Context().Tagebuch().Einheiten.size(), 1u);
}

TEST_F(MainWindowTest, TheCloseQuestion)
{
    struct Case {
        const char* name;
        TAntwort antwort;
        std::optional<std::string> saveChoice;
        bool wantClosed;
    };
    // Only a No, or a Yes followed by a successful save, lets the window close. A cancelled or
    // failed save keeps it open with the question asked once.
    const Case cases[] = {
        {"Abbrechen keeps the window open", TAntwort::Abbrechen, std::nullopt, false},
        {"Nein closes without saving", TAntwort::Nein, std::nullopt, true},
        {"Ja with a cancelled save keeps the window open", TAntwort::Ja, std::nullopt, false},
        {"Ja with a failed save keeps the window open", TAntwort::Ja, Daten("fehlt/x.LTB"), false},
        {"Ja with a save closes", TAntwort::Ja, Daten("ende.LTB"), true},
    };
    for (const Case& c : cases) {
        prompts_ = FakePrompts{};
        prompts_.Antworten = {c.antwort};
        prompts_.SaveChoice = c.saveChoice;
        auto form = Start();
        form->show();
        form->Context().Tagebuch().Einheiten.emplace_back();
        form->Context().Dokument.Geaendert = true;
        // close returns whether the window closed, which the test compares with the expected
        // outcome of each case.
        EXPECT_EQ(form->close(), c.wantClosed) << c.name;
        EXPECT_EQ(prompts_.Fragen, std::vector<std::string>{"Lauftagebuch abspeichern?"}) << c.name;
        EXPECT_EQ(form->isVisible(), !c.wantClosed) << c.name;
    }
    EXPECT_TRUE(std::filesystem::exists(Daten("ende.LTB")));
}

TEST_F(MainWindowTest, WithoutChangesTheWindowClosesAtOnce)
{
    auto form = Start();
    form->show();
    EXPECT_TRUE(form->close());
    EXPECT_TRUE(prompts_.Fragen.empty());
}

TEST_F(MainWindowTest, CommandsWithoutAWindowAreDisabled)
{
    // Only the report window is registered, so of the commands that need a window only Bericht is
    // enabled. The window's own commands are enabled without any registration.
    registry_.Registrieren(TBefehl::Bericht, [](TAppContext&, QWidget*) {});
    auto form = Start();
    const TBefehl fensterBefehle[] = {
        TBefehl::Einheiten,       TBefehl::Person,           TBefehl::Trainingsplan, TBefehl::StreckenVerwalten,
        TBefehl::Schuhverwaltung, TBefehl::BereicheLoeschen, TBefehl::Schuhe,        TBefehl::Zeituebersichten,
        TBefehl::Grafisch,        TBefehl::Importieren,      TBefehl::Einstellungen, TBefehl::NeuesTagebuch,
        TBefehl::Umrechner,       TBefehl::Trainingsdateien};
    for (TBefehl b : fensterBefehle)
        EXPECT_FALSE(form->Aktion(b)->isEnabled()) << form->Aktion(b)->text().toStdString();
    EXPECT_TRUE(form->Aktion(TBefehl::Bericht)->isEnabled());
    const TBefehl eigene[] = {
        TBefehl::Laden, TBefehl::Speichern,     TBefehl::SchnellSpeichern, TBefehl::HtmlDatentabelle, TBefehl::Ende,
        TBefehl::Hilfe, TBefehl::ErsteSchritte, TBefehl::DesktopShortcut,  TBefehl::UeberZrt};
    for (TBefehl b : eigene) EXPECT_TRUE(form->Aktion(b)->isEnabled()) << form->Aktion(b)->text().toStdString();
}

TEST_F(MainWindowTest, PreconditionsAreCheckedBeforeAWindowOpens)
{
    std::vector<TBefehl> opened;
    for (TBefehl b :
         {TBefehl::Bericht, TBefehl::Grafisch, TBefehl::Schuhe, TBefehl::Zeituebersichten, TBefehl::BereicheLoeschen})
        registry_.Registrieren(b, [&opened, b](TAppContext&, QWidget*) { opened.push_back(b); });
    auto form = Start({Diary("eine.LTB", 1)});

    // With one unit the graph reports too little data and opens nothing, while the report opens.
    form->Aktion(TBefehl::Grafisch)->trigger();
    EXPECT_EQ(messages_.Messages, std::vector<std::string>{"Nicht gen\xfcgend Daten vorhanden."});
    EXPECT_TRUE(opened.empty());

    form->Aktion(TBefehl::Bericht)->trigger();
    EXPECT_EQ(opened, std::vector<TBefehl>{TBefehl::Bericht});

    form->Context().Tagebuch().Einheiten.clear();
    messages_.Messages.clear();
    opened.clear();
    // Without units these four commands each report missing data and open nothing.
    for (TBefehl b : {TBefehl::Bericht, TBefehl::Schuhe, TBefehl::Zeituebersichten, TBefehl::BereicheLoeschen})
        form->Aktion(b)->trigger();
    EXPECT_EQ(messages_.Messages, std::vector<std::string>(4, "Keine Daten vorhanden."));
    EXPECT_TRUE(opened.empty());

    // A plan entry alone is enough for BereicheLoeschen to open even with no units.
    form->Context().Tagebuch().Plan.emplace_back();
    form->Aktion(TBefehl::BereicheLoeschen)->trigger();
    EXPECT_EQ(opened, std::vector<TBefehl>{TBefehl::BereicheLoeschen});
}

TEST_F(MainWindowTest, TheUnitEntryOpensOnAFreshUnitWhenImmerneuIsSet)
{
    std::vector<TEinheit> shown;
    registry_.Registrieren(TBefehl::Einheiten,
                           [&shown](TAppContext& ctx, QWidget*) { shown.push_back(ctx.Tagebuch().Einheiten.back()); });
    auto form = Start({Diary("zwei.LTB", 2)});
    // Without Immerneu the window shows the last loaded unit and adds none.
    form->Aktion(TBefehl::Einheiten)->trigger();
    EXPECT_EQ(form->Context().Tagebuch().Einheiten.size(), 2u);
    form->Context().Einstellungen.Immerneu = true;
    // With Immerneu only one fresh unit is added over both triggers, so the count is 3 and the
    // last window sees an empty unit.
    form->Aktion(TBefehl::Einheiten)->trigger();
    form->Aktion(TBefehl::Einheiten)->trigger();
    EXPECT_EQ(form->Context().Tagebuch().Einheiten.size(), 3u);
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].Dauer, 1801);
    EXPECT_EQ(shown[2], TEinheit{});
}

TEST_F(MainWindowTest, AWindowThatForgetsTheFileNameResetsTheCaption)
{
    registry_.Registrieren(TBefehl::NeuesTagebuch,
                           [](TAppContext& ctx, QWidget*) { ctx.Dokument = TTagebuchDokument{}; });
    auto form = Start({Diary("lauf.LTB", 1)});
    form->Aktion(TBefehl::NeuesTagebuch)->trigger();
    EXPECT_EQ(form->windowTitle(), "Pendrix");
}

TEST_F(MainWindowTest, ANewDiaryAsksFirstWhenThereAreUnsavedChanges)
{
    const std::string alt = Diary("alt.LTB", 1);
    struct Case {
        const char* name;
        bool geaendert;
        std::deque<TAntwort> antworten;
        std::optional<std::string> saveChoice;
        std::vector<std::string> wantFragen;
        bool wantOpened;
    };
    const std::vector<std::string> frage{"Lauftagebuch abspeichern?"};
    const Case cases[] = {
        {"unchanged: no question", false, {}, std::nullopt, {}, true},
        {"Abbrechen stops", true, {TAntwort::Abbrechen}, std::nullopt, frage, false},
        {"Nein goes on without saving", true, {TAntwort::Nein}, std::nullopt, frage, true},
        {"Ja with a cancelled save stops", true, {TAntwort::Ja}, std::nullopt, frage, false},
        {"Ja saves, then goes on", true, {TAntwort::Ja}, Daten("gesichert.LTB"), frage, true},
    };
    for (const Case& c : cases) {
        prompts_ = FakePrompts{};
        prompts_.Antworten = c.antworten;
        prompts_.SaveChoice = c.saveChoice;
        int opened = 0;
        // The window is registered in each round so that it counts into this round's counter.
        registry_.Registrieren(TBefehl::NeuesTagebuch, [&opened](TAppContext&, QWidget*) { ++opened; });
        auto form = Start({alt});
        form->Context().Dokument.Geaendert = c.geaendert;
        // With unsaved changes the question comes before the window. Abbrechen, or Ja with a
        // cancelled save, keeps the window from opening.
        form->Aktion(TBefehl::NeuesTagebuch)->trigger();
        EXPECT_EQ(prompts_.Fragen, c.wantFragen) << c.name;
        EXPECT_EQ(opened, c.wantOpened ? 1 : 0) << c.name;
    }
    EXPECT_TRUE(std::filesystem::exists(Daten("gesichert.LTB")));
}

TEST_F(MainWindowTest, AnErrorInAWindowIsReportedAndTheProgramGoesOn)
{
    registry_.Registrieren(TBefehl::Person, [](TAppContext&, QWidget*) { throw std::runtime_error("Platte voll"); });
    auto form = Start();
    // The window's exception text is reported as it is, and the main window stays usable.
    form->Aktion(TBefehl::Person)->trigger();
    EXPECT_EQ(messages_.Messages, std::vector<std::string>{"Platte voll"});
}

TEST_F(MainWindowTest, TheToolBarShowsItsCommandsInOrderWithPictures)
{
    auto form = Start();
    std::vector<std::string> got;
    for (QAction* action : form->Werkzeugleiste()->actions()) {
        // Separators appear in the list as "|", so the expected list checks where the groups
        // break.
        if (action->isSeparator()) {
            got.push_back("|");
            continue;
        }
        got.push_back(FromQString(action->text()));
        EXPECT_FALSE(action->icon().isNull()) << got.back();
        auto* button = qobject_cast<QToolButton*>(form->Werkzeugleiste()->widgetForAction(action));
        ASSERT_NE(button, nullptr) << got.back();
        // Each tool button must show a picture at 16 by 16, not only carry an icon on its action.
        EXPECT_FALSE(button->icon().pixmap(16, 16).isNull()) << got.back();
    }
    const std::vector<std::string> want = {"Schnell speichern",
                                           "Speichern...",
                                           "Laden...",
                                           "|",
                                           "Einheiten...",
                                           "Person...",
                                           "Trainingsplan...",
                                           "|",
                                           "Zeit\xfc" "bersichten",
                                           "Schuhe",
                                           "Grafisch...",
                                           "Bericht...",
                                           "|",
                                           "Strecken verwalten...",
                                           "Schuhverwaltung...",
                                           "Einstellungen...",
                                           "Umrechner",
                                           "Hilfe"};
    EXPECT_EQ(got, want);
}

TEST_F(MainWindowTest, MenusHoldEveryCommandWithItsShortcutAndHint)
{
    auto form = Start();
    std::vector<std::string> menus;
    for (QAction* menuAction : form->menuBar()->actions()) menus.push_back(FromQString(menuAction->text()));
    // The File menu is the first one in the menu bar, which the next line relies on.
    EXPECT_EQ(menus, (std::vector<std::string>{"Datei", "Bearbeiten", "Auswerten", "Hilfe"}));

    const QMenu* datei = form->menuBar()->actions().at(0)->menu();
    std::vector<std::string> dateiBefehle;
    for (QAction* a : datei->actions()) dateiBefehle.push_back(FromQString(a->text()));
    EXPECT_EQ(dateiBefehle, (std::vector<std::string>{"Laden...", "Speichern...", "Schnell speichern",
                                                      "HTML-Datentabelle speichern...", "Importieren...",
                                                      "Trainingsdateien importieren...", "Einstellungen...",
                                                      "Neues Tagebuch...", "Ende"}));

    struct Case {
        TBefehl befehl;
        QKeySequence shortcut;
        std::string hint;
    };
    // Each case checks a command's shortcut and status tip; ErsteSchritte has a shortcut but an
    // empty status tip.
    const Case cases[] = {
        {TBefehl::Laden, QKeySequence(Qt::Key_F3), "Datei laden"},
        {TBefehl::SchnellSpeichern, QKeySequence(Qt::CTRL | Qt::Key_S), "Datei unter dem gleichen Namen abspeichern"},
        {TBefehl::Schuhverwaltung, QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_U),
         "Details f\xfcr die gespeicherten Schuhe bearbeiten"},
        {TBefehl::ErsteSchritte, QKeySequence(Qt::CTRL | Qt::Key_F1), ""},
        {TBefehl::Einheiten, QKeySequence(Qt::CTRL | Qt::Key_E), "\xdc" "bungseinheiten bearbeiten"},
    };
    for (const Case& c : cases) {
        QAction* a = form->Aktion(c.befehl);
        EXPECT_EQ(a->shortcut(), c.shortcut) << FromQString(a->text());
        EXPECT_EQ(FromQString(a->statusTip()), c.hint) << FromQString(a->text());
    }
    EXPECT_EQ(FromQString(form->Aktion(TBefehl::UeberZrt)->text()), "\xdc" "ber ZRT...");
}

TEST_F(MainWindowTest, TheBuiltInPictureIsShownWithoutMainbild)
{
    auto form = Start();
    // Without mainbild.jpg in the program folder, the window shows the built-in picture and says
    // it has no own picture.
    EXPECT_FALSE(form->HatEigenesBild());
    EXPECT_EQ(form->Bild(), EingebautesBild());
}

TEST_F(MainWindowTest, MainbildReplacesTheBuiltInPicture)
{
    // A picture copied into the program folder as mainbild.jpg replaces the built-in one; the
    // fixture picture is 32 by 16.
    std::filesystem::copy_file(test::FixturePath("mainwin/rgb.jpg"), programmverzeichnis_ + "mainbild.jpg");
    auto form = Start();
    EXPECT_TRUE(form->HatEigenesBild());
    EXPECT_EQ(form->Bild().size(), QSize(32, 16));
}

TEST_F(MainWindowTest, ACorruptMainbildKeepsTheBuiltInPicture)
{
    std::string jpeg = ReadFileBytes(test::FixturePath("mainwin/rgb.jpg"));
    // A file that only starts like a picture, one cut after 40 bytes, and an empty file all fall
    // back to the built-in picture without any message.
    const std::string corrupt[] = {
        "\xff\xd8\xff\xe0 kein JPEG",
        jpeg.substr(0, 40),
        "",
    };
    for (const std::string& bytes : corrupt) {
        WriteFileBytes(programmverzeichnis_ + "mainbild.jpg", bytes);
        auto form = Start();
        EXPECT_FALSE(form->HatEigenesBild()) << bytes.size() << " bytes";
        EXPECT_EQ(form->Bild(), EingebautesBild());
    }
    EXPECT_TRUE(messages_.Messages.empty());
}

TEST_F(MainWindowTest, TheShortcutCommandWritesTheLauncherOnYes)
{
    // HOME and XDG_CONFIG_HOME point into the temporary folder, and its Desktop folder exists, so
    // the launcher is written there.
    ScopedEnv home("HOME", dir_.Path().string());
    ScopedEnv config("XDG_CONFIG_HOME", (dir_.Path() / "config").string());
    std::filesystem::create_directory(dir_.Path() / "Desktop");
    auto form = Start();
    prompts_.JaNeinAntwort = true;
    form->Aktion(TBefehl::DesktopShortcut)->trigger();
    EXPECT_EQ(prompts_.Fragen, std::vector<std::string>{kShortcutFrage});
    const std::string launcher = (dir_.Path() / "Desktop" / "ZRT.desktop").string();
    // The launcher must match DesktopEintrag for the executable path that Start gives the window.
    EXPECT_EQ(ReadFileBytes(launcher), DesktopEintrag("/opt/pendrix/bin/pendrix"));
    EXPECT_TRUE(messages_.Messages.empty());
}

}  // namespace
}  // namespace pendrix
