// Admission by client address: the deny and allow lists of config.ini
// (sections "IP Deny" and "IP Allow", keys IP0, IP1, ... without gaps).
#pragma once

#include "access/IpBans.h"
#include "common/IniFile.h"

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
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
// meanwhile (`now`): entries added there since are appended, entries taken
// out there since are dropped from `edited`.
std::vector<std::string> WithChangesSince(std::vector<std::string> edited,
                                          const std::vector<std::string>& loaded,
                                          const std::vector<std::string>& now);

// The lists made ready for matching, so admission costs the same with ten
// entries or ten thousand: the texts of each pass in a set (an address
// matches when one of its substrings is in it), the bans by address.
class TAdmissionRules {
  public:
    TAdmissionRules(const std::vector<std::string>& deny, const std::vector<std::string>& allow,
                    const std::vector<TIpBan>& bans);
    // `now`: seconds since the epoch, for the bans' expiry.
    bool IsAdmitted(const std::string& address, int64_t now) const;
    // The address has a ban in force.
    bool IsBanned(const std::string& address, int64_t now) const;

  private:
    struct THash {
        using is_transparent = void;
        size_t operator()(std::string_view text) const {
            return std::hash<std::string_view>()(text);
        }
    };
    using TTexts = std::unordered_set<std::string, THash, std::equal_to<>>;
    struct TPass {
        TTexts Texts;
        size_t Longest = 0;
        bool Matches(const std::string& address) const;
    };
    static TPass Compile(const std::vector<std::string>& list);

    TPass deny_, allow_;
    std::unordered_map<std::string, int64_t> bans_;
};

// The two lists and the bans over a config.ini, read afresh at every call
// (made ready again only when the file changed); a missing file or section
// reads as an empty list.
class TIpAccessList {
  public:
    explicit TIpAccessList(std::string configIniPath, common::TReadEpoch* epoch = nullptr)
        : ini_(std::move(configIniPath), epoch), bans_(ini_.FileName(), epoch) {}

    const std::string& FileName() const { return ini_.FileName(); }

    // IP0, IP1, ... as stored, up to the first empty or missing value.
    std::vector<std::string> DenyList() const { return ReadList(kIpDenySection); }
    std::vector<std::string> AllowList() const { return ReadList(kIpAllowSection); }

    // A ban in force refuses whatever the lists say; then the deny pass and
    // the allow pass. `now`: seconds since the epoch (0: the clock's).
    bool IsAdmitted(const std::string& address, int64_t now = 0) const;

    const TIpBans& Bans() const { return bans_; }

    // Bans an address (see TIpBans::Add) at once: when the file cannot take
    // it now (another program holds the folder's lock, the disk is full),
    // the ban is kept here, in force for admission, and written by a later
    // WritePendingBans. Returns why it waits, the first time bans start
    // waiting (empty otherwise); raises std::invalid_argument for a text
    // that is no address.
    std::string Ban(const std::string& address, int64_t until, size_t cap, bool byOperator);
    // Writes the bans that wait; false (with the reason) when some still do.
    bool WritePendingBans(std::string& failure);
    size_t PendingBans() const { return pending_.size(); }

    // Erases both sections, then writes each list in order at IP0, IP1, ...
    // skipping blank items, so the numbering has no gaps.
    void Write(const std::vector<std::string>& denyList,
               const std::vector<std::string>& allowList) const;

  private:
    std::vector<std::string> ReadList(const char* section) const;
    void WriteList(const char* section, const std::vector<std::string>& list) const;

    struct TPendingBan {
        std::string Address;
        int64_t Until;
        size_t Cap;
        bool ByOperator;
    };

    common::TIniFile ini_;
    TIpBans bans_;
    std::vector<TPendingBan> pending_;
    // Made from the parse `rulesFrom_` while the file stays unchanged.
    mutable std::shared_ptr<const void> rulesFrom_;
    mutable std::unique_ptr<TAdmissionRules> rules_;
};

} // namespace access_control
