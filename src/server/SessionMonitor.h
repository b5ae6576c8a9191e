// The host's one-second tick, without any window: disconnects sessions idle
// past their account's time-out and connections that did not log in in
// time, ends data connections that never came or went silent, and bans
// addresses that keep failing to log in (lifting the ban when it expires),
// and writes the transfer totals that wait for it.
// Borrows the engine and the policy context; owns only its bookkeeping.
#pragma once

#include "access/LoginFailures.h"
#include "access/PolicyContext.h"
#include "core/Settings.h"
#include "ftp/FtpServer.h"
#include "server/SessionDetails.h"

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace server {

class TSessionMonitor {
  public:
    using TTickFunction = std::function<int64_t()>;

    TSessionMonitor(ftp::TFtpServer& server, access_control::TPolicyContext& policy,
                    TTickFunction clock);

    // Read at every server start.
    void SetGuards(const core::TGuardSettings& guards);
    const core::TGuardSettings& Guards() const { return guards_; }

    void Tick();
    int64_t Now() const { return clock_(); }

    // The session of a row of the connected-users list, or null when the
    // row or its session is gone.
    ftp::TFtpCtrlSocket* SessionOf(size_t row) const;
    // Every detail of the user-info page for a row at tick `now`; the idle
    // values when the row or its session is gone.
    TSessionDetails Details(size_t row, int64_t now) const;
    // The ratio line of a session's details (set by the host).
    std::function<std::string(const ftp::TFtpCtrlSocket&)> RatioText;
    // Logs the totals the writer dropped (deleted accounts) and reports the
    // writes that failed.
    void ReportTotalsNews();
    // A login of `client` failed (a wrong password or an unknown account).
    void LoginFailed(const ftp::TFtpCtrlSocket& client);

  private:
    // Seconds since the epoch as the monitor's clock runs (bans are lifted
    // by it; tests move it).
    int64_t WallSeconds() const;

    void CloseIdleSessions(int64_t now);
    void CloseLateLogins(int64_t now);
    void LiftExpiredBans();
    // A session already asked to close is not asked (or logged) again.
    bool FirstClose(const ftp::TFtpCtrlSocket& client);
    void ForgetGoneSessions();
    void Log(const ftp::TFtpCtrlSocket* client, const std::string& message);

    ftp::TFtpServer& server_;
    access_control::TPolicyContext& policy_;
    TTickFunction clock_;
    core::TGuardSettings guards_;
    access_control::TLoginFailures failures_;
    std::set<int32_t> closing_;
};

} // namespace server
