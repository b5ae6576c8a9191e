#include "access/SessionTotals.h"

#include "access/AccountKeys.h"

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

} // namespace

void AddTransferredBytes(TPolicyContext& ctx, ftp::TFtpCtrlSocket& client, TTotalKind kind,
                         int64_t bytes) {
    if (bytes < 0) bytes = 0;
    auto index = ctx.Users.IndexOf(TSessionHandle{&client, client.ID});
    const bool download = kind == tkDownload;
    (download ? client.SessionDownloadBytes : client.SessionUploadBytes) += bytes;
    // The account the session logged in as, never a name a later USER gave.
    const std::string& account = index ? ctx.Users.At(*index).CountedName : client.UserName;
    // Written at once, even for a transfer of no bytes (the key then exists).
    const int64_t total = StoreTotal(ctx.Accounts, account, kind, bytes);
    (download ? client.TotalDownload : client.TotalUpload) = total;
    if (index) {
        TConnectedUser& row = ctx.Users.At(*index);
        (download ? row.StoredDownload : row.StoredUpload) += bytes;
    }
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
