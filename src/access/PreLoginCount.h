// Connections per client address that have not logged in yet, so one
// address cannot hold every slot of the server before login.
#pragma once

#include <arpa/inet.h>
#include <cstring>
#include <string>
#include <unordered_map>

namespace access_control {

class TPreLoginCount {
  public:
    int Count(const std::string& address) const {
        const auto it = counts_.find(KeyOf(address));
        return it == counts_.end() ? 0 : it->second;
    }
    void Add(const std::string& address) { ++counts_[KeyOf(address)]; }
    void Remove(const std::string& address) {
        const auto it = counts_.find(KeyOf(address));
        if (it != counts_.end() && --it->second <= 0) counts_.erase(it);
    }
    // An IPv6 client holds a whole /64 (its network): counted together,
    // its addresses cannot each take the cap anew.
    static std::string KeyOf(const std::string& address) {
        in6_addr v6{};
        if (inet_pton(AF_INET6, address.c_str(), &v6) != 1) return address;
        std::memset(&v6.s6_addr[8], 0, 8);
        char text[INET6_ADDRSTRLEN] = {};
        inet_ntop(AF_INET6, &v6, text, sizeof text);
        return std::string(text) + "/64";
    }
    size_t Addresses() const { return counts_.size(); }

  private:
    std::unordered_map<std::string, int> counts_;
};

} // namespace access_control
