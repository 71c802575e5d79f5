// Window geometry in the settings: section "Fenster", one key per window, the value five
// integers "state top right bottom left" (state 0 normal, 1 minimised, 2 maximised; the
// bounds in logical pixels). This is the part that needs no screen; the windows apply it.
#pragma once

#include "shell/bettermem.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pendrix {

inline constexpr const char* kFensterSection = "Fenster";

// The windows that keep their geometry, by their key in "Fenster".
inline constexpr const char* kFensterHauptfenster = "Hauptfenster";
inline constexpr const char* kFensterEinheiteneingabe = "Einheiteneingabe";
inline constexpr const char* kFensterSchuhverwaltung = "FensterSchuhverwaltung";
inline constexpr const char* kFensterStreckenauswahl = "Streckenauswahlfenster";
inline constexpr const char* kFensterPersonendaten = "FensterPersonendaten";
inline constexpr const char* kFensterGrafikauswertung = "Grafikauswertung";
inline constexpr const char* kFensterRechner = "FensterRechner";
// The range deletion reads "FensterLoeschebereich" and writes "FensterLoescheBereich"; keys
// ignore letter case, so both name the same line.
inline constexpr const char* kFensterLoeschebereichLesen = "FensterLoeschebereich";
inline constexpr const char* kFensterLoeschebereichSchreiben = "FensterLoescheBereich";
inline constexpr const char* kFensterTrainingsplan = "Trainingsplanfenster";
inline constexpr const char* kFensterBericht = "FensterBericht";
inline constexpr const char* kFensterZeitauswertung = "Zeitauswertung";
inline constexpr const char* kFensterSchuhauswertung = "Schuhauswertung";

enum class TFensterZustand : std::int32_t { Normal = 0, Minimiert = 1, Maximiert = 2 };

struct TFensterBounds {
    std::int32_t Top = 0;
    std::int32_t Right = 0;
    std::int32_t Bottom = 0;
    std::int32_t Left = 0;
    bool operator==(const TFensterBounds&) const = default;
};

struct TFensterGeometrie {
    // As stored; any number may stand here (only 0, 1 and 2 have a meaning).
    std::int32_t State = 0;
    // Only when the value held all five numbers.
    std::optional<TFensterBounds> Bounds;
    bool operator==(const TFensterGeometrie&) const = default;
};

// "0 107 897 667 249" for a normal window at left 249, top 107, 648 wide and 560 high.
std::string FormatFensterGeometrie(std::int32_t state, const TFensterBounds& bounds);
// Each blank-separated word read leniently (a word that is not a number gives 0); the bounds
// only when text remains after the fourth word; nothing for an empty value.
std::optional<TFensterGeometrie> ParseFensterGeometrie(std::string_view text);

std::optional<TFensterGeometrie> ReadFensterGeometrie(const TBetterMemIniFile& ini, std::string_view name);
void WriteFensterGeometrie(TBetterMemIniFile& ini, std::string_view name, std::int32_t state,
                           const TFensterBounds& bounds);

}  // namespace pendrix
