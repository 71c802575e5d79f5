/*
 * Members are initialized in declaration order, so Ini is built from Programmverzeichnis after
 * that is set, and the three lists receive &Ini after Ini exists.
 */
#include "shell/app_context.h"

#include <utility>

namespace pendrix {
TAppContext::TAppContext(std::string programmverzeichnis)
        : Programmverzeichnis(std::move(programmverzeichnis)), Ini(Programmverzeichnis + kEinstellungsdatei),
          Profile(&Ini, "Profile"), Wetter(&Ini, "Wetter"), Trainingsarten(&Ini, "Trainingsarten")
{
    AddDefaultProfile(Profile);
    AddDefaultWetter(Wetter);
    AddDefaultTrainingsarten(Trainingsarten);
    ReadGlobalSettings(Ini, Einstellungen);
}

bool TAppContext::Beenden()
{
    if (beendet_) return false;
    // The mark is set before writing, so a second call does not retry even after a failed write.
    beendet_ = true;
    WriteGlobalSettings(Ini, Einstellungen);
    Profile.Store();
    Wetter.Store();
    Trainingsarten.Store();
    return Ini.UpdateFile();
}

}  // namespace pendrix
