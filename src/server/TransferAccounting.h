// Transfer accounting: times each download and upload, logs its start,
// resumption and end with speed and size, and adds the bytes it moved to the
// session's counters and the account's stored totals. Listings are neither
// timed, logged nor counted. Borrows the log, the texts and the account store.
#pragma once

#include "access/AccountStore.h"
#include "core/ActivityLog.h"
#include "core/Language.h"
#include "core/Report.h"
#include "ftp/FtpCtrlSocket.h"
#include "ftp/FtpServer.h"

#include <cstdint>
#include <functional>
#include <string>

namespace server {

// Size of the transferred file as found now; 0 when nothing matches.
int64_t TransferFileSize(const std::string& filePath);

// "### ### ### ###": groups of three digits, every blank of the pattern kept.
std::string FormatByteCount(int64_t value);
// Kilobytes per second rounded to `digits` significant digits, with two
// decimals and the locale's separators.
std::string FormatSpeed(double kilobytesPerSecond, int digits = 5);

class TTransferAccounting {
  public:
    using TTickFunction = std::function<int64_t()>;
    // Adds the bytes a transfer moved to the session's counter and the
    // account's stored total; raises common::EIniFileException when the
    // total cannot be written.
    using TCountFunction =
        std::function<void(ftp::TFtpCtrlSocket&, access_control::TTotalKind, int64_t)>;

    TTransferAccounting(core::TActivityLog& log, const core::TLanguage& language,
                        TTickFunction tick);

    // Assigns the engine's data-connection events.
    void Install(ftp::TFtpServer& server);

    TCountFunction CountBytes;
    // Reports a total that could not be written.
    core::TReportFunction OnReport;

    void RetrSessionConnected(ftp::TFtpCtrlSocket& client);
    void RetrDataSent(ftp::TFtpCtrlSocket& client);
    void RetrSessionClosed(ftp::TFtpCtrlSocket& client, uint16_t error);
    void StorSessionConnected(ftp::TFtpCtrlSocket& client);
    void StorDataAvailable(ftp::TFtpCtrlSocket& client);
    void StorSessionClosed(ftp::TFtpCtrlSocket& client, uint16_t error);

  private:
    void LogLine(const ftp::TFtpCtrlSocket& client, const std::string& message);
    std::string User(const ftp::TFtpCtrlSocket& client) const;
    std::string File(const ftp::TFtpCtrlSocket& client) const;
    void Count(ftp::TFtpCtrlSocket& client, access_control::TTotalKind kind, int64_t bytes);

    core::TActivityLog& log_;
    const core::TLanguage& language_;
    TTickFunction tick_;
};

} // namespace server
