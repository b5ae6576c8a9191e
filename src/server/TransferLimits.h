// What a transfer is held to, decided when its command is checked: the
// account's cap (MaxSpeed for downloads, MaxUploadSpeed for uploads), the
// server-wide caps of [Setup], and, when the operator enforces them, the
// account's ratio, which may refuse a download. Each is read afresh for each
// transfer, so a change applies to the next one. Borrows the settings, the
// policy context and the texts.
#pragma once

#include "access/PolicyContext.h"
#include "core/Settings.h"
#include "ftp/FtpServer.h"

#include <string>

namespace server {

class TTransferLimits {
  public:
    TTransferLimits(const core::TSettings& settings, access_control::TPolicyContext& policy);

    // Wraps the download and upload checks already installed: what they
    // allow is then capped (and, for a download, weighed by the ratio).
    void Install(ftp::TFtpServer& server);

    // The reply refusing a download of `bytes` bytes by the ratio; empty
    // when it is allowed (or ratios are not enforced).
    std::string RatioRefusal(const ftp::TFtpCtrlSocket& client, int64_t bytes);
    // The session's ratio as the session monitor shows it.
    std::string RatioText(const ftp::TFtpCtrlSocket& client);

  private:
    void AfterCheck(ftp::TFtpServer& server, ftp::TFtpCtrlSocket& client, const std::string& path,
                    bool& allowed, bool upload);

    const core::TSettings& settings_;
    access_control::TPolicyContext& policy_;
};

} // namespace server
