// The main window: lives for the whole run, owns the application state (TAppContext) and
// offers every command through the menus, the tool bar and the shortcuts. Its own commands
// are the diary file commands, help, the desktop shortcut and the about box; the other
// windows come from the window registry.
//
// Creating the window starts the program (settings, lists, the diary named in the settings,
// geometry, command line, picture); destroying it shuts the program down (geometry, global
// settings, lists, the settings file written once).
#pragma once

#include "shell/app_context.h"
#include "shell/gui/user_prompts.h"
#include "shell/gui/window_registry.h"
#include "shell/main_commands.h"

#include <QImage>
#include <QMainWindow>

#include <map>
#include <memory>
#include <string>
#include <vector>

class QAction;
class QLabel;
class QToolBar;

namespace pendrix {

class TFormMain final : public QMainWindow {
    Q_OBJECT
public:
    struct TStart {
        std::string Programmverzeichnis;     // ends with "/"
        std::string Programmdatei;           // the program file the desktop shortcut starts
        std::vector<std::string> Argumente;  // the command line without the program name
    };

    // fenster: the windows the commands open, ProgrammFenster() in the program.
    TFormMain(const TStart& start, TUserPrompts& prompts, const TFensterRegister& fenster, QWidget* parent = nullptr);
    ~TFormMain() override;

    TAppContext& Context() { return *context_; }
    QAction* Aktion(TBefehl befehl) const { return aktionen_.at(befehl); }
    QToolBar* Werkzeugleiste() const { return werkzeugleiste_; }
    // The permanent line of the status bar: what to do first, or what the diary holds.
    QLabel* Statuszeile() const { return statuszeile_; }
    // The picture shown below the tool bar and whether it came from "mainbild.jpg".
    const QImage& Bild() const { return bild_; }
    bool HatEigenesBild() const { return eigenesBild_; }

    // The commands the main window carries out itself.
    void DateiLadenExecute();
    // True when the diary was saved.
    bool DateiSpeichernExecute();
    void DateiSchnellspeichernExecute();
    // "HTML-Datentabelle speichern...": true when the page was written.
    bool DatentabelleSpeichernExecute();
    void DesktopShortcutExecute();
    // Any command, as its menu entry or tool button runs it.
    void Ausfuehren(TBefehl befehl);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void ErstelleAktionen();
    void ErstelleMenues();
    void ErstelleWerkzeugleiste();
    void Starten(const TStart& start);
    void Beenden();

    bool DateiLaden(const std::string& fileName);
    // Asks before unsaved changes could be lost; true when the caller may go on.
    bool AenderungenSichern();
    void FensterOeffnen(TBefehl befehl);
    void TitelAktualisieren();
    void StatuszeileAktualisieren();
    void BildLaden();

    std::unique_ptr<TAppContext> context_;
    TUserPrompts& prompts_;
    const TFensterRegister& fenster_;
    std::string programmdatei_;
    std::map<TBefehl, QAction*> aktionen_;
    QToolBar* werkzeugleiste_ = nullptr;
    QWidget* bildflaeche_ = nullptr;
    QLabel* statuszeile_ = nullptr;
    QImage bild_;
    bool eigenesBild_ = false;
    bool beendet_ = false;
};

}  // namespace pendrix
