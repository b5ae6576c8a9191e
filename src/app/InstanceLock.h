// Keeps a second copy of the server from running on the same configuration
// folder: an exclusive flock on a lock file in the run folder (the
// configuration folder unless --run-dir names another), held for the
// process's life. Servers on separate folders run side by side. A lock file
// that exists in a folder the process may not write is locked read-only.
#pragma once

#include <string>

namespace app {

class TInstanceLock {
  public:
    enum TResult { ilAcquired, ilAlreadyRunning, ilFailed };

    TInstanceLock() = default;
    ~TInstanceLock();
    TInstanceLock(const TInstanceLock&) = delete;
    TInstanceLock& operator=(const TInstanceLock&) = delete;

    // ilFailed leaves the reason in Error().
    TResult Acquire(const std::string& runDir);
    const std::string& Error() const { return error_; }

    static constexpr const char* kFileName = "brevant-ftp-server.lock";

  private:
    int fd_ = -1;
    std::string error_;
};

} // namespace app
