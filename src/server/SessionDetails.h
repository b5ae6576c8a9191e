// The details of one session that the operator's user-info page shows:
// plain values for a view that draws its own, and the display texts in the
// duration, byte-count and speed formats.
#pragma once

#include "core/Language.h"
#include "ftp/FtpCtrlSocket.h"

#include <cstdint>
#include <optional>
#include <string>

namespace server {

enum class TSessionStatus { Idle, Download, Upload };

struct TSessionDetails {
    int64_t ConnectedSeconds = 0;
    int64_t IdleSeconds = 0;
    std::string File; // local form; empty: no file
    int64_t SessionDownload = 0;
    int64_t SessionUpload = 0;
    int64_t TotalDownload = 0;
    int64_t TotalUpload = 0;
    TSessionStatus Status = TSessionStatus::Idle;
    int64_t Done = 0;
    int64_t Size = 0;
    int64_t TransferSeconds = 0;
    // Kilobytes per second; 0 when no whole second has passed.
    double Speed = 0;
    // An upload has no file size to measure against: these stay unknown
    // (the view keeps what it showed).
    std::optional<int64_t> TimeLeftSeconds = 0;
    std::optional<int> Progress = 0;

    struct TTexts {
        std::string ConnectedTime, IdleTime, File, SessionDownload, SessionUpload, TotalDownload,
            TotalUpload, Status, Done, Size, TransferTime, TimeLeft, Speed;
        // The ratio's state (the monitor's, from the account): how much of
        // what the ratio allows was downloaded, or that it is not counted.
        std::string Ratio;
        // Whether the control and data connections are encrypted (see
        // access_control::SecurityText); empty with no session.
        std::string Encryption;
    } Text;
};

// The details of `client` at tick `now` (milliseconds).
TSessionDetails DetailsOf(const ftp::TFtpCtrlSocket& client, int64_t now,
                          const core::TLanguage& language);
// What the page shows with no session selected (or after it left).
TSessionDetails IdleDetails(const core::TLanguage& language);

// "HH:MM:SS Min" of whole seconds, whole days dropped.
std::string DurationText(int64_t seconds);

} // namespace server
