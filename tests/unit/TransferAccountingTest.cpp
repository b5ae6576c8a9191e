/*
 * Tests the byte-count and speed formats of transfer log lines, and how TTransferAccounting
 * handles download and upload sessions. The connected call logs the start or a resume. The closed
 * call logs the outcome with speed and size, and hands the counted bytes to CountBytes. The
 * fixture's clock is the member now, which tests advance to set the elapsed time.
 */
#include "server/TransferAccounting.h"
#include "TempDir.h"
#include "access/AccountStore.h"
#include "common/NativePath.h"
#include "ftp/FtpServer.h"

#include <gtest/gtest.h>

using namespace server;
using namespace core;

namespace {

TEST(TransferFormats, ByteCountsKeepThePatternsBlanks) {
    const std::pair<int64_t, const char*> cases[] = {
        {0, "   "},
        {7, "   7"},
        {1000, "  1 000"},
        {1234567, " 1 234 567"},
        {2097152, " 2 097 152"},
        {123456789012, "123 456 789 012"},
        {3221225472, "3 221 225 472"},
        {1234567890123456, "1 234 567 890 123 456"},
    };
    // Digits are grouped by threes with spaces, and shorter values keep leading blanks; zero shows
    // no digit at all.
    for (auto& [value, text] : cases)
        EXPECT_EQ(FormatByteCount(value), text) << value;
}

TEST(TransferFormats, SpeedsHaveTwoDecimalsAndSignificantDigits) {
    EXPECT_EQ(FormatSpeed(512.0), "512.00");
    EXPECT_EQ(FormatSpeed(0.0), "0.00");
    EXPECT_EQ(FormatSpeed(1.23456), "1.23");
    EXPECT_EQ(FormatSpeed(123.456789), "123.46");
    // With the default precision, 123456.789 rounds to 123460 before the two decimals are added;
    // seven significant digits keep 123456.8, written 123456.80.
    EXPECT_EQ(FormatSpeed(123456.789), "123460.00");
    EXPECT_EQ(FormatSpeed(123456.789, 7), "123456.80");
}

class AccountingTest : public ::testing::Test {
  protected:
    // Members are built in declaration order, so dir exists before language, log and store take
    // its path, and now is set before accounting's clock lambda reads it.
    AccountingTest()
        : language(dir.Path()), log(dir.Path()), store(dir.File("users.ini")),
          accounting(log, language, [this] { return now; }) {}
    void SetUp() override {
        // CountBytes adds to the session counter for the transfer's direction, then adds to the
        // account's stored total and copies that new total onto the session.
        accounting.CountBytes = [this](ftp::TFtpCtrlSocket& c, access_control::TTotalKind kind,
                                       int64_t bytes) {
            (kind == access_control::tkDownload ? c.SessionDownloadBytes : c.SessionUploadBytes) +=
                bytes;
            int64_t total = store.AddToTotal(c.UserName, kind, bytes);
            (kind == access_control::tkDownload ? c.TotalDownload : c.TotalUpload) = total;
        };
        dir.Write("users.ini", "[bob]\nTotalDownload=100\n");
        dir.Write("file.bin", std::string(5000, 'x'));
        client.UserName = "bob";
        client.ID = 7;
        client.FilePath = common::LocalToNative(dir.File("file.bin"));
    }
    // A running transfer of this kind on the session, as the engine keeps it.
    ftp::TTransfer& Running(ftp::TTransferKind kind) {
        client.DataChannel =
            std::make_unique<ftp::TDataChannel>(loop, "data", ftp::TDataChannel::TEvents{});
        auto transfer = std::make_unique<ftp::TTransfer>();
        transfer->Kind = kind;
        client.DataChannel->Attach(std::move(transfer));
        return *client.DataChannel->Transfer();
    }
    std::string LastLine() {
        const auto& lines = log.View().Lines();
        if (lines.empty()) return {};
        std::string text;
        for (const auto& run : lines.back().Runs)
            text += run.Text;
        return text;
    }

    net::EventLoop loop;
    TempDir dir;
    TLanguage language;
    TActivityLog log;
    access_control::TAccountStore store;
    int64_t now = 10'000;
    TTransferAccounting accounting;
    ftp::TFtpCtrlSocket client{loop};
};

TEST_F(AccountingTest, ResumedDownloadCountsOnlyTheBytesAfterTheOffset) {
    ftp::TTransfer& transfer = Running(ftp::TTransferKind::Download);
    client.RestartPos = 1000;
    accounting.RetrSessionConnected(client);
    EXPECT_NE(LastLine().find("Download, Resume of:"), std::string::npos);
    EXPECT_NE(LastLine().find("At:   1 000 bytes"), std::string::npos) << LastLine();
    client.ByteCount += 4000; // the engine sends the rest
    transfer.FileBytes = 4000;
    client.RestartPos = 0; // reset by the data connection's close
    now += 4000;
    accounting.RetrSessionClosed(client, 0);
    EXPECT_NE(LastLine().find("File Downloaded OK"), std::string::npos);
    // The clock moved 4 s and the line shows 5 000 bytes: 5000 / 4 = 1250 B/s, and 1250 / 1024 =
    // 1.22 K/S. Only the 4000 bytes after the offset are counted, so bob's total goes from 100 to
    // 4100.
    EXPECT_NE(LastLine().find("(1.22 K/S -   5 000 bytes)"), std::string::npos) << LastLine();
    EXPECT_EQ(client.SessionDownloadBytes, 4000);
    EXPECT_EQ(store.ReadTotal("bob", access_control::tkDownload), 4100);
    EXPECT_EQ(client.TotalDownload, 4100);
}

TEST_F(AccountingTest, AbortedDownloadCountsWhatWasSentAndListingsCountNothing) {
    Running(ftp::TTransferKind::Listing);
    accounting.RetrSessionConnected(client); // a listing: neither timed nor counted
    accounting.RetrSessionClosed(client, 0);
    EXPECT_TRUE(log.View().Lines().empty());
    ftp::TTransfer& transfer = Running(ftp::TTransferKind::Download);
    accounting.RetrSessionConnected(client);
    client.ByteCount = 2048;
    transfer.FileBytes = 2048;
    client.SetAbortingTransfer(true);
    now += 2000;
    accounting.RetrSessionClosed(client, 0);
    EXPECT_NE(LastLine().find("Download Fail of"), std::string::npos);
    // 2048 bytes in 2 s is 1024 B/s, shown as 1.00 K/S. The aborted transfer still counts them,
    // taking the total from 100 to 2148.
    EXPECT_NE(LastLine().find("(1.00 K/S -   2 048 bytes)"), std::string::npos) << LastLine();
    EXPECT_EQ(store.ReadTotal("bob", access_control::tkDownload), 2148);
}

TEST_F(AccountingTest, UploadsCountTheBytesWrittenToTheFile) {
    ftp::TTransfer& transfer = Running(ftp::TTransferKind::Upload);
    client.CurrentCommand = ftp::ftpcAPPE;
    accounting.StorSessionConnected(client);
    EXPECT_NE(LastLine().find("Upload, Resume of:"), std::string::npos) << LastLine();
    // 1000 bytes reached the file (whatever the wire carried: CR LF in
    // ASCII mode, or TLS records).
    transfer.FileBytes = 1000;
    accounting.StorSessionClosed(client, 0);
    EXPECT_NE(LastLine().find("File Uploaded:"), std::string::npos);
    // The clock did not move, yet the line reads 4.88 K/S, which is 5000 / 1024, as for 5 000
    // bytes in one second. The store counts the 1000 bytes written to the file.
    EXPECT_NE(LastLine().find("(4.88 K/S -   5 000 bytes)"), std::string::npos) << LastLine();
    EXPECT_EQ(store.ReadTotal("bob", access_control::tkUpload), 1000);
}

} // namespace
