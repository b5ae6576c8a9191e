/*
 * Exercises TAccountStore on a users.ini in a temporary folder. Logins and keys are found in any
 * letter case, reads fall back to their defaults, and paths come back in native form. Writes,
 * copies, erasures and access-entry replacement rewrite the file exactly as the tests spell out.
 * Totals are 64-bit counters that only grow and stop at INT64_MAX. Failed writes raise
 * EIniFileException naming the file, while deletions that cannot be written are ignored.
 */
#include "access/AccountStore.h"
#include "TempDir.h"
#include "Unprivileged.h"
#include "access/AccountKeys.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

using access_control::TAccountStore;
using access_control::tkDownload;
using access_control::tkUpload;
using common::EIniFileException;
using Entries = std::vector<std::string>;

namespace {

// Alice has a non-numeric Time-Out, a UserDisable of 5 and a TotalDownload above 2^31. The
// anonymous login uses a drive-letter path, and Bob a slash path with a trailing slash.
const char* kUsers = "[Alice]\n"
                     "Pauuwqkd=8OF472O0W4T5I7G640F018Q260945843\n"
                     "HomePath=/srv/ftp\n"
                     "MaxUser=2\n"
                     "Time-Out=ten\n"
                     "UserDisable=5\n"
                     "Dir0=/srv/ftp/|DU_______S_|\n"
                     "Dir1=/srv/ftp/private/|__A________|\n"
                     "TotalDownload=3221225472\n"
                     "\n"
                     "[anonymous]\n"
                     "HomePath=C:\\srv\\pub\\\n"
                     "\n"
                     "[Bob]\n"
                     "HomePath=/home/bob/\n"
                     "VirtualDir=1\n";

class AccountStoreTest : public ::testing::Test {
  protected:
    void SetUp() override { dir.Write("users.ini", kUsers); }

    TempDir dir;
    // The store is built before SetUp writes the file, so the tests rely on it finding contents
    // written afterwards.
    TAccountStore store{access_control::UsersIniPath(dir.Path())};
};

TEST_F(AccountStoreTest, FindsLoginsInAnyLetterCase) {
    EXPECT_EQ(store.FileName(), dir.File("users.ini"));
    // Logins come back in file order and in their stored case, while lookups ignore case in both
    // section and key.
    EXPECT_EQ(store.Logins(), (Entries{"Alice", "anonymous", "Bob"}));
    EXPECT_TRUE(store.Exists("ALICE"));
    EXPECT_TRUE(store.Exists("Anonymous"));
    EXPECT_FALSE(store.Exists("Carol"));
    EXPECT_EQ(store.ReadInteger("alice", "maxuser"), 2);
    EXPECT_TRUE(store.ReadBool("BOB", access_control::keys::VirtualDir));
}

TEST_F(AccountStoreTest, ReadsGiveTheDefaultForMissingOrUnreadableValues) {
    // "ten" is not a number, so the default 0 is returned.
    EXPECT_EQ(store.ReadInteger("Alice", access_control::keys::TimeOut, 0), 0); // "ten"
    EXPECT_EQ(store.ReadInteger("Alice", access_control::keys::MaxUserIP, 7), 7);
    EXPECT_EQ(store.ReadInteger("Carol", access_control::keys::MaxUser, 3), 3);
    EXPECT_TRUE(store.ReadBool("Alice", access_control::keys::UserDisable)); // any non-zero number
    EXPECT_FALSE(store.ReadBool("Bob", access_control::keys::UserDisable));
    EXPECT_EQ(store.ReadString("Bob", access_control::keys::Password), "");
}

TEST_F(AccountStoreTest, PathsReadInNativeForm) {
    // "/srv/ftp" becomes "C:\srv\ftp"; the trailing backslash appears only where the stored path
    // ends in a slash.
    EXPECT_EQ(store.ReadPath("Alice", access_control::keys::HomePath), "C:\\srv\\ftp");
    EXPECT_EQ(store.ReadPath("bob", access_control::keys::HomePath), "C:\\home\\bob\\");
    EXPECT_EQ(store.ReadPath("ANONYMOUS", access_control::keys::HomePath), "C:\\srv\\pub\\");
    EXPECT_EQ(store.ReadPath("Bob", access_control::keys::EnterMessage), "");
    // The editor sees what is stored.
    EXPECT_EQ(store.ReadString("Alice", access_control::keys::HomePath), "/srv/ftp");
}

TEST(AccountStore, MissingFileListsNothingAndTheFirstWriteCreatesIt) {
    TempDir dir;
    TAccountStore store(access_control::UsersIniPath(dir.Path() + "/"));
    EXPECT_TRUE(store.Logins().empty());
    EXPECT_EQ(store.ReadString("Alice", access_control::keys::Password, "none"), "none");
    // One empty entry, not none, because Dir0 counts even when it is missing.
    EXPECT_EQ(store.ReadAccessEntries("Alice"), (Entries{""}));
    EXPECT_EQ(store.ReadTotal("Alice", tkUpload), 0);
    store.DeleteKey("Alice", access_control::keys::Ratio);
    store.EraseLogin("Alice");

    store.WriteBool("Carol", access_control::keys::UserDisable, false);
    store.WriteInteger("Carol", access_control::keys::MaxUser, 4);
    // Only Carol's two keys are in the file, so the earlier delete and erase calls on a missing
    // file wrote nothing.
    EXPECT_EQ(dir.Read("users.ini"), "[Carol]\nUserDisable=0\nMaxUser=4\n");
}

TEST_F(AccountStoreTest, EraseRemovesTheWholeSectionOnly) {
    store.EraseLogin("ALICE");
    EXPECT_EQ(store.Logins(), (Entries{"anonymous", "Bob"}));
    EXPECT_EQ(store.ReadTotal("Alice", tkDownload), 0);
    EXPECT_EQ(store.ReadString("Bob", access_control::keys::HomePath), "/home/bob/");
}

TEST_F(AccountStoreTest, DeleteKeyRemovesOneKey) {
    store.DeleteKey("alice", "MAXUSER");
    EXPECT_EQ(store.ReadString("Alice", access_control::keys::MaxUser, "gone"), "gone");
    EXPECT_EQ(store.ReadString("Alice", access_control::keys::HomePath), "/srv/ftp");
}

// Copying into a new login appends a section at the end of the file holding every key of the
// source, in the source's order.
TEST_F(AccountStoreTest, CopyIntoNewLoginTakesEveryKeyInFileOrder) {
    store.CopyLogin("alice", "Carol");
    const std::string content = dir.Read("users.ini");
    const std::string alice = content.substr(0, content.find("\n\n[anonymous]"));
    const std::string carol = content.substr(content.find("[Carol]"));
    // Alice's lines after her header, plus the final newline, must follow "[Carol]" unchanged.
    EXPECT_EQ(carol, "[Carol]" + alice.substr(alice.find('\n')) + "\n");
    EXPECT_EQ(store.ReadString("Carol", access_control::keys::Password),
              "0C9A8074F8640985DA6ABE73BA57ACCD");
    // 3221225472 needs more than 32 bits and survives the copy intact.
    EXPECT_EQ(store.ReadTotal("Carol", tkDownload), 3221225472LL);
}

// Copying onto an existing login, whatever the letter case, overwrites the keys both have and
// keeps the target's own, such as Bob's VirtualDir. The target section keeps its place and its
// original name.
TEST_F(AccountStoreTest, CopyOntoExistingLoginReplacesSameKeysAndKeepsTheRest) {
    store.CopyLogin("Alice", "bob");
    EXPECT_EQ(store.Logins(), (Entries{"Alice", "anonymous", "Bob"}));
    EXPECT_EQ(store.ReadString("Bob", access_control::keys::HomePath), "/srv/ftp");
    EXPECT_EQ(store.ReadInteger("Bob", access_control::keys::MaxUser), 2);
    EXPECT_TRUE(store.ReadBool("Bob", access_control::keys::VirtualDir));
    EXPECT_EQ(store.ReadAccessEntries("Bob"), store.ReadAccessEntries("Alice"));
    // Everything before the target stays as it was.
    const std::string before = std::string(kUsers).substr(0, std::string(kUsers).find("[Bob]"));
    EXPECT_EQ(dir.Read("users.ini").substr(0, before.size()), before);
}

// Entries run from Dir0 up to the first missing or empty key after it. For example, "dir1=b,
// DIR0=a, Dir2=, Dir3=d" gives a and b, because the empty Dir2 ends the run whatever the file
// order.
TEST(AccountStore, AccessEntriesRunFromDir0ToTheFirstLaterGap) {
    const struct {
        const char* section;
        Entries expected;
    } cases[] = {
        {"", {""}},
        {"Dir0=a|D|\n", {"a|D|"}},
        {"Dir0=a\nDir1=b\nDir3=d\n", {"a", "b"}},
        // Dir0 counts even when empty or missing; the run goes on behind it.
        {"Dir0=\nDir1=b\nDir2=c\n", {"", "b", "c"}},
        {"Dir1=b\n", {"", "b"}},
        {"dir1=b\nDIR0=a\nDir2=\nDir3=d\n", {"a", "b"}},
    };
    for (const auto& c : cases) {
        TempDir dir;
        dir.Write("users.ini", std::string("[U]\n") + c.section);
        TAccountStore store(dir.File("users.ini"));
        EXPECT_EQ(store.ReadAccessEntries("u"), c.expected) << c.section;
    }
}

// Replacing entries removes every DirN key, even those behind a gap. It then appends the new
// entries at the end of the section, numbered from Dir0.
TEST(AccountStore, ReplacingAccessEntriesLeavesNoStaleEntry) {
    const struct {
        const char* section;
        Entries replacement;
    } cases[] = {
        {"Dir0=a\nDir1=b\nDir2=c\n", {"x"}},
        {"Dir0=a\nDir1=b\n", {}},
        // An entry hidden behind a gap must not reappear when the list grows.
        {"Dir0=a\nDir2=c\n", {"x", "y", "z"}},
        {"Dir0=\nDir1=b\n", {}},
        {"dir0=a\nDIR1=b\nDir5=f\n", {"x", "y"}},
    };
    for (const auto& c : cases) {
        TempDir dir;
        // MaxUser follows the Dir keys, so the expected file also shows the new entries being
        // moved after it.
        dir.Write("users.ini", std::string("[U]\nHomePath=/h\n") + c.section + "MaxUser=1\n");
        TAccountStore store(dir.File("users.ini"));
        store.ReplaceAccessEntries("u", c.replacement);

        std::string expected = "[U]\nHomePath=/h\nMaxUser=1\n";
        for (size_t n = 0; n < c.replacement.size(); ++n)
            expected += "Dir" + std::to_string(n) + "=" + c.replacement[n] + "\n";
        EXPECT_EQ(dir.Read("users.ini"), expected) << c.section;
    }
}

TEST(AccountStore, ReplacingAccessEntriesKeepsLookAlikeKeys) {
    TempDir dir;
    // Only keys named exactly "Dir" plus a number without a leading zero count; "Directory", "Dir"
    // and "Dir01" stay untouched.
    dir.Write("users.ini", "[U]\nDir0=a\nDirectory=x\nDir=y\nDir01=z\n");
    TAccountStore store(dir.File("users.ini"));
    store.ReplaceAccessEntries("U", {"b"});
    EXPECT_EQ(dir.Read("users.ini"), "[U]\nDirectory=x\nDir=y\nDir01=z\nDir0=b\n");
}

TEST_F(AccountStoreTest, TotalsAreSixtyFourBitAndOnlyGrow) {
    EXPECT_EQ(store.ReadTotal("Alice", tkDownload), 3221225472LL);
    // 3221225472 + 1073741824 = 4294967296, or 2^32, stored as decimal text.
    EXPECT_EQ(store.AddToTotal("Alice", tkDownload, 1073741824LL), 4294967296LL);
    EXPECT_EQ(store.ReadString("Alice", access_control::keys::TotalDownload), "4294967296");

    // A missing total starts at 0 and is appended to the section.
    EXPECT_EQ(store.AddToTotal("Bob", tkUpload, 10), 10);
    EXPECT_EQ(store.ReadString("Bob", access_control::keys::TotalUpload), "10");

    // Nothing lowers a stored total.
    EXPECT_EQ(store.AddToTotal("Alice", tkDownload, -5000), 4294967296LL);
    EXPECT_EQ(store.AddToTotal("Alice", tkDownload, 0), 4294967296LL);
    EXPECT_EQ(store.ReadTotal("Alice", tkDownload), 4294967296LL);
    store.WriteInt64("Alice", access_control::keys::TotalUpload, INT64_MAX - 1);
    EXPECT_EQ(store.AddToTotal("Alice", tkUpload, 100), INT64_MAX);
    EXPECT_EQ(store.ReadTotal("Alice", tkUpload), INT64_MAX);
}

// All three spellings update the same key: 300 + 200 + 50 = 550.
TEST_F(AccountStoreTest, TotalsOfTwoSessionsAddUp) {
    // Two sessions of one account each add their own bytes; neither undoes
    // what the other added.
    store.AddToTotal("Bob", tkDownload, 300);
    store.AddToTotal("bob", tkDownload, 200);
    store.AddToTotal("BOB", tkDownload, 50);
    EXPECT_EQ(store.ReadTotal("Bob", tkDownload), 550);
    EXPECT_EQ(store.ReadTotal("Bob", tkUpload), 0);
}

TEST(AccountStore, UnwritableFileRaisesWithItsPathAndIgnoresRefusedDeletions) {
    TempDir dir;
    dir.Write("users.ini", kUsers);
    // The read-only folder, together with running under RunAsUnprivileged, makes every write below
    // fail.
    chmod(dir.Path().c_str(), 0555);
    chmod(dir.File("users.ini").c_str(), 0644);
    const std::string path = dir.File("users.ini");
    const int rc = RunAsUnprivileged([&] {
        TAccountStore store(path);
        const std::string message = "Unable to write to " + path;
        const std::vector<std::function<void()>> writes = {
            [&] { store.WriteString("Alice", access_control::keys::HomePath, "/x"); },
            [&] { store.EraseLogin("Alice"); },
            [&] { store.CopyLogin("Alice", "Carol"); },
            [&] { store.ReplaceAccessEntries("Alice", {"x"}); },
            [&] { store.AddToTotal("Alice", tkUpload, 1); },
        };
        int failure = 1;
        // Writes are numbered from 1. Returning n means write n succeeded, n + 10 means it raised
        // the wrong message, 20 means DeleteKey threw, and 21 means MaxUser changed.
        for (const auto& write : writes) {
            try {
                write();
                return failure;
            } catch (const EIniFileException& e) {
                if (e.what() != message) return failure + 10;
            }
            ++failure;
        }
        try {
            store.DeleteKey("Alice", access_control::keys::MaxUser);
        } catch (...) {
            return 20;
        }
        return store.ReadInteger("Alice", access_control::keys::MaxUser) == 2 ? 0 : 21;
    });
    // Write access to the folder is restored before the checks, whatever rc turned out to be.
    chmod(dir.Path().c_str(), 0755);
    EXPECT_EQ(rc, 0);
    // The file is byte-for-byte what was written, so no failed write left partial changes behind.
    EXPECT_EQ(dir.Read("users.ini"), kUsers);
}

// The given folder is a regular file, so reads return defaults and writes throw.
TEST(AccountStore, FolderThatIsAFileReadsDefaultsAndRefusesWrites) {
    TempDir dir;
    dir.Write("config", "not a folder");
    TAccountStore store(access_control::UsersIniPath(dir.File("config")));
    EXPECT_TRUE(store.Logins().empty());
    EXPECT_EQ(store.ReadInteger("Alice", access_control::keys::MaxUser, 9), 9);
    EXPECT_THROW(store.WriteString("Alice", access_control::keys::HomePath, "/x"),
                 EIniFileException);
}

} // namespace
