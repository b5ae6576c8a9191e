// The operator's side of the host, without any window: the details of a
// connected-users row, and disconnect, ban and abort on a row.
#include "HostFixture.h"
#include "access/IpAccessList.h"
#include "common/Clock.h"
#include "server/SessionDetails.h"

#include <algorithm>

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
        if (!restCommand.empty()) c->Command(restCommand);
        EXPECT_EQ(c->Command("RETR big.bin"), "150 Opening data connection for big.bin.");
        // Until the socket buffers are full.
        PumpFor(loop, 200);
        return c;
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

TEST_F(OperatorOperationsTest, DetailsOfADownloadCountFromItsResumeOffset) {
    auto c = StalledDownload("REST 1048576");
    ftp::TFtpCtrlSocket& s = *host->Monitor().SessionOf(0);
    ASSERT_TRUE(s.DownloadActive);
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
    EXPECT_TRUE(Has("Disconnected"));

    // The ban takes the first free number and sends the client away.
    EXPECT_TRUE(host->Ban(0));
    EXPECT_TRUE(second->WaitClosed());
    EXPECT_EQ(ipList.DenyList(), (std::vector<std::string>{"10.0.0.1", "127.0.0.1"}));
    Settle();
    EXPECT_EQ(host->Users().Count(), 0u);
    // Gone rows: nothing to act on.
    EXPECT_FALSE(host->Disconnect(0));
    EXPECT_FALSE(host->Ban(0));
    EXPECT_FALSE(host->Abort(0));
    EXPECT_EQ(ipList.DenyList().size(), 2u);
}

} // namespace
