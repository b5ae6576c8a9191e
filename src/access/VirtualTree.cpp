#include "access/VirtualTree.h"

#include "common/FileSystem.h"
#include "common/TextUtil.h"

namespace access_control {

using common::UpperCase;

TAccessEntries ReadUsableEntries(const TAccountStore& store, const std::string& login) {
    TAccessEntries entries;
    const auto values = store.ReadAccessEntries(login);
    for (const auto& value : values)
        if (!value.empty()) entries.emplace_back(value);
    if (entries.empty() || values.front().empty())
        throw EAccessEntryError("Account \"" + login + "\" has no usable access entry");
    return entries;
}

bool ContainsText(const std::string& needle, const std::string& hay) {
    return common::ContainsIgnoringCase(hay, needle);
}

namespace {

// `a` and `b` agree on their first `count` characters, the drive letter's
// case aside ("c:" is "C:"); every name after it compares exactly.
bool SamePrefix(const std::string& a, const std::string& b, size_t count) {
    if (a.size() < count || b.size() < count) return false;
    if (count == 0) return true;
    if (std::toupper(static_cast<unsigned char>(a[0])) !=
        std::toupper(static_cast<unsigned char>(b[0])))
        return false;
    return a.compare(1, count - 1, b, 1, count - 1) == 0;
}

} // namespace

bool SameNativePath(const std::string& a, const std::string& b) {
    // Linux names are case-sensitive: "Alice" is not "alice".
    return a.size() == b.size() && SamePrefix(a, b, a.size());
}

bool StartsWithFolder(const std::string& path, const std::string& folder) {
    return !folder.empty() && SamePrefix(path, folder, folder.size());
}

bool LiesAtOrBelow(const std::string& path, const std::string& folder) {
    if (StartsWithFolder(path, folder)) return true;
    // The folder itself, named without its trailing backslash.
    return !folder.empty() && folder.back() == '\\' && path.size() + 1 == folder.size() &&
           SamePrefix(path, folder, path.size());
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

namespace {} // namespace

std::string MapVirtualPath(const TAccessEntries& entries, const std::string& home,
                           const std::string& path) {
    std::string mapped = path;
    if (!StartsWithFolder(mapped, home)) return mapped;
    for (const auto& entry : entries) {
        // A link without a name links nothing (and its entry's text never
        // reaches a client in an error).
        if (!entry.HasRight(rights::VirtualLink) || !entry.HasLinkName()) continue;
        std::string link = entry.LinkName();
        if (link.empty() || link.back() != '\\') link += '\\';
        // A link is a name in the home directory (its letter case ignored,
        // as names a client types are); what follows it lies in its target.
        const std::string rest = mapped.substr(home.size());
        std::string target = entry.Path();
        if (target.empty() || target.back() != '\\') target += '\\';
        // The link itself, named without a trailing backslash: its target.
        if (common::SameText(rest + "\\", link)) return target.substr(0, target.size() - 1);
        if (!common::StartsWithText(rest, link)) continue;
        return target + rest.substr(link.size());
    }
    return mapped;
}

bool IsCovered(const TAccessEntries& entries, const std::string& path) {
    // SECURITY: exact, case-sensitive prefixes on folder boundaries. Found
    // anywhere or in another letter case, an entry would grant its rights in
    // other folders ("/srv/ftp/Alice" beside "/srv/ftp/alice").
    for (const auto& entry : entries)
        if (LiesAtOrBelow(path, EntryPath(entry))) return true;
    return false;
}

bool IsNoAccess(const TAccessEntries& entries, const std::string& directory) {
    for (const auto& entry : entries)
        if (entry.HasRight(rights::NoAccess) && ContainsText(EntryPath(entry), directory))
            return true;
    return false;
}

TChangeDirectoryResult CheckChangeDirectory(const TAccessEntries& entries, const std::string& home,
                                            const std::string& directory) {
    TChangeDirectoryResult result;
    std::string dir = directory;
    // The home directory is the client's root: a directory above it (".."
    // at home, however deep the home lies) stays at home.
    if (dir.size() < home.size() && SamePrefix(home, dir, dir.size())) dir = home;
    if (!LiesAtOrBelow(dir, home)) dir = home + (dir.size() > 3 ? dir.substr(3) : std::string());
    if (directory.size() < 4) dir = home;
    result.Directory = dir;

    std::string target = NormalisePath(dir);
    if (target.empty() || target.back() != '\\') target += '\\';
    if (!IsCovered(entries, target)) return result;
    std::string mapped = MapVirtualPath(entries, home, target);
    if (!common::DirectoryExists(mapped)) return result;
    result.Allowed = true;
    for (const auto& entry : entries)
        if (entry.HasRight(rights::NoAccess) && ContainsText(EntryPath(entry), mapped))
            result.Allowed = false;
    return result;
}

} // namespace access_control
