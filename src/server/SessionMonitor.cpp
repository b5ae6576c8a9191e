/*
 * Watches the server's sessions on each tick. Tick forgets gone sessions, closes idle sessions and
 * logins that take too long, checks data time-outs, lifts expired bans, prunes failures_ and
 * reports totals news, in that order. The closing_ set of session ids is shared by all three close
 * paths, so each session gets one 421 and one close request from them even while it stays listed
 * across ticks. LoginFailed records failures per peer address and, when Record returns true, bans
 * the address and closes its other connections that are not yet ready. Details maps a users-list
 * row back to a live session.
 */
#include "server/SessionMonitor.h"

#include "access/AccountKeys.h"
#include "access/SessionLog.h"
#include "access/SessionTotals.h"
#include "common/Clock.h"
#include "common/IniFile.h"

#include "core/LanguageKeys.h"
#include <ctime>

#include <map>

namespace server {

using namespace core;

TSessionMonitor::TSessionMonitor(ftp::TFtpServer& server, access_control::TPolicyContext& policy,
                                 TTickFunction clock)
    : server_(server), policy_(policy), clock_(std::move(clock)) {}

// One call also passes the data time-out to the server and the pre-login cap to the policy.
void TSessionMonitor::SetGuards(const TGuardSettings& guards) {
    guards_ = guards;
    server_.DataTimeOut = guards.DataTimeOut;
    policy_.MaxPreLoginPerIP = guards.MaxPreLoginPerIP;
}

// Adds the offset between the monitor's clock and the real tick count to the current time: a clock
// 60000 ms ahead gives time(nullptr) + 60.
int64_t TSessionMonitor::WallSeconds() const {
    // The wall clock moved as far as the monitor's tick was (tests move it).
    return static_cast<int64_t>(::time(nullptr)) + (clock_() - common::TickCount()) / 1000;
}

void TSessionMonitor::Tick() {
    const int64_t now = clock_();
    ForgetGoneSessions();
    CloseIdleSessions(now);
    CloseLateLogins(now);
    server_.CheckDataTimeOuts(now);
    LiftExpiredBans();
    failures_.Prune(now);
    ReportTotalsNews();
}

ftp::TFtpCtrlSocket* TSessionMonitor::SessionOf(size_t row) const {
    // A row past the end of the users list gives no session.
    if (row >= policy_.Users.Count()) return nullptr;
    const access_control::TSessionHandle& handle = policy_.Users.At(row).Session;
    for (int i = 0; i < server_.ClientCount(); ++i) {
        ftp::TFtpCtrlSocket* client = server_.Client(i);
        // The pointer and the ID must both match: a client at that pointer with another ID is not
        // the row's session.
        if (client == handle.Client && client->ID == handle.ID) return client;
    }
    return nullptr;
}

TSessionDetails TSessionMonitor::Details(size_t row, int64_t now) const {
    const ftp::TFtpCtrlSocket* client = SessionOf(row);
    if (!client) return IdleDetails(policy_.Language);
    TSessionDetails details = DetailsOf(*client, now, policy_.Language);
    // The ratio text comes only from the RatioText callback; without one it stays empty.
    if (RatioText) details.Text.Ratio = RatioText(*client);
    return details;
}

void TSessionMonitor::ReportTotalsNews() {
    auto news = policy_.Totals.TakeNews();
    // Dropped logins are logged without a client source, while failures go only to the operator
    // report.
    for (const auto& login : news.Dropped)
        Log(nullptr, FormatText(policy_.Language.Text(lang::sTotalsDropped),
                                {policy_.Log.Markup().User(login)}));
    for (const auto& failure : news.Failures)
        if (policy_.Report) policy_.Report(failure);
}

void TSessionMonitor::Log(const ftp::TFtpCtrlSocket* client, const std::string& message) {
    if (client)
        policy_.Log.AddClientEntry(access_control::LogSourceOf(*client), message);
    else
        policy_.Log.AddEntry(message);
}

bool TSessionMonitor::FirstClose(const ftp::TFtpCtrlSocket& client) {
    // The insert reports true only the first time an id enters the set, so any later close attempt
    // for that session is skipped.
    return closing_.insert(client.ID).second;
}

void TSessionMonitor::ForgetGoneSessions() {
    if (closing_.empty()) return;
    std::set<int32_t> present;
    for (int i = 0; i < server_.ClientCount(); ++i)
        present.insert(server_.Client(i)->ID);
    // Ids with no session among the current clients are dropped, so closing_ keeps only sessions
    // that are still present.
    std::erase_if(closing_, [&](int32_t id) { return !present.count(id); });
}

void TSessionMonitor::CloseIdleSessions(int64_t now) {
    // Each account's time-out read once per tick, however many sessions it has.
    std::map<std::string, int> timeOuts;
    for (int i = 0; i < server_.ClientCount(); ++i) {
        ftp::TFtpCtrlSocket& client = *server_.Client(i);
        // A session that is not logged in (again) is under the login time-out.
        if (!client.LoggedIn || client.FtpState != ftp::ftpcReady) continue;
        // A running transfer is activity, however long its blocks take.
        if (client.TransferRunning()) continue;
        // The time-out of the account the session is counted for.
        const auto row = policy_.Users.IndexOf(access_control::TSessionHandle{&client, client.ID});
        // A session with no row in the users list falls back to its own login name.
        const std::string account = row ? policy_.Users.At(*row).CountedName : client.UserName;
        auto found = timeOuts.find(account);
        if (found == timeOuts.end())
            found = timeOuts
                        .emplace(account, policy_.Accounts.ReadInteger(
                                              account, access_control::keys::TimeOut, 0))
                        .first;
        const int minutes = found->second;
        // A time-out of 0 or less never closes. With 5 minutes, 300999 ms idle gives 300 seconds
        // and the session stays; 301 seconds closes it.
        if (minutes <= 0 || (now - client.LastCommand) / 1000 <= int64_t{minutes} * 60) continue;
        if (!FirstClose(client)) continue;
        server_.SendAnswer(client, "421 Idle time-out (" + std::to_string(minutes) +
                                       " min): closing the connection.");
        // The 421 goes out before the close is requested, so the reason comes first.
        server_.PostCloseRequest(client);
        Log(&client, policy_.Language.Text(lang::sTimeOutDisc) + " " +
                         policy_.Log.Markup().User(client.UserName));
    }
}

void TSessionMonitor::CloseLateLogins(int64_t now) {
    // LoginTimeOut is in seconds, and 0 or less turns the check off.
    if (guards_.LoginTimeOut <= 0) return;
    const int64_t limit = int64_t{guards_.LoginTimeOut} * 1000;
    for (int i = 0; i < server_.ClientCount(); ++i) {
        ftp::TFtpCtrlSocket& client = *server_.Client(i);
        // A ready session is exempt. With LoginTimeOut 30 the limit is 30000 ms, so a login clock
        // started 30001 ms ago is closed.
        if (client.FtpState == ftp::ftpcReady || now - client.LoginClockStart <= limit) continue;
        if (!FirstClose(client)) continue;
        server_.SendAnswer(client, "421 Login time-out.");
        server_.PostCloseRequest(client);
    }
}

void TSessionMonitor::LoginFailed(const ftp::TFtpCtrlSocket& client) {
    const std::string address = client.PeerAddr();
    // An empty address is never recorded. A ban follows only when Record returns true for this
    // address.
    if (address.empty() || !failures_.Record(address, clock_(), guards_.BanAfterFailures)) return;
    // Expiries are wall-clock times, as admission reads them.
    const int64_t until =
        guards_.BanMinutes > 0 ? ::time(nullptr) + int64_t{guards_.BanMinutes} * 60 : 0;
    try {
        // In force at once; written now or at a later tick, never waited for.
        const std::string waits =
            policy_.IpList.Ban(address, until, static_cast<size_t>(guards_.MaxAutoBans), false);
        if (!waits.empty() && policy_.Report) policy_.Report(waits);
    } catch (const std::exception& e) {
        if (policy_.Report) policy_.Report(e.what());
        // A failed ban returns before any other connection is closed or the ban is logged.
        return;
    }
    // Connections the address opened before the ban guess no further.
    for (int i = 0; i < server_.ClientCount(); ++i) {
        ftp::TFtpCtrlSocket& other = *server_.Client(i);
        // Only connections from the same address that are not yet ready are closed, each once
        // through FirstClose.
        if (other.FtpState == ftp::ftpcReady || other.PeerAddr() != address || !FirstClose(other))
            continue;
        server_.SendAnswer(other, "421 Access Denied.");
        server_.PostCloseRequest(other);
    }
    Log(&client, FormatText(policy_.Language.Text(lang::sAutoBan),
                            {policy_.Log.Markup().IP(address),
                             policy_.Log.Markup().Misc(std::to_string(guards_.BanAfterFailures))}));
}

void TSessionMonitor::LiftExpiredBans() {
    // Bans that could not be written yet are tried again first.
    std::string failure;
    if (policy_.IpList.PendingBans() > 0) policy_.IpList.WritePendingBans(failure);
    std::vector<std::string> lifted;
    try {
        // LiftExpired gets wall-clock seconds because LoginFailed stores expiries as wall-clock
        // times.
        lifted = policy_.IpList.Bans().LiftExpired(WallSeconds());
    } catch (const std::exception& e) {
        // Tried again at the next tick; an expired ban no longer refuses anyway.
        if (policy_.Report) policy_.Report(e.what());
    }
    // When LiftExpired throws, lifted stays empty and nothing is logged at this tick.
    for (const auto& address : lifted)
        Log(nullptr, FormatText(policy_.Language.Text(lang::sAutoUnban),
                                {policy_.Log.Markup().IP(address)}));
}

} // namespace server
