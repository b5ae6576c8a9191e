#include "access/LinkPolicy.h"

#include "access/VirtualTree.h"
#include "common/LinkResolver.h"
#include "common/NativePath.h"
#include "common/TextUtil.h"

namespace access_control {

namespace {

// The path in native form with a trailing backslash when it names a folder
// the way entry paths do.
std::string NativeOf(const std::string& local) {
    return common::LocalToNative(local);
}

// The granted entry (not a no-access one) whose folder holds `path`, the
// longest one; nothing when none does.
const TAccessEntry* GrantingEntry(const TAccessEntries& entries, const std::string& path) {
    const TAccessEntry* best = nullptr;
    for (const auto& entry : entries) {
        if (entry.HasRight(rights::NoAccess) || !LiesAtOrBelow(path, EntryPath(entry))) continue;
        if (!best || EntryPath(entry).size() > EntryPath(*best).size()) best = &entry;
    }
    return best;
}

} // namespace

TFollowSymlinks ParseFollowSymlinks(const std::string& text) {
    const std::string value = common::Trim(text);
    if (common::SameText(value, "all")) return TFollowSymlinks::All;
    if (common::SameText(value, "none")) return TFollowSymlinks::None;
    return TFollowSymlinks::Inside;
}

const char* FollowSymlinksName(TFollowSymlinks policy) {
    switch (policy) {
    case TFollowSymlinks::All:
        return "all";
    case TFollowSymlinks::None:
        return "none";
    case TFollowSymlinks::Inside:
        break;
    }
    return "inside";
}

std::string ResolvedFolder(const std::string& nativeFolder) {
    const auto real = common::ResolveLinks(common::LocalFormOf(nativeFolder), true);
    if (!real) return nativeFolder;
    std::string folder = NativeOf(*real);
    if (folder.back() != '\\') folder += '\\';
    return folder;
}

TResolvedTree ResolveTree(const TAccessEntries& entries) {
    TResolvedTree tree;
    tree.Entries.reserve(entries.size());
    tree.RealFolders.reserve(entries.size());
    for (const auto& entry : entries) {
        const std::string folder = EntryPath(entry);
        auto real = common::ResolveLinks(common::LocalFormOf(folder), true);
        tree.RealFolders.push_back(real);
        if (!real || SameNativePath(NativeOf(*real) + "\\", folder)) {
            tree.Entries.push_back(entry);
            continue;
        }
        // The same entry over the folder its path leads to.
        std::string value = NativeOf(*real) + "\\|" + entry.Flags();
        if (entry.HasLinkName()) value += "|" + entry.LinkName();
        try {
            tree.Entries.emplace_back(value);
        } catch (const std::exception&) {
            tree.Entries.push_back(entry);
        }
    }
    return tree;
}

TAccessEntries ResolvedEntries(const TAccessEntries& entries) {
    return ResolveTree(entries).Entries;
}

namespace {

// Where the real path `real` (native; `nativePath` as named) may be used
// under the policy; see FollowLinks.
std::optional<std::string> Decide(const TAccessEntries& entries,
                                  const TAccessEntries& resolvedEntries,
                                  const std::string& nativePath, const std::string& real,
                                  TFollowSymlinks policy) {
    std::string resolved = NativeOf(real);
    // A folder keeps its trailing backslash.
    if (!nativePath.empty() && nativePath.back() == '\\' && resolved.back() != '\\')
        resolved += '\\';
    // SECURITY: a no-access folder stays closed whatever way leads into it
    // (a link, or an entry naming the folder a linked home leads to).
    std::string item = resolved;
    if (item.size() > 3 && item.back() == '\\') item.pop_back();
    if (IsNoAccess(resolvedEntries, DirectoryPart(item)) ||
        IsNoAccess(resolvedEntries, item + "\\"))
        return std::nullopt;
    if (policy == TFollowSymlinks::All) return nativePath;
    if (policy == TFollowSymlinks::None) {
        // Links in the operator's own folders are followed, none below them:
        // the path leads exactly where its granted folder leads.
        const TAccessEntry* lexical = GrantingEntry(entries, nativePath);
        if (!lexical) return std::nullopt;
        const size_t index = static_cast<size_t>(lexical - entries.data());
        const std::string root = EntryPath(*lexical);
        const std::string realRoot = EntryPath(resolvedEntries[index]);
        const std::string below =
            nativePath.size() > root.size() ? nativePath.substr(root.size()) : std::string();
        return SameNativePath(resolved, realRoot + below) ||
                       SameNativePath(resolved + "\\", realRoot + below)
                   ? std::optional<std::string>(resolved)
                   : std::nullopt;
    }
    // SECURITY: wherever the links lead, it must be inside a granted folder.
    if (!GrantingEntry(resolvedEntries, resolved)) return std::nullopt;
    return resolved;
}

} // namespace

std::optional<std::string> FollowLinks(const TAccessEntries& entries,
                                       const TAccessEntries& resolvedEntries,
                                       const std::string& nativePath, bool followLast,
                                       TFollowSymlinks policy) {
    const auto real = common::ResolveLinks(common::LocalFormOf(nativePath), followLast);
    if (!real) return std::nullopt;
    return Decide(entries, resolvedEntries, nativePath, *real, policy);
}

namespace {

// Where a local path leads, walked from the real folder of the entry whose
// folder holds it (the longest one). SECURITY: the path must start with
// exactly the folder that was resolved, letter case included, and name
// something below it; anything else is walked in full.
std::optional<std::string> WalkFromTree(const TAccessEntries& entries, const TResolvedTree& tree,
                                        const std::string& local, bool followLast) {
    const std::string* realFolder = nullptr;
    size_t rootSize = 0;
    for (size_t i = 0; i < entries.size() && i < tree.RealFolders.size(); ++i) {
        if (!tree.RealFolders[i]) continue;
        const std::string root = common::LocalFormOf(EntryPath(entries[i]));
        if (root.size() <= rootSize || root.empty() || root.back() != '/' ||
            local.size() <= root.size() || local.compare(0, root.size(), root) != 0 ||
            local.find_first_not_of('/', root.size()) == std::string::npos)
            continue;
        realFolder = &*tree.RealFolders[i];
        rootSize = root.size();
    }
    if (!realFolder) return common::ResolveLinks(local, followLast);
    return common::ResolveLinksBelow(*realFolder, local.substr(rootSize), followLast);
}

} // namespace

std::optional<std::string> FollowLinks(const TAccessEntries& entries, const TResolvedTree& tree,
                                       const std::string& nativePath, bool followLast,
                                       TFollowSymlinks policy) {
    const auto real = WalkFromTree(entries, tree, common::LocalFormOf(nativePath), followLast);
    if (!real) return std::nullopt;
    return Decide(entries, tree.Entries, nativePath, *real, policy);
}

} // namespace access_control
