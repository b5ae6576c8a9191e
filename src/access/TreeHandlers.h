// The host's answers to the engine's tree events: directory changes,
// listings, the operation checks and the SIZE path hook, all decided by the
// account's access entries as users.ini holds them now. Borrows the log, the
// texts and the account store.
#pragma once

#include "access/AccountStore.h"
#include "access/LinkPolicy.h"
#include "access/UsableEntries.h"
#include "core/ActivityLog.h"
#include "core/Language.h"
#include "ftp/FtpServer.h"

namespace access_control {

class TTreeHandlers {
  public:
    TTreeHandlers(core::TActivityLog& log, const core::TLanguage& language,
                  const TAccountStore& store);

    // Assigns the engine's tree and operation-check events.
    void Install(ftp::TFtpServer& server);

    // How symbolic links in the tree are followed, asked at every decision
    // (the operator's setting applies to the next command); "inside" unless set.
    std::function<TFollowSymlinks()> FollowSymlinks;

    void FtpServerChangeDirectory(ftp::TFtpCtrlSocket& client, const std::string& directory,
                                  bool& allowed);
    void FtpServerBuildDirectory(ftp::TFtpCtrlSocket& client, ftp::TFtpString& directory,
                                 bool detailed);
    void FtpServerCommandSize(ftp::TFtpCtrlSocket& client, ftp::TFtpString& path);
    void FtpServerItemPerm(ftp::TFtpCtrlSocket& client, const std::string& path, bool folder,
                           std::string& perm);
    // Change: a file's time or mode, under the upload right, with nothing
    // counted or logged.
    enum class TOperation { Get, Put, Dele, Rmd, RnFr, RnTo, Mkd, Change };
    // One of the operation checks.
    void CheckOperation(ftp::TFtpCtrlSocket& client, std::string& path, bool& allowed,
                        TOperation operation);

  private:
    // The operator's link policy, told to the engine for the command (the
    // session's ActLinks).
    TFollowSymlinks LinkPolicy(ftp::TFtpCtrlSocket& client) const;
    // The real path `path` leads to as the policy follows its links; false
    // when the policy refuses it.
    bool Follow(ftp::TFtpCtrlSocket& client, const TAccessEntries& entries, std::string& path,
                bool followLast) const;
    void SessionEntry(const ftp::TFtpCtrlSocket& client, const std::string& message);
    std::string User(const ftp::TFtpCtrlSocket& client) const;
    std::string File(const std::string& nativePath) const;

    core::TActivityLog& log_;
    const core::TLanguage& language_;
    TUsableEntries entries_;
};

} // namespace access_control
