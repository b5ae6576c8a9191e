/*
 * Keeps per-address bans as lines of the ban section of the ini file, with each address reduced to
 * one canonical text so different spellings of it count as one ban. Add, Remove and LiftExpired
 * each read the section afresh through List and make their deletes and writes inside one
 * ini_.Batch.
 */
#include "access/IpBans.h"

#include "common/IniFile.h"
#include "net/SockAddr.h"

#include <algorithm>
#include <stdexcept>

namespace access_control {

std::string CanonicalAddress(const std::string& text) {
    net::TSockAddr parsed;
    if (!net::TSockAddr::FromNumeric(text, parsed)) return "";
    return parsed.Text();
}

namespace {

constexpr char kOperatorMark[] = " operator";

std::string BanValue(int64_t until, bool byOperator) {
    // A negative expiry is stored as 0, which reads back as a ban for good; for example, until -5
    // with byOperator gives "0 operator".
    return std::to_string(until < 0 ? 0 : until) + (byOperator ? kOperatorMark : "");
}

} // namespace

std::vector<TIpBan> ParseBans(const std::vector<std::pair<std::string, std::string>>& lines) {
    std::vector<TIpBan> bans;
    for (const auto& [key, value] : lines) {
        const std::string address = CanonicalAddress(key);
        std::string number = value;
        const bool byOperator = number.ends_with(kOperatorMark);
        // sizeof counts the terminating NUL, so one less is the mark's length in characters.
        if (byOperator) number.resize(number.size() - (sizeof kOperatorMark - 1));
        int64_t until = 0;
        // Lines with no valid address, an unparsable expiry or a negative one are dropped, not
        // reported.
        if (address.empty() || !common::TryParseInt64(number, until) || until < 0) continue;
        // The key is kept as written, so later deletes hit the exact line even when it is not in
        // canonical form.
        bans.push_back({address, until, byOperator, key});
    }
    return bans;
}

std::vector<TIpBan> TIpBans::List() const {
    return ParseBans(ini_.ReadSectionValues(kIpBanSection));
}

void TIpBans::Add(const std::string& address, int64_t until, size_t cap, bool byOperator) const {
    const std::string canonical = CanonicalAddress(address);
    if (canonical.empty()) throw std::invalid_argument("not an address: " + address);
    ini_.Batch([&] {
        // A renewed ban moves to the end, as the newest; every line of the
        // address goes, in whatever form it was written.
        std::vector<TIpBan> bans = List();
        for (const auto& ban : bans)
            if (ban.Address == canonical) ini_.DeleteKey(kIpBanSection, ban.Key);
        std::erase_if(bans, [&](const TIpBan& ban) { return ban.Address == canonical; });
        // SECURITY: a flood of failed logins from many addresses pushes out
        // the oldest of its own kind, never a ban the operator made.
        size_t over = cap > 0 && bans.size() + 1 > cap ? bans.size() + 1 - cap : 0;
        for (const auto& ban : bans) {
            if (over == 0) break;
            if (ban.ByOperator) continue;
            ini_.DeleteKey(kIpBanSection, ban.Key);
            --over;
        }
        ini_.WriteString(kIpBanSection, canonical, BanValue(until, byOperator));
    });
}

bool TIpBans::Remove(const std::string& address) const {
    const std::string canonical = CanonicalAddress(address);
    bool found = false;
    ini_.Batch([&] {
        found = false;
        for (const auto& ban : List())
            if (ban.Address == canonical || ban.Key == address) {
                ini_.DeleteKey(kIpBanSection, ban.Key);
                found = true;
            }
    });
    return found;
}

std::vector<std::string> TIpBans::LiftExpired(int64_t now) const {
    std::vector<std::string> lifted;
    const auto current = List();
    bool any = false;
    for (const auto& ban : current)
        any |= !ban.InForce(now);
    // This first pass only reads, so the file is not rewritten when no ban has ended.
    if (!any) return lifted; // the common case writes nothing
    ini_.Batch([&] {
        lifted.clear();
        for (const auto& ban : List())
            if (!ban.InForce(now)) {
                ini_.DeleteKey(kIpBanSection, ban.Key);
                lifted.push_back(ban.Address);
            }
    });
    return lifted;
}

} // namespace access_control
