// Log entries about one session: the client prefix ("[id] ") followed by a
// message built from a language text and tagged arguments.
#pragma once

#include "access/PolicyContext.h"
#include "ftp/FtpCtrlSocket.h"

#include <initializer_list>
#include <string>

namespace access_control {

// The session as its log lines remember it: number, user name, address.
core::TLogSource LogSourceOf(const ftp::TFtpCtrlSocket& client);

// Adds the client prefix of the session and `message` (markup) to the log.
void AddSessionEntry(TPolicyContext& ctx, const ftp::TFtpCtrlSocket& client,
                     const std::string& message, core::TLogKind kind = core::TLogKind::Session);

// The language text of `key` formatted with the user argument (name in
// capitals) and the IP argument of the session, then logged (a refused
// login as a refusal).
void AddUserIpEntry(TPolicyContext& ctx, const ftp::TFtpCtrlSocket& client,
                    const core::TLangKey& key, const std::string& userName);

// Whether the session's connections are encrypted: "control TLSv1.3, data
// protected", "control in clear text, data in clear text". The data part
// is the running transfer's, else what the next one will be (PROT).
std::string SecurityText(const core::TLanguage& language, const ftp::TFtpCtrlSocket& client);

// Whole seconds of `elapsedMs` as "HH:MM:SS", whole days dropped.
std::string FormatConnectedTime(int64_t elapsedMs);

} // namespace access_control
