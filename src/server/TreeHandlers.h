// The host's answers to the engine's tree and transfer events: directory changes,
// listings, the seven operation checks and the SIZE path hook, all decided
// by the account's access entries read afresh from users.ini, plus the
// transfer accounting of the data-connection events. Borrows the log, the
// texts and the account store.
#pragma once

#include "access/AccountStore.h"
#include "ftp/FtpServer.h"
#include "server/ActivityLog.h"
#include "server/Language.h"
#include "server/TransferAccounting.h"

namespace server {

class TTreeHandlers {
  public:
    TTreeHandlers(TActivityLog& log, const TLanguage& language,
                  const access_control::TAccountStore& store,
                  TTransferAccounting::TTickFunction tick);

    // Assigns every access and data-connection event of the engine.
    void Install(ftp::TFtpServer& server);

    void FtpServerChangeDirectory(ftp::TFtpCtrlSocket& client, const std::string& directory,
                                  bool& allowed);
    void FtpServerBuildDirectory(ftp::TFtpCtrlSocket& client, ftp::TFtpString& directory,
                                 bool detailed);
    void FtpServerCommandSize(ftp::TFtpCtrlSocket& client, ftp::TFtpString& path);
    // Change: a file's time or mode, under the upload right, with nothing
    // counted or logged.
    enum class TOperation { Get, Put, Dele, Rmd, RnFr, RnTo, Mkd, Change };
    // One of the operation checks.
    void CheckOperation(ftp::TFtpCtrlSocket& client, std::string& path, bool& allowed,
                        TOperation operation);

    TTransferAccounting& Accounting() { return accounting_; }

  private:
    void SessionEntry(const ftp::TFtpCtrlSocket& client, const std::string& message);
    std::string User(const ftp::TFtpCtrlSocket& client) const;
    std::string File(const std::string& nativePath) const;

    TActivityLog& log_;
    const TLanguage& language_;
    const access_control::TAccountStore& store_;
    TTransferAccounting accounting_;
};

} // namespace server
