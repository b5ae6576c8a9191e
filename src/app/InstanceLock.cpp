#include "app/InstanceLock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace app {

TInstanceLock::~TInstanceLock() {
    if (fd_ >= 0) ::close(fd_); // also releases the lock
}

TInstanceLock::TResult TInstanceLock::Acquire(const std::string& runDir) {
    const std::string path = runDir + "/" + kFileName;
    fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    // flock needs no write access: a lock file made earlier in a folder that
    // is read-only now still serves.
    const int refused = errno;
    if (fd_ < 0 && (refused == EACCES || refused == EROFS))
        fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd_ < 0) {
        error_ = "Cannot open " + path + ": " + std::strerror(refused) +
                 " (--run-dir names a folder the server may write)";
        return ilFailed;
    }
    if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) return ilAcquired;
    const int err = errno;
    ::close(fd_);
    fd_ = -1;
    if (err == EWOULDBLOCK) return ilAlreadyRunning;
    error_ = "Cannot lock " + path + ": " + std::strerror(err);
    return ilFailed;
}

} // namespace app
