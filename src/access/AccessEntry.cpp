/*
 * Splits one access entry into fields once, at construction, and serves them by position: path at
 * 0, flag string at 1, link name at 2. Every accessor goes through Field, which raises
 * EAccessEntryError naming the whole value and the missing field.
 */
#include "access/AccessEntry.h"

#include "common/NativePath.h"
#include "common/TextUtil.h"

namespace access_control {

std::vector<std::string> SplitAccessEntry(const std::string& value) {
    std::vector<std::string> fields;
    size_t start = 0;
    while (start < value.size()) {
        size_t bar = value.find('|', start);
        if (bar == std::string::npos) bar = value.size();
        fields.push_back(value.substr(start, bar - start));
        // Scanning resumes past each bar, so "a||b" gives "a", "", "b".
        start = bar + 1;
    }
    return fields;
}

TAccessEntry::TAccessEntry(const std::string& value)
    : value_(value), fields_(SplitAccessEntry(value)) {
    // Only the path is converted; the flags and link name stay as written.
    if (!fields_.empty()) fields_[0] = common::LocalToNative(fields_[0]);
}

const std::string& TAccessEntry::Field(size_t index, const char* what) const {
    if (index >= fields_.size())
        throw EAccessEntryError(
            common::Format("Access entry \"%s\" has no %s", value_.c_str(), what));
    return fields_[index];
}

const std::string& TAccessEntry::Path() const {
    return Field(0, "path");
}

const std::string& TAccessEntry::Flags() const {
    return Field(1, "flag string");
}

const std::string& TAccessEntry::LinkName() const {
    return Field(2, "link name");
}

bool TAccessEntry::HasRight(char letter) const {
    return Flags().find(letter) != std::string::npos;
}

} // namespace access_control
