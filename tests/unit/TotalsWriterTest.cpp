// The totals writer stores from its own thread while the loop reads the
// totals: what the loop reads is always the stored total plus exactly what
// waits, never missing or counting twice a store that happens meanwhile.
#include "access/TotalsWriter.h"
#include "TempDir.h"
#include "access/AccountStore.h"

#include <gtest/gtest.h>

namespace {

using access_control::tkDownload;
using access_control::tkFilesDown;

TEST(TotalsWriter, CurrentIsExactWhileStoresRun) {
    TempDir dir;
    dir.Write("users.ini", "[Bob]\nTotalDownload=1000\n");
    const std::string path = access_control::UsersIniPath(dir.Path());
    access_control::TTotalsWriter writer(path);
    int64_t added = 0;
    for (int i = 0; i < 3000; ++i) {
        writer.Add("bob", tkDownload, 7);
        added += 7;
        // Stores start all the time, so reads fall before, during and after them.
        if (i % 2 == 0) writer.StoreSoon();
        const int64_t current = writer.Current("BOB", tkDownload);
        ASSERT_EQ(current, 1000 + added) << "after " << i + 1 << " additions";
    }
    writer.Add("bob", tkFilesDown, 2);
    EXPECT_EQ(writer.Current("bob", tkFilesDown), 2);
    writer.Flush();
    EXPECT_EQ(access_control::TAccountStore(path).ReadTotal("Bob", tkDownload), 1000 + added);
    EXPECT_EQ(writer.Current("bob", tkDownload), 1000 + added);
}

} // namespace
