// The login policy, run when a client sends PASS: disabled accounts, the
// per-account and per-address limits, the password, the home directory, the
// registration of the session and the welcome lines.
#include "access/AccessHandlers.h"
#include "access/AccountKeys.h"
#include "access/PasswordDigest.h"
#include "access/SessionLog.h"
#include "access/SessionTotals.h"
#include "common/FileSystem.h"
#include "common/IniFile.h"
#include "common/NativePath.h"

#include <algorithm>
#include <vector>

namespace access_control {

namespace {

using core::lang::sAuthFail;
using core::lang::sAuthFailP;
using core::lang::sChangeUser;
using core::lang::sConnected;
using core::lang::sRepNow;
using core::lang::sTooManyUser;

// A limit refuses once the count has reached it; 0 (or less) is no limit.
bool LimitReached(int32_t limit, int count) {
    return limit > 0 && count >= limit;
}

void Register(TPolicyContext& ctx, ftp::TFtpCtrlSocket& client, const std::string& userName,
              int accountCount, int addressCount) {
    const std::string address = client.PeerAddr();
    const TSessionHandle handle{&client, client.ID};
    if (!client.LoggedIn) {
        TConnectedUser row;
        row.Line = ConnectedUserLine(client.ID, userName, address);
        row.Session = handle;
        row.CountedName = userName;
        row.CountedAddress = address;
        ctx.Users.Add(std::move(row));
        // The login line also says whether the connections are encrypted.
        AddSessionEntry(
            ctx, client,
            core::FormatText(ctx.Language.Text(sConnected), {ctx.Log.Markup().User(userName)}) +
                " (" + ctx.Log.Markup().Misc(SecurityText(ctx.Language, client)) + ")");
        client.LoggedIn = 1;
        ctx.AccountTally.Update(userName, accountCount + 1);
        ctx.AddressTally.Update(AddressTallyKey(userName, address), addressCount + 1);
        return;
    }
    // A second login on the same connection renames its row and moves its
    // counts to the new name, so the new account's limits see this session
    // and the disconnection uncounts exactly what is counted.
    if (auto index = ctx.Users.IndexOf(handle)) {
        AddSessionEntry(ctx, client,
                        ctx.Language.Text(sChangeUser) + ctx.Log.Markup().User(userName));
        ctx.Users.SetLine(*index, ConnectedUserLine(client.ID, userName, address));
        TConnectedUser& row = ctx.Users.At(*index);
        const std::string oldAddressKey = AddressTallyKey(row.CountedName, row.CountedAddress);
        ctx.AccountTally.Update(row.CountedName,
                                std::max(0, ctx.AccountTally.Count(row.CountedName) - 1));
        ctx.AddressTally.Update(oldAddressKey,
                                std::max(0, ctx.AddressTally.Count(oldAddressKey) - 1));
        // Counted again under the new name: read afresh, the old name may be the same.
        ctx.AccountTally.Update(userName, ctx.AccountTally.Count(userName) + 1);
        const std::string newAddressKey = AddressTallyKey(userName, address);
        ctx.AddressTally.Update(newAddressKey, ctx.AddressTally.Count(newAddressKey) + 1);
        row.CountedName = userName;
        row.CountedAddress = address;
    }
}

void SendWelcome(TPolicyContext& ctx, ftp::TFtpServer& server, ftp::TFtpCtrlSocket& client,
                 const std::string& userName) {
    const std::string file = ctx.Accounts.ReadPath(userName, keys::EnterMessage);
    std::vector<std::string> lines;
    if (file.empty() || !common::ReadTextLines(file, lines) || lines.empty()) return;
    std::string welcome;
    for (const auto& line : lines) {
        if (!welcome.empty()) welcome += "\r\n";
        welcome += "230-" + line;
    }
    // Through the engine's one reply path, as every line a client hears.
    server.SendAnswer(client, welcome);
}

} // namespace

void FtpServerAuthenticate(TPolicyContext& ctx, ftp::TFtpServer& server,
                           ftp::TFtpCtrlSocket& client, const std::string& userName,
                           const std::string& password, bool& authenticated) {
    authenticated = false;
    const TAccountStore& accounts = ctx.Accounts;
    const std::string address = client.PeerAddr();

    if (accounts.ReadBool(userName, keys::UserDisable, false)) return;

    const int accountCount = ctx.AccountTally.Count(userName);
    const int addressCount = ctx.AddressTally.Count(AddressTallyKey(userName, address));
    if (LimitReached(accounts.ReadInteger(userName, keys::MaxUser, 0), accountCount) ||
        LimitReached(accounts.ReadInteger(userName, keys::MaxUserIP, 0), addressCount)) {
        server.Refuse(client, "530 Too Many Users Connected.");
        AddUserIpEntry(ctx, client, sTooManyUser, userName);
        return;
    }

    if (VerifyPassword(accounts, userName, password)) {
        const std::string home = accounts.ReadPath(userName, keys::HomePath);
        if (home.empty() || !common::DirectoryExists(home)) {
            AddUserIpEntry(ctx, client, sConnected, userName);
            server.Refuse(client, "530 Not logged in, cannot find home directory.");
            AddUserIpEntry(ctx, client, sAuthFailP, userName);
            return;
        }

        Register(ctx, client, userName, accountCount, addressCount);
        ForgetPreLogin(ctx, client);

        client.HomeDir = home.back() == '\\' ? home : home + "\\";
        AddSessionEntry(
            ctx, client,
            core::FormatText(ctx.Language.Text(sRepNow),
                             {ctx.Log.Markup().User(userName),
                              ctx.Log.Markup().File(common::LocalFormOf(client.HomeDir))}));
        if (ctx.ClientCountChanged) ctx.ClientCountChanged();
        authenticated = true;
        client.SetDirectory(client.HomeDir);

        client.TotalDownload = CurrentTotal(ctx, userName, tkDownload);
        client.TotalUpload = CurrentTotal(ctx, userName, tkUpload);
        client.TotalFilesDown = CurrentTotal(ctx, userName, tkFilesDown);
        client.TotalFilesUp = CurrentTotal(ctx, userName, tkFilesUp);
    }

    if (authenticated)
        SendWelcome(ctx, server, client, userName);
    else
        AddUserIpEntry(ctx, client, sAuthFail, userName);
}

} // namespace access_control
