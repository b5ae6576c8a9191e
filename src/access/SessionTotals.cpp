#include "access/SessionTotals.h"

#include "access/AccountKeys.h"

#include <limits>

namespace access_control {

namespace {

const char* TotalKey(TTotalKind kind) {
    return kind == tkDownload ? keys::TotalDownload : keys::TotalUpload;
}

int64_t StoreTotal(const TAccountStore& accounts, const std::string& userName, TTotalKind kind,
                   int64_t pending) {
    const int64_t total = accounts.AddToTotal(userName, kind, pending);
    if (pending <= 0 && accounts.ReadString(userName, TotalKey(kind)).empty())
        accounts.WriteInt64(userName, TotalKey(kind), total);
    return total;
}

// Adds what the session (in row) moved since its last write to the kinds
// marked (1: download, 2: upload).
void StoreSessionBytes(TPolicyContext& ctx, ftp::TFtpCtrlSocket& client, TConnectedUser& row,
                       uint8_t kinds) {
    client.TotalsPending = 0;
    for (const TTotalKind kind : {tkDownload, tkUpload}) {
        const bool download = kind == tkDownload;
        if (!(kinds & (download ? 1 : 2))) continue;
        const int64_t moved = download ? client.SessionDownloadBytes : client.SessionUploadBytes;
        int64_t& stored = download ? row.StoredDownload : row.StoredUpload;
        // Under the account the session logged in as, never a name a later
        // USER gave; written even for transfers of no bytes (the key then exists).
        (download ? client.TotalDownload : client.TotalUpload) =
            StoreTotal(ctx.Accounts, row.CountedName, kind, moved - stored);
        stored = moved;
    }
}

} // namespace

void AddTransferredBytes(TPolicyContext& ctx, ftp::TFtpCtrlSocket& client, TTotalKind kind,
                         int64_t bytes, int64_t now) {
    if (bytes < 0) bytes = 0;
    const bool download = kind == tkDownload;
    int64_t& moved = download ? client.SessionDownloadBytes : client.SessionUploadBytes;
    int64_t& copy = download ? client.TotalDownload : client.TotalUpload;
    moved += bytes;
    const auto index = ctx.Users.IndexOf(TSessionHandle{&client, client.ID});
    if (!index) {
        // No row keeps what was stored: these bytes alone, at once.
        copy = StoreTotal(ctx.Accounts, client.UserName, kind, bytes);
        return;
    }
    client.TotalsPending |= download ? 1 : 2;
    if (now < client.TotalsHoldUntil) {
        // Waits for the next write; the session's copy counts the bytes now.
        constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
        copy = copy > kMax - bytes ? kMax : copy + bytes;
        return;
    }
    client.TotalsHoldUntil = now + kTotalsWriteInterval;
    StoreSessionBytes(ctx, client, ctx.Users.At(*index), client.TotalsPending);
}

void FlushPendingTotals(TPolicyContext& ctx, ftp::TFtpCtrlSocket& client, int64_t now) {
    if (!client.TotalsPending || now < client.TotalsHoldUntil) return;
    client.TotalsHoldUntil = now + kTotalsWriteInterval;
    StorePendingTotals(ctx, client);
}

void StorePendingTotals(TPolicyContext& ctx, ftp::TFtpCtrlSocket& client) {
    if (!client.TotalsPending) return;
    if (const auto index = ctx.Users.IndexOf(TSessionHandle{&client, client.ID}))
        StoreSessionBytes(ctx, client, ctx.Users.At(*index), client.TotalsPending);
}

void StoreSessionTotals(const TAccountStore& accounts, ftp::TFtpCtrlSocket& client,
                        const TConnectedUser& row) {
    // Under the name the session was counted (logged in) as.
    client.TotalDownload = StoreTotal(accounts, row.CountedName, tkDownload,
                                      client.SessionDownloadBytes - row.StoredDownload);
    client.TotalUpload = StoreTotal(accounts, row.CountedName, tkUpload,
                                    client.SessionUploadBytes - row.StoredUpload);
}

} // namespace access_control
