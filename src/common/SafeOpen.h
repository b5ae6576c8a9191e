// Opening local paths so that what was checked is what is acted on. The
// host follows an account's symbolic links when it checks a path, and
// hands the engine the real path they lead to; acting on it with
// TLinks::Refuse, no component may be a link at that moment, so a folder
// swapped for a link between the check and the act leads nowhere (the
// system refuses the open) instead of out of the tree.
#pragma once

#include <string>
#include <sys/types.h>

namespace common {

enum class TLinks {
    Follow, // every link is followed (the path was checked as it is named)
    Refuse  // no component may be a symbolic link
};

// open(2) of an absolute local path; -1 with errno set (ELOOP for a link
// under Refuse).
int OpenLocal(const std::string& local, int flags, mode_t mode, TLinks links);

// The folder holding an absolute local path, opened (O_PATH) as OpenLocal
// opens it, and the path's last component in `name`; -1 with errno set.
// The name itself is left to the *at call that acts on it.
int OpenParent(const std::string& local, std::string& name, TLinks links);

// Closes a descriptor when it goes.
class TFd {
  public:
    explicit TFd(int fd = -1) : fd_(fd) {}
    ~TFd();
    TFd(const TFd&) = delete;
    TFd& operator=(const TFd&) = delete;
    TFd(TFd&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    TFd& operator=(TFd&& other) noexcept;
    int Get() const { return fd_; }
    bool Valid() const { return fd_ >= 0; }

  private:
    int fd_;
};

} // namespace common
