// Bans of single client addresses (after failed logins, or by the
// operator): the [IP Ban] section of config.ini, one ADDRESS=EXPIRY line per
// address in the order they were made, EXPIRY in seconds since the epoch (0:
// for good) followed by " operator" for the operator's own, so a restart
// keeps each expiry. A ban matches exactly its one address; the operator's
// [IP Deny] patterns are kept apart. The cap on bans drops the oldest bans
// after failed logins, never the operator's.
#pragma once

#include "common/IniFile.h"

#include <cstdint>
#include <string>
#include <vector>

namespace access_control {

inline constexpr char kIpBanSection[] = "IP Ban";

struct TIpBan {
    TIpBan() = default;
    TIpBan(std::string address, int64_t until, bool byOperator = false, std::string key = {})
        : Address(std::move(address)), Until(until), ByOperator(byOperator), Key(std::move(key)) {}

    std::string Address;
    int64_t Until = 0; // seconds since the epoch; 0: for good
    bool ByOperator = false;
    std::string Key; // the line's key as written (a hand-written form too)

    // Still in force at `now` (seconds since the epoch).
    bool InForce(int64_t now) const { return Until == 0 || Until > now; }
    friend bool operator==(const TIpBan& a, const TIpBan& b) {
        return a.Address == b.Address && a.Until == b.Until && a.ByOperator == b.ByOperator;
    }
};

// Reads the section's lines as bans; lines that are no address or no
// expiry are skipped.
std::vector<TIpBan> ParseBans(const std::vector<std::pair<std::string, std::string>>& lines);

// A client address as bans store it: the numeric form the system prints
// (so "::FFFF:10.0.0.1" and "10.0.0.1" are one address), or empty when the
// text is no address.
std::string CanonicalAddress(const std::string& text);

class TIpBans {
  public:
    explicit TIpBans(std::string configIniPath, common::TReadEpoch* epoch = nullptr)
        : ini_(std::move(configIniPath), epoch) {
        ini_.SetLockWait(0);
    }

    // Oldest first.
    std::vector<TIpBan> List() const;
    // Bans the address until `until` (0: for good), replacing an earlier ban
    // of it; when more than `cap` bans (0: no cap) would remain, the oldest
    // bans after failed logins go. Raises common::EIniFileException when it
    // cannot be written now (another program holds the folder's lock: the
    // loop never waits for it), and std::invalid_argument for a text that
    // is no address.
    void Add(const std::string& address, int64_t until, size_t cap, bool byOperator = false) const;
    // False when the address had no ban.
    bool Remove(const std::string& address) const;
    // Takes the bans that ended at or before `now` out; their addresses.
    std::vector<std::string> LiftExpired(int64_t now) const;

  private:
    common::TIniFile ini_;
};

} // namespace access_control
