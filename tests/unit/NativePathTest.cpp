/*
 * Checks the mapping between local paths and native paths on drive C. A local path gets "C:" in
 * front and backslashes for slashes, while a path that already names a drive, or has none, keeps
 * its form apart from the separators. The reverse maps only drive C, in either case, and
 * drive-less paths, and gives nullopt for other drives.
 */
#include "common/NativePath.h"

#include <gtest/gtest.h>

using common::LocalToNative;
using common::NativeToLocal;

namespace {

TEST(NativePath, LocalPathsTurnNative) {
    const struct {
        const char* local;
        const char* native;
    } cases[] = {
        {"/srv/ftp", "C:\\srv\\ftp"},
        {"/srv/ftp/", "C:\\srv\\ftp\\"},
        {"/srv/ftp/welcome.txt", "C:\\srv\\ftp\\welcome.txt"},
        {"/", "C:\\"},
        {"", ""},
        // Already native, also when typed with slashes: only the separators change.
        {"C:\\srv\\ftp\\", "C:\\srv\\ftp\\"},
        {"D:/music/", "D:\\music\\"},
        {"pub/incoming", "pub\\incoming"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LocalToNative(c.local), c.native) << c.local;
}

TEST(NativePath, NativePathsTurnLocalOnDriveCOnly) {
    const struct {
        const char* native;
        const char* local;
    } cases[] = {
        {"C:\\srv\\ftp\\", "/srv/ftp/"},
        {"c:\\srv\\ftp\\a.txt", "/srv/ftp/a.txt"},
        {"C:\\", "/"},
        {"C:", "/"},
        {"C:/srv/ftp", "/srv/ftp"},
        {"\\srv\\ftp\\", "/srv/ftp/"},
        {"pub\\a.txt", "pub/a.txt"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NativeToLocal(c.native), std::optional<std::string>(c.local)) << c.native;

    // Any other drive has no local form, with or without a path after it.
    EXPECT_EQ(NativeToLocal("D:\\ftp\\"), std::nullopt);
    EXPECT_EQ(NativeToLocal("e:"), std::nullopt);
}

TEST(NativePath, LocalPathsSurviveTheRoundTrip) {
    for (const char* local : {"/", "/srv/ftp", "/srv/ftp/", "/home/a b/c.txt"})
        EXPECT_EQ(NativeToLocal(LocalToNative(local)), std::optional<std::string>(local)) << local;
}

} // namespace
