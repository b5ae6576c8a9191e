// Admission of a new connection: the address bans, the IP deny and allow
// lists of config.ini, and the cap on connections of one address that have
// not logged in.
#include "access/AccessHandlers.h"
#include "access/SessionLog.h"

namespace access_control {

namespace {

void Refuse(ftp::TFtpCtrlSocket& client, const std::string& line) {
    // Straight on the connection, before any banner and past the reply hook.
    try {
        client.SendStr(line + "\r\n");
    } catch (const std::exception&) {
        // The client is gone already; it is closed all the same.
    }
    client.Close();
}

// The operator sees who was turned away, and why.
void LogRefusal(TPolicyContext& ctx, const ftp::TFtpCtrlSocket& client, const core::TLangKey& why) {
    AddSessionEntry(
        ctx, client,
        core::FormatText(ctx.Language.Text(why), {ctx.Log.Markup().IP(client.PeerAddr())}),
        core::TLogKind::Refusal);
}

} // namespace

void FtpServerClientConnect(TPolicyContext& ctx, ftp::TFtpCtrlSocket& client) {
    const std::string address = client.PeerAddr();
    if (!ctx.IpList.IsAdmitted(address)) {
        LogRefusal(ctx, client, core::lang::sRefusedIP);
        return Refuse(client, "421 Access Denied.");
    }
    // SECURITY: silent connections from one address would otherwise hold
    // every slot until the login time-out, again and again.
    if (ctx.MaxPreLoginPerIP > 0 && ctx.PreLogin.Count(address) >= ctx.MaxPreLoginPerIP) {
        LogRefusal(ctx, client, core::lang::sRefusedFull);
        return Refuse(client, "421 Too Many Users Connected.");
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
