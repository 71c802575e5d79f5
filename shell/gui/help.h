// The help: one HTML page "ZRT-HILFE.HTM" with an anchor per help context ("#10", "#170",
// ...), opened through DocExec like a report. The page is looked for in the folders the
// program names at start (its own folder first, then the installed help folder).
//
// Every window with a help context calls SetHilfeKontext on itself; F1 then opens its topic.
// Actions carry their context the same way, and F1 over an open menu opens the topic of the
// highlighted command.
#pragma once

#include <string>
#include <vector>

class QAction;
class QMenu;
class QWidget;

namespace pendrix {

inline constexpr const char* kHilfeDatei = "ZRT-HILFE.HTM";

// Folders in the file system's encoding, each ending in "/".
void SetHilfeOrdner(std::vector<std::string> folders);
const std::vector<std::string>& HilfeOrdner();

// The help page in the first folder that holds it; when none does, the name in the first
// folder (so that DocExec reports it as missing).
std::string HilfeDateiPfad();

// Opens the help page at the topic of context; true when a program showed it.
bool HilfeAufrufen(int context);

// F1 on window (and on everything in it) opens context.
void SetHilfeKontext(QWidget* window, int context);
int HilfeKontext(const QWidget* window);
void SetHilfeKontext(QAction* action, int context);
int HilfeKontext(const QAction* action);
// F1 while menu is open opens the topic of its highlighted action, when it has one.
void HilfeInMenue(QMenu* menu);

}  // namespace pendrix
