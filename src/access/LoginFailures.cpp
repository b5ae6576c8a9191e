/*
 * Stores each address's failure ticks oldest first, so expiry only pops the front; Record trims
 * before counting, and Prune clears addresses Record no longer touches.
 */
#include "access/LoginFailures.h"

namespace access_control {

namespace {

void DropOld(std::deque<int64_t>& times, int64_t now) {
    while (!times.empty() && now - times.front() >= TLoginFailures::kWindowMs)
        times.pop_front();
}

} // namespace

bool TLoginFailures::Record(const std::string& address, int64_t now, int limit) {
    if (limit <= 0) return false;
    auto& times = failures_[address];
    DropOld(times, now);
    times.push_back(now);
    // With limit 3 and failures at ticks 0, 1000 and 2000, the third call finds three in the
    // window, erases the address and returns true.
    if (static_cast<int>(times.size()) < limit) return false;
    failures_.erase(address);
    return true;
}

void TLoginFailures::Prune(int64_t now) {
    for (auto it = failures_.begin(); it != failures_.end();) {
        DropOld(it->second, now);
        it = it->second.empty() ? failures_.erase(it) : std::next(it);
    }
}

} // namespace access_control
