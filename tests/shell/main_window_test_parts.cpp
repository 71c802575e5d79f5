// The pieces around the main window: the desktop's document opener, help pages, the JPEG
// decoder, the desktop launcher, the message box text and the about box.
#include "core/doc_exec.h"
#include "shell/app_context.h"
#include "shell/gui/about_box.h"
#include "shell/gui/builtin_picture.h"
#include "shell/gui/desktop_opener.h"
#include "shell/gui/desktop_shortcut.h"
#include "shell/gui/help.h"
#include "shell/gui/jpeg_image.h"
#include "shell/gui/message_sink.h"
#include "shell/gui/qt_text.h"
#include "shell/gui/window_registry.h"
#include "tests/shell/main_window_test_support.h"
#include "tests/support/test_support.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

namespace pendrix {
namespace {

using test::FixturePath;
using test::ReadFileBytes;
using test::WriteFileBytes;

// A desktop opener whose launcher and association look-up are scripted.
struct ScriptedDesktop {
    // The value the scripted launcher returns, so a test can simulate a start that fails.
    bool launches = true;
    // std::nullopt simulates a look-up that cannot be answered. An empty string, used further
    // down, simulates a look-up that finds no program.
    std::optional<std::string> defaultApplication = "firefox-esr.desktop";  // nothing: cannot be asked
    // URLs handed to the launcher, in call order. An empty vector proves nothing was started.
    std::vector<QUrl> launched;
    // MIME types the opener asked about; a test uses this to check when and how the association
    // look-up happens.
    std::vector<std::string> asked;
    // Both lambdas capture `this`. A ScriptedDesktop must stay where it was built, because a
    // copy's opener would still record into the original.
    TDesktopOpener opener{[this](const QUrl& url) {
                              launched.push_back(url);
                              return launches;
                          },
                          [this](const std::string& mime) {
                              asked.push_back(mime);
                              return defaultApplication;
                          }};
};

// A missing folder and a missing file produce two different messages. Each Open returns false, and
// nothing reaches the launcher.
TEST(DesktopOpener, NamesAMissingFolderAndAMissingFile)
{
    test::TempDir dir;
    test::RecordingSink messages;
    ScriptedDesktop desktop;
    const std::string ohneOrdner = dir.File("fehlt/BERICHT.HTM");
    const std::string ohneDatei = dir.File("BERICHT.HTM");
    EXPECT_FALSE(desktop.opener.Open(ohneOrdner, 3));
    EXPECT_FALSE(desktop.opener.Open(ohneDatei, 3));
    EXPECT_EQ(messages.Messages, (std::vector<std::string>{"DocExec: Pfad von " + ohneOrdner + " nicht gefunden.",
                                                           "DocExec: Datei " + ohneDatei + "+ nicht gefunden."}));
    EXPECT_TRUE(desktop.launched.empty());
}

TEST(DesktopOpener, HandsAnExistingFileToTheDesktop)
{
    test::TempDir dir;
    test::RecordingSink messages;
    ScriptedDesktop desktop;
    const std::string bericht = dir.File("BERICHT.HTM");
    WriteFileBytes(bericht, "<html></html>");
    // The existing file is handed over as a local-file URL of the given path, and no message is
    // reported.
    EXPECT_TRUE(desktop.opener.Open(bericht, 3));
    ASSERT_EQ(desktop.launched.size(), 1u);
    EXPECT_EQ(desktop.launched[0], QUrl::fromLocalFile(QString::fromStdString(bericht)));
    EXPECT_TRUE(messages.Messages.empty());
}

// The part after "#" becomes the URL fragment, and the rest of the string is the file path.
TEST(DesktopOpener, AnAnchorBecomesTheFragment)
{
    test::TempDir dir;
    test::RecordingSink messages;
    ScriptedDesktop desktop;
    const std::string hilfe = dir.File("ZRT-HILFE.HTM");
    WriteFileBytes(hilfe, "<html></html>");
    EXPECT_TRUE(desktop.opener.Open(hilfe + "#170", 3));
    ASSERT_EQ(desktop.launched.size(), 1u);
    EXPECT_EQ(desktop.launched[0].toLocalFile().toStdString(), hilfe);
    EXPECT_EQ(desktop.launched[0].fragment(), "170");

    // A "#" that belongs to the file name stays in it.
    const std::string mitRaute = dir.File("Lauf#2.htm");
    WriteFileBytes(mitRaute, "<html></html>");
    EXPECT_TRUE(desktop.opener.Open(mitRaute, 3));
    EXPECT_EQ(desktop.launched.back().toLocalFile().toStdString(), mitRaute);
    EXPECT_TRUE(desktop.launched.back().fragment().isEmpty());
}

// After a failed start the opener asks for the default program of "text/html". If a program is
// named, a general failure is reported. If the look-up has no answer, the not-associated message
// is reported. Both calls ask, as the two entries in `asked` show.
TEST(DesktopOpener, AFailedStartTellsWhetherAProgramIsAssociated)
{
    test::TempDir dir;
    test::RecordingSink messages;
    ScriptedDesktop desktop;
    desktop.launches = false;
    const std::string bericht = dir.File("BERICHT.HTM");
    WriteFileBytes(bericht, "<html></html>");

    EXPECT_FALSE(desktop.opener.Open(bericht, 3));
    desktop.defaultApplication = std::nullopt;
    EXPECT_FALSE(desktop.opener.Open(bericht, 3));
    EXPECT_EQ(messages.Messages, (std::vector<std::string>{"DocExec: Fehler bei " + bericht + ".",
                                                           "DocExec: Dateierweiterung von " + bericht +
                                                               " ist mit keiner Anwendung verkn\xfcpft."}));
    EXPECT_EQ(desktop.asked, (std::vector<std::string>{"text/html", "text/html"}));
}

// A launcher started without a program to hand the page to fails where nobody looks (on the
// terminal), so the user would see nothing at all.
TEST(DesktopOpener, NoAssociatedProgramIsToldWithTheFullPathBeforeAnythingStarts)
{
    test::TempDir dir;
    test::RecordingSink messages;
    ScriptedDesktop desktop;
    desktop.defaultApplication = "";
    const std::string bericht = dir.File("BERICHT.HTM");
    WriteFileBytes(bericht, "<html></html>");
    EXPECT_FALSE(desktop.opener.Open(bericht, 3));
    EXPECT_FALSE(desktop.opener.Open(bericht + "#130", 3));
    const std::string meldung = "DocExec: Dateierweiterung von " + bericht + " ist mit keiner Anwendung verkn\xfcpft.";
    EXPECT_EQ(messages.Messages, (std::vector<std::string>{meldung, meldung}));
    EXPECT_TRUE(desktop.launched.empty());

    // A relative name is reported with the folder it lies in.
    const std::filesystem::path vorher = std::filesystem::current_path();
    std::filesystem::current_path(dir.Path());
    desktop.opener.Open("BERICHT.HTM", 3);
    std::filesystem::current_path(vorher);
    EXPECT_EQ(messages.Messages.back(), meldung);
}

// The file name is given in UTF-8, and the message must carry it in Windows-1252, the encoding
// named in the test name.
TEST(DesktopOpener, FileNamesInMessagesAreWindows1252)
{
    test::TempDir dir;
    test::RecordingSink messages;
    ScriptedDesktop desktop;
    const std::string utf8 = dir.File("L\xc3\xa4ufe.htm");
    desktop.opener.Open(utf8, 3);
    EXPECT_EQ(messages.Messages,
              std::vector<std::string>{"DocExec: Datei " + dir.File("L\xe4ufe.htm") + "+ nicht gefunden."});
}

// Records what DocExec was asked to open.
struct RecordingOpener final : DocumentOpener {
    RecordingOpener() : previous(SetDocumentOpener(this)) {}
    ~RecordingOpener() override { SetDocumentOpener(previous); }
    bool Open(const std::string& path, int) override
    {
        paths.push_back(path);
        return true;
    }
    DocumentOpener* previous;
    std::vector<std::string> paths;
};

// Help folders are searched in list order. Only share/ holds the page at first, so share/ is used,
// with the context appended as "#170". Once prog/ also holds it, prog/ wins because it comes
// first.
TEST(Hilfe, OpensThePageInTheFirstFolderThatHoldsIt)
{
    test::TempDir dir;
    std::filesystem::create_directories(dir.Path() / "prog");
    std::filesystem::create_directories(dir.Path() / "share");
    WriteFileBytes(dir.File("share/ZRT-HILFE.HTM"), "<html></html>");
    // The folder list is shared state. Saving it and restoring it keeps later tests on their own
    // folders.
    const std::vector<std::string> saved = HilfeOrdner();
    SetHilfeOrdner({dir.File("prog/"), dir.File("share/")});
    RecordingOpener opener;
    EXPECT_TRUE(HilfeAufrufen(170));
    EXPECT_EQ(opener.paths, std::vector<std::string>{dir.File("share/ZRT-HILFE.HTM") + "#170"});

    WriteFileBytes(dir.File("prog/ZRT-HILFE.HTM"), "<html></html>");
    EXPECT_EQ(HilfeDateiPfad(), dir.File("prog/ZRT-HILFE.HTM"));
    SetHilfeOrdner(saved);
}

// When no folder holds the page, the path in the first folder is still handed on, so the opener's
// not-found message names prog/. The "#10" is not part of that message.
TEST(Hilfe, AMissingPageIsReportedByTheOpener)
{
    test::TempDir dir;
    const std::vector<std::string> saved = HilfeOrdner();
    SetHilfeOrdner({dir.File("prog/"), dir.File("share/")});
    std::filesystem::create_directories(dir.Path() / "prog");
    test::RecordingSink messages;
    ScriptedDesktop desktop;
    DocumentOpener* previous = SetDocumentOpener(&desktop.opener);
    EXPECT_FALSE(HilfeAufrufen(10));
    SetDocumentOpener(previous);
    SetHilfeOrdner(saved);
    EXPECT_EQ(messages.Messages,
              std::vector<std::string>{"DocExec: Datei " + dir.File("prog/ZRT-HILFE.HTM") + "+ nicht gefunden."});
}

// The page must carry an id anchor for each context. The list includes every nonzero help context
// from the command table, so adding a context there means adding a topic here.
TEST(Hilfe, TheHelpPageHasATopicForEveryContext)
{
    const std::string page = ReadFileBytes(std::string(PENDRIX_FIXTURES) + "/../../help/ZRT-HILFE.HTM");
    for (int context : {10, 50, 70, 90, 100, 110, 130, 145, 150, 170, 190, 210, 230, 250, 270, 300, 320, 340, 350, 410})
        EXPECT_NE(page.find("id=\"" + std::to_string(context) + "\""), std::string::npos) << context;
}

// SetHilfeKontext attaches a topic to a window. F1 pressed on that window, while it is active,
// opens the help page at that topic.
TEST(Hilfe, F1OnAWindowOpensItsContext)
{
    RecordingOpener opener;
    QWidget window;
    SetHilfeKontext(&window, 150);
    EXPECT_EQ(HilfeKontext(&window), 150);
    window.show();
    QApplication::setActiveWindow(&window);
    // The key press only reaches the window once it is active. The test stops here if the
    // windowing system never activates it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, Qt::Key_F1);
    ASSERT_EQ(opener.paths.size(), 1u);
    EXPECT_TRUE(opener.paths[0].ends_with("ZRT-HILFE.HTM#150")) << opener.paths[0];

    // A window given a new topic still answers F1, with the new one.
    SetHilfeKontext(&window, 50);
    QTest::keyClick(&window, Qt::Key_F1);
    ASSERT_EQ(opener.paths.size(), 2u);
    EXPECT_TRUE(opener.paths[1].ends_with("ZRT-HILFE.HTM#50")) << opener.paths[1];
}

QRgb Pixel(const QImage& image, int x, int y) { return image.pixel(x, y); }

// Allows 12 per channel because JPEG decoding is lossy. For example, 215,35,25 counts as near
// 220,30,30.
bool Near(QRgb got, int r, int g, int b)
{
    return std::abs(qRed(got) - r) <= 12 && std::abs(qGreen(got) - g) <= 12 && std::abs(qBlue(got) - b) <= 12;
}

// Each fixture is 32×16. Pixels (4,8) and (28,8) sample the middle row in the left and right
// halves. The CMYK case checks that it is decoded into the same RGB pixels as the other two
// formats.
TEST(Jpeg, DecodesColourGreyAndCmykPictures)
{
    struct Case {
        const char* file;
        std::array<int, 3> left;
        std::array<int, 3> right;
    };
    const Case cases[] = {
        {"mainwin/rgb.jpg", {220, 30, 30}, {30, 40, 200}},
        {"mainwin/gray.jpg", {40, 40, 40}, {210, 210, 210}},
        {"mainwin/cmyk.jpg", {255, 255, 255}, {0, 255, 255}},
    };
    for (const Case& c : cases) {
        const QImage image = LoadJpegFile(FixturePath(c.file));
        ASSERT_EQ(image.size(), QSize(32, 16)) << c.file;
        const QRgb left = Pixel(image, 4, 8);
        const QRgb right = Pixel(image, 28, 8);
        EXPECT_TRUE(Near(left, c.left[0], c.left[1], c.left[2]))
            << c.file << " left " << qRed(left) << "," << qGreen(left) << "," << qBlue(left);
        EXPECT_TRUE(Near(right, c.right[0], c.right[1], c.right[2]))
            << c.file << " right " << qRed(right) << "," << qGreen(right) << "," << qBlue(right);
    }
}

// Input that cannot be decoded gives a null QImage rather than part of a picture. The damaged copy
// keeps the first 20 bytes and overwrites bytes 20 to 199 with 0x55. The loop also stops at the
// data's size.
TEST(Jpeg, WhatLibjpegCannotDecodeGivesNoPicture)
{
    const std::string jpeg = ReadFileBytes(FixturePath("mainwin/rgb.jpg"));
    std::string zerstoert = jpeg;
    for (std::size_t i = 20; i < 200 && i < zerstoert.size(); ++i) zerstoert[i] = '\x55';
    struct Case {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {
        {"empty", ""},
        {"not a JPEG", "GIF89a"},
        {"start marker, then text", "\xff\xd8\xff\xe0 kein JPEG"},
        {"cut in the header", jpeg.substr(0, 40)},
        {"tables overwritten", zerstoert},
    };
    for (const Case& c : cases) EXPECT_TRUE(DecodeJpeg(c.bytes).isNull()) << c.name;
    // A file that cannot be read also yields a null image, without an error being raised.
    EXPECT_TRUE(LoadJpegFile("/nonexistent/mainbild.jpg").isNull());
}

// Comparing two calls proves the built-in picture does not vary from call to call. The icon size
// follows the argument, and its corner pixel is fully transparent.
TEST(EingebautesBild, IsDrawnTheSameEveryTime)
{
    const QImage bild = EingebautesBild();
    EXPECT_EQ(bild.size(), QSize(960, 600));
    EXPECT_EQ(bild, EingebautesBild());
    EXPECT_EQ(AnwendungsSymbolBild(48).size(), QSize(48, 48));
    EXPECT_EQ(qAlpha(AnwendungsSymbolBild(48).pixel(0, 0)), 0) << "corners are transparent";
}

// HOME and XDG_CONFIG_HOME point into the temporary folder. The $HOME in user-dirs.dirs must be
// expanded to that HOME value for the desktop folder to match.
TEST(DesktopShortcut, TheDesktopFolderFollowsTheUserDirectories)
{
    test::TempDir dir;
    ScopedEnv home("HOME", dir.Path().string());
    ScopedEnv config("XDG_CONFIG_HOME", dir.File("config"));
    std::filesystem::create_directories(dir.Path() / "config");
    std::filesystem::create_directories(dir.Path() / "Schreibtisch");
    WriteFileBytes(dir.File("config/user-dirs.dirs"), "XDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n");
    EXPECT_EQ(DesktopOrdner(), dir.File("Schreibtisch"));
}

// CR LF becomes a single LF, and the Windows-1252 bytes become the corresponding Unicode text.
TEST(MessageBoxText, TurnsWindows1252WithCrLfIntoQtText)
{
    EXPECT_EQ(MessageBoxText("Zeile 1\r\nZeile 2: L\xe4nge"), QString::fromUtf8("Zeile 1\nZeile 2: Länge"));
}

// The labels are found by object name, so renaming LblProgramm or MemoHinweis breaks this test.
// The notice is compared after the same line-ending conversion the box applies.
TEST(AboutBox, ShowsNameVersionDateAndTheNotice)
{
    TAboutBox box(TUeberInfo{.Version = kVersion, .VersionsDatum = kVersionsDatum}, nullptr);
    EXPECT_EQ(box.windowTitle(), QString::fromUtf8("Über Pendrix"));
    const QString kopf = box.findChild<QLabel*>(QStringLiteral("LblProgramm"))->text();
    EXPECT_TRUE(kopf.contains(QStringLiteral("Pendrix (ZRT)"))) << kopf.toStdString();
    EXPECT_TRUE(kopf.contains(QStringLiteral("1.01b"))) << kopf.toStdString();
    EXPECT_TRUE(kopf.contains(QStringLiteral("27. 01. 2005"))) << kopf.toStdString();
    const auto* hinweis = box.findChild<QPlainTextEdit*>(QStringLiteral("MemoHinweis"));
    EXPECT_EQ(hinweis->toPlainText(), ToQStringLf(kHinweistext));
    EXPECT_TRUE(hinweis->isReadOnly());
}

// Registering a second opener for the same command replaces the first, so calling it sets 2.
// Registering an empty opener leaves the command without one, and Oeffner returns nullptr for it.
TEST(FensterRegister, KeepsOneOpenerPerCommand)
{
    TFensterRegister registry;
    EXPECT_EQ(registry.Oeffner(TBefehl::Bericht), nullptr);
    int called = 0;
    registry.Registrieren(TBefehl::Bericht, [&called](TAppContext&, QWidget*) { called = 1; });
    registry.Registrieren(TBefehl::Bericht, [&called](TAppContext&, QWidget*) { called = 2; });
    registry.Registrieren(TBefehl::Person, TFensterOeffner{});
    ASSERT_NE(registry.Oeffner(TBefehl::Bericht), nullptr);
    EXPECT_EQ(registry.Oeffner(TBefehl::Person), nullptr) << "an empty opener opens nothing";
    test::TempDir dir;
    // The context is built on the temporary folder, given with a trailing "/", so the call runs
    // without touching real files.
    TAppContext ctx(dir.Path().string() + "/");
    (*registry.Oeffner(TBefehl::Bericht))(ctx, nullptr);
    EXPECT_EQ(called, 2);
}

}  // namespace
}  // namespace pendrix
