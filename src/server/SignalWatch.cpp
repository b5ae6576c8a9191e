/*
 * Turns SIGINT, SIGTERM and SIGHUP into records on a non-blocking signalfd that the event loop
 * watches, and hands each signal number to the handler. Signals are only queued there once they
 * are blocked.
 */
#include "server/SignalWatch.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <stdexcept>
#include <sys/epoll.h>
#include <sys/signalfd.h>
#include <unistd.h>

namespace server {

namespace {

sigset_t ShutdownSignals() {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGTERM);
    sigaddset(&set, SIGHUP);
    return set;
}

} // namespace

void BlockShutdownSignals() {
    const sigset_t set = ShutdownSignals();
    // signalfd receives only signals that are blocked; unblocked, their default action still ends
    // the process.
    sigprocmask(SIG_BLOCK, &set, nullptr);
}

TSignalWatch::TSignalWatch(net::EventLoop& loop, std::function<void(int)> onSignal)
    : loop_(loop), onSignal_(std::move(onSignal)) {
    const sigset_t set = ShutdownSignals();
    fd_ = signalfd(-1, &set, SFD_NONBLOCK | SFD_CLOEXEC);
    if (fd_ < 0) throw std::runtime_error(std::string("signalfd: ") + std::strerror(errno));
    token_ = loop_.Watch(fd_, EPOLLIN, [this](uint32_t) { Drain(); });
}

TSignalWatch::~TSignalWatch() {
    // The descriptor is unwatched before it is closed, so the loop never keeps a closed
    // descriptor.
    if (token_) loop_.Unwatch(token_);
    if (fd_ >= 0) ::close(fd_);
}

void TSignalWatch::Drain() {
    // Reads until no whole record is left, and passes on each pending signal in turn.
    signalfd_siginfo info;
    while (::read(fd_, &info, sizeof info) == static_cast<ssize_t>(sizeof info))
        if (onSignal_) onSignal_(static_cast<int>(info.ssi_signo));
}

} // namespace server
