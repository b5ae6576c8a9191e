// The reply hook: every reply the engine sends (the banner aside) passes
// here. A goodbye becomes the multi-line text of the account's or the
// server's goodbye file; other replies have their local paths rewritten.
#pragma once

#include "access/AccountStore.h"
#include "core/Settings.h"
#include "ftp/FtpCtrlSocket.h"

#include <string>

namespace server {

// The reply with its local paths shown the way the account asks. With
// `virtualDir` every occurrence of the home directory (any letter case, "\"
// read as "/") becomes "/", and a 250 or 257 reply's remaining drive mark
// "X:/" collapses into "/". Without it every path shows in local form (see
// ShowLocalPaths).
std::string RewriteReplyPaths(const std::string& reply, const std::string& homeDir,
                              bool virtualDir);

// A reply naming native paths on drive C: shows them as local POSIX paths
// ("C:\srv\a" and "C:/srv/a" read "/srv/a", with forward slashes), never
// with a drive mark or backslashes. Other replies are left as they are.
std::string ShowLocalPaths(const std::string& reply);

// OnAnswerToClient.
void FtpServerAnswerToClient(const access_control::TAccountStore& accounts,
                             const core::TSettings& settings, ftp::TFtpCtrlSocket& client,
                             ftp::TFtpString& answer);

} // namespace server
