// What the host's access handlers work with: the two INI files (read afresh
// at every decision), the language texts, the activity log, the login
// tallies and the connected-users list. The host owns all of it; the
// handlers only borrow it for the length of one event.
#pragma once

#include "access/AccountStore.h"
#include "access/ConnectedUsers.h"
#include "access/IpAccessList.h"
#include "access/LoginTally.h"
#include "access/PreLoginCount.h"
#include "access/TotalsWriter.h"
#include "core/ActivityLog.h"
#include "core/Language.h"
#include "core/Report.h"

#include <functional>

namespace access_control {

struct TPolicyContext {
    TAccountStore Accounts;
    TIpAccessList IpList;
    const core::TLanguage& Language;
    core::TActivityLog& Log;
    TLoginTally& AccountTally;
    TLoginTally& AddressTally;
    TConnectedUsers& Users;
    // Stores the transfer totals off the loop's thread.
    TTotalsWriter& Totals;
    // The number of connected clients changed.
    std::function<void()> ClientCountChanged;
    // Messages for the operator (a total that cannot be written).
    core::TReportFunction Report;
    // Connections per address not logged in yet, and how many one address
    // may hold (0: no cap).
    TPreLoginCount PreLogin;
    int MaxPreLoginPerIP = 10;
};

} // namespace access_control
