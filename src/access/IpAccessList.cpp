#include "access/IpAccessList.h"

#include "common/TextUtil.h"

#include <algorithm>

namespace access_control {

namespace {

std::string IpKey(size_t n) {
    return "IP" + std::to_string(n);
}

// True when the address matches a pattern of the list; the first pattern
// whose text is empty ends the pass.
bool AnyMatch(const std::vector<std::string>& list, const std::string& address) {
    bool matched = false;
    for (const auto& pattern : list) {
        if (PatternText(pattern).empty()) break;
        if (PatternMatches(pattern, address)) matched = true;
    }
    return matched;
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
    bool admitted = true;
    if (AnyMatch(denyList, address)) admitted = false;
    if (AnyMatch(allowList, address)) admitted = true;
    return admitted;
}

bool TIpAccessList::IsAdmitted(const std::string& address) const {
    // SECURITY: lists that exist but cannot be read now (the last
    // descriptor is taken) refuse, rather than read as empty and admit.
    if (!ini_.Readable()) return false;
    return access_control::IsAdmitted(address, DenyList(), AllowList());
}

std::vector<std::string> TIpAccessList::ReadList(const char* section) const {
    std::vector<std::string> list;
    for (size_t n = 0;; ++n) {
        std::string value = ini_.ReadString(section, IpKey(n), "");
        if (value.empty()) break;
        list.push_back(std::move(value));
    }
    return list;
}

void TIpAccessList::AddBan(const std::string& address) const {
    ini_.WriteString(kIpDenySection, IpKey(DenyList().size()), address);
}

bool TIpAccessList::RemoveBan(const std::string& address) const {
    const std::vector<std::string> deny = DenyList();
    size_t at = deny.size();
    for (size_t i = 0; i < deny.size(); ++i)
        if (deny[i] == address) at = i;
    if (at == deny.size()) return false;
    for (size_t i = at; i + 1 < deny.size(); ++i)
        ini_.WriteString(kIpDenySection, IpKey(i), deny[i + 1]);
    ini_.DeleteKey(kIpDenySection, IpKey(deny.size() - 1));
    return true;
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
