#include "access/SessionTotals.h"

#include <limits>

namespace access_control {

void AddTransferredBytes(TPolicyContext& ctx, ftp::TFtpCtrlSocket& client, TTotalKind kind,
                         int64_t bytes) {
    if (bytes < 0) bytes = 0;
    const bool download = kind == tkDownload;
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    for (int64_t* counter : {download ? &client.SessionDownloadBytes : &client.SessionUploadBytes,
                             download ? &client.TotalDownload : &client.TotalUpload})
        *counter = *counter > kMax - bytes ? kMax : *counter + bytes;
    const auto index = ctx.Users.IndexOf(TSessionHandle{&client, client.ID});
    ctx.Totals.Add(index ? ctx.Users.At(*index).CountedName : client.UserName, kind, bytes);
}

void StoreSessionTotals(TPolicyContext& ctx, const TConnectedUser& row) {
    ctx.Totals.Add(row.CountedName, tkDownload, 0);
    ctx.Totals.Add(row.CountedName, tkUpload, 0);
    ctx.Totals.StoreSoon();
}

int64_t CurrentTotal(TPolicyContext& ctx, const std::string& login, TTotalKind kind) {
    const int64_t stored = ctx.Accounts.ReadTotal(login, kind);
    const int64_t waiting = ctx.Totals.Waiting(login, kind);
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    return stored > kMax - waiting ? kMax : stored + waiting;
}

} // namespace access_control
