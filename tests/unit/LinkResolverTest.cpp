/*
 * Checks that ResolveLinksBelow, which walks a relative path from a folder already resolved, ends
 * where ResolveLinks ends for the whole path, whether or not a final link is followed.
 */
#include "common/LinkResolver.h"
#include "TempDir.h"

#include <filesystem>
#include <gtest/gtest.h>

using common::ResolveLinks;
using common::ResolveLinksBelow;

namespace {

// A walk from a folder's resolved form leads where the walk of the whole
// path leads, whatever links lie below the folder.
TEST(LinkResolver, WalkBelowAResolvedFolderMatchesTheWholeWalk) {
    TempDir dir;
    namespace fs = std::filesystem;
    fs::create_directories(dir.File("real/sub"));
    fs::create_directories(dir.File("other"));
    dir.Write("real/sub/f", "x");
    // The links cover a folder reached through a link, relative links, a link climbing out with
    // .., an absolute link to /etc, a link to a file and a two-link loop. The paths add missing
    // entries, dot segments and a doubled slash.
    fs::create_directory_symlink(dir.File("real"), dir.File("home"));
    fs::create_directory_symlink("sub", dir.File("real/rel"));
    fs::create_directory_symlink("../other", dir.File("real/up"));
    fs::create_directory_symlink("/etc", dir.File("real/out"));
    fs::create_symlink("sub/f", dir.File("real/file"));
    fs::create_symlink("loop2", dir.File("real/loop1"));
    fs::create_symlink("loop1", dir.File("real/loop2"));

    const auto folder = ResolveLinks(dir.File("home"), true);
    ASSERT_TRUE(folder);
    EXPECT_EQ(*folder, fs::canonical(dir.File("real")).string());
    const char* paths[] = {"sub/f",      "rel/f", "rel",       "up/x",  "out/passwd",
                           "out",        "file",  "missing/x", "./sub", "../real/sub",
                           "sub/../rel", "loop1", "loop1/x",   "sub//f"};
    for (const char* below : paths)
        for (const bool followLast : {true, false}) {
            SCOPED_TRACE(std::string(below) + (followLast ? " following" : " not following"));
            EXPECT_EQ(ResolveLinksBelow(*folder, below, followLast),
                      ResolveLinks(dir.File("home") + "/" + below, followLast));
        }
    EXPECT_EQ(ResolveLinksBelow("/", "etc", true), ResolveLinks("/etc", true));
    // A relative starting folder gives no result.
    EXPECT_FALSE(ResolveLinksBelow("relative", "x", true));
}

} // namespace
