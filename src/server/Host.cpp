/*
 * Builds the server host around an FTP engine and session monitor and carries out the operator's
 * actions on connected sessions. The constructor builds the settings, the totals writer and a
 * policy context that holds references to the tallies, the users list, the totals and two
 * callbacks, then installs the engine's event handlers and starts a repeating one-second timer
 * that drives the monitor's Tick. Disconnect, Ban and Abort look up the session for a list row
 * through the monitor, write an operator log line and answer the client through the engine.
 * ReportOnce stops the same message text from reaching the operator more than once.
 */
#include "server/Host.h"

#include "access/AccountKeys.h"
#include "access/SessionLog.h"
#include "access/SessionTotals.h"
#include "common/Clock.h"
#include "common/IniFile.h"
#include "common/NativePath.h"
#include "core/LanguageKeys.h"

#include "access/AccessHandlers.h"
#include "server/ReplyHook.h"

#include <ctime>

namespace server {

using namespace core;

// 0 means for good. Lengths outside the presets fall through to minutes, for example 90 gives "90
// min".
std::string BanLengthText(const TLanguage& language, int minutes) {
    switch (minutes) {
    case kBan15Minutes:
        return language.Text(lang::sBan15);
    case kBanHour:
        return language.Text(lang::sBan60);
    case kBanDay:
        return language.Text(lang::sBanDay);
    case 0:
        return language.Text(lang::sBanForGood);
    }
    return std::to_string(minutes) + " min";
}

// policy_ holds references to the tallies, users_ and totals_, which the header declares before
// it, so they exist when it is built. The monitor reads the time through clock_, so SetClock
// changes what it measures with.
THost::THost(const std::string& configDir, TActivityLog& log, const TLanguage& language,
             net::EventLoop& loop)
    : configDir_(configDir), settings_(configDir, &loop.ReadEpoch()), log_(log),
      language_(language), totals_(access_control::UsersIniPath(configDir)),
      policy_{
          access_control::TAccountStore(access_control::UsersIniPath(configDir), &loop.ReadEpoch()),
          access_control::TIpAccessList(settings_.FileName(), &loop.ReadEpoch()),
          language_,
          log_,
          accountTally_,
          addressTally_,
          users_,
          totals_,
          [this] {
              if (OnClientCountChanged) OnClientCountChanged();
          },
          [this](const std::string& message) { ReportOnce(message); },
          access_control::TPreLoginCount{},
          10},
      loop_(loop), clock_([] { return common::TickCount(); }),
      server_(std::make_unique<ftp::TFtpServer>(loop)),
      monitor_(std::make_unique<TSessionMonitor>(*server_, policy_, [this] { return clock_(); })) {
    // Runs after server_ and monitor_ exist, because the handlers refer to both.
    InstallHandlers();
    // The monitor's tick runs whether the server listens or not.
    tickTimer_ = loop_.AddTimer(
        1000, [this] { monitor_->Tick(); }, true);
}

THost::~THost() {
    // Cancelled first so that no tick reaches the monitor while the members are being destroyed.
    loop_.CancelTimer(tickTimer_);
}

void THost::SetClock(TSessionMonitor::TTickFunction clock) {
    clock_ = std::move(clock);
}

void THost::Report(const std::string& message) const {
    if (OnReport) OnReport(message);
}

void THost::ReportOnce(const std::string& message) const {
    // insert fails for a text already in the set, so only exactly the same message is held back; a
    // different text is reported again.
    if (!reported_.insert(message).second) return;
    Report(message + " (reported once: the same failure is not reported again until the "
                     "server is started again)");
}

TClientCountView THost::ClientCountView() const {
    const int n = ClientCount();
    TClientCountView view;
    // Example: 3 clients give "3 " followed by the sUser text. A server that is not listening
    // shows the stopped tray image whatever the count.
    view.Panel = n > 0 ? std::to_string(n) + " " + language_.Text(lang::sUser)
                       : language_.Text(lang::sNoUser);
    view.TrayHint = language_.Text(lang::sFTP) + " Client: " + std::to_string(n);
    view.Tray = !Listening() ? TTrayImage::Stopped
                : n > 0      ? TTrayImage::RunningWithClients
                             : TTrayImage::Running;
    return view;
}

std::optional<size_t> THost::RowOf(int32_t sessionId) const {
    // A linear scan. A row number stays valid only until the list changes.
    for (size_t row = 0; row < users_.Count(); ++row)
        if (users_.At(row).Session.ID == sessionId) return row;
    return std::nullopt;
}

void THost::SayFarewell(ftp::TFtpCtrlSocket& client, const std::string& reply) {
    // The reply is queued before the close request, so the client gets the reason before the
    // session closes.
    server_->SendAnswer(client, reply);
    server_->PostCloseRequest(client);
}

void THost::LogOperatorAction(const ftp::TFtpCtrlSocket& client, const std::string& message) {
    log_.AddClientEntry(access_control::LogSourceOf(client), message, TLogKind::Operator);
}

bool THost::Disconnect(size_t row) {
    // Null when the row no longer has a session, and then the action does nothing.
    ftp::TFtpCtrlSocket* client = monitor_->SessionOf(row);
    if (!client) return false;
    const auto& markup = log_.Markup();
    LogOperatorAction(*client,
                      FormatText(language_.Text(lang::sOpDisconnect),
                                 {markup.User(client->UserName), markup.IP(client->PeerAddr())}));
    SayFarewell(*client, "421 Disconnected by the server operator.");
    return true;
}

bool THost::Ban(size_t row, int minutes) {
    ftp::TFtpCtrlSocket* client = monitor_->SessionOf(row);
    if (!client) return false;
    const std::string address = client->PeerAddr();
    // Expiries are wall-clock times, as admission reads them.
    const int64_t until = minutes > 0 ? ::time(nullptr) + int64_t{minutes} * 60 : 0;
    try {
        // In force at once; written now or, when the file cannot take it
        // yet, at a later tick (the operator hears why it waits).
        const std::string waits = policy_.IpList.Ban(
            address, until, static_cast<size_t>(monitor_->Guards().MaxAutoBans), true);
        if (!waits.empty()) Report(waits);
    } catch (const std::exception& e) {
        // The operator hears it; the client is still sent away.
        Report(e.what());
    }
    // The log line and the farewell follow even when the ban failed with an exception above.
    LogOperatorAction(*client, FormatText(language_.Text(lang::sOpBan),
                                          {log_.Markup().IP(address),
                                           log_.Markup().Misc(BanLengthText(language_, minutes))}));
    SayFarewell(*client, "421 Banned by the server operator.");
    return true;
}

std::vector<access_control::TIpBan> THost::Bans() const {
    return policy_.IpList.Bans().List();
}

bool THost::Unban(const std::string& address) {
    try {
        // false when the address had no ban: nothing is logged. A failure of the ini file is
        // reported and also gives false.
        if (!policy_.IpList.Bans().Remove(address)) return false;
    } catch (const common::EIniFileException& e) {
        Report(e.what());
        return false;
    }
    log_.AddEntry(FormatText(language_.Text(lang::sOpUnban), {log_.Markup().IP(address)}),
                  TLogKind::Operator);
    return true;
}

bool THost::Abort(size_t row) {
    ftp::TFtpCtrlSocket* client = monitor_->SessionOf(row);
    // false when the row's session is gone or AbortTransfer returns false, for example when no
    // transfer is running.
    if (!client || !server_->AbortTransfer(*client, "Transfer aborted by the server operator"))
        return false;
    LogOperatorAction(*client,
                      FormatText(language_.Text(lang::sOpAbort),
                                 {log_.Markup().User(client->UserName),
                                  log_.Markup().File(common::LocalFormOf(client->FilePath))}));
    return true;
}

double THost::TransferRate() const {
    const int64_t now = monitor_->Now();
    double rate = 0;
    for (int i = 0; i < server_->ClientCount(); ++i) {
        const ftp::TFtpCtrlSocket& client = *server_->Client(i);
        const ftp::TTransfer* transfer = client.Transfer();
        // Directory listings are left out, so only file transfers add to the rate.
        if (transfer && transfer->Kind != ftp::TTransferKind::Listing)
            rate += DetailsOf(client, now, language_).Speed;
    }
    return rate;
}

std::string THost::StateText() {
    if (!Listening()) return language_.Text(lang::sStopped);
    const std::string& address = server_->Addr;
    const std::string port = std::to_string(server_->ListeningPort());
    // A colon marks an IPv6 address, which is bracketed: "::" on port 21 shows as "[::]:21".
    const bool v6 = address.find(':') != std::string::npos;
    return FormatText(language_.Text(lang::sListening),
                      {v6 ? "[" + address + "]:" + port : address + ":" + port});
}

void THost::InstallHandlers() {
    using ftp::TFtpCtrlSocket;
    using ftp::TFtpServer;
    using ftp::TFtpString;
    ftp::TFtpServer& s = *server_;
    s.OnStart = [this](TFtpServer&) { FtpServerStart(); };
    s.OnStop = [this](TFtpServer&) { FtpServerStop(); };
    s.OnClientConnect = [this](TFtpServer& server, TFtpCtrlSocket& client, uint16_t) {
        access_control::FtpServerClientConnect(policy_, server, client);
        // The engine turns this one away after the handler (its client
        // limit): the operator sees that too.
        if (client.State() == net::wsConnected && !client.Refused && server.MaxClients > 0 &&
            server.MaxClients < server.ClientCount())
            access_control::AddSessionEntry(policy_, client,
                                            FormatText(language_.Text(lang::sRefusedFull),
                                                       {log_.Markup().IP(client.PeerAddr())}),
                                            TLogKind::Refusal);
    };
    s.OnAuthenticate = [this](TFtpServer& server, TFtpCtrlSocket& client,
                              const TFtpString& userName, const TFtpString& password,
                              bool& authenticated) {
        access_control::FtpServerAuthenticate(policy_, server, client, userName, password,
                                              authenticated);
        // A refusal by the limits ends the connection: not a guess.
        if (!authenticated && !client.Refused) monitor_->LoginFailed(client);
    };
    s.OnFault = [this](TFtpServer&, TFtpCtrlSocket& client, const std::string& fault) {
        log_.AddClientEntry(client.ID, log_.Markup().Misc(fault));
    };
    s.OnTlsRequired = [this](TFtpServer&, TFtpCtrlSocket&, const TFtpString& userName,
                             bool& required) {
        // Read per account at each login; an account without the key does not require TLS.
        required = policy_.Accounts.ReadBool(userName, access_control::keys::RequireTls, false);
    };
    s.OnClientDisconnect = [this](TFtpServer&, TFtpCtrlSocket& client, uint16_t) {
        access_control::FtpServerClientDisconnect(policy_, client);
    };
    s.OnAnswerToClient = [this](TFtpServer&, TFtpCtrlSocket& client, TFtpString& answer) {
        FtpServerAnswerToClient(policy_.Accounts, settings_, client, answer);
    };
    s.OnClientCommand = [this](TFtpServer&, TFtpCtrlSocket& client, TFtpString& keyword,
                               TFtpString& params, TFtpString& answer) {
        log_.CommandEcho(access_control::LogSourceOf(client), keyword, params, answer);
    };
    access_ = std::make_unique<access_control::TTreeHandlers>(log_, language_, policy_.Accounts);
    // The setting is read again on each call, with "inside" when it is missing.
    access_->FollowSymlinks = [this] {
        return access_control::ParseFollowSymlinks(
            settings_.ReadString(core::cfg::kSetup, core::cfg::kFollowSymlinks, "inside"));
    };
    access_->Install(s);
    accounting_ =
        std::make_unique<TTransferAccounting>(log_, language_, [] { return common::TickCount(); });
    accounting_->CountBytes = [this](TFtpCtrlSocket& client, access_control::TTotalKind kind,
                                     int64_t bytes) {
        access_control::AddTransferredBytes(policy_, client, kind, bytes);
    };
    accounting_->OnReport = [this](const std::string& message) { ReportOnce(message); };
    accounting_->Install(s);
    // After the access checks, the accounting and the disconnection, which it wraps.
    limits_ = std::make_unique<TTransferLimits>(settings_, policy_);
    limits_->Install(s);
    // The monitor gets its ratio text from the limits, which are built just above.
    monitor_->RatioText = [this](const TFtpCtrlSocket& client) {
        return limits_->RatioText(client);
    };
}

} // namespace server
