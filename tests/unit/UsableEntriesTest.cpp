/*
 * Tests that TUsableEntries keeps each account's parsed directory entries and returns the same
 * shared list until the store's file changes. An account without entries throws EAccessEntryError,
 * and reads made inside a store batch see that batch's edits.
 */
#include "access/UsableEntries.h"
#include "TempDir.h"
#include "common/NativePath.h"

#include <gtest/gtest.h>

using namespace access_control;

namespace {

TEST(UsableEntries, KeptWhileTheFileIsTheSameAndReadAgainOnceItChanged) {
    TempDir dir;
    const std::string home = common::LocalToNative(dir.Path()) + "\\";
    TAccountStore store(dir.File("users.ini"));
    // Written by the store: a new file each time, so its parse is kept.
    store.WriteString("amy", "Dir0", home + "|DUS");
    store.WriteString("bob", "Dir0", home + "|D");
    TUsableEntries entries(store);

    const auto amy = entries.Read("amy");
    ASSERT_EQ(amy->size(), 1u);
    // A repeated read with nothing changed in between returns the very same list pointer, which is
    // how the kept parse is observed.
    EXPECT_EQ(entries.Read("amy"), amy);
    EXPECT_NE(entries.Read("bob"), amy);
    EXPECT_EQ(entries.Read("bob")->front().Flags(), "D");

    // An edit applies at the next read; what a check still holds stays valid.
    store.WriteString("amy", "Dir1", home + "sub\\|A");
    // amy now has Dir0 and Dir1, so the new list holds two entries while the earlier list keeps
    // its single one.
    const auto edited = entries.Read("amy");
    EXPECT_NE(edited, amy);
    EXPECT_EQ(edited->size(), 2u);
    EXPECT_EQ(amy->size(), 1u);
}

TEST(UsableEntries, AnAccountWithoutEntriesFailsAtEveryRead) {
    TempDir dir;
    TAccountStore store(dir.File("users.ini"));
    store.WriteString("amy", "Password", "x");
    TUsableEntries entries(store);
    EXPECT_THROW(entries.Read("amy"), EAccessEntryError);
    // The failure is not kept: each read throws again, and once Dir0 is written the same object
    // finds it.
    EXPECT_THROW(entries.Read("amy"), EAccessEntryError);
    EXPECT_THROW(entries.Read("nobody"), EAccessEntryError);
    // Entries written later are found.
    store.WriteString("amy", "Dir0", common::LocalToNative(dir.Path()) + "\\|D");
    EXPECT_EQ(entries.Read("amy")->size(), 1u);
}

TEST(UsableEntries, ReadInsideABatchSeesItsEdits) {
    TempDir dir;
    const std::string home = common::LocalToNative(dir.Path()) + "\\";
    TAccountStore store(dir.File("users.ini"));
    store.WriteString("amy", "Dir0", home + "|D");
    TUsableEntries entries(store);
    EXPECT_EQ(entries.Read("amy")->size(), 1u);
    store.Batch([&] {
        store.WriteString("amy", "Dir1", home + "x\\|D");
        EXPECT_EQ(entries.Read("amy")->size(), 2u);
    });
    EXPECT_EQ(entries.Read("amy")->size(), 2u);
}

} // namespace
