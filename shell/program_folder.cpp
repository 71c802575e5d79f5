/*
 * Decides, from the environment and the running program's location, which folder holds the
 * program's writable files and where help pages are looked up. The helpers read environment
 * variables, the home folder and file kinds through error codes, so a failing file system call
 * gives a fallback instead of an exception. ResolveProgrammverzeichnis tries PENDRIX_HOME first,
 * then a writable folder beside the program file, then the per-user data folder. HelpFolders and
 * FindHelpFile search a fixed list of folders in order. Nothing is cached, so every call reads the
 * environment and file system again.
 */
#include "shell/program_folder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace pendrix {

namespace {

std::string WithSlash(std::string folder)
{
    // An empty folder becomes "/", the root.
    if (folder.empty() || folder.back() != '/') folder += '/';
    return folder;
}

std::string Environment(const char* name)
{
    const char* value = std::getenv(name);
    return value == nullptr ? std::string() : std::string(value);
}

std::string HomeFolder()
{
    std::string home = Environment("HOME");
    if (!home.empty()) return home;
    // Used when HOME is unset or empty. If the password entry gives no home folder either, "/tmp"
    // is the last resort.
    if (const passwd* entry = ::getpwuid(::getuid()); entry != nullptr && entry->pw_dir != nullptr)
        return entry->pw_dir;
    return "/tmp";
}

bool IsFile(const std::string& name)
{
    std::error_code ec;
    // A missing or unreadable name gives false instead of throwing.
    return fs::is_regular_file(name, ec);
}

// The folder is created when missing; a failure shows later, when a file in it is written.
std::string Created(const std::string& folder)
{
    std::error_code ec;
    fs::create_directories(folder, ec);
    return folder;
}

std::string UserDataFolder()
{
    // XDG base directories must be absolute; a relative value is ignored.
    std::string base = Environment("XDG_DATA_HOME");
    // If XDG_DATA_HOME is "data" and HOME is /home/a, the relative value is dropped and the result
    // is /home/a/.local/share/pendrix/.
    if (base.empty() || base.front() != '/') base = WithSlash(HomeFolder()) + ".local/share";
    return WithSlash(base) + "pendrix/";
}

}  // namespace

std::string ProgramFileFolder()
{
    std::error_code ec;
    // The link in procfs names the running program's file. If it cannot be read, the folder stays
    // unknown (empty).
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec || exe.empty()) return {};
    return WithSlash(exe.parent_path().string());
}

std::string ResolveProgrammverzeichnis(const std::string& programFileFolder)
{
    const std::string home = Environment("PENDRIX_HOME");
    if (!home.empty()) {
        // Report files are opened by URL, which needs an absolute path.
        std::error_code ec;
        const fs::path absolute = fs::absolute(home, ec);
        // If the absolute path cannot be formed, the value is normalized as given. With /w as the
        // current directory, "x/../y" becomes "/w/y/".
        return Created(WithSlash((ec ? fs::path(home) : absolute).lexically_normal().string()));
    }

    if (!programFileFolder.empty()) {
        const std::string folder = WithSlash(programFileFolder);
        // Writability is checked for the process's real user. A folder holding ZRT.INI that cannot
        // be written to falls through to the per-user folder.
        if (IsFile(folder + "ZRT.INI") && ::access(folder.c_str(), W_OK) == 0) return folder;
    }
    return Created(UserDataFolder());
}

std::string Programmverzeichnis() { return ResolveProgrammverzeichnis(ProgramFileFolder()); }

std::vector<std::string> HelpFolders(const std::string& programmverzeichnis, const std::string& programFileFolder)
{
    std::vector<std::string> folders{WithSlash(programmverzeichnis)};
    if (!programFileFolder.empty()) {
        // A program in /usr/bin/ gives /usr/share/pendrix/help/.
        const fs::path installed = fs::path(WithSlash(programFileFolder)) / ".." / "share" / "pendrix" / "help";
        folders.push_back(WithSlash(installed.lexically_normal().string()));
    }
#ifdef PENDRIX_SOURCE_DIR
    folders.push_back(WithSlash(std::string(PENDRIX_SOURCE_DIR) + "/help"));
#endif
    return folders;
}

std::string FindHelpFile(const std::string& name, const std::string& programmverzeichnis,
                         const std::string& programFileFolder)
{
    for (const std::string& folder : HelpFolders(programmverzeichnis, programFileFolder))
        if (IsFile(folder + name)) return folder + name;
    // When no folder holds the page, the path in the program folder is returned even though the
    // file does not exist there.
    return WithSlash(programmverzeichnis) + name;
}

}  // namespace pendrix
