// The import of activity files from GPS watches and phones: every file one training unit.
// Reading the files touches nothing but the files, so it can run away from the window's
// thread; the diary changes only when the read files are taken over, all at once.
#pragma once

#include "core/diary.h"
#include "dialogs/import.h"
#include "dialogs/track_activity.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace pendrix {

// The activity files named by pfade: a file as it is, a folder's files ending in ".gpx",
// ".tcx" or ".fit" in any letter case (not its subfolders), each folder's sorted by name.
// A path that is neither file nor folder is kept, so that reading it reports why.
std::vector<std::string> Trainingsdateien(const std::vector<std::string>& pfade);

// Reads one activity file of any of the three formats, told apart by their content.
TTrackLesung TrainingsdateiLesen(const std::string& datei);

struct TTrackDatei {
    std::string Datei;
    TTrackLesung Lesung;
};

// Reads the files in order. weiter is asked before each file with the number read so far and
// the number of files; when it answers false, reading stops and the files read so far are
// returned.
std::vector<TTrackDatei> TrainingsdateienLesen(const std::vector<std::string>& dateien,
                                               const std::function<bool(std::size_t, std::size_t)>& weiter);

enum class TTrackErgebnisArt { Importiert, Doppelt, Uebersprungen };

struct TTrackErgebnis {
    std::string Datei;
    TTrackErgebnisArt Art = TTrackErgebnisArt::Uebersprungen;
    TEinheit Einheit;   // the unit taken over, when imported
    std::string Grund;  // the reason, when skipped
};

// The unit an activity gives: its local start date, whole seconds and metres, pulse and name;
// art as its training type.
TEinheit TrackEinheit(const TTrackAktivitaet& aktivitaet, const std::string& art);

// Takes the read files over into the diary: a unit of the same date whose duration and
// distance are each within 1 % of one the diary has (or one taken over before it) is a
// duplicate; the others are sorted in as imported units are, with their lists. One result per
// file, in the order of the files.
std::vector<TTrackErgebnis> TrainingsdateienUebernehmen(TLauftagebuch& tagebuch, const TImportListen& listen,
                                                        const std::vector<TTrackDatei>& dateien,
                                                        const std::string& art);

// The line a result is shown with: "importiert 12.03.2024 10,02 km 0:50:12 h",
// "doppelt <Datei>", "übersprungen <Datei>: <Grund>" (Windows-1252).
std::string TrackErgebnisZeile(const TTrackErgebnis& ergebnis);

}  // namespace pendrix
