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

TInstanceLock::TResult TInstanceLock::Acquire(const std::string& configDir) {
    const std::string path = configDir + "/" + kFileName;
    fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd_ < 0) {
        error_ = "Cannot open " + path + ": " + std::strerror(errno);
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
