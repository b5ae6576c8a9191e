// The end of a session that logged in: its row leaves the connected-users
// list, the disconnection is logged, its bytes reach the stored totals and
// the tallies uncount it.
#include "access/AccessHandlers.h"
#include "access/SessionLog.h"
#include "access/SessionTotals.h"
#include "common/Clock.h"
#include "common/IniFile.h"

#include <algorithm>

namespace access_control {

namespace {

void Uncount(TLoginTally& tally, const std::string& key) {
    tally.Update(key, std::max(0, tally.Count(key) - 1));
}

} // namespace

void FtpServerClientDisconnect(TPolicyContext& ctx, ftp::TFtpCtrlSocket& client) {
    ForgetPreLogin(ctx, client);
    if (!client.LoggedIn || client.ID == 0) return;
    const std::string userName = client.UserName;
    const std::string address = client.PeerAddr();

    TConnectedUser row;
    row.CountedName = userName;
    row.CountedAddress = address;
    if (auto index = ctx.Users.IndexOf(TSessionHandle{&client, client.ID})) {
        row = ctx.Users.At(*index);
        ctx.Users.Remove(*index);
    }
    if (ctx.ClientCountChanged) ctx.ClientCountChanged();

    const auto& markup = ctx.Log.Markup();
    AddSessionEntry(
        ctx, client,
        core::FormatText(ctx.Language.Text(core::lang::sDisconnect),
                         {markup.User(userName), markup.IP(address)}) +
            " (" +
            markup.Duration(FormatConnectedTime(common::TickCount() - client.ConnectedSince) +
                            " Min") +
            ")");

    StoreSessionTotals(ctx, row);

    Uncount(ctx.AccountTally, row.CountedName);
    Uncount(ctx.AddressTally, AddressTallyKey(row.CountedName, row.CountedAddress));
}

} // namespace access_control
