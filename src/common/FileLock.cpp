/*
 * The constructor opens the folder and retries a non-blocking flock every 2 ms until the wait runs
 * out. The destructor's close releases the lock. FolderOf gives the folder to lock for a file
 * path.
 */
#include "common/FileLock.h"

#include "common/Clock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace common {

TFolderLock::TFolderLock(const std::string& folder, int waitMs) {
    fd_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ < 0) return;
    const int64_t until = TickCount() + waitMs;
    for (;;) {
        if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
            locked_ = true;
            return;
        }
        // Any error other than contention or an interrupt gives up at once, leaving the folder
        // unlocked.
        if (errno != EWOULDBLOCK && errno != EINTR) return;
        if (TickCount() >= until) return;
        ::usleep(2000);
    }
}

TFolderLock::~TFolderLock() {
    if (fd_ >= 0) ::close(fd_); // releases the lock
}

std::string FolderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

} // namespace common
