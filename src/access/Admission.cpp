// Admission of a new connection by the IP deny and allow lists of config.ini.
#include "access/AccessHandlers.h"
#include "access/SessionLog.h"

namespace access_control {

void FtpServerClientConnect(TPolicyContext& ctx, ftp::TFtpCtrlSocket& client) {
    const std::string address = client.PeerAddr();
    if (!ctx.IpList.IsAdmitted(address)) {
        AddSessionEntry(ctx, client,
                        core::FormatText(ctx.Language.Text(core::lang::sRefusedIP),
                                         {ctx.Log.Markup().IP(address)}),
                        core::TLogKind::Refusal);
        // Straight on the connection, before any banner and past the reply hook.
        try {
            client.SendStr("421 Access Denied.\r\n");
        } catch (const std::exception&) {
            // The client is gone already; it is closed all the same.
        }
        client.Close();
        return;
    }
    AddSessionEntry(ctx, client,
                    core::FormatText(ctx.Language.Text(core::lang::sConnectTo),
                                     {ctx.Log.Markup().IP(address)}));
}

} // namespace access_control
