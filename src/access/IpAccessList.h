// Admission by client address: the deny and allow lists of config.ini
// (sections "IP Deny" and "IP Allow", keys IP0, IP1, ... without gaps).
#pragma once

#include "common/IniFile.h"

#include <string>
#include <vector>

namespace access_control {

inline constexpr char kIpDenySection[] = "IP Deny";
inline constexpr char kIpAllowSection[] = "IP Allow";

// The text a pattern stands for: the pattern without its first "*". An empty
// result ends the pass it occurs in ("*" alone does).
std::string PatternText(const std::string& pattern);

// The pattern's text occurs anywhere in the dotted address, so 10.0.0.1 also
// matches 10.0.0.12 and 110.0.0.1, and 192.168.1.* every 192.168.1.x.
bool PatternMatches(const std::string& pattern, const std::string& address);

// The deny pass, then the allow pass: a deny match refuses, a later allow
// match admits again. Each pass stops at the first pattern whose text is
// empty. With no deny match every address is admitted.
bool IsAdmitted(const std::string& address, const std::vector<std::string>& denyList,
                const std::vector<std::string>& allowList);

// A list the operator edited from `loaded`, with what changed in the file
// meanwhile (`now`): entries added there since (a ban) are appended, entries
// taken out there since (an expired ban lifted) are dropped from `edited`.
std::vector<std::string> WithChangesSince(std::vector<std::string> edited,
                                          const std::vector<std::string>& loaded,
                                          const std::vector<std::string>& now);

// The two lists over a config.ini, read afresh at every call; a missing file
// or section reads as an empty list.
class TIpAccessList {
  public:
    explicit TIpAccessList(std::string configIniPath, common::TReadEpoch* epoch = nullptr)
        : ini_(std::move(configIniPath), epoch) {}

    const std::string& FileName() const { return ini_.FileName(); }

    // IP0, IP1, ... as stored, up to the first empty or missing value.
    std::vector<std::string> DenyList() const { return ReadList(kIpDenySection); }
    std::vector<std::string> AllowList() const { return ReadList(kIpAllowSection); }

    bool IsAdmitted(const std::string& address) const;

    // Writes the address at the first IPn of the deny list that is empty or
    // missing. Raises common::EIniFileException when it cannot be written.
    void AddBan(const std::string& address) const;
    // Takes the last entry that is exactly `address` out of the deny list,
    // moving the entries after it up so the numbering keeps no gap (a
    // failure midway leaves an entry twice, never one lost). False when no
    // entry is that address.
    bool RemoveBan(const std::string& address) const;

    // Erases both sections, then writes each list in order at IP0, IP1, ...
    // skipping blank items, so the numbering has no gaps.
    void Write(const std::vector<std::string>& denyList,
               const std::vector<std::string>& allowList) const;

  private:
    std::vector<std::string> ReadList(const char* section) const;
    void WriteList(const char* section, const std::vector<std::string>& list) const;

    common::TIniFile ini_;
};

} // namespace access_control
