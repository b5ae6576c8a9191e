#include "access/UsableEntries.h"

namespace access_control {

std::shared_ptr<const TAccessEntries> TUsableEntries::Read(const std::string& login) {
    auto parse = store_.Snapshot();
    // A parse the pointer does not own (a running batch's edits) may be
    // gone by the next read, and another could take its address: its
    // entries are read and not kept.
    if (parse.use_count() == 0)
        return std::make_shared<const TAccessEntries>(ReadUsableEntries(store_, login));
    if (parse != parse_) {
        byLogin_.clear();
        parse_ = std::move(parse);
    }
    auto& kept = byLogin_[login];
    if (!kept) kept = std::make_shared<const TAccessEntries>(ReadUsableEntries(store_, login));
    return kept;
}

} // namespace access_control
