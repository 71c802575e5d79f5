// The settings the main window holds for the whole run: read once at start (each with its
// current value as default), changed by the options window, written at shut-down.
#pragma once

#include "shell/bettermem.h"

#include <string>
#include <vector>

namespace pendrix {

struct TGlobalSettings {
    bool Immerneu = false;         // unit entry opens on a fresh unit
    bool MitGreif = false;         // unit entry shows the Greif points
    bool GebundeneSchuhe = false;  // unit entry offers only the diary's shoes
    std::string Bg = "#FFFFFF";    // page background of the HTML reports
    std::string TabBg = "#FFEADF";
    std::string TabHeaderBg = "#FFE0CF";
    std::vector<std::string> Stilanweisungen;  // style lines for the head of each report
    bool operator==(const TGlobalSettings&) const = default;
};

// Section "Verschiedenes": "Immerneu", "MitGreif", "GebundeneSchuhe"; section "HTMLlayout":
// "Bg", "TabBg", "TabHeaderBg" and "Styleanw" (the style lines as one escaped line).
void ReadGlobalSettings(const TBetterMemIniFile& ini, TGlobalSettings& settings);
void WriteGlobalSettings(TBetterMemIniFile& ini, const TGlobalSettings& settings);

// The style lines joined by CR LF, and back (a final line break adds no empty line).
std::string JoinStilanweisungen(const std::vector<std::string>& lines);
std::vector<std::string> SplitStilanweisungen(std::string_view text);

}  // namespace pendrix
