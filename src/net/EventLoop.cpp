/*
 * Runs sockets, posted actions and timers on one thread through a single epoll set. The
 * constructor adds an eventfd and a timerfd under two reserved tokens; Watch adds sockets under
 * tokens from 1 up. Post and Quit write the eventfd, and AddTimer arms the timerfd for the
 * earliest deadline. Each Dispatch pass runs ready handlers first, then due timers, then the posts
 * queued when its run of posts begins. Run repeats Dispatch until Quit; an embedding program calls
 * Dispatch itself whenever Fd() is readable.
 */
#include "net/EventLoop.h"

#include "common/Clock.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/timerfd.h>
#include <unistd.h>

namespace net {

namespace {
// Watch tokens count up from 1: these two never collide with them.
constexpr uint64_t kWakeToken = 0;
constexpr uint64_t kTimerToken = ~uint64_t{0};

// An eventfd or timerfd stays readable until its 8-byte counter is read, so reading it here stops
// epoll from reporting it again on every pass.
void Drain(int fd) {
    uint64_t count = 0;
    ssize_t r = read(fd, &count, sizeof count);
    (void)r;
}
} // namespace

EventLoop::EventLoop() {
    epoll_ = epoll_create1(EPOLL_CLOEXEC);
    wake_ = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    timerFd_ = timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
    // On failure, the descriptors that were created are closed, and errno is saved first so that
    // close cannot change the reported error.
    if (epoll_ < 0 || wake_ < 0 || timerFd_ < 0) {
        const int error = errno;
        for (int fd : {epoll_, wake_, timerFd_})
            if (fd >= 0) close(fd);
        throw std::runtime_error(std::string("event loop: ") + std::strerror(error));
    }
    epoll_event ev{};
    ev.events = EPOLLIN;
    ev.data.u64 = kWakeToken;
    epoll_ctl(epoll_, EPOLL_CTL_ADD, wake_, &ev);
    ev.data.u64 = kTimerToken;
    epoll_ctl(epoll_, EPOLL_CTL_ADD, timerFd_, &ev);
}

EventLoop::~EventLoop() {
    close(timerFd_);
    close(wake_);
    close(epoll_);
}

uint64_t EventLoop::Watch(int fd, uint32_t events, ReadyHandler handler) {
    uint64_t token = nextToken_++;
    epoll_event ev{};
    ev.events = events;
    ev.data.u64 = token;
    if (epoll_ctl(epoll_, EPOLL_CTL_ADD, fd, &ev) != 0)
        throw std::runtime_error(std::string("epoll_ctl: ") + std::strerror(errno));
    watchers_.emplace(token, Watcher{fd, std::move(handler)});
    return token;
}

void EventLoop::Modify(uint64_t token, uint32_t events) {
    auto it = watchers_.find(token);
    if (it == watchers_.end()) return;
    epoll_event ev{};
    ev.events = events;
    ev.data.u64 = token;
    epoll_ctl(epoll_, EPOLL_CTL_MOD, it->second.fd, &ev);
}

void EventLoop::Unwatch(uint64_t token) {
    auto it = watchers_.find(token);
    if (it == watchers_.end()) return;
    epoll_ctl(epoll_, EPOLL_CTL_DEL, it->second.fd, nullptr);
    watchers_.erase(it);
}

void EventLoop::Post(PostedAction action) {
    posted_.push_back(std::move(action));
    // Under Run the next pass does not wait while posts are queued.
    if (!running_) Wake();
}

void EventLoop::Wake() {
    // wakePending_ stays set until Dispatch drains the eventfd, so a burst of posts costs one
    // write.
    if (wakePending_) return;
    uint64_t one = 1;
    ssize_t n = write(wake_, &one, sizeof one);
    (void)n;
    wakePending_ = true;
}

uint64_t EventLoop::AddTimer(int64_t ms, PostedAction action, bool repeat) {
    if (ms < 0) ms = 0;
    uint64_t id = nextTimer_++;
    const int64_t due = common::TickCount() + ms;
    timers_.emplace(id, Timer{ms, std::move(action), repeat, due});
    // The timerfd is re-armed only for a new earliest deadline. With deadlines at 500 and 900, a
    // timer due at 200 re-arms it; one due at 700 does not.
    const bool earliest = deadlines_.empty() || due < deadlines_.begin()->first;
    deadlines_.emplace(due, id);
    if (earliest) ArmTimerFd();
    return id;
}

void EventLoop::CancelTimer(uint64_t id) {
    auto it = timers_.find(id);
    if (it == timers_.end()) return;
    // Several timers can share a due tick, so the matching entry is found by id among them.
    auto [first, last] = deadlines_.equal_range(it->second.due);
    for (auto d = first; d != last; ++d)
        if (d->second == id) {
            deadlines_.erase(d);
            break;
        }
    timers_.erase(it);
    // A timerfd left armed for it only wakes the loop once, harmlessly.
}

void EventLoop::ArmTimerFd() {
    itimerspec due{}; // all zero: disarmed
    if (!deadlines_.empty()) {
        // Relative: at least 1 ns, as a zero value would disarm it.
        const int64_t wait = std::max<int64_t>(deadlines_.begin()->first - common::TickCount(), 0);
        due.it_value.tv_sec = wait / 1000;
        // A wait of 1500 ms gives 1 s and 500000000 ns. A wait of 0 gives 1 ns, because an
        // all-zero value would disarm the timer.
        due.it_value.tv_nsec = wait % 1000 * 1000000 + (wait == 0 ? 1 : 0);
    }
    timerfd_settime(timerFd_, 0, &due, nullptr);
}

int64_t EventLoop::NextTimerMs() const {
    if (deadlines_.empty()) return -1;
    return std::max<int64_t>(deadlines_.begin()->first - common::TickCount(), 0);
}

int EventLoop::RunPosted() {
    // Only what was posted before this pass runs now; later posts wait for
    // the next pass so readiness is never starved.
    size_t count = posted_.size();
    int ran = 0;
    // The count is taken before the loop, so actions posted by these actions wait for the next
    // pass.
    for (size_t i = 0; i < count && !posted_.empty(); ++i) {
        PostedAction action = std::move(posted_.front());
        posted_.pop_front();
        common::TReadEpoch::TScope epoch(readEpoch_);
        action();
        ++ran;
    }
    return ran;
}

int EventLoop::RunTimers() {
    int ran = 0;
    const int64_t now = common::TickCount();
    while (!deadlines_.empty() && deadlines_.begin()->first <= now) {
        uint64_t id = deadlines_.begin()->second;
        deadlines_.erase(deadlines_.begin());
        auto it = timers_.find(id);
        if (it == timers_.end()) continue;
        // The action is copied before erase destroys the Timer, so a one-shot timer can still run
        // it.
        PostedAction action = it->second.action;
        if (it->second.repeat) {
            // A repeating timer is rescheduled from now with an interval of at least 1 ms. A 0 ms
            // repeat would otherwise stay due and keep this while loop from ever ending.
            it->second.due = now + std::max<int64_t>(it->second.interval, 1);
            deadlines_.emplace(it->second.due, id);
        } else {
            timers_.erase(it);
        }
        common::TReadEpoch::TScope epoch(readEpoch_);
        action();
        ++ran;
    }
    // Re-arms the timerfd for the next remaining deadline, or disarms it when no timers are left.
    ArmTimerFd();
    return ran;
}

int EventLoop::Dispatch(int timeoutMs) {
    constexpr int kMaxEvents = 64;
    epoll_event events[kMaxEvents];
    // Posts waiting from an earlier pass run without waiting.
    int n = epoll_wait(epoll_, events, kMaxEvents, posted_.empty() ? timeoutMs : 0);
    if (n < 0 && errno != EINTR)
        throw std::runtime_error(std::string("epoll_wait: ") + std::strerror(errno));
    int ran = 0;
    bool timerFired = false;
    for (int i = 0; i < n; ++i) {
        uint64_t token = events[i].data.u64;
        if (token == kWakeToken) {
            Drain(wake_);
            wakePending_ = false;
            continue;
        }
        if (token == kTimerToken) {
            Drain(timerFd_);
            timerFired = true;
            continue;
        }
        // A handler may unwatch others collected in this batch: look each up.
        auto it = watchers_.find(token);
        if (it == watchers_.end()) continue;
        // The handler is copied so that it survives if it unwatches its own token while it runs.
        ReadyHandler handler = it->second.handler;
        common::TReadEpoch::TScope epoch(readEpoch_);
        handler(events[i].events);
        ++ran;
    }
    // Timers also run when the clock shows one is due, even if this batch did not report the
    // timerfd.
    if (timerFired || (!deadlines_.empty() && deadlines_.begin()->first <= common::TickCount()))
        ran += RunTimers();
    ran += RunPosted();
    // Posts made while running stay for the next pass: Fd() stays readable.
    if (!posted_.empty() && !running_) Wake();
    return ran;
}

void EventLoop::Run() {
    quit_ = false;
    running_ = true;
    try {
        while (!quit_)
            Dispatch(-1);
    } catch (...) {
        // running_ is cleared before rethrowing, so later posts write the eventfd again as an
        // embedded loop needs.
        running_ = false;
        throw;
    }
    running_ = false;
}

void EventLoop::Quit() {
    quit_ = true;
    // The wake makes a blocking epoll_wait(-1) inside Run return, so quit_ is checked.
    Wake();
}

} // namespace net
