// Connections per client address that have not logged in yet, so one
// address cannot hold every slot of the server before login.
#pragma once

#include <string>
#include <unordered_map>

namespace access_control {

class TPreLoginCount {
  public:
    int Count(const std::string& address) const {
        const auto it = counts_.find(address);
        return it == counts_.end() ? 0 : it->second;
    }
    void Add(const std::string& address) { ++counts_[address]; }
    void Remove(const std::string& address) {
        const auto it = counts_.find(address);
        if (it != counts_.end() && --it->second <= 0) counts_.erase(it);
    }
    size_t Addresses() const { return counts_.size(); }

  private:
    std::unordered_map<std::string, int> counts_;
};

} // namespace access_control
