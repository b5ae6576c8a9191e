// Event types of the FTP server. By-reference arguments start at their
// permissive value and the engine acts on what the handler leaves.
#pragma once

#include "ftp/FtpCtrlSocket.h"

#include <cstdint>
#include <functional>

namespace ftp {

class TFtpServer;

using TFtpSrvNotifyEvent = std::function<void(TFtpServer& Sender)>;
using TFtpSrvFaultEvent =
    std::function<void(TFtpServer& Sender, TFtpCtrlSocket& Client, const std::string& Fault)>;
using TFtpSrvClientConnectEvent =
    std::function<void(TFtpServer& Sender, TFtpCtrlSocket& Client, uint16_t AError)>;
using TFtpSrvAuthenticateEvent =
    std::function<void(TFtpServer& Sender, TFtpCtrlSocket& Client, const TFtpString& UserName,
                       const TFtpString& Password, bool& Authenticated)>;
using TFtpSrvClientCommandEvent =
    std::function<void(TFtpServer& Sender, TFtpCtrlSocket& Client, TFtpString& Keyword,
                       TFtpString& Params, TFtpString& Answer)>;
using TFtpSrvAnswerToClientEvent =
    std::function<void(TFtpServer& Sender, TFtpCtrlSocket& Client, TFtpString& Answer)>;
using TFtpSrvChangeDirectoryEvent = std::function<void(TFtpServer& Sender, TFtpCtrlSocket& Client,
                                                       TFtpString Directory, bool& Allowed)>;
using TFtpSrvBuildDirectoryEvent = std::function<void(TFtpServer& Sender, TFtpCtrlSocket& Client,
                                                      TFtpString& Directory, bool Detailed)>;
using TFtpSrvValidateEvent = std::function<void(TFtpServer& Sender, TFtpCtrlSocket& Client,
                                                TFtpString& FilePath, bool& Allowed)>;
using TFtpSrvDataSessionEvent = std::function<void(TFtpServer& Sender, TFtpCtrlSocket& Client,
                                                   net::TWSocket& Data, uint16_t AError)>;
// `Buf` is null when the `Len` bytes already went straight into the
// upload's file.
using TFtpSrvDataAvailableEvent =
    std::function<void(TFtpServer& Sender, TFtpCtrlSocket& Client, net::TWSocket& Data,
                       const char* Buf, int Len, uint16_t AError)>;
using TFtpSrvGetUniqueFileNameEvent =
    std::function<void(TFtpServer& Sender, TFtpCtrlSocket& Client, TFtpString& FileName)>;
using TFtpSrvGetProcessingEvent =
    std::function<void(TFtpServer& Sender, TFtpCtrlSocket& Client, bool& DelayedSend)>;
using TFtpSrvCommandSizeEvent =
    std::function<void(TFtpServer& Sender, TFtpCtrlSocket& Client, TFtpString& FileName)>;

// The "perm" fact MLST shows for the item at Path (as the client named it):
// the host's letters for what the account may do with it; left empty, the
// fact is not shown.
using TFtpSrvItemPermEvent =
    std::function<void(TFtpServer& Sender, TFtpCtrlSocket& Client, const TFtpString& Path,
                       bool Folder, TFtpString& Perm)>;

// USER: Required (false to begin with) says the account must use TLS, for
// its control and its data connections.
using TFtpSrvTlsRequiredEvent = std::function<void(TFtpServer& Sender, TFtpCtrlSocket& Client,
                                                   const TFtpString& UserName, bool& Required)>;

// A command handler: fills Answer, which the dispatcher sends.
using TFtpSrvCommandProc = std::function<void(TFtpCtrlSocket& Client, TFtpString& Keyword,
                                              TFtpString& Params, TFtpString& Answer)>;

} // namespace ftp
