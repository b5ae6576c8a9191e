// Symbolic links inside an account's tree. Operations act on the path the
// links lead to, and that path must lie in one of the account's granted
// folders (the folders of its access entries): a link to /etc in the home
// directory leads nowhere. The operator chooses with FollowSymlinks:
// "inside" (the default) follows links that stay within the granted folders,
// "all" follows every link (checks on the path as named), "none" follows no
// link below a granted folder.
#pragma once

#include "access/VirtualTree.h"

#include <optional>
#include <string>
#include <vector>

namespace access_control {

enum class TFollowSymlinks { Inside, All, None };

// "inside", "all" or "none" (letter case ignored); anything else reads as
// "inside", the safe choice.
TFollowSymlinks ParseFollowSymlinks(const std::string& text);
const char* FollowSymlinksName(TFollowSymlinks policy);

// A folder (native, trailing backslash) as the links in its path lead.
std::string ResolvedFolder(const std::string& nativeFolder);

// The account's entries with their folders as the links in them lead (the
// operator's own paths may run through links: /home -> /data/home).
TAccessEntries ResolvedEntries(const TAccessEntries& entries);

// The entries as ResolvedEntries gives them, with where each entry's folder
// led: for one check only. Links may change at any moment, so a tree is
// made afresh for every check and never kept past it.
struct TResolvedTree {
    TAccessEntries Entries;
    // Per entry, the local folder its path led to (no trailing slash);
    // nothing when its links could not be followed.
    std::vector<std::optional<std::string>> RealFolders;
};
TResolvedTree ResolveTree(const TAccessEntries& entries);

// Where a real (native) path leads under the policy, with the link in its
// last component followed when `followLast`; nothing when the policy
// refuses it: it leads outside every granted folder (inside), or runs
// through a link below its granted folder (none). With "all", the path as
// it stands. `resolvedEntries` are ResolvedEntries(entries).
std::optional<std::string> FollowLinks(const TAccessEntries& entries,
                                       const TAccessEntries& resolvedEntries,
                                       const std::string& nativePath, bool followLast,
                                       TFollowSymlinks policy);
// The same within one check: a path inside an entry's folder is walked from
// where the tree found that folder to lead, and only its components below
// the folder are looked at again.
std::optional<std::string> FollowLinks(const TAccessEntries& entries, const TResolvedTree& tree,
                                       const std::string& nativePath, bool followLast,
                                       TFollowSymlinks policy);

} // namespace access_control
