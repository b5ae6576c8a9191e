// Failed logins per client address within a sliding window, so an address
// that keeps guessing passwords can be banned.
#pragma once

#include <cstdint>
#include <deque>
#include <iterator>
#include <string>
#include <unordered_map>

namespace access_control {

class TLoginFailures {
  public:
    // Ten minutes: the window the ban threshold counts failures in.
    static constexpr int64_t kWindowMs = 10 * 60 * 1000;

    // Records a failure of `address` at tick `now`; true when the address
    // has `limit` failures (or more) within the window. The count starts
    // again after a true result.
    bool Record(const std::string& address, int64_t now, int limit);
    // Drops addresses whose failures all left the window.
    void Prune(int64_t now);
    size_t AddressCount() const { return failures_.size(); }

  private:
    std::unordered_map<std::string, std::deque<int64_t>> failures_;
};

} // namespace access_control
