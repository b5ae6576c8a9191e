// A login tally: per key, the number of sessions currently counted as logged
// in. The account tally is keyed by user name, the address tally by user
// name, "-" and peer address. Keys compare without regard to letter case.
// Lives in memory for the program's run; never saved.
#pragma once

#include <string>
#include <vector>

namespace access_control {

class TLoginTally {
  public:
    struct TEntry {
        std::string Name;
        int Count = 0;
    };

    // The count of the first entry of that name; 0 when there is none.
    int Count(const std::string& name) const;
    // Removes the first entry of that name, then appends it with `count`.
    void Update(const std::string& name, int count);

    // The entries in list order (a count that reached 0 stays listed).
    const std::vector<TEntry>& Entries() const { return entries_; }

  private:
    std::vector<TEntry> entries_;
};

// Key of the address tally.
std::string AddressTallyKey(const std::string& userName, const std::string& peerAddr);

} // namespace access_control
