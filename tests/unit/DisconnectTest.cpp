/*
 * Tests what a session leaves behind when it ends: the connected-time text of the disconnect log
 * entry, the login tally that names match in any case, and, through HostFixture's running host,
 * the log entries, notices, tallies and stored transfer totals after a QUIT or a server stop.
 * Sessions are addressed by their monitor row, and bytes are added as the transfer code adds them.
 * Stored totals are read back only after FlushTotals, because counted bytes wait before reaching
 * the accounts file.
 */
#include "HostFixture.h"
#include "access/AccessHandlers.h"
#include "access/SessionLog.h"
#include "access/SessionTotals.h"
#include "common/Clock.h"

#include <algorithm>
#include <sys/stat.h>
#include <unistd.h>

using access_control::FormatConnectedTime;

namespace {

// 999 ms shows 00:00:00, so part seconds are cut off; 25 hours shows 01:00:00, so whole days are
// dropped; a negative time shows zero.
TEST(ConnectedTime, WholeSecondsAsHoursMinutesSecondsWithDaysDropped) {
    struct Case {
        int64_t ms;
        const char* shown;
    } cases[] = {
        {0, "00:00:00"},
        {999, "00:00:00"},
        {90'000, "00:01:30"},
        {3'599'999, "00:59:59"},
        {25 * 3'600'000, "01:00:00"},
        {-5, "00:00:00"},
    };
    for (const auto& tc : cases)
        EXPECT_EQ(FormatConnectedTime(tc.ms), tc.shown) << tc.ms;
}

TEST(LoginTally, NamesMatchInAnyCaseAndAnUpdateMovesTheEntryToTheEnd) {
    access_control::TLoginTally tally;
    EXPECT_EQ(tally.Count("bob"), 0);
    tally.Update("Bob", 1);
    tally.Update("carol", 2);
    tally.Update("BOB", 0);
    // An update sets the count rather than adding to it: 1 then 0 gives 0.
    EXPECT_EQ(tally.Count("bob"), 0);
    ASSERT_EQ(tally.Entries().size(), 2u);
    EXPECT_EQ(tally.Entries()[0].Name, "carol");
    // The later spelling BOB replaces Bob, and the entry moves behind carol.
    EXPECT_EQ(tally.Entries()[1].Name, "BOB"); // a count of 0 stays listed
}

class DisconnectTest : public HostFixture {
  protected:
    // Row 0 is the first session logged in, so Count(0, ...) charges the first client.
    ftp::TFtpCtrlSocket& Session(size_t row) {
        ftp::TFtpCtrlSocket* s = host->Monitor().SessionOf(row);
        EXPECT_NE(s, nullptr);
        return *s;
    }
    void Count(size_t row, access_control::TTotalKind kind, int64_t bytes) {
        access_control::AddTransferredBytes(host->Policy(), Session(row), kind, bytes);
    }
    // Flushes first, since the accounts file lags behind counted bytes.
    int64_t Stored(const std::string& login, access_control::TTotalKind kind) {
        host->FlushTotals();
        return accounts.ReadTotal(login, kind);
    }
    void Quit(FtpTestClient& c) {
        c.Command("QUIT");
        EXPECT_TRUE(c.WaitClosed());
        // Settle lets the host handle the closed connection before the test looks at it.
        Settle();
    }
};

TEST_F(DisconnectTest, LoggedInSessionLeavesItsRowTalliesAndALogEntry) {
    AddAccount("bob");
    Start();
    auto c = LoggedIn("bob");
    const int notices = countNotices;
    const size_t before = EntryCount();
    Quit(*c);
    EXPECT_EQ(EntriesSince(before),
              std::vector<std::string>{"[1] Client BOB, 127.0.0.1 Disconnected (00:00:00 Min)"});
    EXPECT_EQ(host->Users().Count(), 0u);
    EXPECT_EQ(countNotices, notices + 1);
    EXPECT_EQ(host->AccountTally().Count("bob"), 0);
    // Address tallies are keyed as login-address.
    EXPECT_EQ(host->AddressTally().Count("bob-127.0.0.1"), 0);
    // Both totals are written for an account that had none.
    host->FlushTotals();
    EXPECT_EQ(accounts.ReadString("bob", "TotalDownload"), "0");
    EXPECT_EQ(accounts.ReadString("bob", "TotalUpload"), "0");
}

TEST_F(DisconnectTest, SessionThatNeverLoggedInLeavesNoTrace) {
    AddAccount("bob");
    Start();
    auto c = Connect();
    Login(*c, "bob", "wrong");
    const size_t before = EntryCount();
    const int notices = countNotices;
    Quit(*c);
    EXPECT_EQ(EntryCount(), before);
    EXPECT_EQ(countNotices, notices);
    EXPECT_TRUE(host->AccountTally().Entries().empty());
    host->FlushTotals();
    EXPECT_EQ(accounts.ReadString("bob", "TotalDownload"), "");
}

TEST_F(DisconnectTest, TwoSessionsOfOneAccountReleaseTheLimitForANewLogin) {
    AddAccount("bob");
    Start();
    auto a = LoggedIn("bob");
    auto b = LoggedIn("bob");
    EXPECT_EQ(host->AccountTally().Count("bob"), 2);
    Quit(*a);
    Quit(*b);
    EXPECT_EQ(host->AccountTally().Count("bob"), 0);
    accounts.WriteInteger("bob", "MaxUser", 1);
    // With MaxUser now 1, this login depends on both earlier sessions having left the tally.
    auto c = LoggedIn("bob");
}

TEST_F(DisconnectTest, StoredTotalsOnlyGrowByTheBytesSessionsMoved) {
    using access_control::tkDownload;
    using access_control::tkUpload;
    AddAccount("bob");
    // 3'000'000'000 exceeds the 32-bit signed maximum of 2'147'483'647.
    accounts.WriteInt64("bob", "TotalDownload", 3'000'000'000); // beyond 32 bits
    Start();
    auto a = LoggedIn("bob");
    auto b = LoggedIn("bob");
    Count(1, tkDownload, 1000);
    EXPECT_EQ(Session(1).TotalDownload, 3'000'001'000);
    EXPECT_EQ(Stored("bob", tkDownload), 3'000'001'000);
    // Session A still holds the older copy it read at login...
    EXPECT_EQ(Session(0).TotalDownload, 3'000'000'000);
    Count(0, tkUpload, 500);
    Quit(*a);
    // ...which never replaces the stored total.
    EXPECT_EQ(Stored("bob", tkDownload), 3'000'001'000);
    // Only A's own 500 uploaded bytes were added; its stale download copy was not written.
    EXPECT_EQ(Stored("bob", tkUpload), 500);
    Quit(*b);
    EXPECT_EQ(Stored("bob", tkDownload), 3'000'001'000);
    EXPECT_EQ(Stored("bob", tkUpload), 500);
    // A login sees what waits to be stored as well.
    auto c = LoggedIn("bob");
    Count(0, tkDownload, 7);
    auto d = LoggedIn("bob");
    // 3'000'001'000 + 7: the new login includes c's bytes that were not yet flushed.
    EXPECT_EQ(Session(1).TotalDownload, 3'000'001'007);
}

TEST_F(DisconnectTest, ManyTransfersCostAboutOneRewriteOfTheFileASecond) {
    using access_control::tkDownload;
    AddAccount("bob");
    AddAccount("carol");
    Start();
    auto a = LoggedIn("bob");
    auto b = LoggedIn("carol");
    host->FlushTotals();
    struct stat before {};
    ASSERT_EQ(stat(accounts.FileName().c_str(), &before), 0);
    int rewrites = 0;
    ino_t last = before.st_ino;
    const int64_t start = common::TickCount();
    for (int i = 0; i < 200; ++i) {
        Count(i % 2, tkDownload, 10);
        struct stat now {};
        if (stat(accounts.FileName().c_str(), &now) == 0 && now.st_ino != last) {
            ++rewrites;
            last = now.st_ino;
        }
        usleep(1000);
    }
    // Integer division: a loop of 0.4 s gives 0, which allows at most 2 rewrites.
    const int64_t seconds = (common::TickCount() - start) / 1000;
    // Every file write replaces the file, so a new inode counts one rewrite.
    EXPECT_LE(rewrites, seconds + 2);
    // 100 counts of 10 bytes each, alternating between the two sessions, give 1000 per account.
    EXPECT_EQ(Stored("bob", tkDownload), 1000);
    EXPECT_EQ(Stored("carol", tkDownload), 1000);
}

TEST_F(DisconnectTest, BytesStayWithTheAccountThatMovedThemAfterASecondLogin) {
    using access_control::tkDownload;
    AddAccount("bob");
    AddAccount("carol");
    Start();
    auto c = LoggedIn("bob");
    Count(0, tkDownload, 100);
    Count(0, tkDownload, 20);
    EXPECT_EQ(Login(*c, "carol", "secret"), "230 User carol logged in.");
    // Bytes counted before the second login stay with bob.
    EXPECT_EQ(Stored("bob", tkDownload), 120);
    EXPECT_TRUE(accounts.ReadString("carol", "TotalDownload").empty());
    Quit(*c);
    EXPECT_EQ(Stored("bob", tkDownload), 120);
    EXPECT_EQ(Stored("carol", tkDownload), 0);
}

TEST_F(DisconnectTest, TotalsOfADeletedAccountAreDroppedNotWrittenBack) {
    using access_control::tkDownload;
    AddAccount("alice");
    AddAccount("bob");
    Start();
    auto a = LoggedIn("alice");
    host->FlushTotals();
    accounts.EraseLogin("alice");
    Count(0, tkDownload, 100);
    Quit(*a);
    host->FlushTotals();
    EXPECT_FALSE(accounts.Exists("alice"));
    EXPECT_TRUE(accounts.Exists("bob"));
    // Pumps past a second, so the host's periodic tick can log what the writer dropped.
    PumpFor(loop, 1300); // the tick logs what the writer dropped
    const auto all = Entries();
    EXPECT_NE(std::find(all.begin(), all.end(),
                        "Transfer totals of ALICE dropped: the account no longer exists"),
              all.end());
}

TEST_F(DisconnectTest, StopWithLoggedInClientsLogsEachDisconnectionBeforeTheStop) {
    AddAccount("bob");
    AddAccount("carol");
    Start();
    auto a = LoggedIn("bob");
    auto b = LoggedIn("carol");
    auto c = LoggedIn("bob");
    auto idle = Connect(); // connected, not logged in: no entry
    const size_t before = EntryCount();
    host->StopServer();
    // One entry per logged-in session, in login order, and then the stop entry; the session that
    // never logged in adds none.
    EXPECT_EQ(EntriesSince(before), (std::vector<std::string>{
                                        "[1] Client BOB, 127.0.0.1 Disconnected (00:00:00 Min)",
                                        "[2] Client CAROL, 127.0.0.1 Disconnected (00:00:00 Min)",
                                        "[3] Client BOB, 127.0.0.1 Disconnected (00:00:00 Min)",
                                        "Server Stoped",
                                    }));
    EXPECT_EQ(host->Users().Count(), 0u);
    EXPECT_EQ(host->AccountTally().Count("bob"), 0);
    // Read without FlushTotals, so stopping the server already wrote carol's totals.
    EXPECT_EQ(accounts.ReadString("carol", "TotalUpload"), "0");
    EXPECT_FALSE(host->Listening());
}

} // namespace
