/*
 * Opens absolute local paths either following their links or refusing any link in them. OpenLocal
 * tries openat2 with link resolution barred, and falls back to a walk of one component at a time
 * where the kernel lacks that call. OpenParent trims a path to its folder and opens that folder
 * the same way. TFd owns a resulting descriptor.
 */
#include "common/SafeOpen.h"

#include <cerrno>
#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace common {

namespace {

// Without openat2 (an old kernel): one component at a time, none of them
// followed if it is a link.
int OpenWalking(const std::string& local, int flags, mode_t mode) {
    // Each step opens the next component relative to the folder before it: "/srv/ftp/x" is opened
    // as "srv", then "ftp", then "x".
    int dir = ::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC);
    size_t start = 1;
    while (dir >= 0) {
        const size_t slash = local.find('/', start);
        const std::string part =
            local.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        // A trailing slash makes the component before it the last, so "/a/" opens "a" with the
        // caller's flags. An empty component (from "/" or "//") stands for the folder itself.
        const bool last = slash == std::string::npos || slash + 1 >= local.size();
        const int next =
            last ? ::openat(dir, part.empty() ? "." : part.c_str(), flags | O_NOFOLLOW, mode)
                 : ::openat(dir, part.empty() ? "." : part.c_str(),
                            O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        // The open's errno must survive the close.
        const int err = errno;
        ::close(dir);
        errno = err;
        if (last) return next;
        dir = next;
        start = slash + 1;
    }
    return -1;
}

} // namespace

int OpenLocal(const std::string& local, int flags, mode_t mode, TLinks links) {
    if (local.empty() || local[0] != '/') {
        errno = ENOENT;
        return -1;
    }
    if (links == TLinks::Follow) return ::open(local.c_str(), flags | O_CLOEXEC, mode);
    open_how how{};
    how.flags = static_cast<uint64_t>(flags | O_CLOEXEC);
    // openat2 refuses a nonzero mode unless O_CREAT or O_TMPFILE is given.
    how.mode = (flags & (O_CREAT | O_TMPFILE)) ? mode : 0;
    how.resolve = RESOLVE_NO_SYMLINKS;
    const long fd = ::syscall(SYS_openat2, AT_FDCWD, local.c_str(), &how, sizeof how);
    if (fd >= 0 || errno != ENOSYS) return static_cast<int>(fd);
    return OpenWalking(local, flags | O_CLOEXEC, mode);
}

int OpenParent(const std::string& local, std::string& name, TLinks links) {
    std::string path = local;
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    const size_t slash = path.rfind('/');
    // "/srv/ftp/" gives folder "/srv" and name "ftp"; the root alone has no parent (EINVAL).
    if (path.empty() || path[0] != '/' || slash == std::string::npos || path.size() == 1) {
        errno = EINVAL;
        return -1;
    }
    name = path.substr(slash + 1);
    return OpenLocal(slash == 0 ? "/" : path.substr(0, slash), O_PATH | O_DIRECTORY, 0, links);
}

TFd::~TFd() {
    if (fd_ >= 0) ::close(fd_);
}

TFd& TFd::operator=(TFd&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = other.fd_;
        other.fd_ = -1;
    }
    return *this;
}

} // namespace common
