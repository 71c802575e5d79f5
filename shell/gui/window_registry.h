// Where the windows that the main window's commands open make themselves known. Each such
// window registers one opener for its command from its own source file:
//
//     namespace {
//     const TFensterRegistrierung registrierung(TBefehl::Bericht, [](TAppContext& ctx, QWidget* parent) {
//         TFormBericht form(ctx, parent);
//         form.exec();
//     });
//     }
//
// The main window enables a command only when an opener is registered for it and checks the
// command's preconditions ("Keine Daten vorhanden." and the like) before it calls the opener;
// for "Einheiten..." it has already put the unit to edit at the end of the diary, so that
// opener opens the unit entry on the last unit. After an opener returns, the main window
// shows the diary's file name in its caption again (a new diary has none).
//
// The program links every window into the executable, so registrations in the windows'
// source files run before main; tests build a registry of their own.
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

// The program's registry, the one the windows register with.
TFensterRegister& FensterRegister();

// Registers an opener with FensterRegister() when constructed; meant for one constant per
// window source file.
class TFensterRegistrierung {
public:
    TFensterRegistrierung(TBefehl befehl, TFensterOeffner oeffner);
};

}  // namespace pendrix
