#include "net/EventLoop.h"

#include "common/Clock.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace net {

namespace {
constexpr uint64_t kWakeToken = 0;
}

EventLoop::EventLoop() {
    epoll_ = epoll_create1(EPOLL_CLOEXEC);
    wake_ = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (epoll_ < 0 || wake_ < 0)
        throw std::runtime_error(std::string("event loop: ") + std::strerror(errno));
    epoll_event ev{};
    ev.events = EPOLLIN;
    ev.data.u64 = kWakeToken;
    epoll_ctl(epoll_, EPOLL_CTL_ADD, wake_, &ev);
}

EventLoop::~EventLoop() {
    close(wake_);
    close(epoll_);
}

EventLoop& EventLoop::Instance() {
    static EventLoop loop;
    return loop;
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
    Wake();
}

void EventLoop::Wake() {
    uint64_t one = 1;
    ssize_t n = write(wake_, &one, sizeof one);
    (void)n;
}

uint64_t EventLoop::AddTimer(int64_t ms, PostedAction action, bool repeat) {
    if (ms < 0) ms = 0;
    uint64_t id = nextTimer_++;
    timers_.emplace(id, Timer{ms, std::move(action), repeat});
    deadlines_.emplace(common::TickCount() + ms, id);
    Wake();
    return id;
}

void EventLoop::CancelTimer(uint64_t id) {
    timers_.erase(id);
}

int EventLoop::RunPosted() {
    // Only what was posted before this pass runs now; later posts wait for
    // the next pass so readiness is never starved.
    size_t count = posted_.size();
    int ran = 0;
    for (size_t i = 0; i < count && !posted_.empty(); ++i) {
        PostedAction action = std::move(posted_.front());
        posted_.pop_front();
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
        if (it == timers_.end()) continue; // cancelled
        PostedAction action = it->second.action;
        if (it->second.repeat)
            deadlines_.emplace(now + std::max<int64_t>(it->second.interval, 1), id);
        else
            timers_.erase(it);
        action();
        ++ran;
    }
    return ran;
}

int EventLoop::TimeoutUntilNextTimer(int timeoutMs) const {
    if (!posted_.empty()) return 0;
    // Skip cancelled timers' deadlines cheaply: an early wake-up is harmless.
    if (deadlines_.empty()) return timeoutMs;
    int64_t wait = deadlines_.begin()->first - common::TickCount();
    if (wait < 0) wait = 0;
    if (timeoutMs < 0 || wait < timeoutMs) return static_cast<int>(wait);
    return timeoutMs;
}

int EventLoop::Dispatch(int timeoutMs) {
    constexpr int kMaxEvents = 64;
    epoll_event events[kMaxEvents];
    int n = epoll_wait(epoll_, events, kMaxEvents, TimeoutUntilNextTimer(timeoutMs));
    if (n < 0 && errno != EINTR)
        throw std::runtime_error(std::string("epoll_wait: ") + std::strerror(errno));
    int ran = 0;
    for (int i = 0; i < n; ++i) {
        uint64_t token = events[i].data.u64;
        if (token == kWakeToken) {
            uint64_t count = 0;
            ssize_t r = read(wake_, &count, sizeof count);
            (void)r;
            continue;
        }
        // A handler may unwatch others collected in this batch: look each up.
        auto it = watchers_.find(token);
        if (it == watchers_.end()) continue;
        ReadyHandler handler = it->second.handler;
        handler(events[i].events);
        ++ran;
    }
    ran += RunTimers();
    ran += RunPosted();
    return ran;
}

void EventLoop::Run() {
    quit_ = false;
    while (!quit_)
        Dispatch(-1);
}

void EventLoop::Quit() {
    quit_ = true;
    Wake();
}

} // namespace net
