#include "common/Pipe.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace common {

TPipe::TPipe() {
    if (::pipe2(fds_, O_NONBLOCK | O_CLOEXEC) != 0)
        throw std::runtime_error(std::string("pipe: ") + std::strerror(errno));
    // Larger than the default 64 KiB: fewer moves per chunk. Not larger than
    // 256 KiB: a user's pipes share a limit of pages (64 MiB unless raised),
    // past which every new pipe gets two pages; this leaves room for 256
    // uploads at once. Where the system refuses, the default serves.
    ::fcntl(fds_[1], F_SETPIPE_SZ, 256 * 1024);
}

TPipe::~TPipe() {
    ::close(fds_[0]);
    ::close(fds_[1]);
}

} // namespace common
