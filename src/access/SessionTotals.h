// The account's stored transfer totals as sessions add to them. A stored
// total only ever grows by bytes a session moved: no session writes back its
// own, possibly older, copy of the total.
#pragma once

#include "access/PolicyContext.h"
#include "ftp/FtpCtrlSocket.h"

#include <cstdint>

namespace access_control {

// Counts bytes (or files) a transfer of the session moved: the session counter, the
// session's copy of the account's total, and the account's stored total,
// which the totals writer stores within a second. The bytes count for the
// account the session logged in as, never a name a later USER gave.
void AddTransferredBytes(TPolicyContext& ctx, ftp::TFtpCtrlSocket& client, TTotalKind kind,
                         int64_t bytes);

// The login the session was counted under (its name at login), or its
// user name when it is not counted.
std::string CountedLogin(const TPolicyContext& ctx, const ftp::TFtpCtrlSocket& client);

// At the end of a session counted as `row`: both totals of its account are
// stored soon (each key written even when nothing was moved).
void StoreSessionTotals(TPolicyContext& ctx, const TConnectedUser& row);

// The account's stored total with what waits to be stored.
int64_t CurrentTotal(TPolicyContext& ctx, const std::string& login, TTotalKind kind);

} // namespace access_control
