// The about box: program name, icon, version and date, and the notice in a scrolling area;
// F1 opens the main window's help topic.
#pragma once

#include "shell/gui/window_frame.h"

#include <string>

namespace pendrix {

struct TUeberInfo {
    std::string ProgrammName = "Pendrix (ZRT)";
    std::string Titel = "\xdc" "ber Pendrix";
    std::string Version;
    std::string VersionsDatum;
    bool MitSymbol = true;
};

// Set at start, as the main window does.
inline constexpr const char* kVersion = "1.01b";
inline constexpr const char* kVersionsDatum = "27. 01. 2005";

// Paragraphs separated by CR LF CR LF; Windows-1252.
extern const char* const kHinweistext;

class TAboutBox final : public TWindowFrame {
    Q_OBJECT
public:
    TAboutBox(const TUeberInfo& info, QWidget* parent);
};

}  // namespace pendrix
