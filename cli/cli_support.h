// What the commands of pendrix-cli share: reported messages go to the terminal, which
// speaks UTF-8, while the library's messages are Windows-1252.
#pragma once

#include "core/conversions.h"
#include "core/diary.h"
#include "core/report_error.h"
#include "dialogs/import.h"
#include "shell/bettermem.h"
#include "shell/hist.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pendrix::cli {

// While it lives, every reported message is written to stderr as a UTF-8 line.
class StderrSink final : public ErrorSink {
public:
    StderrSink();
    ~StderrSink() override;
    StderrSink(const StderrSink&) = delete;
    StderrSink& operator=(const StderrSink&) = delete;
    void Show(const std::string& message) override;

private:
    ErrorSink* previous_;
};

// The name messages give standard output.
inline constexpr const char* kStandardausgabe = "die Standardausgabe";

// Writes bytes to standard output and flushes it; a failure (a full disk, a closed pipe) is
// reported with the reason, and the result is false.
bool WriteStandardOutput(std::string_view bytes);

// "TT.MM.JJJJ" as a calendar day; nothing for another text or a day the calendar lacks.
std::optional<TDateTime> DayArgument(const std::string& text);

// Loads the diary for an evaluation; false after reporting why, "Keine Daten vorhanden." for
// a diary without training units among the reasons, as the windows refuse it.
bool LadenMitEinheiten(TTagebuchDokument& dokument, const std::string& datei);

// The settings named by --ini: empty without one, so that every value is its default;
// nothing after reporting a file that is not there.
std::optional<TBetterMemIniFile> EinstellungenAus(const std::string& datei);

// The lists an import fills (profiles, weather, training types) belong to the settings of the
// computer the window runs on; a command starts them empty and keeps none.
class TLeereListen {
public:
    TLeereListen() : profile_(&ini_, "Profile"), wetter_(&ini_, "Wetter"), arten_(&ini_, "Trainingsarten") {}
    TLeereListen(const TLeereListen&) = delete;
    TLeereListen& operator=(const TLeereListen&) = delete;
    TImportListen Listen() { return {profile_, wetter_, arten_}; }

private:
    TBetterMemIniFile ini_ = TBetterMemIniFile::FromText("");
    THistList profile_, wetter_, arten_;
};

// A grid of Windows-1252 texts as UTF-8 lines, the cells of a row separated by tabs.
std::string TabLines(const std::vector<std::vector<std::string>>& rows);

}  // namespace pendrix::cli
