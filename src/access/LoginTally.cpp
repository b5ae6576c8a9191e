/*
 * Keeps tally entries in a vector searched linearly with case-blind comparison; Update re-appends,
 * so the most recently updated key sits last.
 */
#include "access/LoginTally.h"

#include "common/TextUtil.h"

#include <algorithm>

namespace access_control {

int TLoginTally::Count(const std::string& name) const {
    for (const auto& e : entries_)
        if (common::SameText(e.Name, name)) return e.Count;
    return 0;
}

void TLoginTally::Update(const std::string& name, int count) {
    auto it = std::find_if(entries_.begin(), entries_.end(),
                           [&](const TEntry& e) { return common::SameText(e.Name, name); });
    // Erasing before appending leaves one entry per name as long as only Update writes; a new name
    // is simply appended.
    if (it != entries_.end()) entries_.erase(it);
    entries_.push_back(TEntry{name, count});
}

std::string AddressTallyKey(const std::string& userName, const std::string& peerAddr) {
    return userName + "-" + peerAddr;
}

} // namespace access_control
