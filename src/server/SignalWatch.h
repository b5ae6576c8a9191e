// Delivers SIGINT, SIGTERM and SIGHUP through the event loop (signalfd), so
// a shutdown (SIGINT, SIGTERM) or a re-open of the log file after rotation
// (SIGHUP) runs as an ordinary handler on the one thread.
#pragma once

#include "net/EventLoop.h"

#include <functional>

namespace server {

// Blocks SIGINT, SIGTERM and SIGHUP for the process, so they wait for the
// loop instead of ending it. Call before anything else can receive them.
void BlockShutdownSignals();

class TSignalWatch {
  public:
    // Raises std::runtime_error when the signal descriptor cannot be made.
    TSignalWatch(net::EventLoop& loop, std::function<void(int signal)> onSignal);
    ~TSignalWatch();
    TSignalWatch(const TSignalWatch&) = delete;
    TSignalWatch& operator=(const TSignalWatch&) = delete;

  private:
    void Drain();

    net::EventLoop& loop_;
    std::function<void(int)> onSignal_;
    int fd_ = -1;
    uint64_t token_ = 0;
};

} // namespace server
