// Admission of a new connection: the address bans, the IP deny and allow
// lists of config.ini, and the cap on connections of one address that have
// not logged in.
#include "access/AccessHandlers.h"
#include "access/SessionLog.h"

namespace access_control {

namespace {

// The operator sees who was turned away, and why.
void LogRefusal(TPolicyContext& ctx, const ftp::TFtpCtrlSocket& client, const core::TLangKey& why) {
    AddSessionEntry(
        ctx, client,
        core::FormatText(ctx.Language.Text(why), {ctx.Log.Markup().IP(client.PeerAddr())}),
        core::TLogKind::Refusal);
}

} // namespace

void FtpServerClientConnect(TPolicyContext& ctx, ftp::TFtpServer& server,
                            ftp::TFtpCtrlSocket& client) {
    const std::string address = client.PeerAddr();
    // Refused before any banner, through the engine's one reply path.
    if (!ctx.IpList.IsAdmitted(address)) {
        LogRefusal(ctx, client, core::lang::sRefusedIP);
        return server.Refuse(client, "421 Access Denied.");
    }
    // SECURITY: silent connections from one address would otherwise hold
    // every slot until the login time-out, again and again.
    if (ctx.MaxPreLoginPerIP > 0 && ctx.PreLogin.Count(address) >= ctx.MaxPreLoginPerIP) {
        LogRefusal(ctx, client, core::lang::sRefusedFull);
        return server.Refuse(client, "421 Too Many Users Connected.");
    }
    ctx.PreLogin.Add(address);
    client.PreLoginCounted = 1;
    AddSessionEntry(ctx, client,
                    core::FormatText(ctx.Language.Text(core::lang::sConnectTo),
                                     {ctx.Log.Markup().IP(address)}));
}

void ForgetPreLogin(TPolicyContext& ctx, ftp::TFtpCtrlSocket& client) {
    if (!client.PreLoginCounted) return;
    client.PreLoginCounted = 0;
    ctx.PreLogin.Remove(client.PeerAddr());
}

} // namespace access_control
