/*
 * Keeps a map from each main-window command to the function that opens its window, and fills it
 * with the program's windows. Openers whose own parameters differ are adapted by lambdas to the
 * common signature of context and parent.
 */
#include "shell/gui/window_registry.h"

#include "dialogs/gui/form_einheit.h"
#include "dialogs/gui/form_import.h"
#include "dialogs/gui/form_loeschen.h"
#include "dialogs/gui/form_neues_tagebuch.h"
#include "dialogs/gui/form_option.h"
#include "dialogs/gui/form_person.h"
#include "dialogs/gui/form_rechner.h"
#include "dialogs/gui/form_schuhverwaltung.h"
#include "dialogs/gui/form_strecken.h"
#include "dialogs/gui/form_training.h"
#include "dialogs/gui/form_trainingsdateien.h"
#include "reports/gui/form_bericht.h"
#include "reports/gui/form_grafik.h"
#include "reports/gui/form_schuh.h"
#include "reports/gui/form_zeit.h"
#include "shell/app_context.h"

#include <utility>

namespace pendrix {

// operator[] creates the entry or overwrites it, so the last registration for a command wins.
void TFensterRegister::Registrieren(TBefehl befehl, TFensterOeffner oeffner) { oeffner_[befehl] = std::move(oeffner); }

const TFensterOeffner* TFensterRegister::Oeffner(TBefehl befehl) const
{
    const auto it = oeffner_.find(befehl);
    // An entry holding an empty function counts as unregistered, just like a missing one. The
    // returned pointer points into the map and is valid only while the registry lives.
    return it == oeffner_.end() || !it->second ? nullptr : &it->second;
}

TFensterRegister ProgrammFenster()
{
    TFensterRegister fenster;
    fenster.Registrieren(TBefehl::Einheiten, EinheitenOeffnen);
    fenster.Registrieren(TBefehl::Importieren, ImportOeffnen);
    fenster.Registrieren(TBefehl::Trainingsdateien, TrainingsdateienOeffnen);
    fenster.Registrieren(TBefehl::StreckenVerwalten,
                         [](TAppContext& ctx, QWidget* parent) { StreckenAuswahl(ctx, parent, false); });
    fenster.Registrieren(TBefehl::Bericht, BerichtOeffnen);
    fenster.Registrieren(TBefehl::Trainingsplan, TrainingOeffnen);
    fenster.Registrieren(TBefehl::Grafisch, GrafikOeffnen);
    fenster.Registrieren(TBefehl::Umrechner,
                         [](TAppContext& ctx, QWidget* parent) { RechnerOeffnen(ctx.Ini, parent); });
    fenster.Registrieren(TBefehl::Person, [](TAppContext& ctx, QWidget* parent) { PersonBearbeiten(ctx, parent); });
    fenster.Registrieren(TBefehl::NeuesTagebuch, NeuesTagebuchOeffnen);
    fenster.Registrieren(TBefehl::BereicheLoeschen, LoeschenOeffnen);
    fenster.Registrieren(TBefehl::Einstellungen, OptionenOeffnen);
    fenster.Registrieren(TBefehl::Zeituebersichten, ZeitOeffnen);
    fenster.Registrieren(TBefehl::Schuhe, SchuhauswertungOeffnen);
    fenster.Registrieren(TBefehl::Schuhverwaltung, SchuhverwaltungOeffnen);
    // Returned by value; the caller keeps the registry for as long as it uses the pointers from
    // Oeffner.
    return fenster;
}

}  // namespace pendrix
