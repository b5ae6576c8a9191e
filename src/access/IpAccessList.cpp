#include "access/IpAccessList.h"

#include "common/TextUtil.h"

#include <stdexcept>

#include <algorithm>
#include <ctime>

namespace access_control {

namespace {

std::string IpKey(size_t n) {
    return "IP" + std::to_string(n);
}

} // namespace

std::string PatternText(const std::string& pattern) {
    std::string text = pattern;
    const size_t star = text.find('*');
    if (star != std::string::npos) text.erase(star, 1);
    return text;
}

bool PatternMatches(const std::string& pattern, const std::string& address) {
    const std::string text = PatternText(pattern);
    return address.find(text) != std::string::npos;
}

bool IsAdmitted(const std::string& address, const std::vector<std::string>& denyList,
                const std::vector<std::string>& allowList) {
    return TAdmissionRules(denyList, allowList, {}).IsAdmitted(address, 0);
}

TAdmissionRules::TPass TAdmissionRules::Compile(const std::vector<std::string>& list) {
    TPass pass;
    for (const auto& pattern : list) {
        std::string text = PatternText(pattern);
        if (text.empty()) break; // ends the pass
        pass.Longest = std::max(pass.Longest, text.size());
        pass.Texts.insert(std::move(text));
    }
    return pass;
}

bool TAdmissionRules::TPass::Matches(const std::string& address) const {
    // Every substring of the (short) address looked up once: the cost does
    // not grow with the number of patterns.
    const std::string_view view(address);
    for (size_t start = 0; start < view.size(); ++start)
        for (size_t length = 1; length <= Longest && start + length <= view.size(); ++length)
            if (Texts.find(view.substr(start, length)) != Texts.end()) return true;
    return false;
}

TAdmissionRules::TAdmissionRules(const std::vector<std::string>& deny,
                                 const std::vector<std::string>& allow,
                                 const std::vector<TIpBan>& bans)
    : deny_(Compile(deny)), allow_(Compile(allow)) {
    for (const auto& ban : bans)
        bans_[ban.Address] = ban.Until;
}

bool TAdmissionRules::IsBanned(const std::string& address, int64_t now) const {
    const auto it = bans_.find(address);
    return it != bans_.end() && TIpBan{address, it->second}.InForce(now);
}

bool TAdmissionRules::IsAdmitted(const std::string& address, int64_t now) const {
    // SECURITY: a ban matches its one address only, and no allow pattern
    // lifts it (a trusted range still stops a host that guessed passwords).
    if (IsBanned(address, now)) return false;
    bool admitted = true;
    if (deny_.Matches(address)) admitted = false;
    if (allow_.Matches(address)) admitted = true;
    return admitted;
}

std::string TIpAccessList::Ban(const std::string& address, int64_t until, size_t cap,
                               bool byOperator) {
    const std::string canonical = CanonicalAddress(address);
    if (canonical.empty()) throw std::invalid_argument("not an address: " + address);
    const bool wasWaiting = !pending_.empty();
    std::erase_if(pending_, [&](const TPendingBan& b) { return b.Address == canonical; });
    pending_.push_back({canonical, until, cap, byOperator});
    std::string failure;
    if (WritePendingBans(failure) || wasWaiting) return {};
    return failure;
}

bool TIpAccessList::WritePendingBans(std::string& failure) {
    while (!pending_.empty()) {
        const TPendingBan& ban = pending_.front();
        try {
            bans_.Add(ban.Address, ban.Until, ban.Cap, ban.ByOperator);
        } catch (const common::EIniFileException& e) {
            failure = e.what();
            return false;
        }
        pending_.erase(pending_.begin());
    }
    return true;
}

bool TIpAccessList::IsAdmitted(const std::string& address, int64_t now) const {
    if (now == 0) now = ::time(nullptr);
    // Bans not written yet are in force all the same.
    for (const auto& ban : pending_)
        if (ban.Address == address && TIpBan{address, ban.Until}.InForce(now)) return false;
    // SECURITY: lists that exist but cannot be read now (the last
    // descriptor is taken) refuse, rather than read as empty and admit.
    if (!ini_.Readable()) return false;
    const auto snapshot = ini_.Snapshot();
    if (!rules_ || snapshot != rulesFrom_) {
        rules_ = std::make_unique<TAdmissionRules>(
            DenyList(), AllowList(), ParseBans(ini_.ReadSectionValues(kIpBanSection)));
        rulesFrom_ = snapshot;
    }
    return rules_->IsAdmitted(address, now);
}

std::vector<std::string> TIpAccessList::ReadList(const char* section) const {
    // One pass over the section: IP0, IP1, ... up to the first gap (the
    // first line of a name counts, as a lookup would find it).
    std::unordered_map<std::string, std::string> byName;
    for (auto& [name, value] : ini_.ReadSectionValues(section))
        byName.emplace(common::UpperCase(name), std::move(value));
    std::vector<std::string> list;
    for (size_t n = 0;; ++n) {
        const auto it = byName.find("IP" + std::to_string(n));
        if (it == byName.end() || it->second.empty()) break;
        list.push_back(it->second);
    }
    return list;
}

void TIpAccessList::WriteList(const char* section, const std::vector<std::string>& list) const {
    size_t n = 0;
    for (const auto& item : list)
        if (!common::Trim(item).empty()) ini_.WriteString(section, IpKey(n++), item);
}

void TIpAccessList::Write(const std::vector<std::string>& denyList,
                          const std::vector<std::string>& allowList) const {
    // One store of the file: a failed write keeps the previous lists whole.
    ini_.Batch([&] {
        ini_.EraseSection(kIpDenySection);
        ini_.EraseSection(kIpAllowSection);
        WriteList(kIpDenySection, denyList);
        WriteList(kIpAllowSection, allowList);
    });
}

std::vector<std::string> WithChangesSince(std::vector<std::string> edited,
                                          const std::vector<std::string>& loaded,
                                          const std::vector<std::string>& now) {
    auto contains = [](const std::vector<std::string>& list, const std::string& item) {
        return std::find(list.begin(), list.end(), item) != list.end();
    };
    for (const auto& gone : loaded)
        if (!contains(now, gone)) {
            auto at = std::find(edited.begin(), edited.end(), gone);
            if (at != edited.end()) edited.erase(at);
        }
    for (const auto& added : now)
        if (!contains(loaded, added) && !contains(edited, added)) edited.push_back(added);
    return edited;
}

} // namespace access_control
