#include "access/VirtualTree.h"
#include "TempDir.h"
#include "access/HostListing.h"
#include "access/OperationCheck.h"
#include "common/NativePath.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace access_control;

namespace {

// The parent of a native folder path ending in a backslash.
std::string DirectoryOf(const std::string& folder) {
    std::string trimmed = folder.substr(0, folder.size() - 1);
    return trimmed.substr(0, trimmed.rfind('\\') + 1);
}

// Home ftp/ with entries ftp/ (DUS), ftp/private/ (A), ftp/pub/ (DE, no S)
// and mp3/ (DV) linked as "music", built in a temporary folder.
class VirtualTreeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* d :
             {"ftp", "ftp/pub", "ftp/pub/old", "ftp/private", "ftp/private/sub", "mp3", "mp3/rock"})
            std::filesystem::create_directories(dir.File(d));
        dir.Write("ftp/readme.txt", "hello");
        dir.Write("ftp/priv", "x");
        dir.Write("ftp/.hidden", "h");
        dir.Write("mp3/song.mp3", "la la");
        home = Native("ftp/");
        entries = Entries({Native("ftp/") + "|DUS", Native("ftp/private/") + "|A",
                           Native("ftp/pub/") + "|DE", Native("mp3/") + "|DV|music"});
    }
    std::string Native(const std::string& rel) { return common::LocalToNative(dir.File(rel)); }
    static TAccessEntries Entries(const std::vector<std::string>& values) {
        TAccessEntries list;
        for (const auto& v : values)
            list.emplace_back(v);
        return list;
    }
    std::vector<std::string> Names(const std::string& listing) {
        std::vector<std::string> names;
        size_t start = 0;
        while (start < listing.size()) {
            size_t end = listing.find("\r\n", start);
            std::string line = listing.substr(start, end - start);
            names.push_back(line.substr(line.rfind(' ') + 1));
            start = end + 2;
        }
        return names;
    }

    TempDir dir;
    std::string home;
    TAccessEntries entries;
};

TEST_F(VirtualTreeTest, ChangeDirectoryTable) {
    const std::string root = home.substr(0, 3);
    struct Case {
        std::string engineDir;
        bool allowed;
        std::string directory;
    } cases[] = {
        {root + "pub\\", true, home + "pub\\"}, // "/pub" from the client
        {home + "pub\\", true, home + "pub\\"},
        {DirectoryOf(home), true, home}, // ".." at home
        {root, true, home},              // a lone "/"
        // "~" means home only where the engine reads it (a leading "~");
        // inside a path it is an ordinary name.
        {home + "pub\\~\\", false, home + "pub\\~\\"},
        {home + "private\\", false, home + "private\\"},
        {home + "private\\sub\\", false, home + "private\\sub\\"},
        {home + "music\\", true, home + "music\\"},
        {home + "MUSIC\\rock\\", true, home + "MUSIC\\rock\\"},
        {home + "missing\\", false, home + "missing\\"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.engineDir);
        auto result = CheckChangeDirectory(entries, home, c.engineDir);
        EXPECT_EQ(result.Allowed, c.allowed);
        EXPECT_EQ(result.Directory, c.directory);
    }
}

TEST_F(VirtualTreeTest, EntriesGrantInTheirOwnLetterCaseOnlyAndLinksNeedTheirParentEntry) {
    // Linux names are case-sensitive: an entry for "/FTP" grants nothing in
    // "/ftp", and a home of "/ftp" reaches nothing in "/FTP".
    std::string upper = home;
    for (auto& c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    auto shouting = Entries({upper + "|DUS", Native("mp3/") + "|DV|music"});
    EXPECT_FALSE(CheckChangeDirectory(shouting, home, home + "pub\\").Allowed);
    EXPECT_FALSE(CheckChangeDirectory(entries, home, upper + "pub\\").Allowed);
    EXPECT_FALSE(IsCovered(entries, home.substr(0, home.size() - 1) + "2\\x")) << "a sibling";
    EXPECT_TRUE(IsCovered(entries, home.substr(0, home.size() - 1))) << "the home itself";
    auto noHomeEntry = Entries({Native("mp3/") + "|DV|music"});
    EXPECT_FALSE(CheckChangeDirectory(noHomeEntry, home, home + "music\\").Allowed);
}

TEST_F(VirtualTreeTest, ListingAtHomeShowsTheTreeAndItsLinks) {
    ASSERT_EQ(chmod(dir.File("mp3").c_str(), 0750), 0);
    std::string listing = BuildHostListing(entries, home, home, "", true, time(nullptr));
    auto names = Names(listing);
    EXPECT_EQ(names.front(), ".");
    EXPECT_EQ(names[1], "..");
    EXPECT_NE(std::find(names.begin(), names.end(), "readme.txt"), names.end());
    EXPECT_NE(std::find(names.begin(), names.end(), "pub"), names.end());
    // Hidden by whole paths: "priv" is not "private".
    EXPECT_NE(std::find(names.begin(), names.end(), "priv"), names.end());
    for (const char* hidden : {"private", ".hidden"})
        EXPECT_EQ(std::find(names.begin(), names.end(), hidden), names.end()) << hidden;
    EXPECT_EQ(names.back(), "music");
    // A link shows its folder's modes, with a fixed size and date.
    EXPECT_NE(listing.find("drwxr-x---   1 ftp      ftp            0 Apr 30 19:00 music\r\n"),
              std::string::npos);
    EXPECT_EQ(BuildHostListing(entries, home, home, "-la", true, time(nullptr)), listing);

    // Names only: no "." or "..", and dot-files only when asked for.
    auto plain = Names(BuildHostListing(entries, home, home, "", false, time(nullptr)));
    EXPECT_EQ(std::find(plain.begin(), plain.end(), ".hidden"), plain.end());
    EXPECT_EQ(std::find(plain.begin(), plain.end(), "."), plain.end());
    EXPECT_EQ(std::find(plain.begin(), plain.end(), ".."), plain.end());
    EXPECT_EQ(plain.back(), "music");
    auto all = Names(BuildHostListing(entries, home, home, "", false, time(nullptr), true));
    EXPECT_NE(std::find(all.begin(), all.end(), ".hidden"), all.end());
    auto detailed = BuildHostListing(entries, home, home, "", true, time(nullptr), true);
    EXPECT_NE(detailed.find(" .hidden\r\n"), std::string::npos);
}

TEST_F(VirtualTreeTest, ListingsInsideLinksAndOutsideTheTree) {
    auto inLink = Names(BuildHostListing(entries, home, home + "music\\", "", true, time(nullptr)));
    EXPECT_NE(std::find(inLink.begin(), inLink.end(), "song.mp3"), inLink.end());
    EXPECT_EQ(std::find(inLink.begin(), inLink.end(), "music"), inLink.end());
    EXPECT_EQ(BuildHostListing(entries, home, home, "..\\*.*", true, time(nullptr)), "");
    EXPECT_EQ(BuildHostListing(entries, home, home, "private\\*", true, time(nullptr)), "");
    EXPECT_EQ(BuildHostListing(entries, home, home, "private\\*", false, time(nullptr)), "");
    auto fromRoot =
        Names(BuildHostListing(entries, home, home + "pub\\", "\\pub\\", true, time(nullptr)));
    EXPECT_NE(std::find(fromRoot.begin(), fromRoot.end(), "old"), fromRoot.end());
    // A folder named without wildcards lists its content; a file, its own line.
    auto folder = Names(BuildHostListing(entries, home, home, "pub", true, time(nullptr)));
    EXPECT_NE(std::find(folder.begin(), folder.end(), "old"), folder.end());
    // Names carry the folder part the client named, ready to be sent back.
    auto link = Names(BuildHostListing(entries, home, home, "music", false, time(nullptr)));
    EXPECT_NE(std::find(link.begin(), link.end(), "music/song.mp3"), link.end());
    auto pattern = Names(BuildHostListing(entries, home, home, "pub\\*", false, time(nullptr)));
    EXPECT_NE(std::find(pattern.begin(), pattern.end(), "pub/old"), pattern.end());
    auto single = Names(BuildHostListing(entries, home, home, "readme.txt", true, time(nullptr)));
    EXPECT_EQ(single, std::vector<std::string>{"readme.txt"});
    EXPECT_EQ(BuildHostListing(entries, home, home, "private", true, time(nullptr)), "");
}

TEST_F(VirtualTreeTest, OperationChecksTable) {
    using namespace rights;
    struct Case {
        std::string path;
        char right;
        bool makeDir;
        bool allowed;
        std::string place;
    } cases[] = {
        {home + "readme.txt", Download, false, true, home},
        {home + "pub\\old\\x.bin", Download, false, true, home + "pub\\old\\"},
        {home + "private\\x.bin", Download, false, false, ""},
        {home + "pub\\new.bin", Upload, false, true, home + "pub\\"},
        {home + "pub\\a.txt", Delete, false, true, home + "pub\\"},
        {home + "pub\\old\\a.txt", Delete, false, false, home + "pub\\old\\"},
        {home + "private\\a.txt", Delete, false, false, ""},
        {home + "music\\song.mp3", Download, false, true, Native("mp3/")},
        {home + "new", MakeDir, true, false, home},
        {home + "a.txt", Rename, false, false, home},
        {home + "pub\\..\\..\\escape.txt", Download, false, false, DirectoryOf(home)},
        // Without S an entry grants nothing in the folders above it.
        {DirectoryOf(home) + "x.txt", Delete, false, false, DirectoryOf(home)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path + " " + c.right);
        auto check = CheckOperation(entries, home, c.path, c.right, c.makeDir);
        EXPECT_EQ(check.Allowed, c.allowed);
        if (!c.place.empty()) {
            EXPECT_TRUE(check.PlaceSet);
            EXPECT_EQ(check.Place, c.place);
        } else {
            EXPECT_FALSE(check.PlaceSet);
        }
    }
    EXPECT_EQ(CheckOperation(entries, home, home + "music\\song.mp3", 'D').FileName, "song.mp3");
}

TEST_F(VirtualTreeTest, RootsOfTheTreeAndFoldersHoldingNoAccessEntriesStayPut) {
    using namespace rights;
    const std::string mp3 = Native("mp3/");
    auto all = Entries({home + "|DUEMRYS", home + "docs\\private\\|A", mp3 + "|DUEMRYSV|music"});
    struct Case {
        std::string path;
        char right;
        bool allowed;
    } cases[] = {
        {home, RemoveDir, false},                          // the home ("RMD /")
        {home.substr(0, home.size() - 1), Rename, false},  // the home, named without "\"
        {home + "pub\\..", RemoveDir, false},              // the home again
        {home + "music", Rename, false},                   // a link's target root
        {mp3.substr(0, mp3.size() - 1), RemoveDir, false}, // the same, by its real path
        {home + "docs", Rename, false},                    // holds a no-access folder
        {home + "DOCS\\..\\docs", Rename, false},
        {home + "pub", Rename, true},         // an ordinary folder
        {home + "music\\rock", Rename, true}, // inside the link
        {home + "docs\\other", RemoveDir, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path + " " + c.right);
        EXPECT_EQ(CheckOperation(all, home, c.path, c.right).Allowed, c.allowed);
    }
    // A drive letter written in small letters names the same drive.
    std::string small = home;
    small[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(small[0])));
    auto lower = Entries({small + "|DUS"});
    EXPECT_TRUE(CheckOperation(lower, home, home + "readme.txt", Download).Allowed);
}

TEST_F(VirtualTreeTest, AccountWithoutEntriesCannotBeChecked) {
    dir.Write("users.ini", "[bob]\nPassword=x\n[amy]\nDir0=\nDir1=" + home + "|DUS\n");
    TAccountStore store(dir.File("users.ini"));
    EXPECT_THROW(ReadUsableEntries(store, "bob"), EAccessEntryError);
    EXPECT_THROW(ReadUsableEntries(store, "amy"), EAccessEntryError);
    // A link without a name links nothing: no error (its entry's text would
    // reach the client), and the rest of the tree works.
    auto linkWithoutName = Entries({home + "|DUS", Native("mp3/") + "|DV"});
    EXPECT_EQ(MapVirtualPath(linkWithoutName, home, home + "music\\"), home + "music\\");
    EXPECT_TRUE(CheckChangeDirectory(linkWithoutName, home, home + "pub\\").Allowed);
}

} // namespace
