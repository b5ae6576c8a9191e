/*
 * Implements the plain transport, which makes direct system calls on a connected TCP descriptor,
 * and the base-class defaults that report zero-copy as Unsupported. Each call retries when
 * interrupted by a signal (EINTR). Failed() turns EAGAIN or EWOULDBLOCK into WouldBlock and any
 * other errno into Error, carrying the socket error number. The zero-copy paths (sendfile, splice)
 * answer Unsupported for errno values meaning the descriptors cannot be used that way, so the
 * caller falls back to Read and Write.
 */
#include "net/Transport.h"

#include "net/SocketErrors.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/sendfile.h>
#include <sys/socket.h>
#include <unistd.h>

namespace net {

namespace {

TIoResult Failed(int err) {
    if (err == EAGAIN || err == EWOULDBLOCK) return {TIoStatus::WouldBlock, 0, 0};
    return {TIoStatus::Error, 0, SocketErrorFromErrno(err)};
}

} // namespace

TIoResult TTransport::SendFile(int, int64_t&, size_t) {
    return {TIoStatus::Unsupported, 0, 0};
}

TIoResult TTransport::ReadIntoPipe(int, size_t) {
    return {TIoStatus::Unsupported, 0, 0};
}

TIoResult TPlainTransport::Read(void* buffer, size_t length) {
    for (;;) {
        const ssize_t n = ::recv(fd_, buffer, length, 0);
        if (n > 0) return {TIoStatus::Done, static_cast<size_t>(n), 0};
        // A zero-length request also returns 0; it is reported as WouldBlock so that asking for
        // nothing is never taken as the peer's end.
        if (n == 0) return {length == 0 ? TIoStatus::WouldBlock : TIoStatus::End, 0, 0};
        if (errno == EINTR) continue;
        return Failed(errno);
    }
}

TIoResult TPlainTransport::Write(const iovec* pieces, size_t count, bool urgent) {
    msghdr msg{};
    msg.msg_iov = const_cast<iovec*>(pieces);
    msg.msg_iovlen = count;
    // MSG_NOSIGNAL makes a write to a peer that has gone return EPIPE instead of raising SIGPIPE.
    const int flags = MSG_NOSIGNAL | (urgent ? MSG_OOB : 0);
    for (;;) {
        const ssize_t n = ::sendmsg(fd_, &msg, flags);
        if (n >= 0) return {TIoStatus::Done, static_cast<size_t>(n), 0};
        if (errno == EINTR) continue;
        return Failed(errno);
    }
}

TIoResult TPlainTransport::SendFile(int fileFd, int64_t& offset, size_t length) {
    for (;;) {
        // sendfile advances its own copy of the offset; the caller's offset is updated only after
        // a successful send, so a failed call leaves it where it was.
        off_t at = static_cast<off_t>(offset);
        const ssize_t n = ::sendfile(fd_, fileFd, &at, length);
        if (n >= 0) {
            offset = at;
            return {TIoStatus::Done, static_cast<size_t>(n), 0};
        }
        if (errno == EINTR) continue;
        // A file system that cannot send from its cache: the caller copies.
        if (errno == EINVAL || errno == ESPIPE || errno == ENOSYS || errno == EOPNOTSUPP)
            return {TIoStatus::Unsupported, 0, 0};
        return Failed(errno);
    }
}

TIoResult TPlainTransport::ReadIntoPipe(int pipeFd, size_t length) {
    for (;;) {
        const ssize_t n =
            ::splice(fd_, nullptr, pipeFd, nullptr, length, SPLICE_F_MOVE | SPLICE_F_NONBLOCK);
        if (n > 0) return {TIoStatus::Done, static_cast<size_t>(n), 0};
        // A splice that moves nothing means the end, or urgent data's mark,
        // which a splice cannot step past: the caller reads plainly to tell.
        if (n == 0) return {TIoStatus::End, 0, 0};
        if (errno == EINTR) continue;
        // EINVAL means these descriptors cannot be spliced, so the caller copies instead.
        if (errno == EINVAL) return {TIoStatus::Unsupported, 0, 0};
        return Failed(errno);
    }
}

void TPlainTransport::KeepUrgentInline() {
    int one = 1;
    // SO_OOBINLINE delivers the urgent byte within the ordinary stream, where Read sees it.
    setsockopt(fd_, SOL_SOCKET, SO_OOBINLINE, &one, sizeof one);
}

void TPlainTransport::ShutdownWrite() {
    ::shutdown(fd_, SHUT_WR);
}

// Any value other than 0 or 1 shuts down both directions.
void TPlainTransport::Shutdown(int how) {
    ::shutdown(fd_, how == 0 ? SHUT_RD : how == 1 ? SHUT_WR : SHUT_RDWR);
}

void TPlainTransport::DiscardInput() {
    char discard[4096];
    // At most 256 non-blocking reads of 4096 bytes, so at most 1 MiB is dropped; it stops at the
    // first read that returns 0 or fails.
    for (int i = 0; i < 256 && ::recv(fd_, discard, sizeof discard, MSG_DONTWAIT) > 0; ++i) {
    }
}

} // namespace net
