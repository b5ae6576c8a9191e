// What a transfer is held to, decided when its command is checked: the
// account's cap (MaxSpeed for downloads, MaxUploadSpeed for uploads), the
// server-wide caps of [Setup], and, when the operator enforces them, the
// account's ratio, which may refuse a download. Each is read afresh for each
// transfer, so a change applies to the next one. A download a ratio grants
// holds what it will count until it ended and was counted, so sessions
// running at once share one credit. Owns those reservations; borrows the
// settings, the policy context and the texts.
#pragma once

#include "access/PolicyContext.h"
#include "access/RatioReservations.h"
#include "access/RatioRule.h"
#include "core/Settings.h"
#include "ftp/FtpServer.h"

#include <optional>
#include <string>
#include <utility>

namespace server {

class TTransferLimits {
  public:
    TTransferLimits(const core::TSettings& settings, access_control::TPolicyContext& policy);

    // Wraps the download and upload checks already installed: what they
    // allow is then capped (and, for a download, weighed by the ratio). Also
    // wraps the accounting's end of a download and the disconnection, which
    // give a reservation back: install it after both.
    void Install(ftp::TFtpServer& server);

    // The reply refusing a download of `bytes` bytes by the ratio; empty
    // when it is allowed (or the account has no ratio). An allowed one is
    // remembered as the session's grant, held once its transfer starts.
    std::string RatioRefusal(const ftp::TFtpCtrlSocket& client, int64_t bytes);
    // The session's ratio as the session monitor shows it.
    std::string RatioText(const ftp::TFtpCtrlSocket& client);

  private:
    void AfterCheck(ftp::TFtpServer& server, ftp::TFtpCtrlSocket& client, const std::string& path,
                    bool& allowed, bool upload);
    void InstallReservations(ftp::TFtpServer& server);
    // What the running downloads hold that this session's ratio counts.
    int64_t Held(const ftp::TFtpCtrlSocket& client, const access_control::TRatio& ratio,
                 const std::string& login) const;

    const core::TSettings& settings_;
    access_control::TPolicyContext& policy_;
    access_control::TRatioReservations reservations_;
    // The download the last check allowed, until its transfer starts (in
    // the same command) or another check replaces it.
    std::optional<std::pair<int32_t, access_control::TRatioReservations::TReservation>> granted_;
};

} // namespace server
