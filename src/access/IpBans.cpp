#include "access/IpBans.h"

#include "common/IniFile.h"
#include "net/SockAddr.h"

#include <stdexcept>

namespace access_control {

std::string CanonicalAddress(const std::string& text) {
    net::TSockAddr parsed;
    if (!net::TSockAddr::FromNumeric(text, parsed)) return "";
    return parsed.Text();
}

std::vector<TIpBan> ParseBans(const std::vector<std::pair<std::string, std::string>>& lines) {
    std::vector<TIpBan> bans;
    for (const auto& [key, value] : lines) {
        const std::string address = CanonicalAddress(key);
        int64_t until = 0;
        if (address.empty() || !common::TryParseInt64(value, until) || until < 0) continue;
        bans.push_back({address, until});
    }
    return bans;
}

std::vector<TIpBan> TIpBans::List() const {
    return ParseBans(ini_.ReadSectionValues(kIpBanSection));
}

void TIpBans::Add(const std::string& address, int64_t until, size_t cap) const {
    const std::string canonical = CanonicalAddress(address);
    if (canonical.empty()) throw std::invalid_argument("not an address: " + address);
    ini_.Batch([&] {
        // A renewed ban moves to the end, as the newest.
        ini_.DeleteKey(kIpBanSection, canonical);
        const auto lines = ini_.ReadSectionValues(kIpBanSection);
        if (cap > 0 && lines.size() + 1 > cap)
            for (size_t i = 0; i < lines.size() + 1 - cap; ++i)
                ini_.DeleteKey(kIpBanSection, lines[i].first);
        ini_.WriteString(kIpBanSection, canonical, std::to_string(until < 0 ? 0 : until));
    });
}

bool TIpBans::Remove(const std::string& address) const {
    const std::string canonical = CanonicalAddress(address);
    bool found = false;
    ini_.Batch([&] {
        found = ini_.ValueExists(kIpBanSection, canonical.empty() ? address : canonical);
        if (found) ini_.DeleteKey(kIpBanSection, canonical.empty() ? address : canonical);
    });
    return found;
}

std::vector<std::string> TIpBans::LiftExpired(int64_t now) const {
    std::vector<std::string> lifted;
    const auto current = List();
    bool any = false;
    for (const auto& ban : current)
        any |= !ban.InForce(now);
    if (!any) return lifted; // the common case writes nothing
    ini_.Batch([&] {
        lifted.clear();
        for (const auto& ban : List())
            if (!ban.InForce(now)) {
                ini_.DeleteKey(kIpBanSection, ban.Address);
                lifted.push_back(ban.Address);
            }
    });
    return lifted;
}

} // namespace access_control
