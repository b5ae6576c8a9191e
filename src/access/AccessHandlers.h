// The host's access handlers of the engine's session events: admission by
// address when a client connects, the login policy on PASS, and the undoing
// of the login's registration when a session is removed.
#pragma once

#include "access/PolicyContext.h"
#include "ftp/FtpCtrlSocket.h"

#include <string>

namespace access_control {

// OnClientConnect: refuses a client whose address is banned or denied by the
// IP lists with "421 Access Denied.", and one whose address already holds
// MaxPreLoginPerIP connections that have not logged in with "421 Too Many
// Users Connected.", each with a close (nothing is logged for it); logs an
// admitted one and counts it among its address's connections until login.
void FtpServerClientConnect(TPolicyContext& ctx, ftp::TFtpCtrlSocket& client);
// The session logged in or went: no longer counted before login.
void ForgetPreLogin(TPolicyContext& ctx, ftp::TFtpCtrlSocket& client);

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
