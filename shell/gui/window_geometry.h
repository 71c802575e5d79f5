// Restoring and keeping a window's place and size under its key in the settings' section
// "Fenster" (the value's form is in shell/geometry.h).
#pragma once

#include "shell/bettermem.h"
#include "shell/geometry.h"  // the window keys

#include <string_view>

class QWidget;

namespace pendrix {

// Applies the stored value to window: the bounds when all five numbers are there, they make
// a non-empty rectangle and it lies at least partly on an available screen (on Wayland,
// where a program cannot place its windows, only the size); then the stored state, where
// "minimised" restores as normal so that a modal window never comes up out of sight. True
// when the bounds were applied; an empty or missing value changes nothing.
bool FensterLaden(const TBetterMemIniFile& ini, std::string_view name, QWidget* window);

// Stores the window's state and its normal (not maximised) bounds.
void FensterSpeichern(TBetterMemIniFile& ini, std::string_view name, const QWidget* window);

// Every window calls this when it is created. Qt 6 lays windows out in device-independent
// pixels and scales them for the screen's density itself, so a window designed at 96 dpi
// already shows at its design size; there is nothing left to do here.
void FormSkalieren(QWidget* window);

}  // namespace pendrix
