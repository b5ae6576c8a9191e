// Puts the client's directory back when a command is done with it, whatever
// the host pointed it at while checking.
#pragma once

#include "ftp/FtpCtrlSocket.h"

#include <string>

namespace ftp {

class TDirectoryGuard {
  public:
    explicit TDirectoryGuard(TFtpCtrlSocket& client)
        : client_(client), saved_(client.Directory()) {}
    // Exactly the directory the command started in: the rules that apply
    // to a client's change are not applied again to it.
    ~TDirectoryGuard() { client_.RestoreDirectory(saved_); }
    TDirectoryGuard(const TDirectoryGuard&) = delete;
    TDirectoryGuard& operator=(const TDirectoryGuard&) = delete;

  private:
    TFtpCtrlSocket& client_;
    std::string saved_;
};

} // namespace ftp
