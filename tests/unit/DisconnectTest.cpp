#include "HostFixture.h"
#include "access/AccessHandlers.h"
#include "access/SessionLog.h"
#include "access/SessionTotals.h"

using access_control::FormatConnectedTime;

namespace {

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
    EXPECT_EQ(tally.Count("bob"), 0);
    ASSERT_EQ(tally.Entries().size(), 2u);
    EXPECT_EQ(tally.Entries()[0].Name, "carol");
    EXPECT_EQ(tally.Entries()[1].Name, "BOB"); // a count of 0 stays listed
}

class DisconnectTest : public HostFixture {
  protected:
    // The handlers' context, to count transfer bytes as the transfer
    // accounting does.
    access_control::TPolicyContext Context() {
        return access_control::TPolicyContext{accounts,      access_control::TIpAccessList(""),
                                              language,      log,
                                              tallyScratch,  tallyScratch,
                                              host->Users(), nullptr,
                                              nullptr};
    }
    ftp::TFtpCtrlSocket& Session(size_t row) {
        ftp::TFtpCtrlSocket* s = host->Monitor().SessionOf(row);
        EXPECT_NE(s, nullptr);
        return *s;
    }
    void Quit(FtpTestClient& c) {
        c.Command("QUIT");
        EXPECT_TRUE(c.WaitClosed());
        Settle();
    }

    access_control::TLoginTally tallyScratch;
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
    EXPECT_EQ(host->AddressTally().Count("bob-127.0.0.1"), 0);
    // Both totals are written for an account that had none.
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
    auto c = LoggedIn("bob");
}

TEST_F(DisconnectTest, StoredTotalsOnlyGrowByTheBytesSessionsMoved) {
    AddAccount("bob");
    accounts.WriteInt64("bob", "TotalDownload", 3'000'000'000); // beyond 32 bits
    Start();
    auto a = LoggedIn("bob");
    auto b = LoggedIn("bob");
    auto ctx = Context();
    // Session B moves 1000 bytes; they are stored at once.
    access_control::AddTransferredBytes(ctx, Session(1), access_control::tkDownload, 1000, 0);
    EXPECT_EQ(accounts.ReadTotal("bob", access_control::tkDownload), 3'000'001'000);
    EXPECT_EQ(Session(1).TotalDownload, 3'000'001'000);
    // Session A still holds the older copy it read at login...
    EXPECT_EQ(Session(0).TotalDownload, 3'000'000'000);
    // ...and has 500 upload bytes that were never stored.
    Session(0).SessionUploadBytes = 500;
    Quit(*a);
    EXPECT_EQ(accounts.ReadTotal("bob", access_control::tkDownload), 3'000'001'000);
    EXPECT_EQ(accounts.ReadTotal("bob", access_control::tkUpload), 500);
    // B's bytes were already stored: its end adds nothing more.
    Quit(*b);
    EXPECT_EQ(accounts.ReadTotal("bob", access_control::tkDownload), 3'000'001'000);
    EXPECT_EQ(accounts.ReadTotal("bob", access_control::tkUpload), 500);
}

TEST_F(DisconnectTest, TransfersWithinASecondOfAWriteAreStoredTogetherLater) {
    using access_control::tkDownload;
    using access_control::tkUpload;
    AddAccount("bob");
    Start();
    auto a = LoggedIn("bob");
    auto ctx = Context();
    auto& s = Session(0);
    auto stored = [&](access_control::TTotalKind kind) { return accounts.ReadTotal("bob", kind); };
    // The first transfer is written at once.
    access_control::AddTransferredBytes(ctx, s, tkDownload, 100, 10'000);
    EXPECT_EQ(stored(tkDownload), 100);
    // Within the second: counted in the session, not yet in the file.
    access_control::AddTransferredBytes(ctx, s, tkDownload, 20, 10'400);
    access_control::AddTransferredBytes(ctx, s, tkUpload, 0, 10'500);
    EXPECT_EQ(stored(tkDownload), 100);
    EXPECT_EQ(s.TotalDownload, 120);
    EXPECT_TRUE(accounts.ReadString("bob", "TotalUpload").empty());
    // A tick within the second writes nothing; the first after it writes
    // both, and a zero-byte upload still leaves its key.
    access_control::FlushPendingTotals(ctx, s, 10'900);
    EXPECT_EQ(stored(tkDownload), 100);
    access_control::FlushPendingTotals(ctx, s, 11'000);
    EXPECT_EQ(stored(tkDownload), 120);
    EXPECT_EQ(accounts.ReadString("bob", "TotalUpload"), "0");
    // Once the second has passed, a transfer is written at once again.
    access_control::AddTransferredBytes(ctx, s, tkUpload, 7, 12'000);
    EXPECT_EQ(stored(tkUpload), 7);
    // What waits when the session ends is stored by its end, once.
    access_control::AddTransferredBytes(ctx, s, tkDownload, 5, 12'100);
    EXPECT_EQ(stored(tkDownload), 120);
    Quit(*a);
    EXPECT_EQ(stored(tkDownload), 125);
    EXPECT_EQ(stored(tkUpload), 7);
}

TEST_F(DisconnectTest, WaitingBytesStayWithTheAccountThatMovedThemAfterASecondLogin) {
    using access_control::tkDownload;
    AddAccount("bob");
    AddAccount("carol");
    Start();
    auto c = LoggedIn("bob");
    auto ctx = Context();
    host->SetClock([] { return int64_t{10'000}; });
    access_control::AddTransferredBytes(ctx, Session(0), tkDownload, 100, 10'000);
    access_control::AddTransferredBytes(ctx, Session(0), tkDownload, 20, 10'400);
    EXPECT_EQ(Login(*c, "carol", "secret"), "230 User carol logged in.");
    access_control::FlushPendingTotals(ctx, Session(0), 11'000);
    EXPECT_EQ(accounts.ReadTotal("bob", tkDownload), 120);
    EXPECT_TRUE(accounts.ReadString("carol", "TotalDownload").empty());
    Quit(*c);
    EXPECT_EQ(accounts.ReadTotal("bob", tkDownload), 120);
    EXPECT_EQ(accounts.ReadTotal("carol", tkDownload), 0);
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
    EXPECT_EQ(EntriesSince(before), (std::vector<std::string>{
                                        "[1] Client BOB, 127.0.0.1 Disconnected (00:00:00 Min)",
                                        "[2] Client CAROL, 127.0.0.1 Disconnected (00:00:00 Min)",
                                        "[3] Client BOB, 127.0.0.1 Disconnected (00:00:00 Min)",
                                        "Server Stoped",
                                    }));
    EXPECT_EQ(host->Users().Count(), 0u);
    EXPECT_EQ(host->AccountTally().Count("bob"), 0);
    EXPECT_EQ(accounts.ReadString("carol", "TotalUpload"), "0");
    EXPECT_FALSE(host->Listening());
}

} // namespace
