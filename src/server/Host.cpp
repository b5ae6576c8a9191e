#include "server/Host.h"

#include "access/SessionTotals.h"
#include "common/Clock.h"
#include "common/IniFile.h"
#include "core/LanguageKeys.h"

#include "access/AccessHandlers.h"
#include "server/ReplyHook.h"

#include <ctime>

namespace server {

using namespace core;

THost::THost(const std::string& configDir, TActivityLog& log, const TLanguage& language,
             net::EventLoop& loop)
    : settings_(configDir, &loop.ReadEpoch()), log_(log), language_(language),
      totals_(access_control::UsersIniPath(configDir)),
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
    InstallHandlers();
    // The monitor's tick runs whether the server listens or not.
    tickTimer_ = loop_.AddTimer(
        1000, [this] { monitor_->Tick(); }, true);
}

THost::~THost() {
    loop_.CancelTimer(tickTimer_);
}

void THost::SetClock(TSessionMonitor::TTickFunction clock) {
    clock_ = std::move(clock);
}

void THost::Report(const std::string& message) const {
    if (OnReport) OnReport(message);
}

void THost::ReportOnce(const std::string& message) const {
    if (!reported_.insert(message).second) return;
    Report(message + " (reported once: the same failure is not reported again until the "
                     "server is started again)");
}

TClientCountView THost::ClientCountView() const {
    const int n = ClientCount();
    TClientCountView view;
    view.Panel = n > 0 ? std::to_string(n) + " " + language_.Text(lang::sUser)
                       : language_.Text(lang::sNoUser);
    view.TrayHint = language_.Text(lang::sFTP) + " Client: " + std::to_string(n);
    view.Tray = !Listening() ? TTrayImage::Stopped
                : n > 0      ? TTrayImage::RunningWithClients
                             : TTrayImage::Running;
    return view;
}

bool THost::Disconnect(size_t row) {
    ftp::TFtpCtrlSocket* client = monitor_->SessionOf(row);
    if (!client) return false;
    client->CloseDelayed();
    return true;
}

bool THost::Ban(size_t row, int minutes) {
    ftp::TFtpCtrlSocket* client = monitor_->SessionOf(row);
    if (!client) return false;
    const int64_t until = minutes > 0 ? ::time(nullptr) + int64_t{minutes} * 60 : 0;
    try {
        policy_.IpList.Bans().Add(client->PeerAddr(), until,
                                  static_cast<size_t>(monitor_->Guards().MaxAutoBans));
    } catch (const std::exception& e) {
        // The operator hears it; the client is still sent away.
        Report(e.what());
    }
    client->CloseDelayed();
    return true;
}

std::vector<access_control::TIpBan> THost::Bans() const {
    return policy_.IpList.Bans().List();
}

bool THost::Unban(const std::string& address) {
    try {
        return policy_.IpList.Bans().Remove(address);
    } catch (const common::EIniFileException& e) {
        Report(e.what());
        return false;
    }
}

bool THost::Abort(size_t row) {
    ftp::TFtpCtrlSocket* client = monitor_->SessionOf(row);
    return client && server_->AbortTransfer(*client, "Transfer aborted by the server operator");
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
    s.OnClientDisconnect = [this](TFtpServer&, TFtpCtrlSocket& client, uint16_t) {
        access_control::FtpServerClientDisconnect(policy_, client);
    };
    s.OnAnswerToClient = [this](TFtpServer&, TFtpCtrlSocket& client, TFtpString& answer) {
        FtpServerAnswerToClient(policy_.Accounts, settings_, client, answer);
    };
    s.OnClientCommand = [this](TFtpServer&, TFtpCtrlSocket& client, TFtpString& keyword,
                               TFtpString& params, TFtpString& answer) {
        log_.CommandEcho(client.ID, keyword, params, answer);
    };
    access_ = std::make_unique<access_control::TTreeHandlers>(log_, language_, policy_.Accounts);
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
}

} // namespace server
