// The main window's commands as data: menu, caption, shortcut, help context, hint and place
// on the tool bar of each, and the rules the main window applies before and around them
// (preconditions, the fresh unit for the unit entry, the window caption, the name a diary is
// saved under). The Qt window builds its actions from this table.
#pragma once

#include "core/diary.h"

#include <array>
#include <string>

namespace pendrix {

enum class TBefehl {
    Laden,
    Speichern,
    SchnellSpeichern,
    HtmlDatentabelle,
    Importieren,
    Trainingsdateien,
    Einstellungen,
    NeuesTagebuch,
    Ende,
    Person,
    Einheiten,
    Trainingsplan,
    StreckenVerwalten,
    Schuhverwaltung,
    BereicheLoeschen,
    Schuhe,
    Zeituebersichten,
    Bericht,
    Grafisch,
    Hilfe,
    ErsteSchritte,
    DesktopShortcut,
    UeberZrt,
    Umrechner,
};

struct TBefehlInfo {
    TBefehl Befehl;
    const char* Menue;     // "Datei", "Bearbeiten", "Auswerten", "Hilfe"
    const char* Caption;   // Windows-1252
    const char* Shortcut;  // portable key text ("Ctrl+Alt+U"), empty for none
    int HelpContext;       // 0 for none
    const char* Hint;      // Windows-1252, empty for none
    int Werkzeugleiste;    // 1-based position on the tool bar, 0 when not shown there
};

// Every command in menu order.
extern const std::array<TBefehlInfo, 24> Befehle;
const TBefehlInfo& BefehlInfo(TBefehl befehl);

// The menus in their order.
extern const std::array<const char*, 4> Menues;

// The tool bar has a separator after these positions.
inline constexpr std::array<int, 3> WerkzeugleisteTrenner{3, 6, 10};

// The help context of the main window itself.
inline constexpr int HilfeKontextHauptfenster = 10;
inline constexpr int HilfeKontextErsteSchritte = 170;

// The message that refuses a command on this diary, or "" when the command may run.
std::string Vorbedingung(TBefehl befehl, const TLauftagebuch& tagebuch);

// Prepares the diary for the unit entry, which opens on the last unit: a diary without units
// gets an empty one; with immerNeu a new empty unit follows a last unit that holds data.
void EinheitFuerEingabeBereitstellen(TLauftagebuch& tagebuch, bool immerNeu);

// "Pendrix", or "Pendrix - " and the diary's file name once it has one. The file name is kept
// in the file system's own encoding, and so is the result.
std::string Fenstertitel(const TTagebuchDokument& dokument);

// The permanent line of the main window's status bar: what a new user does first while the
// diary holds no unit, otherwise how many units it holds and the day of the latest.
std::string Statustext(const TLauftagebuch& tagebuch);

// The name a diary chosen in the save dialog is written under: the absolute path with the
// extension replaced by ".LTB"; folder and base name stay as typed (the file system tells
// letter case apart). "" for a name without a base name.
std::string DiaryFileNameFor(const std::string& chosen);

// What one command-line argument asks for. An option begins with "-" ("-s" and "-S" offer the
// desktop shortcut, other options are ignored); "/S" and "/s" are accepted as the shortcut
// option too, but any other argument beginning with "/" is an absolute file name.
enum class TArgumentArt { Ignorieren, DesktopShortcut, Datei };
TArgumentArt ArgumentArt(const std::string& argument);

// The question asked before unsaved changes could be lost.
inline constexpr const char* kFrageAbspeichern = "Lauftagebuch abspeichern?";

}  // namespace pendrix
