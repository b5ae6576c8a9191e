/*
 * Checks how one access entry string splits into bar-separated fields, and how TAccessEntry reads
 * its path, rights and link name from those fields. A missing field raises EAccessEntryError,
 * whose message quotes the entry.
 */
#include "access/AccessEntry.h"

#include <gtest/gtest.h>

using access_control::EAccessEntryError;
using access_control::SplitAccessEntry;
using access_control::TAccessEntry;
using Fields = std::vector<std::string>;

namespace {

// Splitting happens at every bar, but only one trailing empty field is dropped. "|" gives one
// empty field, "a||" gives "a" and "", and "" gives none.
TEST(AccessEntry, SplitsAtEveryBarAndDropsOneTrailingEmptyField) {
    const struct {
        const char* value;
        Fields fields;
    } cases[] = {
        {"C:\\ftp\\|DU_______S_|", {"C:\\ftp\\", "DU_______S_"}},
        {"E:\\mp3\\|D________V_|music", {"E:\\mp3\\", "D________V_", "music"}},
        {"C:\\ftp\\", {"C:\\ftp\\"}},
        {"", {}},
        {"|", {""}},
        {"a||", {"a", ""}},
        {"a||c", {"a", "", "c"}},
        {"a|b|c|d", {"a", "b", "c", "d"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SplitAccessEntry(c.value), c.fields) << c.value;
}

// A slash path comes back with a C: drive and backslashes, and keeps its trailing separator only
// if it had one. A drive-letter path comes back as written.
TEST(AccessEntry, PathReadsInNativeForm) {
    EXPECT_EQ(TAccessEntry("/srv/ftp/|D__________|").Path(), "C:\\srv\\ftp\\");
    EXPECT_EQ(TAccessEntry("/srv/mp3|D________V_|music").Path(), "C:\\srv\\mp3");
    EXPECT_EQ(TAccessEntry("E:\\mp3\\|D________V_|music").Path(), "E:\\mp3\\");
    EXPECT_EQ(TAccessEntry("/srv/mp3|D________V_|music").LinkName(), "music");
}

TEST(AccessEntry, RightsCountWhereverTheirLetterStands) {
    // The rights field "SD_A_" is shorter than the others, and it still grants Download, NoAccess
    // and SubDirs, so a right's position does not matter.
    const TAccessEntry entry("/srv/|SD_A_|");
    EXPECT_TRUE(entry.HasRight(access_control::rights::Download));
    EXPECT_TRUE(entry.HasRight(access_control::rights::NoAccess));
    EXPECT_TRUE(entry.HasRight(access_control::rights::SubDirs));
    EXPECT_FALSE(entry.HasRight(access_control::rights::Upload));
    EXPECT_FALSE(entry.HasRight(access_control::rights::VirtualLink));
    // Letters are capitals; a small letter grants nothing.
    EXPECT_FALSE(TAccessEntry("/srv/|d__________|").HasRight(access_control::rights::Download));
}

TEST(AccessEntry, MissingFieldsRaiseWithTheEntryInTheMessage) {
    // A link without a name has two fields only.
    const TAccessEntry link("/srv/mp3/|D________V_|");
    EXPECT_EQ(link.FieldCount(), 2u);
    EXPECT_TRUE(link.HasRight(access_control::rights::VirtualLink));
    try {
        link.LinkName();
        FAIL() << "no link name expected";
    } catch (const EAccessEntryError& e) {
        EXPECT_STREQ(e.what(), "Access entry \"/srv/mp3/|D________V_|\" has no link name");
    }

    // With only a path there is no rights field, so reading rights throws instead of returning
    // false.
    const TAccessEntry bare("/srv/");
    EXPECT_THROW(bare.HasRight(access_control::rights::Download), EAccessEntryError);
    EXPECT_THROW(bare.Flags(), EAccessEntryError);

    // An empty entry has no fields at all, so even Path() throws.
    const TAccessEntry empty("");
    EXPECT_EQ(empty.FieldCount(), 0u);
    EXPECT_THROW(empty.Path(), EAccessEntryError);
}

} // namespace
