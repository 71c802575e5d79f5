#include "shell/gui/window_registry.h"

#include <utility>

namespace pendrix {

void TFensterRegister::Registrieren(TBefehl befehl, TFensterOeffner oeffner)
{
    oeffner_[befehl] = std::move(oeffner);
}

const TFensterOeffner* TFensterRegister::Oeffner(TBefehl befehl) const
{
    const auto it = oeffner_.find(befehl);
    return it == oeffner_.end() || !it->second ? nullptr : &it->second;
}

TFensterRegister& FensterRegister()
{
    // Built on first use, so that registrations from any source file find it ready.
    static TFensterRegister registry;
    return registry;
}

TFensterRegistrierung::TFensterRegistrierung(TBefehl befehl, TFensterOeffner oeffner)
{
    FensterRegister().Registrieren(befehl, std::move(oeffner));
}

}  // namespace pendrix
