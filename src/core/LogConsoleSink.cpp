#include "core/LogConsoleSink.h"

#include "common/Clock.h"
#include "core/LocalTime.h"

#include <cerrno>
#include <climits>
#include <poll.h>
#include <sys/epoll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace core {

TLogConsoleSink::TLogConsoleSink(TLogView& view, net::EventLoop& loop, int fd)
    : loop_(loop), fd_(fd),
      subscription_(view.LineAdded.Add([this](const TLogLine& line) { Add(line.Text()); })) {
    struct stat st {};
    if (::fstat(fd_, &st) == 0) {
        regularFile_ = S_ISREG(st.st_mode);
        socket_ = S_ISSOCK(st.st_mode);
    }
    terminal_ = ::isatty(fd_) == 1;
}

TLogConsoleSink::~TLogConsoleSink() {
    WatchWritable(false);
    // A reader that keeps up gets the last lines; a stuck one costs at most
    // two seconds of the shutdown.
    const int64_t until = common::TickCount() + 2000;
    while (!broken_ && !waiting_.empty() && common::TickCount() < until) {
        pollfd p{fd_, POLLOUT, 0};
        if (::poll(&p, 1, 100) <= 0) continue;
        const long n = TryWrite(waiting_.data(), waiting_.size());
        if (n < 0) break;
        waiting_.erase(0, static_cast<size_t>(n));
    }
}

void TLogConsoleSink::Add(const std::string& text) {
    if (broken_) return;
    // Once lines are dropped, later ones are too until the reader caught up,
    // so the notice stands where the gap is.
    if (dropped_ > 0 || waiting_.size() + text.size() + 1 > kMaxWaiting) {
        ++dropped_;
        return Drain();
    }
    waiting_ += text;
    waiting_ += '\n';
    Drain();
}

long TLogConsoleSink::TryWrite(const char* data, size_t length) const {
    for (;;) {
        // Known once: a pipe or file would fail every send first.
        ssize_t n = socket_ ? ::send(fd_, data, length, MSG_DONTWAIT | MSG_NOSIGNAL) : -1;
        if (!socket_ || (n < 0 && errno == ENOTSOCK)) {
            // A pipe, terminal or file: write only what fits at once, as the
            // descriptor is shared and stays blocking. A pipe that polls
            // writable takes PIPE_BUF bytes; a terminal its wake-up room.
            if (!regularFile_) {
                pollfd p{fd_, POLLOUT, 0};
                if (::poll(&p, 1, 0) <= 0 || !(p.revents & POLLOUT)) return 0;
                if (p.revents & (POLLERR | POLLHUP)) return -1;
                length = std::min<size_t>(length, terminal_ ? 256 : PIPE_BUF);
            }
            n = ::write(fd_, data, length);
        }
        if (n >= 0) return n;
        if (errno == EINTR) continue;
        if (errno == EAGAIN || errno == EWOULDBLOCK) return 0;
        return -1;
    }
}

void TLogConsoleSink::Drain() {
    while (!broken_) {
        if (waiting_.empty()) {
            if (dropped_ == 0) return WatchWritable(false);
            waiting_ = "[" + FormatTime(LocalNow()) + "] - " + std::to_string(dropped_) +
                       " log lines dropped\n";
            dropped_ = 0;
        }
        const long n = TryWrite(waiting_.data(), waiting_.size());
        if (n < 0) {
            // The reader is gone: nothing more is written.
            broken_ = true;
            waiting_.clear();
            return WatchWritable(false);
        }
        if (n == 0) return WatchWritable(true);
        waiting_.erase(0, static_cast<size_t>(n));
    }
}

void TLogConsoleSink::WatchWritable(bool on) {
    if (on == (watch_ != 0)) return;
    if (!on) {
        loop_.Unwatch(watch_);
        watch_ = 0;
        return;
    }
    try {
        watch_ = loop_.Watch(fd_, EPOLLOUT, [this](uint32_t) { Drain(); });
    } catch (const std::exception&) {
        // No readiness for this descriptor: the next line tries again.
        watch_ = 0;
    }
}

} // namespace core
