// The rules of the open and save dialogs that need no screen: the file-type filter, the
// name proposed in the save dialog, the name it returns, and the folders of the history.
// File names are native bytes (UTF-8).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pendrix {

// One choice of the file-type box: "Lauftageb\xfc" "cher (*.LTB)" with the patterns {"*.LTB"}.
struct TDateiFilter {
    std::string Beschreibung;
    std::vector<std::string> Muster;
    bool operator==(const TDateiFilter&) const = default;
};

// "description|pattern|description|pattern"; several patterns of one choice are separated by
// ";". A description without a pattern is left out.
std::vector<TDateiFilter> ParseDateiFilter(std::string_view filter);

// "*" and "?" wildcards; ASCII letters match ignoring case ("*.LTB" matches "lauf.ltb");
// "*.*" matches every name, with or without a dot.
bool MatchesFilePattern(std::string_view name, std::string_view pattern);
bool MatchesAnyPattern(std::string_view name, const std::vector<std::string>& patterns);

// The text the save dialog's name field starts with: the base name of fileName followed by
// defaultExt (a "." put in front when it lacks one), or by the file's own extension when
// defaultExt is empty; empty when fileName has no base name.
std::string SaveNameProposal(const std::string& fileName, const std::string& defaultExt);

// The name the save dialog returns for the typed name in folder: the typed extension, or
// defaultExt when none was typed; runs of "/" reduced to one (so the root folder gives one
// separator). Empty when nothing was typed.
std::string ChosenSaveFileName(const std::string& folder, const std::string& typed, const std::string& defaultExt);

// What a name typed into the save dialog stands for. A name is taken in the folder shown; a
// name with "/" is a path (from the root when it starts with "/", from the home folder with
// "~/"), whose folder must exist. A name that is an existing folder (".." too) opens it.
enum class TSaveNameKind { Empty, File, Folder, MissingFolder };
struct TTypedSaveName {
    TSaveNameKind Kind = TSaveNameKind::Empty;
    // File: the name to save under (extension as in ChosenSaveFileName); Folder: the folder
    // to open; MissingFolder: the folder that does not exist. Without "." and ".." steps.
    std::string Path;
    bool operator==(const TTypedSaveName&) const = default;
};
TTypedSaveName ReadTypedSaveName(const std::string& folder, const std::string& typed, const std::string& defaultExt,
                                 const std::string& home);

// The message for a typed path whose folder does not exist (folder as native bytes).
std::string MissingFolderMessage(const std::string& folder);

// The folders of the history entries, each once (compared ignoring letter case, the first
// one kept), in the order of the entries; entries without a folder give none.
std::vector<std::string> HistoryFolders(const std::vector<std::string>& entries);

}  // namespace pendrix
