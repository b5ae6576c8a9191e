#include "access/VirtualTree.h"

#include "common/FileSystem.h"
#include "common/TextUtil.h"

namespace access_control {

using common::UpperCase;

TAccessEntries ReadUsableEntries(const TAccountStore& store, const std::string& login) {
    TAccessEntries entries;
    for (const auto& value : store.ReadAccessEntries(login))
        if (!value.empty()) entries.emplace_back(value);
    if (entries.empty() || store.ReadAccessEntries(login).front().empty())
        throw EAccessEntryError("Account \"" + login + "\" has no usable access entry");
    return entries;
}

bool ContainsText(const std::string& needle, const std::string& hay) {
    return UpperCase(hay).find(UpperCase(needle)) != std::string::npos;
}

bool SameNativePath(const std::string& a, const std::string& b) {
    return common::SameText(a, b);
}

std::string EntryPath(const TAccessEntry& entry) {
    std::string path = entry.Path();
    if (path.empty() || path.back() != '\\') path += '\\';
    return path;
}

std::string NormalisePath(const std::string& native) {
    if (native.size() < 2 || native[1] != ':') return native;
    const std::string drive = native.substr(0, 2);
    const bool trailing = !native.empty() && native.back() == '\\';
    std::vector<std::string> parts;
    size_t start = 2;
    while (start <= native.size()) {
        size_t end = native.find('\\', start);
        if (end == std::string::npos) end = native.size();
        std::string part = native.substr(start, end - start);
        if (part == "..") {
            if (!parts.empty()) parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        start = end + 1;
    }
    std::string out = drive + "\\";
    for (size_t i = 0; i < parts.size(); ++i)
        out += parts[i] + (i + 1 < parts.size() ? "\\" : "");
    if (trailing && !parts.empty()) out += '\\';
    return out;
}

std::string DirectoryPart(const std::string& native) {
    size_t at = native.rfind('\\');
    return at == std::string::npos ? std::string() : native.substr(0, at + 1);
}

std::string NamePart(const std::string& native) {
    size_t at = native.rfind('\\');
    return at == std::string::npos ? native : native.substr(at + 1);
}

namespace {

// Every occurrence of `from` (letter case ignored) replaced by `to`.
std::string ReplaceAllText(const std::string& text, const std::string& from,
                           const std::string& to) {
    if (from.empty()) return text;
    std::string out;
    const std::string upperText = UpperCase(text), upperFrom = UpperCase(from);
    size_t at = 0;
    for (;;) {
        size_t hit = upperText.find(upperFrom, at);
        if (hit == std::string::npos) break;
        out += text.substr(at, hit - at) + to;
        at = hit + from.size();
    }
    return out + text.substr(at);
}

} // namespace

std::string MapVirtualPath(const TAccessEntries& entries, const std::string& home,
                           const std::string& path) {
    std::string mapped = path;
    for (const auto& entry : entries) {
        if (!entry.HasRight(rights::VirtualLink)) continue;
        std::string link = entry.LinkName();
        if (link.empty() || link.back() != '\\') link += '\\';
        // The part of the path from the backslash that ends the home directory on.
        std::string tail = home.empty() || mapped.size() < home.size() - 1
                               ? std::string()
                               : mapped.substr(home.size() - 1);
        if (ContainsText(link, tail)) {
            std::string target = entry.Path();
            if (target.empty() || target.back() != '\\') target += '\\';
            mapped = ReplaceAllText(mapped, home + link, target);
        }
    }
    return mapped;
}

bool IsCovered(const TAccessEntries& entries, const std::string& path) {
    for (const auto& entry : entries)
        if (ContainsText(EntryPath(entry), path)) return true;
    return false;
}

bool IsNoAccess(const TAccessEntries& entries, const std::string& directory) {
    for (const auto& entry : entries)
        if (ContainsText(EntryPath(entry), directory) && entry.HasRight(rights::NoAccess))
            return true;
    return false;
}

TChangeDirectoryResult CheckChangeDirectory(const TAccessEntries& entries, const std::string& home,
                                            const std::string& directory) {
    TChangeDirectoryResult result;
    std::string dir = directory;
    // The home directory is the client's root: a directory above it (".."
    // at home, however deep the home lies) stays at home.
    if (dir.size() < home.size() && common::StartsWithText(home, dir)) dir = home;
    if (!ContainsText(home, dir)) dir = home + (dir.size() > 3 ? dir.substr(3) : std::string());
    if (directory.size() < 4) dir = home;
    result.Directory = dir;

    std::string target = NormalisePath(dir);
    if (target.empty() || target.back() != '\\') target += '\\';
    if (!IsCovered(entries, target)) return result;
    std::string mapped = MapVirtualPath(entries, home, target);
    if (!common::DirectoryExists(mapped)) return result;
    result.Allowed = true;
    for (const auto& entry : entries)
        if (ContainsText(EntryPath(entry), mapped) && entry.HasRight(rights::NoAccess))
            result.Allowed = false;
    return result;
}

} // namespace access_control
