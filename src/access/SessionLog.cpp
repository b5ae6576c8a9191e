/*
 * Builds log entries for one FTP session and formats session facts as text. Every entry goes
 * through the activity log's AddClientEntry with a source from LogSourceOf, so the session number,
 * name and peer address travel with each line. AddUserIpEntry picks the entry kind by which
 * language key object it was given, and SecurityText and FormatConnectedTime only return text for
 * the caller.
 */
#include "access/SessionLog.h"

#include "common/TextUtil.h"
#include "core/LanguageKeys.h"

namespace access_control {

core::TLogSource LogSourceOf(const ftp::TFtpCtrlSocket& client) {
    return core::TLogSource{client.ID, client.UserName, client.PeerAddr()};
}

void AddSessionEntry(TPolicyContext& ctx, const ftp::TFtpCtrlSocket& client,
                     const std::string& message, core::TLogKind kind) {
    ctx.Log.AddClientEntry(LogSourceOf(client), message, kind);
}

void AddUserIpEntry(TPolicyContext& ctx, const ftp::TFtpCtrlSocket& client,
                    const core::TLangKey& key, const std::string& userName) {
    namespace lang = core::lang;
    const auto& markup = ctx.Log.Markup();
    // Compares addresses, not texts: only these three key objects make the entry a refusal, so a
    // key with equal text but another identity logs as a session entry.
    const bool refused =
        &key == &lang::sAuthFail || &key == &lang::sAuthFailP || &key == &lang::sTooManyUser;
    core::TLogSource source = LogSourceOf(client);
    // The name the client tried, also when the session is not (yet) called by it.
    if (!userName.empty()) source.User = userName;
    ctx.Log.AddClientEntry(source,
                           core::FormatText(ctx.Language.Text(key),
                                            {markup.User(userName), markup.IP(client.PeerAddr())}),
                           refused ? core::TLogKind::Refusal : core::TLogKind::Session);
}

std::string SecurityText(const core::TLanguage& language, const ftp::TFtpCtrlSocket& client) {
    namespace lang = core::lang;
    const net::TTlsTransport* tls = client.ControlTls();
    const std::string clear = language.Text(lang::sTlsClear);
    // While a transfer runs, the data part reports whether that transfer was protected; otherwise
    // it reports the PROT setting, which only counts when the control connection has TLS.
    const bool data =
        client.TransferRunning() ? client.DataWasProtected : client.ProtectData && tls != nullptr;
    return core::FormatText(
        language.Text(lang::sTlsState),
        {tls ? tls->Version() : clear, data ? language.Text(lang::sTlsProtected) : clear});
}

std::string FormatConnectedTime(int64_t elapsedMs) {
    // Negative elapsed time reads as zero. Example: 90061000 ms is 90061 s, and 90061 % 86400 =
    // 3661, giving 01:01:01 with the whole day dropped.
    const int64_t s = elapsedMs < 0 ? 0 : elapsedMs / 1000;
    const int64_t hours = (s % 86400) / 3600;
    const int64_t minutes = (s % 3600) / 60;
    const int64_t seconds = s % 60;
    return common::Format("%02lld:%02lld:%02lld", static_cast<long long>(hours),
                          static_cast<long long>(minutes), static_cast<long long>(seconds));
}

} // namespace access_control
