// Which window each of the main window's commands opens. The program's windows are listed in
// one place, ProgrammFenster() in window_registry.cpp; a new window adds one line there:
//
//     fenster.Registrieren(TBefehl::Bericht, BerichtOeffnen);
//
// where BerichtOeffnen(TAppContext&, QWidget* parent) is declared in the window's header and
// runs the window modally. The main window enables a command only when an opener is
// registered for it and checks the command's preconditions ("Keine Daten vorhanden." and the
// like) before it calls the opener; for "Einheiten..." it has already put the unit to edit at
// the end of the diary, so that opener opens the unit entry on the last unit. After an opener
// returns, the main window shows the diary's file name in its caption again (a new diary has
// none). Tests build registries of their own.
#pragma once

#include "shell/main_commands.h"

#include <functional>
#include <map>

class QWidget;

namespace pendrix {

struct TAppContext;

using TFensterOeffner = std::function<void(TAppContext& ctx, QWidget* parent)>;

class TFensterRegister {
public:
    // Replaces an opener registered before for the same command.
    void Registrieren(TBefehl befehl, TFensterOeffner oeffner);
    // nullptr when no window is registered for the command.
    const TFensterOeffner* Oeffner(TBefehl befehl) const;

private:
    std::map<TBefehl, TFensterOeffner> oeffner_;
};

// Every window of the program with the command that opens it.
TFensterRegister ProgrammFenster();

}  // namespace pendrix
