/*
 * Drives THistOpenDialog and THistSaveDialog through DrivenDialog, which hands the built window to
 * a test callback. The callback finds child widgets by object name, acts on them, and returns the
 * window's answer. Execute takes an INI and a section holding a numbered history of paths. It
 * returns whether a file was chosen, leaving that file in FileName, and rewrites the history
 * section even on cancel. Messages the windows report are collected by a RecordingSink created
 * before Execute.
 */
#include "shell/gui/hist_dialogs.h"

#include "tests/shell/settings_gui_test_support.h"
#include "tests/support/test_support.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>

namespace pendrix {
namespace {

using test::Child;
using test::ClickItem;
using test::DrivenDialog;
using test::ItemTexts;
using test::RecordingSink;
using test::TempDir;
using test::WriteFileBytes;

using OpenDialog = DrivenDialog<THistOpenDialog>;
using SaveDialog = DrivenDialog<THistSaveDialog>;

// Two filter entries: only *.LTB, then everything. The first description is in single-byte form
// and shows up in the type combo as a UTF-8 QString.
const std::string kFilter = "Lauftageb\xfc" "cher (*.LTB)|*.LTB|Alle Dateien (*.*)|*.*";

// Converts a std path to QString for comparison with widget texts.
QString Q(const std::string& fileName) { return QString::fromStdString(fileName); }

QStringList ComboTexts(const QComboBox* combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i) texts << combo->itemText(i);
    return texts;
}

// Writes the entries under keys 0, 1, 2 and so on in list order, with the CRLF line ends the INI
// text uses.
TBetterMemIniFile History(const std::vector<std::string>& entries)
{
    std::string text = "[Tagebuch]\r\n";
    for (std::size_t i = 0; i < entries.size(); ++i) text += std::to_string(i) + "=" + entries[i] + "\r\n";
    return TBetterMemIniFile::FromText(text);
}

TEST(THistOpenDialog, MissingFilesAreNotOfferedAndLeaveTheSectionOnCancel)
{
    TempDir dir;
    const std::string da = dir.File("da.LTB");
    const std::string weg = dir.File("weg.LTB");
    WriteFileBytes(da, "ZRT 0.00 - Speicherdatei\r\n");
    // weg.LTB is never written, so only da.LTB exists on disk.
    auto ini = History({weg, da});

    OpenDialog dialog([&](QDialog& window) {
        // The missing history entry is left out of the combo. The folder label shows da.LTB's
        // folder, and that file is listed and selected.
        EXPECT_EQ(ComboTexts(Child<QComboBox>(window, "CBFileName")), QStringList{Q(da)});
        EXPECT_EQ(Child<QLabel>(window, "LabelDir")->text(), Q(dir.Path().string()));
        auto* files = Child<QListWidget>(window, "FileLB");
        EXPECT_EQ(ItemTexts(files), QStringList{"da.LTB"});
        EXPECT_EQ(files->currentItem() != nullptr ? files->currentItem()->text() : QString(), "da.LTB");
        return int(QDialog::Rejected);
    });
    dialog.Filter = kFilter;
    EXPECT_FALSE(dialog.Execute(&ini, "Tagebuch", nullptr));
    // Even on cancel, the section is rewritten without the missing file and renumbered from 0.
    EXPECT_EQ(ini.ReadSectionValues("Tagebuch"), std::vector<std::string>{"0=" + da});
}

TEST(THistOpenDialog, ClickingFilesReordersTheHistoryEvenWhenCancelled)
{
    TempDir dir;
    for (const char* name : {"a.LTB", "b.LTB", "c.LTB"}) WriteFileBytes(dir.File(name), "");
    // c.LTB lies in the folder but is not in the history yet.
    auto ini = History({dir.File("a.LTB"), dir.File("b.LTB")});

    OpenDialog dialog([&](QDialog& window) {
        auto* files = Child<QListWidget>(window, "FileLB");
        ClickItem(files, "c.LTB");
        ClickItem(files, "b.LTB");
        auto* history = Child<QComboBox>(window, "CBFileName");
        // Each clicked file moves to the front of the history. After clicking c and then b, the
        // order is b, c, a, and the combo shows index 0.
        EXPECT_EQ(ComboTexts(history), (QStringList{Q(dir.File("b.LTB")), Q(dir.File("c.LTB")), Q(dir.File("a.LTB"))}));
        EXPECT_EQ(history->currentIndex(), 0);
        return int(QDialog::Rejected);
    });
    EXPECT_FALSE(dialog.Execute(&ini, "Tagebuch", nullptr));
    // The reordered history is stored although the window was rejected.
    EXPECT_EQ(ini.ReadSectionValues("Tagebuch"),
              (std::vector<std::string>{"0=" + dir.File("b.LTB"), "1=" + dir.File("c.LTB"), "2=" + dir.File("a.LTB")}));
}

TEST(THistOpenDialog, ConfirmedRunGivesTheClickedFile)
{
    TempDir dir;
    WriteFileBytes(dir.File("lauf.LTB"), "");
    TBetterMemIniFile ini{std::string()};
    OpenDialog dialog([&](QDialog& window) {
        ClickItem(Child<QListWidget>(window, "FileLB"), "lauf.LTB");
        return int(QDialog::Accepted);
    });
    dialog.Filter = kFilter;
    // FileName chooses the folder shown. Accepting after the click gives that path and stores it
    // at key 0 of the previously empty INI.
    dialog.FileName = dir.File("lauf.LTB");
    EXPECT_TRUE(dialog.Execute(&ini, "Tagebuch", nullptr));
    EXPECT_EQ(dialog.FileName, dir.File("lauf.LTB"));
    EXPECT_EQ(ini.ReadString("Tagebuch", "0", ""), dir.File("lauf.LTB"));
}

TEST(THistOpenDialog, ConfirmedWithoutAnyFileIsNoChoice)
{
    TempDir dir;
    TBetterMemIniFile ini{std::string()};
    // The folder holds no file and nothing is clicked, so accepting returns false, clears FileName
    // and creates no section.
    OpenDialog dialog([&](QDialog&) { return int(QDialog::Accepted); });
    dialog.FileName = dir.File("lauf.LTB");
    EXPECT_FALSE(dialog.Execute(&ini, "Tagebuch", nullptr));
    EXPECT_EQ(dialog.FileName, "");
    EXPECT_FALSE(ini.SectionExists("Tagebuch"));
}

TEST(THistOpenDialog, FileTypePatternsIgnoreLetterCase)
{
    TempDir dir;
    for (const char* name : {"lauf.ltb", "ALT.LTB", "notizen.txt"}) WriteFileBytes(dir.File(name), "");
    OpenDialog dialog([&](QDialog& window) {
        auto* files = Child<QListWidget>(window, "FileLB");
        auto* types = Child<QComboBox>(window, "FilterCB");
        EXPECT_EQ(ComboTexts(types),
                  (QStringList{QString::fromUtf8("Lauftageb\xc3\xbc" "cher (*.LTB)"), "Alle Dateien (*.*)"}));
        // Patterns ignore letter case, so "*.LTB" lists lauf.ltb as well.
        EXPECT_EQ(ItemTexts(files), (QStringList{"ALT.LTB", "lauf.ltb"}));
        // Choosing the second type refreshes the file list at once so that it shows every file.
        types->setCurrentIndex(1);
        EXPECT_EQ(ItemTexts(files), (QStringList{"ALT.LTB", "lauf.ltb", "notizen.txt"}));
        return int(QDialog::Rejected);
    });
    dialog.Filter = kFilter;
    dialog.FileName = dir.File("lauf.ltb");
    // A null INI with an empty section name runs the window without any history.
    dialog.Execute(nullptr, "", nullptr);
}

TEST(THistOpenDialog, ChoosingAHistoryEntryMovesItToTheFrontAndOpensItsFolder)
{
    TempDir dir;
    std::filesystem::create_directory(dir.Path() / "alt");
    const std::string neu = dir.File("neu.LTB");
    const std::string alt = (dir.Path() / "alt" / "alt.LTB").string();
    WriteFileBytes(neu, "");
    WriteFileBytes(alt, "");
    auto ini = History({neu, alt});
    OpenDialog dialog([&](QDialog& window) {
        auto* history = Child<QComboBox>(window, "CBFileName");
        history->setCurrentIndex(1);
        // setCurrentIndex does not emit activated, so the test emits it as a user's pick would.
        emit history->activated(1);
        // The picked entry moves to the front, index 0 is selected, and the folder label switches
        // to that entry's folder.
        EXPECT_EQ(ComboTexts(history), (QStringList{Q(alt), Q(neu)}));
        EXPECT_EQ(history->currentIndex(), 0);
        EXPECT_EQ(Child<QLabel>(window, "LabelDir")->text(), Q((dir.Path() / "alt").string()));
        return int(QDialog::Accepted);
    });
    EXPECT_TRUE(dialog.Execute(&ini, "Tagebuch", nullptr));
    EXPECT_EQ(dialog.FileName, alt);
}

TEST(THistOpenDialog, OneClickOpensAFolderAndDotDotGoesUp)
{
    TempDir dir;
    std::filesystem::create_directory(dir.Path() / "Unterordner");
    WriteFileBytes((dir.Path() / "Unterordner" / "drin.LTB").string(), "");
    WriteFileBytes(dir.File("oben.LTB"), "");
    OpenDialog dialog([&](QDialog& window) {
        auto* folders = Child<QListWidget>(window, "DirLB");
        auto* files = Child<QListWidget>(window, "FileLB");
        // The folder list starts with ".." followed by the subfolders, and a single click enters a
        // folder.
        EXPECT_EQ(ItemTexts(folders), (QStringList{"..", "Unterordner"}));
        ClickItem(folders, "Unterordner");
        EXPECT_EQ(ItemTexts(files), QStringList{"drin.LTB"});
        // Inside Unterordner only ".." remains, and clicking it goes back up to the parent.
        EXPECT_EQ(ItemTexts(folders), QStringList{".."});
        ClickItem(folders, "..");
        EXPECT_EQ(ItemTexts(files), QStringList{"oben.LTB"});
        return int(QDialog::Rejected);
    });
    dialog.Filter = kFilter;
    dialog.FileName = dir.File("oben.LTB");
    dialog.Execute(nullptr, "", nullptr);
}

TEST(THistOpenDialog, TitleAndDefaultCaption)
{
    QString caption;
    OpenDialog plain([&](QDialog& window) {
        caption = window.windowTitle();
        return int(QDialog::Rejected);
    });
    plain.Execute(nullptr, "", nullptr);
    // Without a Title the open window shows a fixed caption.
    EXPECT_EQ(caption, QString::fromUtf8("Datei \xc3\xb6" "ffnen"));

    OpenDialog titled([&](QDialog& window) {
        caption = window.windowTitle();
        return int(QDialog::Rejected);
    });
    // The Title is set in single-byte form and must appear as a UTF-8 window title.
    titled.Title = "Import w\xe4hlen";
    titled.Execute(nullptr, "", nullptr);
    EXPECT_EQ(caption, QString::fromUtf8("Import w\xc3\xa4hlen"));
}

TEST(THistSaveDialog, TitleAndDefaultCaption)
{
    QString caption;
    SaveDialog plain([&](QDialog& window) {
        caption = window.windowTitle();
        return int(QDialog::Rejected);
    });
    plain.Execute(nullptr, "", nullptr);
    // The save window has its own fixed caption when Title is empty.
    EXPECT_EQ(caption, QStringLiteral("Datei speichern"));

    SaveDialog titled([&](QDialog& window) {
        caption = window.windowTitle();
        return int(QDialog::Rejected);
    });
    titled.Title = "Export w\xe4hlen";
    titled.Execute(nullptr, "", nullptr);
    EXPECT_EQ(caption, QString::fromUtf8("Export w\xc3\xa4hlen"));
}

// Replaces the text of the save window's name field by typing.
void TypeName(QDialog& window, const QString& name)
{
    auto* edit = Child<QLineEdit>(window, "EditFileName");
    // Clearing first makes keyClicks replace the text. Typing through keyClicks passes each
    // character through the field's input checks, as a user's typing would.
    edit->clear();
    QTest::keyClicks(edit, name);
}

TEST(THistSaveDialog, NameWithoutExtensionGetsTheDefaultExtension)
{
    TempDir dir;
    auto ini = History({dir.File("alt.LTB")});
    SaveDialog dialog([&](QDialog& window) {
        // With FileName unset, the proposed name is the base name of the newest history entry.
        EXPECT_EQ(Child<QLineEdit>(window, "EditFileName")->text(), "alt.LTB");
        TypeName(window, "lauf");
        return int(QDialog::Accepted);
    });
    dialog.DefaultExt = ".LTB";
    EXPECT_TRUE(dialog.Execute(&ini, "Tagebuch", nullptr));
    // "lauf" gets ".LTB" in the folder of the history entry. The new path takes key 0, and the
    // older entry moves to key 1 although its file does not exist.
    EXPECT_EQ(dialog.FileName, dir.File("lauf.LTB"));
    EXPECT_EQ(ini.ReadSectionValues("Tagebuch"),
              (std::vector<std::string>{"0=" + dir.File("lauf.LTB"), "1=" + dir.File("alt.LTB")}));
}

TEST(THistSaveDialog, TypedExtensionIsKept)
{
    TempDir dir;
    SaveDialog dialog([&](QDialog& window) {
        TypeName(window, "lauf.txt");
        return int(QDialog::Accepted);
    });
    // The default extension is given without a dot, and the typed ".txt" is kept because a typed
    // extension wins.
    dialog.DefaultExt = "LTB";
    dialog.FileName = dir.File("x.LTB");
    EXPECT_TRUE(dialog.Execute(nullptr, "", nullptr));
    EXPECT_EQ(dialog.FileName, dir.File("lauf.txt"));
}

TEST(THistSaveDialog, ProposalTakesTheDefaultExtensionAndSelectsTheFile)
{
    TempDir dir;
    WriteFileBytes(dir.File("lauf.LTB"), "");
    WriteFileBytes(dir.File("lauf.txt"), "");
    SaveDialog dialog([&](QDialog& window) {
        // The proposal swaps ".txt" for the default extension, and since lauf.LTB exists it is
        // selected in the list.
        EXPECT_EQ(Child<QLineEdit>(window, "EditFileName")->text(), "lauf.LTB");
        auto* files = Child<QListWidget>(window, "FileLB");
        EXPECT_EQ(ItemTexts(files), (QStringList{"lauf.LTB", "lauf.txt"}));
        EXPECT_EQ(files->currentItem() != nullptr ? files->currentItem()->text() : QString(), "lauf.LTB");
        return int(QDialog::Rejected);
    });
    dialog.DefaultExt = "LTB";
    dialog.FileName = dir.File("lauf.txt");
    EXPECT_FALSE(dialog.Execute(nullptr, "", nullptr));
}

TEST(THistSaveDialog, CancelLeavesTheHistoryAsItWasButRenumbered)
{
    // "/A/X.LTB" equals "/a/x.LTB" when letter case is ignored. On cancel the later spelling is
    // dropped, the others are renumbered from 0, and the typed name is not added.
    auto ini = TBetterMemIniFile::FromText("[Tagebuch]\r\n5=/a/x.LTB\r\n7=/A/X.LTB\r\n9=/b/y.LTB\r\n");
    SaveDialog dialog([&](QDialog& window) {
        TypeName(window, "neu");
        return int(QDialog::Rejected);
    });
    dialog.DefaultExt = ".LTB";
    EXPECT_FALSE(dialog.Execute(&ini, "Tagebuch", nullptr));
    EXPECT_EQ(ini.ReadSectionValues("Tagebuch"), (std::vector<std::string>{"0=/a/x.LTB", "1=/b/y.LTB"}));
}

TEST(THistSaveDialog, ClickingAFilePutsItsNameIntoTheField)
{
    TempDir dir;
    WriteFileBytes(dir.File("a.LTB"), "");
    WriteFileBytes(dir.File("b.LTB"), "");
    SaveDialog dialog([&](QDialog& window) {
        ClickItem(Child<QListWidget>(window, "FileLB"), "b.LTB");
        // Clicking a file copies its name into the field. Accepting then saves under that name in
        // the folder shown.
        EXPECT_EQ(Child<QLineEdit>(window, "EditFileName")->text(), "b.LTB");
        return int(QDialog::Accepted);
    });
    dialog.FileName = dir.File("a.LTB");
    EXPECT_TRUE(dialog.Execute(nullptr, "", nullptr));
    EXPECT_EQ(dialog.FileName, dir.File("b.LTB"));
}

TEST(THistSaveDialog, NameFieldRefusesOnlyTheBackslash)
{
    TempDir dir;
    std::filesystem::create_directory(dir.Path() / "a");
    SaveDialog dialog([&](QDialog& window) {
        TypeName(window, "a/b\\c.LTB");
        // The backslash is refused as it is typed, while the slash stays, so the name points into
        // the existing folder a.
        EXPECT_EQ(Child<QLineEdit>(window, "EditFileName")->text(), "a/bc.LTB");
        return int(QDialog::Accepted);
    });
    dialog.FileName = dir.File("x.LTB");
    EXPECT_TRUE(dialog.Execute(nullptr, "", nullptr));
    EXPECT_EQ(dialog.FileName, dir.File("a/bc.LTB"));
}

// OK pressed as the user does; the window's answer, or Rejected while it stays open.
int PressOk(QDialog& window)
{
    Child<QPushButton>(window, "BtnOk")->click();
    // A click that opens a folder or is refused leaves the window shown. Only a closed window's
    // result is passed on.
    return window.isVisible() ? int(QDialog::Rejected) : window.result();
}

TEST(THistSaveDialog, TypedPathIsTakenAsAPath)
{
    TempDir dir;
    std::filesystem::create_directories(dir.Path() / "Lauf");
    std::filesystem::create_directories(dir.Path() / "Archiv" / "2026");
    auto ini = History({dir.File("Lauf/alt.LTB")});
    SaveDialog dialog([&](QDialog& window) {
        // The path is resolved from the folder of the history entry, Lauf. It gets ".LTB" and goes
        // to the front of the history.
        TypeName(window, "../Archiv/2026/lauf");
        return PressOk(window);
    });
    dialog.DefaultExt = ".LTB";
    EXPECT_TRUE(dialog.Execute(&ini, "Tagebuch", nullptr));
    EXPECT_EQ(dialog.FileName, dir.File("Archiv/2026/lauf.LTB"));
    EXPECT_EQ(ini.ReadSectionValues("Tagebuch"),
              (std::vector<std::string>{"0=" + dir.File("Archiv/2026/lauf.LTB"), "1=" + dir.File("Lauf/alt.LTB")}));
}

TEST(THistSaveDialog, TypedFolderNameOpensTheFolder)
{
    TempDir dir;
    std::filesystem::create_directories(dir.Path() / "Archiv");
    WriteFileBytes(dir.File("Archiv/2025.LTB"), "");
    SaveDialog dialog([&](QDialog& window) {
        TypeName(window, "Archiv");
        // A typed folder name opens that folder instead of closing the window, empties the name
        // field and lists the folder's files. The next OK with "lauf" then saves inside Archiv.
        EXPECT_EQ(PressOk(window), int(QDialog::Rejected));  // still open, in the folder
        EXPECT_EQ(Child<QLabel>(window, "LabelDir")->text(), Q(dir.File("Archiv")));
        EXPECT_EQ(ItemTexts(Child<QListWidget>(window, "FileLB")), QStringList{"2025.LTB"});
        EXPECT_EQ(Child<QLineEdit>(window, "EditFileName")->text(), "");
        TypeName(window, "lauf");
        return PressOk(window);
    });
    dialog.DefaultExt = ".LTB";
    dialog.FileName = dir.File("x.LTB");
    EXPECT_TRUE(dialog.Execute(nullptr, "", nullptr));
    EXPECT_EQ(dialog.FileName, dir.File("Archiv/lauf.LTB"));
}

TEST(THistSaveDialog, PathIntoAMissingFolderIsRefusedWithAMessage)
{
    TempDir dir;
    RecordingSink errors;
    SaveDialog dialog([&](QDialog& window) {
        TypeName(window, "Fehlt/lauf");
        // OK with a path into a missing folder keeps the window open and the typed text unchanged.
        // The Rejected answer makes Execute return false.
        const int answer = PressOk(window);
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(Child<QLineEdit>(window, "EditFileName")->text(), "Fehlt/lauf");
        return answer;
    });
    dialog.DefaultExt = ".LTB";
    dialog.FileName = dir.File("x.LTB");
    EXPECT_FALSE(dialog.Execute(nullptr, "", nullptr));
    EXPECT_EQ(errors.Messages, (std::vector<std::string>{"Das Verzeichnis " + dir.File("Fehlt") + " gibt es nicht."}));
    // The missing folder is only reported, never created.
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "Fehlt"));
}

TEST(THistSaveDialog, EmptyNameIsNoChoice)
{
    TempDir dir;
    SaveDialog dialog([&](QDialog& window) {
        // An empty name is no choice, even when accepted.
        TypeName(window, "");
        return int(QDialog::Accepted);
    });
    dialog.DefaultExt = ".LTB";
    dialog.FileName = dir.File("x.LTB");
    EXPECT_FALSE(dialog.Execute(nullptr, "", nullptr));
}

TEST(THistSaveDialog, OldDirsOfferEachFolderOnceAndOpenIt)
{
    TempDir dir;
    std::filesystem::create_directory(dir.Path() / "eins");
    std::filesystem::create_directory(dir.Path() / "zwei");
    const std::string eins = (dir.Path() / "eins").string() + "/";
    const std::string zwei = (dir.Path() / "zwei").string() + "/";
    auto ini = History({eins + "a.LTB", zwei + "b.LTB", eins + "c.LTB"});
    SaveDialog dialog([&](QDialog& window) {
        auto* oldDirs = Child<QComboBox>(window, "CBOldDirs");
        // eins appears twice in the history but only once in CBOldDirs. Folders keep their
        // trailing slash, follow first-seen order, and index 0 is preselected.
        EXPECT_EQ(ComboTexts(oldDirs), (QStringList{Q(eins), Q(zwei)}));
        EXPECT_EQ(oldDirs->currentIndex(), 0);
        oldDirs->setCurrentIndex(1);
        emit oldDirs->activated(1);
        // Activating zwei opens it, the label drops the trailing slash, and the name typed next is
        // saved there with the default extension.
        EXPECT_EQ(Child<QLabel>(window, "LabelDir")->text(), Q((dir.Path() / "zwei").string()));
        TypeName(window, "neu");
        return int(QDialog::Accepted);
    });
    dialog.DefaultExt = ".LTB";
    EXPECT_TRUE(dialog.Execute(&ini, "Tagebuch", nullptr));
    EXPECT_EQ(dialog.FileName, zwei + "neu.LTB");
}

TEST(THistSaveDialog, NewFolderButtonAsksForTheNameThenMakesTheFolder)
{
    TempDir dir;
    SaveDialog dialog([&](QDialog& window) {
        auto* button = Child<QPushButton>(window, "BtnNeuesVerz");
        auto* name = Child<QLineEdit>(window, "EditNeuesVerz");
        auto* ok = Child<QPushButton>(window, "BtnOk");
        EXPECT_EQ(button->text(), "&Neues Verzeichnis");
        EXPECT_EQ(button->toolTip(), "Neues Verzeichnis anlegen");
        EXPECT_FALSE(name->isVisible());
        // The new-folder name field starts hidden, and OK is the default button.
        EXPECT_TRUE(ok->isDefault());

        QTest::mouseClick(button, Qt::LeftButton);
        // The first click shows the field with a proposed name, relabels the button and makes it
        // the default, so Enter creates the folder.
        EXPECT_TRUE(name->isVisible());
        EXPECT_EQ(name->text(), "NeuesVerzeichnis");
        EXPECT_EQ(button->text(), "&Neu anlegen");
        EXPECT_TRUE(button->isDefault());
        EXPECT_FALSE(ok->isDefault());

        name->setText(QString::fromUtf8("L\xc3\xa4ufe"));
        // The second click creates the folder under the UTF-8 name and hides the field again. It
        // restores the label and OK as default, and the new folder appears in the folder list.
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_FALSE(name->isVisible());
        EXPECT_EQ(button->text(), "&Neues Verzeichnis");
        EXPECT_TRUE(ok->isDefault());
        EXPECT_TRUE(ItemTexts(Child<QListWidget>(window, "DirLB")).contains(QString::fromUtf8("L\xc3\xa4ufe")));
        return int(QDialog::Rejected);
    });
    dialog.FileName = dir.File("x.LTB");
    dialog.Execute(nullptr, "", nullptr);
    // The folder stays on disk although the window was cancelled.
    EXPECT_TRUE(std::filesystem::is_directory(dir.Path() / "L\xc3\xa4ufe"));
}

TEST(THistSaveDialog, DeleteFolderRemovesAnEmptyFolderAndGoesUp)
{
    TempDir dir;
    std::filesystem::create_directory(dir.Path() / "leer");
    SaveDialog dialog([&](QDialog& window) {
        // One click enters the empty folder, so the delete button acts on it.
        ClickItem(Child<QListWidget>(window, "DirLB"), "leer");
        QTest::mouseClick(Child<QPushButton>(window, "BtnVerzLoeschen"), Qt::LeftButton);
        // After deletion the window shows the parent again, and the deleted folder is gone from
        // the list.
        EXPECT_EQ(Child<QLabel>(window, "LabelDir")->text(), Q(dir.Path().string()));
        EXPECT_FALSE(ItemTexts(Child<QListWidget>(window, "DirLB")).contains("leer"));
        return int(QDialog::Rejected);
    });
    dialog.FileName = dir.File("x.LTB");
    RecordingSink sink;
    dialog.Execute(nullptr, "", nullptr);
    // A successful deletion reports nothing.
    EXPECT_TRUE(sink.Messages.empty());
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "leer"));
}

TEST(THistSaveDialog, DeleteFolderNeverRemovesAFolderThatHoldsFiles)
{
    TempDir dir;
    std::filesystem::create_directory(dir.Path() / "voll");
    WriteFileBytes((dir.Path() / "voll" / "lauf.LTB").string(), "x");
    SaveDialog dialog([&](QDialog& window) {
        ClickItem(Child<QListWidget>(window, "DirLB"), "voll");
        QTest::mouseClick(Child<QPushButton>(window, "BtnVerzLoeschen"), Qt::LeftButton);
        return int(QDialog::Rejected);
    });
    dialog.FileName = dir.File("x.LTB");
    RecordingSink sink;
    dialog.Execute(nullptr, "", nullptr);
    // A folder holding a file is not removed. One message names the folder instead.
    EXPECT_EQ(sink.Messages,
              std::vector<std::string>{"Konnte " + (dir.Path() / "voll").string() + " nicht l\xf6schen."});
    EXPECT_TRUE(std::filesystem::exists(dir.Path() / "voll" / "lauf.LTB"));
}

TEST(THistSaveDialog, CheckFileExistenceDropsMissingFilesAfterAConfirmedRun)
{
    TempDir dir;
    WriteFileBytes(dir.File("da.LTB"), "");
    auto ini = History({dir.File("weg.LTB"), dir.File("da.LTB")});
    SaveDialog dialog([&](QDialog& window) {
        TypeName(window, "da.LTB");
        return int(QDialog::Accepted);
    });
    // With this flag a confirmed run drops history entries whose files are missing. Without it, a
    // confirmed run keeps a missing alt.LTB in NameWithoutExtensionGetsTheDefaultExtension.
    dialog.CheckFileExistence = true;
    EXPECT_TRUE(dialog.Execute(&ini, "Tagebuch", nullptr));
    EXPECT_EQ(ini.ReadSectionValues("Tagebuch"), std::vector<std::string>{"0=" + dir.File("da.LTB")});
}

}  // namespace
}  // namespace pendrix
