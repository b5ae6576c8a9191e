// The host's access handlers of the engine's session events: admission by
// address when a client connects, the login policy on PASS, and the undoing
// of the login's registration when a session is removed.
#pragma once

#include "access/PolicyContext.h"
#include "ftp/FtpCtrlSocket.h"

#include <string>

namespace access_control {

// OnClientConnect: refuses a client whose address the IP lists deny with
// "421 Access Denied." and a close (nothing is logged for it); logs an
// admitted one.
void FtpServerClientConnect(TPolicyContext& ctx, ftp::TFtpCtrlSocket& client);

// OnAuthenticate: the whole login policy. Leaves `authenticated` true only
// when every check passed.
void FtpServerAuthenticate(TPolicyContext& ctx, ftp::TFtpCtrlSocket& client,
                           const std::string& userName, const std::string& password,
                           bool& authenticated);

// OnClientDisconnect: for a session counted at login, removes its row, logs
// the disconnection with the connected time, adds its not yet stored bytes
// to the account's totals and uncounts it from the tallies.
void FtpServerClientDisconnect(TPolicyContext& ctx, ftp::TFtpCtrlSocket& client);

} // namespace access_control
