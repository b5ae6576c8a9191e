/*
 * Checks TAutostart, which turns an autostart desktop entry on and off in a given folder for a
 * given program and arguments. Enable writes the entry and Disable removes it; IsEnabled reads the
 * file back. Every failure is reported as false rather than thrown.
 */
#include "core/Autostart.h"
#include "TempDir.h"

#include <filesystem>
#include <gtest/gtest.h>

using core::TAutostart;

namespace {

TEST(Autostart, EnableWritesTheEntryAndDisableRemovesIt) {
    TempDir dir;
    const std::string folder = dir.File("config/autostart"); // created on demand
    TAutostart autostart(folder, "/opt/brevant/brevant-ftp-server");
    EXPECT_FALSE(autostart.IsEnabled());
    // Disable reports success when there is no entry to remove.
    EXPECT_TRUE(autostart.Disable()) << "removing an absent entry is no failure";

    ASSERT_TRUE(autostart.Enable());
    EXPECT_TRUE(autostart.IsEnabled());
    const std::string entry = dir.Read("config/autostart/brevant-ftp-server.desktop");
    EXPECT_NE(entry.find("[Desktop Entry]\n"), std::string::npos) << entry;
    EXPECT_NE(entry.find("\nType=Application\n"), std::string::npos) << entry;
    EXPECT_NE(entry.find("\nExec=\"/opt/brevant/brevant-ftp-server\"\n"), std::string::npos)
        << entry;

    ASSERT_TRUE(autostart.Disable());
    EXPECT_FALSE(autostart.IsEnabled());
    // EntryPath() names the file inside the folder given to the constructor.
    EXPECT_FALSE(std::filesystem::exists(autostart.EntryPath()));
}

TEST(Autostart, ExecLineQuotesTheDesktopEntrySpecialCharacters) {
    TempDir dir;
    TAutostart autostart(dir.Path(), "/home/a b/100%/$x\"y\\z");
    ASSERT_TRUE(autostart.Enable());
    const std::string entry = dir.Read("brevant-ftp-server.desktop");
    EXPECT_NE(entry.find("\nExec=\"/home/a b/100%%/\\\\$x\\\\\"y\\\\\\\\z\"\n"), std::string::npos)
        << entry;
}

TEST(Autostart, EntryThatIsHiddenOrHasNoCommandCountsAsOff) {
    TempDir dir;
    TAutostart autostart(dir.Path(), "/usr/bin/x");
    // Hidden=true turns the entry off even though Exec is present.
    dir.Write("brevant-ftp-server.desktop", "[Desktop Entry]\nExec=/usr/bin/x\nHidden=true\n");
    EXPECT_FALSE(autostart.IsEnabled());
    dir.Write("brevant-ftp-server.desktop", "[Desktop Entry]\nExec=\n");
    EXPECT_FALSE(autostart.IsEnabled());
    // Any non-empty Exec counts as enabled, even one naming another program.
    dir.Write("brevant-ftp-server.desktop", "[Desktop Entry]\nExec=/somewhere/else\n");
    EXPECT_TRUE(autostart.IsEnabled());
}

TEST(Autostart, UnwritableFolderFailsWithoutThrowing) {
    TempDir dir;
    dir.Write("plainfile", "x");
    // A path below a regular file cannot become a folder, so Enable fails.
    TAutostart blocked(dir.File("plainfile/autostart"), "/usr/bin/x");
    EXPECT_FALSE(blocked.Enable());
    EXPECT_FALSE(blocked.IsEnabled());

    EXPECT_FALSE(TAutostart(dir.Path(), "").Enable());
    // A newline in the program path would start a new key, so Enable refuses it, as it does an
    // empty path.
    EXPECT_FALSE(TAutostart(dir.Path(), "/bad\nName=evil").Enable());
    EXPECT_FALSE(TAutostart("", "/usr/bin/x").IsEnabled());
}

} // namespace

namespace {

TEST(Autostart, TheEntryStartsTheProgramWithItsOwnFolderAndSwitches) {
    TempDir dir;
    TAutostart autostart(dir.Path(), "/opt/brevant/brevant-ftp-server",
                         {"--dir", "/srv/my ftp/conf", "-hide"});
    ASSERT_TRUE(autostart.Enable());
    const std::string entry = dir.Read("brevant-ftp-server.desktop");
    // Each argument is quoted on its own and separated by a single space, so the one containing a
    // space stays a single argument.
    EXPECT_NE(entry.find("\nExec=\"/opt/brevant/brevant-ftp-server\" \"--dir\" "
                         "\"/srv/my ftp/conf\" \"-hide\"\n"),
              std::string::npos)
        << entry;
    // A line break in an argument would start a key of its own.
    TAutostart broken(dir.File("other"), "/opt/x", {"--dir", "/a\nExec=/bin/evil"});
    EXPECT_FALSE(broken.Enable());
    EXPECT_FALSE(broken.IsEnabled());
}

} // namespace
