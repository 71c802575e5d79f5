// The state every window works on, owned by the main window for the whole run: the diary
// with its file name and change mark, the settings read from "ZRT.INI", the global settings,
// the three choice lists, the program folder, and the unit report's record filter for the run.
// Windows take a TAppContext& and change what they edit directly.
//
// Start-up reads, in this order: the settings file, the choice lists (defaults added to an
// empty list) and the global settings. Beenden writes everything back into the settings and
// the settings file to disk, once.
#pragma once

#include "core/diary.h"
#include "core/filter_record.h"
#include "shell/bettermem.h"
#include "shell/global_settings.h"
#include "shell/hist.h"

#include <string>

namespace pendrix {

inline constexpr const char* kEinstellungsdatei = "ZRT.INI";
inline constexpr const char* kBilddatei = "mainbild.jpg";
// Section and key of the diary loaded at start.
inline constexpr const char* kDateienSection = "Dateien";
inline constexpr const char* kTagebuchKey = "Tagebuch";
// The history section of the diary file dialogs.
inline constexpr const char* kTagebuchHistorie = "Tagebuch";

struct TAppContext {
    // programmverzeichnis ends with "/"; the settings come from its "ZRT.INI".
    explicit TAppContext(std::string programmverzeichnis);
    TAppContext(const TAppContext&) = delete;
    TAppContext& operator=(const TAppContext&) = delete;

    // The global settings and the lists into the settings, then the settings file to disk
    // (atomically, silently). Only the first call writes; true when the file was written.
    bool Beenden();

    const std::string Programmverzeichnis;
    TBetterMemIniFile Ini;
    TTagebuchDokument Dokument;
    TGlobalSettings Einstellungen;
    THistList Profile;
    THistList Wetter;
    THistList Trainingsarten;
    // The record filter the unit report applies on top of its selection; it starts empty at
    // every start of the program and keeps what the filter window confirmed until the end.
    TFilterEinstellungen BerichtFilter;

    TLauftagebuch& Tagebuch() { return Dokument.Tagebuch; }

private:
    bool beendet_ = false;
};

}  // namespace pendrix
