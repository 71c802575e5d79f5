/*
 * Tests how the program folder is chosen. PENDRIX_HOME comes first and is made absolute with a
 * trailing slash; otherwise the program's own folder is used when it holds ZRT.INI and is
 * writable; otherwise a pendrix folder under XDG_DATA_HOME, or under HOME/.local/share when that
 * variable is unset or relative. Each test pins the variables it depends on with a local
 * ScopedEnv, so results do not hinge on the caller's environment. The help tests check the search
 * order: program folder, installed share folder, then source tree.
 */
#include "shell/program_folder.h"

#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

namespace pendrix {
namespace {

using test::TempDir;
using test::WriteFileBytes;

// Sets (or unsets) an environment variable for the life of the object.
class ScopedEnv {
public:
    // A value of std::nullopt unsets the variable for the object's life, which keeps a caller's
    // PENDRIX_HOME or XDG_DATA_HOME out of the way.
    ScopedEnv(const char* name, const std::optional<std::string>& value) : name_(name)
    {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            ::setenv(name, value->c_str(), 1);
        else
            ::unsetenv(name);
    }
    ~ScopedEnv()
    {
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    // The pointer must stay valid until the destructor runs; every test here passes a string
    // literal.
    const char* name_;
    std::optional<std::string> old_;
};

TEST(Programmverzeichnis, PendrixHomeWinsAndGetsATrailingSlash)
{
    TempDir dir;
    const std::string home = (dir.Path() / "home").string();
    ScopedEnv env("PENDRIX_HOME", home);
    // ZRT.INI would make the temporary folder a portable install, yet PENDRIX_HOME still wins; the
    // home folder does not exist beforehand and the call creates it.
    WriteFileBytes(dir.File("ZRT.INI"), "");
    EXPECT_EQ(ResolveProgrammverzeichnis(dir.Path().string()), home + "/");
    EXPECT_TRUE(std::filesystem::is_directory(home));
    // Programmverzeichnis() without arguments reports the same folder after the resolve.
    EXPECT_EQ(Programmverzeichnis(), home + "/");
}

TEST(Programmverzeichnis, RelativePendrixHomeIsMadeAbsolute)
{
    TempDir dir;
    const auto previous = std::filesystem::current_path();
    // The relative value is resolved against the current directory, so the test moves into the
    // temporary folder and expects "daten/../pendrix" to normalise to dir/pendrix/.
    std::filesystem::current_path(dir.Path());
    {
        ScopedEnv env("PENDRIX_HOME", "daten/../pendrix");
        EXPECT_EQ(ResolveProgrammverzeichnis(""), (dir.Path() / "pendrix").string() + "/");
    }
    // The directory is restored only after env has gone out of scope; the folder check below uses
    // an absolute path.
    std::filesystem::current_path(previous);
    EXPECT_TRUE(std::filesystem::is_directory(dir.Path() / "pendrix"));
}

TEST(Programmverzeichnis, PortableInstallUsesTheProgramFolderHoldingZrtIni)
{
    TempDir dir;
    // PENDRIX_HOME is unset so that the program-folder rule decides.
    ScopedEnv pendrixHome("PENDRIX_HOME", std::nullopt);
    ScopedEnv xdg("XDG_DATA_HOME", (dir.Path() / "data").string());
    const std::string bin = (dir.Path() / "bin").string();
    std::filesystem::create_directory(bin);
    WriteFileBytes(bin + "/ZRT.INI", "[Dateien]\r\n");
    EXPECT_EQ(ResolveProgrammverzeichnis(bin), bin + "/");
    // The folder given with or without its trailing slash yields the same result with one slash.
    EXPECT_EQ(ResolveProgrammverzeichnis(bin + "/"), bin + "/");
}

TEST(Programmverzeichnis, ProgramFolderWithoutZrtIniGivesTheUserDataFolder)
{
    TempDir dir;
    ScopedEnv pendrixHome("PENDRIX_HOME", std::nullopt);
    const std::string data = (dir.Path() / "data").string();
    ScopedEnv xdg("XDG_DATA_HOME", data);
    // dir holds no ZRT.INI, so the data folder is chosen and created.
    const std::string got = ResolveProgrammverzeichnis(dir.Path().string());
    EXPECT_EQ(got, data + "/pendrix/");
    EXPECT_TRUE(std::filesystem::is_directory(got));
}

TEST(Programmverzeichnis, ReadOnlyProgramFolderGivesTheUserDataFolder)
{
    // root passes permission checks, so the folder would still count as writable and the test
    // would prove nothing.
    if (::geteuid() == 0) GTEST_SKIP() << "root may write into a read-only folder";
    TempDir dir;
    ScopedEnv pendrixHome("PENDRIX_HOME", std::nullopt);
    ScopedEnv xdg("XDG_DATA_HOME", (dir.Path() / "data").string());
    const std::string bin = (dir.Path() / "bin").string();
    std::filesystem::create_directory(bin);
    WriteFileBytes(bin + "/ZRT.INI", "");
    ::chmod(bin.c_str(), 0555);
    EXPECT_EQ(ResolveProgrammverzeichnis(bin), (dir.Path() / "data").string() + "/pendrix/");
    ::chmod(bin.c_str(), 0755);
}

TEST(Programmverzeichnis, WithoutXdgDataHomeTheFolderIsUnderHome)
{
    TempDir dir;
    ScopedEnv pendrixHome("PENDRIX_HOME", std::nullopt);
    ScopedEnv xdg("XDG_DATA_HOME", std::nullopt);
    ScopedEnv home("HOME", dir.Path().string());
    // With XDG_DATA_HOME unset, the folder is HOME + /.local/share/pendrix/, created by the call.
    EXPECT_EQ(ResolveProgrammverzeichnis(""), dir.Path().string() + "/.local/share/pendrix/");
    EXPECT_TRUE(std::filesystem::is_directory(dir.Path() / ".local/share/pendrix"));
}

TEST(Programmverzeichnis, RelativeXdgDataHomeIsIgnored)
{
    TempDir dir;
    ScopedEnv pendrixHome("PENDRIX_HOME", std::nullopt);
    // A relative XDG_DATA_HOME counts as unset, so the result falls back to HOME as in the test
    // above.
    ScopedEnv xdg("XDG_DATA_HOME", "relativ/daten");
    ScopedEnv home("HOME", dir.Path().string());
    EXPECT_EQ(ResolveProgrammverzeichnis(""), dir.Path().string() + "/.local/share/pendrix/");
}

TEST(ProgramFileFolder, IsTheFolderOfThisTestProgram)
{
    // Only the shape is checked (non-empty, ending in '/', an existing folder), because the test
    // binary's location varies.
    const std::string folder = ProgramFileFolder();
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(folder.back(), '/');
    EXPECT_TRUE(std::filesystem::is_directory(folder));
}

TEST(HelpFolders, ProgramFolderThenInstalledDataThenSourceTree)
{
    // Fixed paths that need not exist: the program folder comes first, then share/pendrix/help
    // under the parent of the bin folder.
    const auto folders = HelpFolders("/home/anna/.local/share/pendrix/", "/usr/bin/");
    ASSERT_GE(folders.size(), 2u);
    EXPECT_EQ(folders[0], "/home/anna/.local/share/pendrix/");
    EXPECT_EQ(folders[1], "/usr/share/pendrix/help/");
    // The third entry depends on the build, so only its /help/ ending is checked.
    ASSERT_EQ(folders.size(), 3u);
    EXPECT_EQ(folders[2].substr(folders[2].size() - 6), "/help/");
}

TEST(HelpFolders, FindHelpFileTakesTheFirstFolderHoldingIt)
{
    TempDir dir;
    const std::string program = (dir.Path() / "home").string() + "/";
    const std::string prefix = (dir.Path() / "prefix").string();
    std::filesystem::create_directories(program);
    std::filesystem::create_directories(prefix + "/bin");
    std::filesystem::create_directories(prefix + "/share/pendrix/help");
    const std::string name = "PENDRIX-TEST-HILFE.HTM";
    // When no folder holds the file, the result is the file's path in the program folder.
    EXPECT_EQ(FindHelpFile(name, program, prefix + "/bin/"), program + name);
    WriteFileBytes(prefix + "/share/pendrix/help/" + name, "x");
    // The installed copy is found once it exists.
    EXPECT_EQ(FindHelpFile(name, program, prefix + "/bin/"), prefix + "/share/pendrix/help/" + name);
    WriteFileBytes(program + name, "x");
    // A copy in the program folder takes precedence over the installed one.
    EXPECT_EQ(FindHelpFile(name, program, prefix + "/bin/"), program + name);
}

}  // namespace
}  // namespace pendrix
