// The host application without its window: owns the FTP engine, the two
// login tallies and the connected-users list, installs every handler of the
// engine's events, and offers the server operations to the front ends (the
// window, or the headless console). Borrows the activity log and the
// language texts, which the front end owns.
#pragma once

#include "access/ConnectedUsers.h"
#include "access/IpBans.h"
#include "access/LoginTally.h"
#include "access/PolicyContext.h"
#include "access/TreeHandlers.h"
#include "core/ActivityLog.h"
#include "core/Language.h"
#include "core/Report.h"
#include "core/Settings.h"
#include "ftp/FtpServer.h"
#include "server/SessionMonitor.h"
#include "server/TransferAccounting.h"
#include "server/TransferLimits.h"

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace server {

// The lengths of a ban the operator chooses from, in minutes (0: for good).
inline constexpr int kBan15Minutes = 15;
inline constexpr int kBanHour = 60;
inline constexpr int kBanDay = 24 * 60;
inline constexpr int kBanLengths[] = {kBan15Minutes, kBanHour, kBanDay, 0};
// "15 minutes", "1 hour", "1 day", "permanently" (other lengths in minutes).
std::string BanLengthText(const core::TLanguage& language, int minutes);

// The tray icon's three images.
enum class TTrayImage { Stopped, Running, RunningWithClients };

// What the client-count refresh shows.
struct TClientCountView {
    std::string Panel;    // "N Users" or "No Users"
    std::string TrayHint; // "Brevant FTP Server Client: N"
    TTrayImage Tray = TTrayImage::Stopped;
};

class THost {
  public:
    // configDir: the folder of config.ini and users.ini.
    THost(const std::string& configDir, core::TActivityLog& log, const core::TLanguage& language,
          net::EventLoop& loop);
    ~THost();
    THost(const THost&) = delete;
    THost& operator=(const THost&) = delete;

    ftp::TFtpServer& Server() { return *server_; }
    const core::TSettings& Settings() const { return settings_; }

    access_control::TConnectedUsers& Users() { return users_; }
    // What the access handlers work with (tests count bytes through it).
    access_control::TPolicyContext& Policy() { return policy_; }
    const access_control::TLoginTally& AccountTally() const { return accountTally_; }
    const access_control::TLoginTally& AddressTally() const { return addressTally_; }
    // The operator's operations on a row of the connected-users list; each
    // answers false when the row or its session is gone, and each writes a
    // log line saying what was done to whom. Disconnect sends "421" and
    // closes the session (its disconnection handled as any other); Ban bans
    // its one address for `minutes` (0: for good), then disconnects it;
    // Abort ends its transfer with "426" (false when none runs).
    bool Disconnect(size_t row);
    bool Ban(size_t row, int minutes = 0);
    bool Abort(size_t row);
    // The address bans in force or not yet lifted, oldest first; Unban
    // lifts one, with a log line (false when it had none).
    std::vector<access_control::TIpBan> Bans() const;
    bool Unban(const std::string& address);
    // The row of the session with this number, or nothing once it left.
    std::optional<size_t> RowOf(int32_t sessionId) const;
    // The machine's IPv4 addresses as of the last start.
    const std::vector<std::string>& InterfaceAddresses() const { return interfaceAddresses_; }

    int ClientCount() const { return server_->ClientCount(); }
    // "Listening on 0.0.0.0:21" or "Stopped", for the status bar.
    std::string StateText();
    // The running transfers' speeds added up, kilobytes per second.
    double TransferRate() const;
    // The status-bar text, tray hint and tray image for the current client
    // count (and server state: a stopped server shows the stopped image).
    TClientCountView ClientCountView() const;
    bool Listening() const { return server_->Listening(); }

    // Reads the start settings, lists the interface addresses and starts the
    // listener; any failure of the listener is logged, never raised.
    void StartServer();
    // Reads the start settings into what is in force (log switches, client
    // limit, guards, passive and listening addresses; port and address
    // apply at the next start). False, with a report, when a value cannot
    // be read: what was read before it applies.
    bool ReadSettings();
    // Disconnects every session (each with its disconnection handling), then
    // closes the listener; returns once the totals are stored.
    void StopServer();
    // Sends every client "421 Server shutting down.", disconnects every
    // session and returns once their totals are stored.
    void DisconnectAll();
    // Returns once every transfer total counted so far is in users.ini.
    void FlushTotals() { totals_.Flush(); }
    // The banner from the server's welcome file, for clients accepted from now on.
    void ComposeBanner();

    TSessionMonitor& Monitor() { return *monitor_; }
    // The tick the monitor measures idleness and time-outs with (tests move
    // it forward instead of waiting).
    void SetClock(TSessionMonitor::TTickFunction clock);

    // The number of connected clients changed.
    std::function<void()> OnClientCountChanged;
    // The listener started or stopped (menu states follow it).
    std::function<void()> OnServerStateChanged;
    // Messages for the operator (settings that cannot be read, files that
    // cannot be written).
    core::TReportFunction OnReport;
    // Runs once the listener was tried at a start, before its outcome is
    // logged: a daemon started as root gives up root there, after binding
    // and before any file is written.
    std::function<void()> OnListenerTried;

  private:
    void InstallHandlers();
    // A "421" line with the reason, then the session closes once it is sent.
    void SayFarewell(ftp::TFtpCtrlSocket& client, const std::string& reply);
    // The log line of an operator's action on a session.
    void LogOperatorAction(const ftp::TFtpCtrlSocket& client, const std::string& message);
    void FtpServerStart();
    void FtpServerStop();
    // Reads the TLS keys into the engine: its TLS context (none when off, or
    // when the certificate or key cannot be used: reported once, in the log
    // and to the operator), whether TLS is required, and the implicit TLS
    // listener.
    void ApplyTls();
    // Once the listeners are open: the log line of TLS (offered or
    // required, the implicit TLS port) and of an implicit TLS listener
    // that could not open.
    void ReportTlsListeners();
    void Report(const std::string& message) const;
    // Reports of what the server writes by itself (totals, bans): each
    // message once until the next start, so a configuration folder that
    // cannot be written is reported once, not at every transfer.
    void ReportOnce(const std::string& message) const;

    std::string configDir_;
    core::TSettings settings_;
    core::TActivityLog& log_;
    const core::TLanguage& language_;
    access_control::TLoginTally accountTally_;
    access_control::TLoginTally addressTally_;
    access_control::TConnectedUsers users_;
    // Before the policy that refers to it, so it goes after the sessions
    // that add to it (its end stores what waits).
    access_control::TTotalsWriter totals_;
    access_control::TPolicyContext policy_;
    std::unique_ptr<access_control::TTreeHandlers> access_;
    std::unique_ptr<TTransferAccounting> accounting_;
    std::unique_ptr<TTransferLimits> limits_;
    std::vector<std::string> interfaceAddresses_;
    net::EventLoop& loop_;
    TSessionMonitor::TTickFunction clock_;
    // Last, so they go first: the sessions and handlers refer to the above.
    std::unique_ptr<ftp::TFtpServer> server_;
    // Refers to the engine; its timer is cancelled before anything goes.
    std::unique_ptr<TSessionMonitor> monitor_;
    uint64_t tickTimer_ = 0;
    mutable std::set<std::string> reported_;
};

} // namespace server
