// Commands whose data-connection side is not built yet.
#include "ftp/FtpServer.h"

namespace ftp {

// Each use defines a command handler that ignores the session, keyword and parameters and always
// replies 502, so the client gets an answer without any change to session state or a data
// connection.
#define BREVANT_NOT_IMPLEMENTED(name)                                                              \
    void TFtpServer::name(TFtpCtrlSocket&, TFtpString&, TFtpString&, TFtpString& answer) {         \
        answer = "502 Command not implemented.";                                                   \
    }
// Transfers, restarts, aborts, renames, deletes and size or time queries all get this same 502
// reply.
BREVANT_NOT_IMPLEMENTED(CommandPORT)
BREVANT_NOT_IMPLEMENTED(CommandPASV)
BREVANT_NOT_IMPLEMENTED(CommandREST)
BREVANT_NOT_IMPLEMENTED(CommandRETR)
BREVANT_NOT_IMPLEMENTED(CommandSTOR)
BREVANT_NOT_IMPLEMENTED(CommandAPPE)
BREVANT_NOT_IMPLEMENTED(CommandSTOU)
BREVANT_NOT_IMPLEMENTED(CommandABOR)
BREVANT_NOT_IMPLEMENTED(CommandLIST)
BREVANT_NOT_IMPLEMENTED(CommandNLST)
BREVANT_NOT_IMPLEMENTED(CommandDELE)
BREVANT_NOT_IMPLEMENTED(CommandRNFR)
BREVANT_NOT_IMPLEMENTED(CommandRNTO)
BREVANT_NOT_IMPLEMENTED(CommandSIZE)
BREVANT_NOT_IMPLEMENTED(CommandMDTM)

void TFtpServer::StartSendData(TFtpCtrlSocket&) {}

} // namespace ftp
