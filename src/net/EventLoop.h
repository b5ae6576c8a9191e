// An event loop: epoll readiness, posted actions (FIFO, woken through an
// eventfd) and timers (a timerfd armed for the earliest one), all run on the
// calling thread. Headless, `Run` drives it; a GUI embeds it by watching
// `Fd()` and calling `Dispatch(0)` whenever it is readable: a due timer, a
// post or a ready socket each make it readable.
#pragma once

#include "common/ReadEpoch.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <unordered_map>

namespace net {

using ReadyHandler = std::function<void(uint32_t events)>;
using PostedAction = std::function<void()>;

class EventLoop {
  public:
    EventLoop();
    ~EventLoop();
    EventLoop(const EventLoop&) = delete;
    EventLoop& operator=(const EventLoop&) = delete;

    // Watches a descriptor; returns a registration token. The handler is
    // never called after Unwatch, even for events already collected.
    uint64_t Watch(int fd, uint32_t events, ReadyHandler handler);
    void Modify(uint64_t token, uint32_t events);
    void Unwatch(uint64_t token);

    // Runs `action` later on this thread, after everything posted before it.
    void Post(PostedAction action);

    // Timers: `action` runs once after `ms` milliseconds (or every `ms` when
    // `repeat`); returns an id for CancelTimer.
    uint64_t AddTimer(int64_t ms, PostedAction action, bool repeat = false);
    void CancelTimer(uint64_t id);

    // Runs what is ready, waiting at most `timeoutMs` (-1: until something
    // happens). Returns the number of callbacks run.
    int Dispatch(int timeoutMs);
    // Dispatches until Quit.
    void Run();
    void Quit();
    bool Quitting() const { return quit_; }

    // Descriptor that becomes readable whenever Dispatch has work.
    int Fd() const { return epoll_; }
    size_t PendingPosts() const { return posted_.size(); }
    // Milliseconds until the next timer is due (0: due now), -1 without timers.
    int64_t NextTimerMs() const;
    // Each callback runs in a read epoch of its own (see TReadEpoch).
    common::TReadEpoch& ReadEpoch() { return readEpoch_; }

  private:
    struct Watcher {
        int fd;
        ReadyHandler handler;
    };
    struct Timer {
        int64_t interval;
        PostedAction action;
        bool repeat;
        int64_t due;
    };

    int RunPosted();
    int RunTimers();
    // Arms the timerfd for the earliest deadline (or disarms it).
    void ArmTimerFd();
    void Wake();

    int epoll_ = -1;
    int wake_ = -1;
    int timerFd_ = -1;
    // The eventfd has been written since Dispatch last read it: a post
    // need not write it again.
    bool wakePending_ = false;
    // Run drives the loop: a post made while it dispatches is run by the
    // next pass without a wake-up (embedded, Fd() must show every post).
    bool running_ = false;
    uint64_t nextToken_ = 1;
    std::unordered_map<uint64_t, Watcher> watchers_;
    std::deque<PostedAction> posted_;
    uint64_t nextTimer_ = 1;
    std::map<uint64_t, Timer> timers_;           // by id
    std::multimap<int64_t, uint64_t> deadlines_; // due tick -> id
    bool quit_ = false;
    common::TReadEpoch readEpoch_;
};

} // namespace net
