/*
 * Holds the main window's commands as two constant tables and answers the small questions the
 * window asks around them. BefehlInfo finds a command's row in the table. The remaining functions
 * each work on one input at a time: a diary, the open document, a name typed in the save dialog,
 * or one command-line argument. They return a message, a caption, a status line, a file name or an
 * argument kind, and only EinheitFuerEingabeBereitstellen changes the diary it is given. Nothing
 * here keeps state between calls.
 */
#include "shell/main_commands.h"

#include "core/conversions.h"
#include "core/files.h"

#include <algorithm>
#include <filesystem>

namespace pendrix {

const std::array<const char*, 4> Menues{"Datei", "Bearbeiten", "Auswerten", "Hilfe"};

// Each of the 24 TBefehl values has exactly one row, and rows of the same menu stand together in
// the order of Menues. The tool bar positions 1 to 15 are each used once, in an order of their
// own: Schnell speichern is first there, Laden third. A literal is ended right after a hex escape
// such as "\xdc" because the next letter is itself a hex digit and would otherwise be read into
// the escape.
const std::array<TBefehlInfo, 24> Befehle{{
    {TBefehl::Laden, "Datei", "Laden...", "F3", 10, "Datei laden", 3},
    {TBefehl::Speichern, "Datei", "Speichern...", "F2", 10, "Datei abspeichern", 2},
    {TBefehl::SchnellSpeichern, "Datei", "Schnell speichern", "Ctrl+S", 10,
     "Datei unter dem gleichen Namen abspeichern", 1},
    {TBefehl::HtmlDatentabelle, "Datei", "HTML-Datentabelle speichern...", "", 250,
     "Tagebuchdaten f\xfcr Exportzwecke (z. B. Excel) spaltenweise in eine einfache " "HTML-Datentabelle schreiben.",
     0},
    {TBefehl::Importieren, "Datei", "Importieren...", "", 0, "", 0},
    {TBefehl::Trainingsdateien, "Datei", "Trainingsdateien importieren...", "", 350,
     "GPX-, TCX- und FIT-Dateien von GPS-Uhren als \xdc" "bungseinheiten importieren", 0},
    {TBefehl::Einstellungen, "Datei", "Einstellungen...", "", 230, "Einstellungen", 13},
    {TBefehl::NeuesTagebuch, "Datei", "Neues Tagebuch...", "", 170, "Neues Tagebuch anlegen", 0},
    {TBefehl::Ende, "Datei", "Ende", "", 10, "Programm wird beendet", 0},
    {TBefehl::Person, "Bearbeiten", "Person...", "Ctrl+P", 70, "Personendaten erfassen", 5},
    {TBefehl::Einheiten, "Bearbeiten", "Einheiten...", "Ctrl+E", 50, "\xdc" "bungseinheiten bearbeiten", 4},
    {TBefehl::Trainingsplan, "Bearbeiten", "Trainingsplan...", "Ctrl+T", 150, "Trainingsplan bearbeiten", 6},
    {TBefehl::StreckenVerwalten, "Bearbeiten", "Strecken verwalten...", "", 210,
     "Gespeicherte Streckenbeschreibungen verwalten", 11},
    {TBefehl::Schuhverwaltung, "Bearbeiten", "Schuhverwaltung...", "Ctrl+Alt+U", 0,
     "Details f\xfcr die gespeicherten Schuhe bearbeiten", 12},
    {TBefehl::BereicheLoeschen, "Bearbeiten", "Bereiche l\xf6schen...", "", 190,
     "\xdc" "bungseinheiten und Trainingsdaten f\xfcr Zeitr\xe4ume l\xf6schen", 0},
    {TBefehl::Schuhe, "Auswerten", "Schuhe", "Ctrl+U", 90, "Schuhauswertung (gelaufene km mit den verwendeten Schuhen)",
     8},
    {TBefehl::Zeituebersichten, "Auswerten", "Zeit\xfc" "bersichten", "Ctrl+Z", 110,
     "Wochen- und Monats\xfc" "bersichten", 7},
    {TBefehl::Bericht, "Auswerten", "Bericht...", "Ctrl+B", 130,
     "HTML-Bericht aus den Daten des Lauftagebuches erstellen", 10},
    {TBefehl::Grafisch, "Auswerten", "Grafisch...", "Ctrl+G", 270, "Grafische Auswertung erzeugen", 9},
    {TBefehl::Hilfe, "Hilfe", "Hilfe", "F1", 0, "Hilfe aufrufen", 15},
    {TBefehl::ErsteSchritte, "Hilfe", "Erste Schritte", "Ctrl+F1", 0, "", 0},
    {TBefehl::DesktopShortcut, "Hilfe", "Desktop-Shortcut erzeugen", "", 0, "Shortcut auf dem Desktop ablegen.", 0},
    {TBefehl::UeberZrt, "Hilfe", "\xdc" "ber ZRT...", "", 0, "", 0},
    {TBefehl::Umrechner, "Hilfe", "Umrechner", "Ctrl+R", 0,
     "Rechnet zwischen Zeit, Strecken und Geschwindigkeit hin und her", 14},
}};

// A linear search over the table. It finds a row only because every enumerator has one, so a new
// TBefehl value needs a new row here.
const TBefehlInfo& BefehlInfo(TBefehl befehl)
{
    return *std::find_if(Befehle.begin(), Befehle.end(),
                         [befehl](const TBefehlInfo& info) { return info.Befehl == befehl; });
}

// With exactly one unit, Schuhe, Zeituebersichten and Bericht may run but Grafisch is refused,
// because it needs at least two units. BereicheLoeschen is refused only when both the units and
// the plan are empty.
std::string Vorbedingung(TBefehl befehl, const TLauftagebuch& tagebuch)
{
    const char* keineDaten = "Keine Daten vorhanden.";
    switch (befehl) {
    case TBefehl::Schuhe:
    case TBefehl::Zeituebersichten:
    case TBefehl::Bericht: return tagebuch.Einheiten.empty() ? keineDaten : "";
    case TBefehl::Grafisch: return tagebuch.Einheiten.size() < 2 ? "Nicht gen\xfcgend Daten vorhanden." : "";
    case TBefehl::BereicheLoeschen: return tagebuch.Einheiten.empty() && tagebuch.Plan.empty() ? keineDaten : "";
    default: return "";
    }
}

void EinheitFuerEingabeBereitstellen(TLauftagebuch& tagebuch, bool immerNeu)
{
    // An empty diary gets one empty unit whatever immerNeu says. With immerNeu and an empty last
    // unit nothing is added, so repeated calls never pile up empty units.
    if (tagebuch.Einheiten.empty() || (immerNeu && !tagebuch.IstLetzteEinheitLeer())) tagebuch.Einheiten.emplace_back();
}

std::string Fenstertitel(const TTagebuchDokument& dokument)
{
    // kUnbekannt marks a document that has no file name yet.
    if (dokument.Dateiname == kUnbekannt) return "Pendrix";
    return "Pendrix - " + dokument.Dateiname;
}

std::string Statustext(const TLauftagebuch& tagebuch)
{
    const auto& einheiten = tagebuch.Einheiten;
    if (einheiten.empty()) return "Strg+E: erste \xdc" "bungseinheit eingeben \xb7 Datei|Laden: Tagebuch \xf6" "ffnen";
    std::string text =
        std::to_string(einheiten.size()) + (einheiten.size() == 1 ? " \xdc" "bungseinheit" : " \xdc" "bungseinheiten");
    // A fresh unit waits at the end without a date, so the latest date is looked for in all.
    std::string letzte;
    // The first eight characters of each date are compared as text and the largest is kept. For
    // example, "20050206" beats "20050205", and an empty date never beats a filled one. If every
    // date is empty, the date part is left out of the text.
    for (const TEinheit& e : einheiten) letzte = std::max(letzte, e.Datum.substr(0, 8));
    if (!letzte.empty()) text += ", die letzte am " + DateStrDisplay(letzte, ".", 0, false);
    return text;
}

std::string DiaryFileNameFor(const std::string& chosen)
{
    if (chosen.empty()) return "";
    // The name is resolved against the current directory and normalized before it is split. With
    // /home/a as the current directory, "tb/../lauf.txt" becomes "/home/a/lauf.txt".
    const TFileNameParts parts = SplitFileName(std::filesystem::absolute(chosen).lexically_normal().string(), false);
    // A name without a base name, such as one ending in a folder separator, gives "", which
    // callers must handle.
    if (parts.Name.empty()) return "";
    return parts.Verzeichnis + parts.Name + ".LTB";
}

TArgumentArt ArgumentArt(const std::string& argument)
{
    if (argument.empty()) return TArgumentArt::Ignorieren;
    // This check comes before the '-' test so that "/S" is not taken as a file name. A lone "-"
    // leaves an empty rest and is ignored, while "S" without a dash is a file name.
    if (argument == "/S" || argument == "/s") return TArgumentArt::DesktopShortcut;
    if (argument[0] != '-') return TArgumentArt::Datei;
    const std::string rest = argument.substr(1);
    return rest == "S" || rest == "s" ? TArgumentArt::DesktopShortcut : TArgumentArt::Ignorieren;
}

}  // namespace pendrix
