// The account's stored transfer totals as sessions add to them. A stored
// total only ever grows by bytes a session moved: no session writes back its
// own, possibly older, copy of the total.
#pragma once

#include "access/PolicyContext.h"
#include "ftp/FtpCtrlSocket.h"

#include <cstdint>

namespace access_control {

// Counts bytes a transfer of the session moved: the session counter, the
// session's copy of the account's total, and the stored total. The stored
// total is written at once, unless this session wrote it less than
// kTotalsWriteInterval ms ago: then the bytes wait for FlushPendingTotals
// (the first tick once that time has passed) or the end of the session, so
// a stream of small transfers costs at most one durable write of users.ini
// per second and session, not one each.
// Bytes counted here are not added again when the session ends.
void AddTransferredBytes(TPolicyContext& ctx, ftp::TFtpCtrlSocket& client, TTotalKind kind,
                         int64_t bytes, int64_t now);

constexpr int64_t kTotalsWriteInterval = 1000;

// Writes the bytes of the session's transfers that wait (see above), once
// the session's last write is kTotalsWriteInterval ms old.
void FlushPendingTotals(TPolicyContext& ctx, ftp::TFtpCtrlSocket& client, int64_t now);
// Writes them now, under the account the session is counted as (before a
// second login on the connection moves it to another account).
void StorePendingTotals(TPolicyContext& ctx, ftp::TFtpCtrlSocket& client);

// At the end of a session: adds the session's bytes not yet stored (per its
// row) to both totals, writing each key even when nothing is pending, and
// refreshes the session's copies. Raises common::EIniFileException when
// users.ini cannot be written.
void StoreSessionTotals(const TAccountStore& accounts, ftp::TFtpCtrlSocket& client,
                        const TConnectedUser& row);

} // namespace access_control
