/*
 * Implements the open and save dialog rules that need no screen: splitting a filter string into
 * choices, wildcard matching that ignores case, the name the save dialog proposes and returns, and
 * the folders of the file history. ReadTypedSaveName is the central step for a typed name. It
 * resolves the name against the shown folder or the home folder and asks the file system whether
 * the result or its folder exists. Only when the result is a file does it hand the pieces on to
 * ChosenSaveFileName.
 */
#include "shell/file_choice.h"

#include "core/conversions.h"
#include "core/encoding.h"
#include "core/files.h"

#include <algorithm>
#include <filesystem>

namespace pendrix {

namespace {

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The result always has one more part than there are separators, so empty parts are kept: "a||b"
// gives "a", "" and "b".
std::vector<std::string> SplitAt(std::string_view text, char separator)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(separator, start);
        parts.emplace_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

std::string WithDot(const std::string& extension)
{
    // An empty extension stays empty, so no lone "." is ever appended.
    return extension.empty() || extension.front() == '.' ? extension : "." + extension;
}

std::string CollapseSlashes(const std::string& name)
{
    std::string out;
    out.reserve(name.size());
    for (char c : name)
        if (c != '/' || out.empty() || out.back() != '/') out += c;
    return out;
}

bool IsFolder(const std::string& name)
{
    std::error_code ec;
    // With the error code, a missing or unreadable path throws nothing and simply counts as no
    // folder.
    return std::filesystem::is_directory(std::filesystem::path(name), ec);
}

// name with its "." and ".." steps taken and without a trailing "/" (the root stays "/").
std::string Normal(const std::string& name)
{
    std::string normal = std::filesystem::path(name).lexically_normal().string();
    while (normal.size() > 1 && normal.back() == '/') normal.pop_back();
    return normal;
}

}  // namespace

std::vector<TDateiFilter> ParseDateiFilter(std::string_view filter)
{
    std::vector<TDateiFilter> choices;
    if (filter.empty()) return choices;
    const std::vector<std::string> parts = SplitAt(filter, '|');
    // Parts are taken in pairs, and i + 1 < size drops a final description that has no pattern:
    // "Text|*.txt|Alle" gives one choice. Choices whose patterns are all blank are dropped too.
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
        TDateiFilter choice{parts[i], {}};
        for (const std::string& pattern : SplitAt(parts[i + 1], ';'))
            if (std::string trimmed = Trim(pattern); !trimmed.empty()) choice.Muster.push_back(std::move(trimmed));
        if (!choice.Muster.empty()) choices.push_back(std::move(choice));
    }
    return choices;
}

// Iterative wildcard matching with one back-tracking point for the last "*": linear in
// practice and never recursive, whatever the pattern.
bool MatchesFilePattern(std::string_view name, std::string_view pattern)
{
    if (pattern == "*.*") return true;
    std::size_t n = 0;
    std::size_t p = 0;
    std::size_t starP = std::string_view::npos;
    std::size_t starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || LowerAscii(pattern[p]) == LowerAscii(name[n]))) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            starP = p++;
            starN = n;
        } else if (starP != std::string_view::npos) {
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

bool MatchesAnyPattern(std::string_view name, const std::vector<std::string>& patterns)
{
    return std::any_of(patterns.begin(), patterns.end(),
                       [&](const std::string& pattern) { return MatchesFilePattern(name, pattern); });
}

std::string SaveNameProposal(const std::string& fileName, const std::string& defaultExt)
{
    const TFileNameParts parts = SplitFileName(fileName, false);
    if (parts.Name.empty()) return {};
    return parts.Name + (defaultExt.empty() ? parts.Erweiterung : WithDot(defaultExt));
}

std::string ChosenSaveFileName(const std::string& folder, const std::string& typed, const std::string& defaultExt)
{
    if (typed.empty()) return {};
    const TFileNameParts parts = SplitFileName(typed, false);
    const std::string extension = parts.Erweiterung.empty() ? WithDot(defaultExt) : parts.Erweiterung;
    // Folder, the typed directory part and the name are joined with "/" and runs of "/" collapsed,
    // so the root folder "/" with "x" gives "/x" and the default extension "ltb" gives "/x.ltb".
    return CollapseSlashes(folder + "/" + parts.Verzeichnis + parts.Name + extension);
}

TTypedSaveName ReadTypedSaveName(const std::string& folder, const std::string& typed, const std::string& defaultExt,
                                 const std::string& home)
{
    if (typed.empty()) return {};
    std::string target;
    if (typed.front() == '/')
        target = typed;
    else if (typed == "~" || typed.starts_with("~/"))
        target = home + typed.substr(1);
    else
        target = folder + "/" + typed;
    target = CollapseSlashes(target);

    // The test for an existing folder comes first, so ".." or a folder's name opens that folder
    // instead of becoming a file name.
    if (IsFolder(target)) return {TSaveNameKind::Folder, Normal(target)};
    // A trailing "/" on a path that is not an existing folder names a folder that does not exist;
    // target cannot be empty here because typed is not.
    if (target.back() == '/') return {TSaveNameKind::MissingFolder, Normal(target)};
    const TFileNameParts parts = SplitFileName(target, false);
    const std::string dir = Normal(parts.Verzeichnis);
    if (!IsFolder(dir)) return {TSaveNameKind::MissingFolder, dir};
    // The existing folder is passed as folder and the bare name as typed, so ChosenSaveFileName
    // only adds the extension when none was typed.
    return {TSaveNameKind::File, ChosenSaveFileName(dir, parts.Name + parts.Erweiterung, defaultExt)};
}

std::string MissingFolderMessage(const std::string& folder)
{
    return "Das Verzeichnis " + Utf8ToWin1252(folder) + " gibt es nicht.";
}

std::vector<std::string> HistoryFolders(const std::vector<std::string>& entries)
{
    std::vector<std::string> folders;
    std::vector<std::string> keys;
    for (const std::string& entry : entries) {
        std::string folder = SplitFileName(entry, false).Verzeichnis;
        if (folder.empty()) continue;
        // Keys are upper-cased, so "/Data/" and "/DATA/" count once and the spelling seen first is
        // kept.
        std::string key = UpperText(folder);
        if (std::find(keys.begin(), keys.end(), key) != keys.end()) continue;
        keys.push_back(std::move(key));
        folders.push_back(std::move(folder));
    }
    return folders;
}

}  // namespace pendrix
