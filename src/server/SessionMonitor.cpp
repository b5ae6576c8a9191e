#include "server/SessionMonitor.h"

#include "access/AccountKeys.h"
#include "access/SessionLog.h"
#include "access/SessionTotals.h"
#include "common/IniFile.h"
#include "core/LanguageKeys.h"

#include <map>

namespace server {

using namespace core;

TSessionMonitor::TSessionMonitor(ftp::TFtpServer& server, access_control::TPolicyContext& policy,
                                 TTickFunction clock)
    : server_(server), policy_(policy), clock_(std::move(clock)) {}

void TSessionMonitor::SetGuards(const TGuardSettings& guards) {
    guards_ = guards;
    server_.DataTimeOut = guards.DataTimeOut;
}

void TSessionMonitor::Tick() {
    const int64_t now = clock_();
    ForgetGoneSessions();
    CloseIdleSessions(now);
    CloseLateLogins(now);
    server_.CheckDataTimeOuts(now);
    LiftExpiredBans(now);
    failures_.Prune(now);
    StorePendingTotals(now);
}

ftp::TFtpCtrlSocket* TSessionMonitor::SessionOf(size_t row) const {
    if (row >= policy_.Users.Count()) return nullptr;
    const access_control::TSessionHandle& handle = policy_.Users.At(row).Session;
    for (int i = 0; i < server_.ClientCount(); ++i) {
        ftp::TFtpCtrlSocket* client = server_.Client(i);
        if (client == handle.Client && client->ID == handle.ID) return client;
    }
    return nullptr;
}

TSessionDetails TSessionMonitor::Details(size_t row, int64_t now) const {
    const ftp::TFtpCtrlSocket* client = SessionOf(row);
    return client ? DetailsOf(*client, now, policy_.Language) : IdleDetails(policy_.Language);
}

void TSessionMonitor::StorePendingTotals(int64_t now) {
    for (int i = 0; i < server_.ClientCount(); ++i) {
        ftp::TFtpCtrlSocket& client = *server_.Client(i);
        if (!client.TotalsPending) continue;
        try {
            access_control::FlushPendingTotals(policy_, client, now);
        } catch (const common::EIniFileException& e) {
            // Still counted in the session: its end stores them.
            if (policy_.Report) policy_.Report(e.what());
        }
    }
}

void TSessionMonitor::Log(const ftp::TFtpCtrlSocket* client, const std::string& message) {
    if (client)
        policy_.Log.AddClientEntry(access_control::LogSourceOf(*client), message);
    else
        policy_.Log.AddEntry(message);
}

bool TSessionMonitor::FirstClose(const ftp::TFtpCtrlSocket& client) {
    return closing_.insert(client.ID).second;
}

void TSessionMonitor::ForgetGoneSessions() {
    if (closing_.empty()) return;
    std::set<int32_t> present;
    for (int i = 0; i < server_.ClientCount(); ++i)
        present.insert(server_.Client(i)->ID);
    std::erase_if(closing_, [&](int32_t id) { return !present.count(id); });
}

void TSessionMonitor::CloseIdleSessions(int64_t now) {
    // Each account's time-out read once per tick, however many sessions it has.
    std::map<std::string, int> timeOuts;
    for (int i = 0; i < server_.ClientCount(); ++i) {
        ftp::TFtpCtrlSocket& client = *server_.Client(i);
        if (!client.LoggedIn) continue;
        // A running transfer is activity, however long its blocks take.
        if (client.TransferPending) continue;
        auto found = timeOuts.find(client.UserName);
        if (found == timeOuts.end())
            found = timeOuts
                        .emplace(client.UserName,
                                 policy_.Accounts.ReadInteger(client.UserName,
                                                              access_control::keys::TimeOut, 0))
                        .first;
        const int minutes = found->second;
        if (minutes <= 0 || (now - client.LastCommand) / 1000 <= int64_t{minutes} * 60) continue;
        if (!FirstClose(client)) continue;
        server_.SendAnswer(client, "421 Idle time-out (" + std::to_string(minutes) +
                                       " min): closing the connection.");
        server_.PostCloseRequest(client);
        Log(&client, policy_.Language.Text(lang::sTimeOutDisc) + " " +
                         policy_.Log.Markup().User(client.UserName));
    }
}

void TSessionMonitor::CloseLateLogins(int64_t now) {
    if (guards_.LoginTimeOut <= 0) return;
    const int64_t limit = int64_t{guards_.LoginTimeOut} * 1000;
    for (int i = 0; i < server_.ClientCount(); ++i) {
        ftp::TFtpCtrlSocket& client = *server_.Client(i);
        if (client.LoggedIn || now - client.ConnectedSince <= limit) continue;
        if (!FirstClose(client)) continue;
        server_.SendAnswer(client, "421 Login time-out.");
        server_.PostCloseRequest(client);
    }
}

void TSessionMonitor::LoginFailed(const ftp::TFtpCtrlSocket& client) {
    const std::string address = client.PeerAddr();
    if (address.empty() || !failures_.Record(address, clock_(), guards_.BanAfterFailures)) return;
    try {
        policy_.IpList.AddBan(address);
    } catch (const std::exception& e) {
        if (policy_.Report) policy_.Report(e.what());
        return;
    }
    if (guards_.BanMinutes > 0)
        bans_.push_back({address, clock_() + int64_t{guards_.BanMinutes} * 60 * 1000});
    // Connections the address opened before the ban guess no further.
    for (int i = 0; i < server_.ClientCount(); ++i) {
        ftp::TFtpCtrlSocket& other = *server_.Client(i);
        if (other.LoggedIn || other.PeerAddr() != address || !FirstClose(other)) continue;
        server_.SendAnswer(other, "421 Access Denied.");
        server_.PostCloseRequest(other);
    }
    Log(&client, FormatText(policy_.Language.Text(lang::sAutoBan),
                            {policy_.Log.Markup().IP(address),
                             policy_.Log.Markup().Misc(std::to_string(guards_.BanAfterFailures))}));
}

void TSessionMonitor::AddTimedBan(const std::string& address, int64_t until) {
    ForgetBan(address);
    bans_.push_back({address, until});
}

void TSessionMonitor::ForgetBan(const std::string& address) {
    std::erase_if(bans_, [&](const TBan& ban) { return ban.Address == address; });
}

void TSessionMonitor::LiftExpiredBans(int64_t now) {
    for (auto it = bans_.begin(); it != bans_.end();) {
        if (it->Until > now) {
            ++it;
            continue;
        }
        try {
            if (policy_.IpList.RemoveBan(it->Address))
                Log(nullptr, FormatText(policy_.Language.Text(lang::sAutoUnban),
                                        {policy_.Log.Markup().IP(it->Address)}));
        } catch (const std::exception& e) {
            // Tried again at the next tick.
            if (policy_.Report) policy_.Report(e.what());
            ++it;
            continue;
        }
        it = bans_.erase(it);
    }
}

} // namespace server
