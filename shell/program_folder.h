// Where the program keeps "ZRT.INI", its report files and "mainbild.jpg": the folder named by
// PENDRIX_HOME when set; else the program file's own folder when it is writable and already
// holds "ZRT.INI" (a portable install); else the per-user data folder
// $XDG_DATA_HOME/pendrix/ (by default ~/.local/share/pendrix/), created when missing.
// Every folder returned here ends with "/".
#pragma once

#include <string>
#include <vector>

namespace pendrix {

// The folder of the running program file, from /proc/self/exe ("" when unknown).
std::string ProgramFileFolder();

// The resolution above for a program file living in programFileFolder; reads the environment.
std::string ResolveProgrammverzeichnis(const std::string& programFileFolder);
// The same for the running program.
std::string Programmverzeichnis();

// The folders searched for read-only help pages, in order: the program folder, the install's
// data folder (../share/pendrix/help/ beside the program file's folder), and the source
// tree's help/ folder for a build that was never installed.
std::vector<std::string> HelpFolders(const std::string& programmverzeichnis, const std::string& programFileFolder);
// The first of HelpFolders holding name; when none does, the name in the program folder (so
// that opening it reports the missing file).
std::string FindHelpFile(const std::string& name, const std::string& programmverzeichnis,
                         const std::string& programFileFolder);

}  // namespace pendrix
