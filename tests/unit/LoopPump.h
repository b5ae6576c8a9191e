// Runs a test's event loop until a condition holds or time runs out.
#pragma once

#include "common/Clock.h"
#include "net/EventLoop.h"

#include <functional>

inline bool PumpUntil(net::EventLoop& loop, const std::function<bool()>& done,
                      int timeoutMs = 5000) {
    const int64_t end = common::TickCount() + timeoutMs;
    while (!done()) {
        if (common::TickCount() > end) return false;
        loop.Dispatch(10);
    }
    return true;
}

// Lets the loop run for a while, for checking that something does not happen.
inline void PumpFor(net::EventLoop& loop, int ms) {
    PumpUntil(loop, [] { return false; }, ms);
}
