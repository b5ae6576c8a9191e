/*
 * Keeps a session's transfer counters and the account's pending totals moving together. Each added
 * amount goes to the session counter, the session's copy of the total and the totals writer, under
 * the login the session was counted as. CurrentTotal and StoreSessionTotals only pass through to
 * the writer.
 */
#include "access/SessionTotals.h"

#include <limits>

namespace access_control {

void AddTransferredBytes(TPolicyContext& ctx, ftp::TFtpCtrlSocket& client, TTotalKind kind,
                         int64_t bytes) {
    // Negative amounts count as zero.
    if (bytes < 0) bytes = 0;
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    int64_t* const counters[][2] = {{&client.SessionDownloadBytes, &client.TotalDownload},
                                    {&client.SessionUploadBytes, &client.TotalUpload},
                                    {&client.SessionFilesDown, &client.TotalFilesDown},
                                    {&client.SessionFilesUp, &client.TotalFilesUp}};
    // The row is picked by the kind's numeric value, so the row order must match TTotalKind's
    // order; each counter stops at the int64 maximum instead of wrapping.
    for (int64_t* counter : counters[kind])
        *counter = *counter > kMax - bytes ? kMax : *counter + bytes;
    ctx.Totals.Add(CountedLogin(ctx, client), kind, bytes);
}

std::string CountedLogin(const TPolicyContext& ctx, const ftp::TFtpCtrlSocket& client) {
    const auto index = ctx.Users.IndexOf(TSessionHandle{&client, client.ID});
    return index ? ctx.Users.At(*index).CountedName : client.UserName;
}

void StoreSessionTotals(TPolicyContext& ctx, const TConnectedUser& row) {
    // Adding zero still creates a waiting entry for both byte kinds, so both keys are written at
    // the next store.
    ctx.Totals.Add(row.CountedName, tkDownload, 0);
    ctx.Totals.Add(row.CountedName, tkUpload, 0);
    ctx.Totals.StoreSoon();
}

int64_t CurrentTotal(TPolicyContext& ctx, const std::string& login, TTotalKind kind) {
    return ctx.Totals.Current(login, kind);
}

} // namespace access_control
