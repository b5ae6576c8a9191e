// The account's stored transfer totals as sessions add to them. A stored
// total only ever grows by bytes a session moved: no session writes back its
// own, possibly older, copy of the total.
#pragma once

#include "access/PolicyContext.h"
#include "ftp/FtpCtrlSocket.h"

#include <cstdint>

namespace access_control {

// Counts bytes a transfer of the session moved: the session counter, the
// account's stored total (added at once) and the session's copy of it.
// Bytes counted here are not added again when the session ends.
void AddTransferredBytes(TPolicyContext& ctx, ftp::TFtpCtrlSocket& client, TTotalKind kind,
                         int64_t bytes);

// At the end of a session: adds the session's bytes not yet stored (per its
// row) to both totals, writing each key even when nothing is pending, and
// refreshes the session's copies. Raises common::EIniFileException when
// users.ini cannot be written.
void StoreSessionTotals(const TAccountStore& accounts, ftp::TFtpCtrlSocket& client,
                        const TConnectedUser& row);

} // namespace access_control
