// The desktop launcher's text and file.
#include "shell/desktop_entry.h"

#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>
#include <vector>

namespace pendrix {
namespace {

TEST(DesktopShortcut, AsksTheQuestionWithItsOwnWords)
{
    EXPECT_EQ(std::string(kShortcutFrage),
              "Sie k\xf6nnen jetzt eine Verkn\xfcpfung f\xfcr ZRT auf Ihrem Desktop erzeugen. Wollen Sie das tun?");
    EXPECT_EQ(std::string(kShortcutName), "ZRT.desktop");
}

TEST(DesktopShortcut, WritesAnExecutableLauncher)
{
    test::TempDir dir;
    test::RecordingSink messages;
    // Writes the launcher into the given folder. The expected bytes show that a program path
    // without blanks goes after Exec unquoted, and that Icon is left empty.
    EXPECT_TRUE(DesktopShortcutAnlegen(dir.Path().string(), "/opt/pendrix/bin/pendrix"));
    const std::string launcher = dir.File("ZRT.desktop");
    EXPECT_EQ(test::ReadFileBytes(launcher),
              "[Desktop Entry]\nType=Application\nName=ZRT\nComment=ZRT\n" "Exec=/opt/pendrix/bin/pendrix\nIcon=\n");
    struct stat info{};
    ASSERT_EQ(::stat(launcher.c_str(), &info), 0);
    // Only the permission bits are compared: read, write and execute for the owner, and read and
    // execute for everyone else.
    EXPECT_EQ(info.st_mode & 0777, 0755u);
    // The sink was created before the call, so an empty list means success reported nothing.
    EXPECT_TRUE(messages.Messages.empty());
}

TEST(DesktopShortcut, QuotesAProgramPathWithBlanks)
{
    EXPECT_EQ(
        DesktopEintrag("/home/anna/Mein Lauf/pendrix"),
        "[Desktop Entry]\nType=Application\nName=ZRT\nComment=ZRT\n" "Exec=\"/home/anna/Mein Lauf/pendrix\"\nIcon=\n");
    // A path without blanks is also quoted once it holds "%" or "$". Inside the quotes, "%" is
    // doubled and "$" gets two backslashes in the file text; the four in the literal stand for
    // two.
    EXPECT_EQ(DesktopEintrag("/opt/100%$/pendrix"),
              "[Desktop Entry]\nType=Application\nName=ZRT\nComment=ZRT\n" "Exec=\"/opt/100%%\\\\$/pendrix\"\nIcon=\n");
}

TEST(DesktopShortcut, ReportsAFolderItCannotWriteTo)
{
    test::TempDir dir;
    test::RecordingSink messages;
    // The folder "fehlt" is never created, so writing fails. The call returns false and reports
    // one message with the launcher name and the program path, whose two-byte UTF-8 letter appears
    // as a single byte.
    EXPECT_FALSE(DesktopShortcutAnlegen(dir.File("fehlt"), "/opt/L\xc3\xa4ufer/pendrix"));
    EXPECT_EQ(messages.Messages,
              std::vector<std::string>{
                  "Leider hat es nicht geklappt, den Link ZRT.desktop f\xfcr " "/opt/L\xe4ufer/pendrix einzurichten."});
}

}  // namespace
}  // namespace pendrix
