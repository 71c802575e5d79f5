// The window program: installs the message-box reporter and the desktop's document opener,
// finds the program folder and the help pages, and runs the main window until it closes.
// The main window starts and shuts down the program itself.
#include "core/doc_exec.h"
#include "core/report_error.h"
#include "shell/gui/builtin_picture.h"
#include "shell/gui/desktop_opener.h"
#include "shell/gui/form_main.h"
#include "shell/gui/help.h"
#include "shell/gui/message_sink.h"
#include "shell/gui/user_prompts.h"
#include "shell/gui/window_registry.h"
#include "shell/program_folder.h"

#include <QApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QTranslator>

int main(int argc, char* argv[])
{
    using namespace pendrix;
    // Qt takes its own options (-platform, -style, ...) out of argc and argv.
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("pendrix"));
    QApplication::setWindowIcon(AnwendungsSymbol());
    // The program speaks German, so do Qt's own dialogs (the colour dialog, the calendar, the
    // buttons of a message box), whatever language the desktop is set to.
    QTranslator qtDeutsch;
    if (qtDeutsch.load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtDeutsch);

    TMessageBoxSink meldungen;
    SetErrorSink(&meldungen);
    TDesktopOpener oeffner;
    SetDocumentOpener(&oeffner);

    TFormMain::TStart start;
    start.Programmverzeichnis = Programmverzeichnis();
    start.Programmdatei = QFile::encodeName(QCoreApplication::applicationFilePath()).toStdString();
    for (int i = 1; i < argc; ++i) start.Argumente.emplace_back(argv[i]);
    SetHilfeOrdner(HelpFolders(start.Programmverzeichnis, ProgramFileFolder()));

    TDialogPrompts fragen;
    const TFensterRegister fenster = ProgrammFenster();
    TFormMain hauptfenster(start, fragen, fenster);
    hauptfenster.show();
    const int result = QApplication::exec();
    SetDocumentOpener(nullptr);
    return result;
}
