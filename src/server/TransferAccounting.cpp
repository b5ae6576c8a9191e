/*
 * Turns the engine's download and upload data-connection events into log lines and counted totals.
 * A connect handler stamps the start tick (and, for downloads, the restart point), and data events
 * refresh the session's last-command mark. A close handler derives elapsed seconds, speed and
 * size, logs the outcome, and passes the moved bytes and a file count to CountBytes. Only
 * transfers whose kind matches the event are handled, so listings pass through.
 */
#include "server/TransferAccounting.h"

#include "access/SessionLog.h"
#include "common/FileSystem.h"
#include "common/IniFile.h"
#include "common/TextUtil.h"
#include "core/LanguageKeys.h"
#include "ftp/FtpServer.h"

#include <clocale>
#include <cmath>
#include <cstdio>

namespace server {

using namespace core;

namespace {

// Example: 1234.5678 at 5 digits gives magnitude ceil(3.09)=4 and scale 10, so 12345.678 rounds to
// 12346, which is 1234.6. Zero, infinities and NaN become 0.
double RoundSignificant(double value, int digits) {
    if (value == 0 || !std::isfinite(value)) return 0;
    double magnitude = std::ceil(std::log10(std::fabs(value)));
    double scale = std::pow(10.0, digits - magnitude);
    return std::round(value * scale) / scale;
}

} // namespace

int64_t TransferFileSize(const std::string& filePath) {
    if (filePath.empty()) return 0;
    // Takes the size of the first match that is neither hidden nor a directory. A path that
    // matches only such entries gives 0.
    for (const auto& entry : common::FindFiles(filePath))
        if (!(entry.Attr & (common::faHidden | common::faDirectory))) return entry.Size;
    return 0;
}

std::string FormatByteCount(int64_t value) {
    // Zero and negative values give no digits, so the result is three blanks.
    std::string digits = value > 0 ? std::to_string(value) : std::string();
    std::string out;
    int groups = 0;
    // Peels three digits at a time from the right: 1234567 yields 567, 234, then 1, which makes "1
    // 234 567" in three groups.
    while (!digits.empty()) {
        size_t take = digits.size() >= 3 ? 3 : digits.size();
        std::string group = digits.substr(digits.size() - take);
        digits.resize(digits.size() - take);
        out = groups > 0 ? group + " " + out : group;
        ++groups;
    }
    // The pattern's blanks left of the first digit are written too.
    int leading = 3 - (groups > 0 ? groups - 1 : 0);
    if (groups == 0) leading = 3;
    return std::string(static_cast<size_t>(leading > 0 ? leading : 0), ' ') + out;
}

std::string FormatSpeed(double kilobytesPerSecond, int digits) {
    // Whole and hundredths computed here, so the locale only supplies the
    // separators and never the digits' layout.
    const long long cents = std::llround(RoundSignificant(kilobytesPerSecond, digits) * 100.0);
    const long long whole = (cents < 0 ? -cents : cents) / 100;
    const int fraction = static_cast<int>((cents < 0 ? -cents : cents) % 100);
    const lconv* conv = std::localeconv();
    // The "C" locale has an empty thousands separator, so 1234.6 prints as 1234.60 there, while a
    // comma separator gives 1,234.60. A locale with no decimal point falls back to a dot.
    const std::string separator = conv && conv->thousands_sep ? conv->thousands_sep : "";
    const std::string point =
        conv && conv->decimal_point && *conv->decimal_point ? conv->decimal_point : ".";
    const std::string digitsText = std::to_string(whole);
    std::string grouped;
    for (size_t i = 0; i < digitsText.size(); ++i) {
        // A separator goes before each digit that starts a group of three counted from the right;
        // in "1234" that is only before the 2.
        if (i > 0 && (digitsText.size() - i) % 3 == 0) grouped += separator;
        grouped += digitsText[i];
    }
    char hundredths[4];
    std::snprintf(hundredths, sizeof hundredths, "%02d", fraction);
    return (cents < 0 ? "-" : "") + grouped + point + hundredths;
}

TTransferAccounting::TTransferAccounting(TActivityLog& log, const TLanguage& language,
                                         TTickFunction tick)
    : log_(log), language_(language), tick_(std::move(tick)) {}

std::string TTransferAccounting::User(const ftp::TFtpCtrlSocket& client) const {
    return log_.Markup().User(client.TransferUser.empty() ? client.UserName : client.TransferUser);
}

std::string TTransferAccounting::File(const ftp::TFtpCtrlSocket& client) const {
    return log_.Markup().File(common::LocalFormOf(client.FilePath));
}

void TTransferAccounting::LogLine(const ftp::TFtpCtrlSocket& client, const std::string& message) {
    log_.AddClientEntry(access_control::LogSourceOf(client), message, core::TLogKind::Transfer);
}

// Assigns the six events outright and replaces any handler already there. Wrappers such as
// TTransferLimits must therefore be installed afterwards.
void TTransferAccounting::Install(ftp::TFtpServer& server) {
    using ftp::TFtpCtrlSocket;
    using ftp::TFtpServer;
    server.OnRetrSessionConnected = [this](TFtpServer&, TFtpCtrlSocket& c, net::TWSocket&,
                                           uint16_t) { RetrSessionConnected(c); };
    server.OnRetrDataSent = [this](TFtpServer&, TFtpCtrlSocket& c, net::TWSocket&, uint16_t) {
        RetrDataSent(c);
    };
    server.OnRetrSessionClosed = [this](TFtpServer&, TFtpCtrlSocket& c, net::TWSocket&,
                                        uint16_t e) { RetrSessionClosed(c, e); };
    server.OnStorSessionConnected = [this](TFtpServer&, TFtpCtrlSocket& c, net::TWSocket&,
                                           uint16_t) { StorSessionConnected(c); };
    server.OnStorDataAvailable = [this](TFtpServer&, TFtpCtrlSocket& c, net::TWSocket&, const char*,
                                        int, uint16_t) { StorDataAvailable(c); };
    server.OnStorSessionClosed = [this](TFtpServer&, TFtpCtrlSocket& c, net::TWSocket&,
                                        uint16_t e) { StorSessionClosed(c, e); };
}

namespace {

// The running transfer when it is one of the kind the accounting times and
// counts (a file, not a listing).
const ftp::TTransfer* FileTransfer(const ftp::TFtpCtrlSocket& client, ftp::TTransferKind kind) {
    const ftp::TTransfer* transfer = client.Transfer();
    return transfer && transfer->Kind == kind ? transfer : nullptr;
}

} // namespace

void TTransferAccounting::RetrSessionConnected(ftp::TFtpCtrlSocket& client) {
    // Only file downloads are timed. ByteCount and TransferStartPos both start at the restart
    // point instead of zero.
    if (!FileTransfer(client, ftp::TTransferKind::Download)) return;
    client.TransferStartTick = tick_();
    client.TransferStartPos = client.RestartPos;
    client.ByteCount = client.RestartPos;
    if (client.RestartPos != 0)
        LogLine(client,
                FormatText(language_.Text(lang::sRetrRes),
                           {User(client), File(client), FormatByteCount(client.RestartPos)}));
    else
        LogLine(client, FormatText(language_.Text(lang::sRetrStart), {User(client), File(client)}));
}

void TTransferAccounting::RetrDataSent(ftp::TFtpCtrlSocket& client) {
    // Each chunk sent refreshes the session's last-command mark while the download runs.
    client.RefreshLastCommand();
}

void TTransferAccounting::StorSessionConnected(ftp::TFtpCtrlSocket& client) {
    if (!FileTransfer(client, ftp::TTransferKind::Upload)) return;
    client.TransferStartTick = tick_();
    // APPE continues an existing file, so it logs as a resume even at restart point 0 and quotes
    // that 0 offset.
    if (client.RestartPos != 0 || client.CurrentCommand == ftp::ftpcAPPE)
        LogLine(client,
                FormatText(language_.Text(lang::sStorRes),
                           {User(client), File(client), FormatByteCount(client.RestartPos)}));
    else
        LogLine(client, FormatText(language_.Text(lang::sStorStart), {User(client), File(client)}));
}

void TTransferAccounting::StorDataAvailable(ftp::TFtpCtrlSocket& client) {
    client.RefreshLastCommand();
}

void TTransferAccounting::Count(ftp::TFtpCtrlSocket& client, access_control::TTotalKind kind,
                                int64_t bytes) {
    // Without a CountBytes function nothing is counted. A failed write goes to OnReport when one
    // is set and is otherwise dropped; either way the close handler goes on.
    if (!CountBytes) return;
    try {
        CountBytes(client, kind, bytes);
    } catch (const common::EIniFileException& e) {
        // The session's counters already hold the bytes; the operator hears
        // that the stored total could not be written.
        if (OnReport) OnReport(e.what());
    }
}

void TTransferAccounting::RetrSessionClosed(ftp::TFtpCtrlSocket& client, uint16_t error) {
    const ftp::TTransfer* transfer = FileTransfer(client, ftp::TTransferKind::Download);
    if (!transfer) return;
    // An error code or an abort in progress marks the transfer as failed.
    const bool failed = error != 0 || client.AbortingTransfer();
    const int64_t now = tick_();
    // Whole seconds are taken from each tick before subtracting, so a start at 1999 ms and an end
    // at 2001 ms count as 1 second.
    const int64_t elapsed = now / 1000 - client.TransferStartTick / 1000;
    const int64_t size = TransferFileSize(client.FilePath);
    double speed;
    int64_t shown;
    int digits = 5;
    // A failed transfer that ran at least a second is rated by the bytes counted so far. A
    // finished one with elapsed seconds is rated by the file's current size at 7 digits. Anything
    // else shows the size in kilobytes, as if it took one second. Example: 2,048,000 bytes in 4 s
    // gives 2048000/4/1024 = 500 K/S.
    if (failed && now - client.TransferStartTick >= 1000 && elapsed > 0) {
        speed = static_cast<double>(client.ByteCount) / static_cast<double>(elapsed) / 1024.0;
        shown = client.ByteCount;
    } else if (!failed && elapsed != 0) {
        speed = static_cast<double>(size) / static_cast<double>(elapsed) / 1024.0;
        shown = size;
        digits = 7;
    } else {
        speed = static_cast<double>(size) / 1024.0;
        shown = size;
    }
    const auto& key = failed ? lang::sRetrFail : lang::sRetrOK;
    LogLine(client, FormatText(language_.Text(key), {User(client), File(client)}) + " (" +
                        FormatSpeed(speed, digits) + " K/S - " + FormatByteCount(shown) +
                        " bytes)");
    // The bytes of the file this transfer moved.
    Count(client, access_control::tkDownload, transfer->FileBytes);
    // A file counts once any of it was sent, or it arrived whole (an empty
    // one): a download cut short still took part of a file, and counting
    // only whole ones would let a cut-off copy cost nothing.
    if (!failed || transfer->FileBytes > 0) Count(client, access_control::tkFilesDown, 1);
    // TransferStartPos goes back to 0 once the download is logged and counted.
    client.TransferStartPos = 0;
    client.RefreshLastCommand();
}

void TTransferAccounting::StorSessionClosed(ftp::TFtpCtrlSocket& client, uint16_t error) {
    const ftp::TTransfer* transfer = FileTransfer(client, ftp::TTransferKind::Upload);
    if (!transfer) return;
    const bool failed = error != 0 || client.AbortingTransfer();
    const int64_t now = tick_();
    const int64_t elapsed = now / 1000 - client.TransferStartTick / 1000;
    // The rate uses the file's size on disk after the upload, so an append or a resume is rated on
    // the whole file, not only the new bytes.
    const int64_t size = TransferFileSize(client.FilePath);
    const double speed = elapsed != 0
                             ? static_cast<double>(size) / static_cast<double>(elapsed) / 1024.0
                             : static_cast<double>(size) / 1024.0;
    const auto& key = failed ? lang::sStorFail : lang::sStorOK;
    LogLine(client, FormatText(language_.Text(key), {User(client), File(client)}) + " (" +
                        FormatSpeed(speed) + " K/S - " + FormatByteCount(size) + " bytes)");
    // The bytes written to the file, whatever crossed the wire.
    Count(client, access_control::tkUpload, transfer->FileBytes);
    // Unlike a download, a failed upload never counts as a file, whatever bytes it wrote.
    if (!failed) Count(client, access_control::tkFilesUp, 1);
    client.RefreshLastCommand();
}

} // namespace server
