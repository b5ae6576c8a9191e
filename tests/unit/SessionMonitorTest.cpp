/*
 * Tests the host's periodic session monitor against a clock that the test moves forward: idle
 * time-outs per account, a running download that keeps a session open, and address bans after
 * repeated failed logins. TLoginFailures, the failure counter, is also tested on its own. The
 * clock adds offsetMs to the real tick count, so raising offsetMs and pumping the loop past one
 * tick makes the monitor see that much time pass.
 */
#include "HostFixture.h"
#include "access/IpAccessList.h"
#include "access/LoginFailures.h"
#include "common/Clock.h"

#include <algorithm>

namespace {

// A host whose monitor reads a clock the test moves forward.
class SessionMonitorTest : public HostFixture {
  protected:
    // The clock is set after Start, and LoginFailureDelay is set to 0 so that failed logins answer
    // at once. Extra setup lines go after Port=0.
    void StartWithClock(const std::string& setup = "") {
        dir.Write("config.ini", "[Setup]\nPort=0\n" + setup);
        Start();
        host->SetClock([this] { return common::TickCount() + offsetMs; });
        host->Server().LoginFailureDelay = 0;
    }
    bool Has(const std::string& text) const {
        const auto all = Entries();
        return std::any_of(all.begin(), all.end(),
                           [&](const std::string& e) { return e.find(text) != std::string::npos; });
    }
    // At least one tick of the monitor runs.
    void NextTick() { PumpFor(loop, 1300); }

    int64_t offsetMs = 0;
};

TEST_F(SessionMonitorTest, IdleSessionsCloseAtTheFirstTickPastTheirAccountsTimeOut) {
    AddAccount("idle");
    accounts.WriteString("idle", "Time-Out", "1");
    AddAccount("forever");
    accounts.WriteString("forever", "Time-Out", "0");
    StartWithClock();
    auto idle = LoggedIn("idle");
    auto forever = LoggedIn("forever");

    // Time-Out 1 is one minute, matching the 1 min in the closing reply: 58 s is still under it
    // and 62 s is past it.
    offsetMs = 58 * 1000;
    NextTick();
    EXPECT_EQ(idle->Command("NOOP"), "200 NOOP Command okay.") << "not idle long enough yet";

    offsetMs = 62 * 1000;
    // There is no NextTick here; WaitClosed waits up to 5000 ms, which is long enough for the next
    // tick to close the session.
    EXPECT_TRUE(idle->WaitClosed(5000));
    // The client hears why before the connection closes.
    EXPECT_EQ(idle->Pending(), "421 Idle time-out (1 min): closing the connection.\r\n");
    EXPECT_TRUE(Has("Connection Time-Out For:  IDLE"));
    // Ten hours later, the account with Time-Out 0 still answers.
    offsetMs = 10 * 60 * 60 * 1000;
    NextTick();
    EXPECT_EQ(forever->Command("NOOP"), "200 NOOP Command okay.");
    EXPECT_FALSE(Has("Time-Out For:  FOREVER")) << "no time-out, never disconnected";
    Settle();
    // After idle was closed, only forever remains.
    EXPECT_EQ(host->Users().Count(), 1u);
}

TEST_F(SessionMonitorTest, ARunningDownloadIsNeverTimedOut) {
    AddAccount("bob");
    accounts.WriteString("bob", "Time-Out", "1");
    // The file is made large so that the transfer cannot complete into a listener that never
    // reads.
    dir.Write("home/big.bin", std::string(8 * 1024 * 1024, 'b'));
    StartWithClock("DataTimeOut=0\n");
    auto c = LoggedIn("bob");
    // Active mode to a listener of the test that never reads: the download
    // stays in progress while the clock runs far past the time-out.
    const TStalledTarget target = StalledTarget();
    EXPECT_EQ(c->Command(target.PortCommand), "200 Port command successful.");
    EXPECT_EQ(c->Command("RETR big.bin"), "150 Opening data connection for big.bin.");
    // Thirty minutes is far past the one-minute Time-Out, and two ticks make sure the monitor has
    // looked at least twice.
    offsetMs = 30 * 60 * 1000;
    NextTick();
    NextTick();
    EXPECT_FALSE(Has("Connection Time-Out For"));
    EXPECT_EQ(c->Pending(), "");
    // The test owns the stalled listener's socket and closes it itself.
    close(target.Fd);
}

TEST_F(SessionMonitorTest, RepeatedFailuresBanTheAddressUntilTheBanExpires) {
    AddAccount("bob");
    StartWithClock("BanAfterFailures=2\nBanMinutes=1\n");
    access_control::TIpAccessList ipList(dir.File("config.ini"));
    ipList.Write({"10.9.9.9"}, {});
    // early is opened before any failure, so it is still connected but not logged in when the ban
    // falls.
    auto early = Connect(); // opened before the ban, to guess on after it
    auto c = Connect();
    // A wrong password for bob and an unknown login both count as failures of the address; the
    // second reaches BanAfterFailures=2.
    EXPECT_EQ(Login(*c, "bob", "wrong"), "530 Login incorrect.");
    EXPECT_TRUE(ipList.Bans().List().empty()) << "one failure";
    // The ban also ends the connections of that address not logged in,
    // this one among them.
    EXPECT_EQ(Login(*c, "nobody", "wrong"), "421 Access Denied.");
    EXPECT_TRUE(c->WaitClosed());
    EXPECT_EQ(early->ReadLine(), "421 Access Denied.");
    EXPECT_TRUE(early->WaitClosed());
    ASSERT_EQ(ipList.Bans().List().size(), 1u);
    EXPECT_EQ(ipList.Bans().List()[0].Address, "127.0.0.1");
    // The ban is kept in its own list, and the deny patterns written earlier stay as they were.
    EXPECT_EQ(ipList.DenyList(), (std::vector<std::string>{"10.9.9.9"})) << "patterns untouched";
    EXPECT_TRUE(Has("Address 127.0.0.1 banned after 2 failed logins"));
    // A new connection from the banned address is refused in place of a greeting.
    FtpTestClient refused(loop, port);
    EXPECT_EQ(refused.ReadLine(), "421 Access Denied.");

    // BanMinutes=1 is 60 s, so 61 s plus one tick lifts the ban, and the correct password then
    // logs in.
    offsetMs = 61 * 1000;
    NextTick();
    EXPECT_TRUE(ipList.Bans().List().empty());
    EXPECT_TRUE(Has("Ban lifted for 127.0.0.1"));
    auto again = Connect();
    EXPECT_EQ(Login(*again, "bob", "secret"), "230 User bob logged in.");
}

// Record returns true only on the failure that reaches the limit within ten minutes. Traced:
// failures at 0 and 5 min, then at 10 min + 1 ms the first has aged out, leaving 2. The failure at
// 11 min makes 3 and bans, and the count restarts, so the next Record counts 1.
TEST(LoginFailures, CountsWithinTenMinutesAndStartsAgainAfterABan) {
    access_control::TLoginFailures failures;
    const int64_t minute = 60 * 1000;
    EXPECT_FALSE(failures.Record("10.0.0.1", 0, 3));
    EXPECT_FALSE(failures.Record("10.0.0.1", 5 * minute, 3));
    EXPECT_FALSE(failures.Record("10.0.0.2", 5 * minute, 3)) << "another address counts apart";
    // The first failure has left the window.
    EXPECT_FALSE(failures.Record("10.0.0.1", 10 * minute + 1, 3));
    EXPECT_TRUE(failures.Record("10.0.0.1", 11 * minute, 3));
    EXPECT_FALSE(failures.Record("10.0.0.1", 11 * minute, 3)) << "counted afresh after a ban";
    EXPECT_FALSE(failures.Record("10.0.0.3", 0, 0)) << "0 is no limit";
    // By 30 min every recorded failure is past the window, and Prune leaves no address behind.
    failures.Prune(30 * minute);
    EXPECT_EQ(failures.AddressCount(), 0u);
}

} // namespace
