// Headless output of the activity log: every line added to the view is
// written to a descriptor (standard output) as its visible text. The loop
// never waits for the reader: lines wait in a bounded buffer while the
// descriptor is full, are dropped (and counted) when the buffer is full too,
// and a "N log lines dropped" line says so once the reader caught up.
#pragma once

#include "core/LogView.h"
#include "net/EventLoop.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace core {

// Observes the view's added lines while it lives; borrows the view, the loop
// and the descriptor, all of which must outlive it.
class TLogConsoleSink {
  public:
    static constexpr size_t kMaxWaiting = 256 * 1024;

    TLogConsoleSink(TLogView& view, net::EventLoop& loop, int fd);
    // Gives what waits a short while to go out.
    ~TLogConsoleSink();
    TLogConsoleSink(const TLogConsoleSink&) = delete;
    TLogConsoleSink& operator=(const TLogConsoleSink&) = delete;

  private:
    void Add(const std::string& text);
    // Writes what it can without waiting; watches the descriptor for the rest.
    void Drain();
    // One write that never waits: bytes taken, 0 when the descriptor is
    // full, -1 when it is gone for good.
    long TryWrite(const char* data, size_t length) const;
    void WatchWritable(bool on);

    net::EventLoop& loop_;
    int fd_;
    bool regularFile_ = false;
    bool socket_ = false; // a socket takes a send that never blocks; anything else a write
    bool terminal_ = false;
    bool broken_ = false;
    std::string waiting_;
    uint64_t dropped_ = 0;
    uint64_t watch_ = 0;
    common::TSubscription subscription_;
};

} // namespace core
