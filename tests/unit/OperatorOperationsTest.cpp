// The operator's side of the host, without any window: the details of a
// connected-users row, and disconnect, ban and abort on a row.
#include "HostFixture.h"
#include "access/IpAccessList.h"
#include "common/Clock.h"
#include "common/NativePath.h"
#include "server/SessionDetails.h"

#include <algorithm>
#include <ctime>

namespace {

using server::TSessionStatus;

class OperatorOperationsTest : public HostFixture {
  protected:
    void SetUp() override {
        AddAccount("bob");
        dir.Write("home/big.bin", std::string(16 * 1024 * 1024, 'b'));
        Start();
        host->SetClock([this] { return clockMs; });
    }
    bool Has(const std::string& text) const {
        const auto all = Entries();
        return std::any_of(all.begin(), all.end(),
                           [&](const std::string& e) { return e.find(text) != std::string::npos; });
    }
    // A download into a listener that never reads: it stays in progress.
    std::unique_ptr<FtpTestClient> StalledDownload(const std::string& restCommand = "") {
        auto c = LoggedIn("bob");
        target = StalledTarget();
        EXPECT_EQ(c->Command(target.PortCommand), "200 Port command successful.");
        EXPECT_EQ(c->Command("TYPE I"), "200 Type set to I.");
        if (!restCommand.empty()) c->Command(restCommand);
        EXPECT_EQ(c->Command("RETR big.bin"), "150 Opening data connection for big.bin.");
        // Until the socket buffers are full.
        PumpFor(loop, 200);
        return c;
    }
    // Sends PASV; the port of its reply (0 when it was refused).
    static int PassivePort(FtpTestClient& c) {
        const std::string pasv = c.Command("PASV");
        int n[6] = {};
        if (pasv.rfind("227 ", 0) != 0 ||
            sscanf(pasv.c_str() + pasv.find('(') + 1, "%d,%d,%d,%d,%d,%d", &n[0], &n[1], &n[2],
                   &n[3], &n[4], &n[5]) != 6)
            return 0;
        return n[4] * 256 + n[5];
    }
    void TearDown() override {
        if (target.Fd >= 0) close(target.Fd);
    }

    int64_t clockMs = 0;
    TStalledTarget target{-1, ""};
};

TEST_F(OperatorOperationsTest, DetailsOfAnIdleRowAndOfNoRow) {
    const auto none = host->Monitor().Details(0, 0);
    EXPECT_EQ(none.Text.ConnectedTime, "00:00:00 Min");
    EXPECT_EQ(none.Text.File, "No File");
    EXPECT_EQ(none.Text.Status, "Idle");
    EXPECT_EQ(none.Text.SessionDownload, "0");
    EXPECT_EQ(none.Text.Done, "0");
    EXPECT_EQ(none.Text.Speed, "0 K/S");
    EXPECT_EQ(none.Progress, 0);

    auto c = LoggedIn("bob");
    ftp::TFtpCtrlSocket& s = *host->Monitor().SessionOf(0);
    // 25 hours and 61 seconds after the connection, 61 seconds idle: whole
    // days drop from the durations.
    const int64_t now = s.ConnectedSince + (25 * 3600 + 61) * 1000 + 500;
    s.LastCommand = now - 61 * 1000 - 999;
    s.TotalDownload = 1234567;
    const auto d = host->Monitor().Details(0, now);
    EXPECT_EQ(d.ConnectedSeconds, 25 * 3600 + 61);
    EXPECT_EQ(d.Text.ConnectedTime, "01:01:01 Min");
    EXPECT_EQ(d.Text.IdleTime, "00:01:01 Min");
    EXPECT_EQ(d.Text.TotalDownload, " 1 234 567");
    EXPECT_EQ(d.Status, TSessionStatus::Idle);
    EXPECT_EQ(d.Text.TransferTime, "00:00:00 Min");
}

// The details computed from a session's fields, with the clock given.
TEST_F(OperatorOperationsTest, DetailsOfDownloadsTable) {
    dir.Write("home/ten.bin", std::string(10000, 't'));
    dir.Write("home/empty.bin", "");
    struct Case {
        const char* name;
        const char* file;
        int64_t byteCount, restartPos, elapsedMs;
        // expected
        int64_t size, transferSeconds;
        const char* speed;
        int progress;
        const char* timeLeft;
    } cases[] = {
        {"plain", "ten.bin", 4096, 0, 2000, 10000, 2, "2.00 K/S", 40, "00:00:02 Min"},
        // The speed counts the bytes after the offset; done and the bar all.
        {"resumed", "ten.bin", 6144, 2048, 2000, 10000, 2, "2.00 K/S", 61, "00:00:01 Min"},
        // No whole second yet: nothing can be divided by it.
        {"first second", "ten.bin", 4096, 0, 999, 10000, 0, "0 K/S", 40, "00:00:00 Min"},
        // An empty file (S = 0): no bar.
        {"empty file", "empty.bin", 0, 0, 3000, 0, 3, "0.00 K/S", 0, "00:00:00 Min"},
    };
    ftp::TFtpCtrlSocket s(loop);
    s.DataChannel = std::make_unique<ftp::TDataChannel>(loop, "data", ftp::TDataChannel::TEvents{});
    s.DataChannel->Attach(std::make_unique<ftp::TTransfer>());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        s.FilePath = common::LocalToNative(Home() + "/" + c.file);
        s.ByteCount = c.byteCount;
        s.RestartPos = c.restartPos;
        s.TransferStartTick = 100'000;
        const auto d = server::DetailsOf(s, 100'000 + c.elapsedMs, language);
        EXPECT_EQ(d.Status, TSessionStatus::Download);
        EXPECT_EQ(d.Text.Status, "Download");
        EXPECT_EQ(d.Done, c.byteCount);
        EXPECT_EQ(d.Size, c.size);
        EXPECT_EQ(d.TransferSeconds, c.transferSeconds);
        EXPECT_EQ(d.Text.Speed, c.speed);
        EXPECT_EQ(d.Progress, c.progress);
        EXPECT_EQ(d.Text.TimeLeft, c.timeLeft);
        EXPECT_EQ(d.File, Home() + "/" + c.file);
    }
}

TEST_F(OperatorOperationsTest, DetailsOfAnUploadCountTheBytesReceivedFromTheOffset) {
    auto c = LoggedIn("bob");
    FtpTestClient data(loop, PassivePort(*c));
    ASSERT_TRUE(data.Connected());
    EXPECT_EQ(c->Command("TYPE I"), "200 Type set to I.");
    EXPECT_EQ(c->Command("REST 100"), "350 REST supported. Ready to resume at byte offset 100.");
    dir.Write("home/up.bin", std::string(100, 'u'));
    EXPECT_EQ(c->Command("STOR up.bin"), "150 Opening data connection for up.bin.");
    data.SendRaw(std::string(3000, 'x'));
    ftp::TFtpCtrlSocket& s = *host->Monitor().SessionOf(0);
    ASSERT_TRUE(PumpUntil(loop, [&] { return s.Transfer() && s.Transfer()->FileBytes == 3000; }));
    const auto d = host->Monitor().Details(0, (s.TransferStartTick / 1000 + 3) * 1000);
    EXPECT_EQ(d.Status, TSessionStatus::Upload);
    EXPECT_EQ(d.Text.Status, "Upload");
    EXPECT_EQ(d.Done, 3100);
    EXPECT_EQ(d.Text.Size, "0");
    EXPECT_EQ(d.TransferSeconds, 3);
    EXPECT_DOUBLE_EQ(d.Speed, 3000.0 / 3 / 1024);
    // Nothing to measure against: the page keeps what it showed.
    EXPECT_FALSE(d.Progress.has_value());
    EXPECT_FALSE(d.TimeLeftSeconds.has_value());
    data.Close();
    EXPECT_EQ(c->ReadLine(), "226 File received complete");
}

TEST_F(OperatorOperationsTest, DetailsOfADownloadCountFromItsResumeOffset) {
    auto c = StalledDownload("REST 1048576");
    ftp::TFtpCtrlSocket& s = *host->Monitor().SessionOf(0);
    ASSERT_TRUE(s.Transfer() && s.Transfer()->Kind == ftp::TTransferKind::Download);
    const int64_t size = 16 * 1024 * 1024;
    // Two whole seconds after the transfer's start.
    const int64_t now = (s.TransferStartTick / 1000 + 2) * 1000;
    const auto d = host->Monitor().Details(0, now);
    EXPECT_EQ(d.Status, TSessionStatus::Download);
    EXPECT_EQ(d.Text.Status, "Download");
    EXPECT_NE(d.File.find("big.bin"), std::string::npos);
    EXPECT_EQ(d.File.find('\\'), std::string::npos) << "shown in local form";
    EXPECT_EQ(d.Size, size);
    EXPECT_GT(d.Done, 1048576);
    EXPECT_EQ(d.TransferSeconds, 2);
    // Only the bytes after the offset count for the speed; all for the bar.
    EXPECT_DOUBLE_EQ(d.Speed, static_cast<double>(d.Done - 1048576) / 2 / 1024);
    EXPECT_EQ(d.Progress, static_cast<int>(static_cast<double>(d.Done) / size * 100));
    ASSERT_TRUE(d.TimeLeftSeconds.has_value());
    EXPECT_EQ(*d.TimeLeftSeconds, (size - d.Done) / (d.Done / 2));
    EXPECT_NE(d.Text.Speed.find(" K/S"), std::string::npos);
    EXPECT_EQ(d.Text.TransferTime, "00:00:02 Min");
    // No whole second yet: the speed and the time left cannot be computed.
    const auto early = host->Monitor().Details(0, s.TransferStartTick / 1000 * 1000);
    EXPECT_EQ(early.Text.Speed, "0 K/S");
    EXPECT_EQ(early.Text.TimeLeft, "00:00:00 Min");
}

TEST_F(OperatorOperationsTest, AbortEndsTheTransferWith426AndLogsItFailed) {
    auto c = StalledDownload();
    EXPECT_TRUE(host->Abort(0));
    EXPECT_EQ(c->ReadLine(), "426 Connection closed; Transfer aborted by the server operator.");
    ASSERT_TRUE(PumpUntil(loop, [&] { return Has("Download Fail of"); }));
    EXPECT_FALSE(host->Abort(0)) << "no transfer runs any more";
    EXPECT_EQ(c->Command("NOOP"), "200 NOOP Command okay.") << "the session stays";
}

TEST_F(OperatorOperationsTest, DisconnectSendsTheClientAwayWithItsTotalsWritten) {
    dir.Write("home/small.txt", "twelve bytes");
    auto c = LoggedIn("bob");
    FtpTestClient data(loop, PassivePort(*c));
    EXPECT_EQ(c->Command("RETR small.txt"), "150 Opening data connection for small.txt.");
    EXPECT_EQ(c->ReadLine(), "226 Transfer complete.");
    EXPECT_TRUE(host->Disconnect(0));
    EXPECT_TRUE(c->WaitClosed());
    Settle();
    EXPECT_EQ(host->Users().Count(), 0u);
    EXPECT_TRUE(Has("Disconnected"));
    EXPECT_EQ(accounts.ReadTotal("bob", access_control::tkDownload), 12);
    EXPECT_EQ(accounts.ReadString("bob", "TotalUpload"), "0");
}

TEST_F(OperatorOperationsTest, BanBansTheOneAddressForTheChosenTimeBesideTheOperatorsPatterns) {
    const std::string deny = "[IP Deny]\nIP0=10.0.0.1\n";
    access_control::TIpAccessList ipList(dir.File("config.ini"));
    // Bans end by the wall clock the monitor's tick runs with: a tick of 0
    // would put "now" back by the machine's uptime, and an hour's ban would
    // have ended before it began on a machine up for more than an hour.
    clockMs = common::TickCount();
    for (const int minutes : {0, 60}) {
        SCOPED_TRACE(minutes);
        dir.Write("config.ini", "[Setup]\nPort=0\n" + deny);
        auto client = LoggedIn("bob");
        const int64_t before = time(nullptr);
        EXPECT_TRUE(host->Ban(0, minutes));
        EXPECT_TRUE(client->WaitClosed());
        Settle();
        EXPECT_EQ(ipList.DenyList(), std::vector<std::string>{"10.0.0.1"});
        const auto bans = host->Bans();
        ASSERT_EQ(bans.size(), 1u);
        EXPECT_EQ(bans[0].Address, "127.0.0.1");
        if (minutes == 0) {
            EXPECT_EQ(bans[0].Until, 0);
        } else {
            EXPECT_GE(bans[0].Until, before + 3600);
            EXPECT_LE(bans[0].Until, time(nullptr) + 3600);
        }
        FtpTestClient refused(loop, port);
        EXPECT_EQ(refused.ReadLine(), "421 Access Denied.");
        // Lifted by the operator: admitted again.
        EXPECT_TRUE(host->Unban("127.0.0.1"));
        EXPECT_FALSE(host->Unban("127.0.0.1"));
        auto again = LoggedIn("bob");
    }
}

TEST_F(OperatorOperationsTest, DisconnectAndBanActOnTheRowsSession) {
    access_control::TIpAccessList ipList(dir.File("config.ini"));
    ipList.Write({"10.0.0.1"}, {});
    auto first = LoggedIn("bob");
    auto second = LoggedIn("bob");
    ASSERT_EQ(host->Users().Count(), 2u);

    EXPECT_TRUE(host->Disconnect(0));
    EXPECT_TRUE(first->WaitClosed());
    Settle();
    EXPECT_EQ(host->Users().Count(), 1u);

    // The ban bans the address and sends the client away.
    EXPECT_TRUE(host->Ban(0));
    EXPECT_TRUE(second->WaitClosed());
    EXPECT_EQ(ipList.Bans().List().size(), 1u);
    EXPECT_EQ(ipList.DenyList(), (std::vector<std::string>{"10.0.0.1"}));
    Settle();
    EXPECT_EQ(host->Users().Count(), 0u);
    // Gone rows: nothing to act on.
    EXPECT_FALSE(host->Disconnect(0));
    EXPECT_FALSE(host->Ban(0, 0));
    EXPECT_FALSE(host->Abort(0));
    EXPECT_EQ(ipList.Bans().List().size(), 1u);
}

} // namespace

namespace {

// The ratio line of the details: not counted unless the operator enforces
// ratios and the account's ratio is on; then what was downloaded of what
// the ratio allows, in the account's counting mode.
TEST_F(OperatorOperationsTest, DetailsShowTheRatioState) {
    auto c = LoggedIn("bob");
    ftp::TFtpCtrlSocket& s = *host->Monitor().SessionOf(0);
    EXPECT_EQ(host->Monitor().Details(0, 0).Text.Ratio, "Not counted");
    accounts.WriteString("bob", "Ratio", "1");
    accounts.WriteString("bob", "UP", "1");
    accounts.WriteString("bob", "DOWN", "2");
    accounts.WriteString("bob", "Credit", "1");
    EXPECT_EQ(host->Monitor().Details(0, 0).Text.Ratio, "Not counted");
    dir.Write("config.ini", "[Setup]\nPort=0\nEnforceRatios=1\n");
    s.SessionFilesDown = 2;
    s.SessionFilesUp = 3;
    EXPECT_EQ(host->Monitor().Details(0, 0).Text.Ratio,
              "1:2, Count files per Session: 2 of 7 downloaded");
    accounts.WriteString("bob", "TypeRatio", "3");
    accounts.WriteString("bob", "TotalDownload", "5000");
    accounts.WriteString("bob", "TotalUpload", "1000");
    EXPECT_EQ(host->Monitor().Details(0, 0).Text.Ratio,
              "1:2, Count bytes on all Sessions: 5000 of 2001 downloaded");
}

} // namespace
