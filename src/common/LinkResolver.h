// Where a local path leads once its symbolic links are followed, the way the
// system follows them when it opens the path.
#pragma once

#include <optional>
#include <string>

namespace common {

// Follows every link in the folder part of an absolute local path, and one
// in its last component when `followLast` (an open or a stat follows it; a
// delete or a rename acts on the link itself). "." and ".." are taken as
// the system takes them: after a link, ".." leaves the link's target.
// Components that do not exist are kept as they stand. Nothing when the
// links nest too deep (a loop), the path (with what its links add) runs
// over a thousand components, or it is not absolute.
std::optional<std::string> ResolveLinks(const std::string& localPath, bool followLast);
// The same for the path `below` (relative) inside `realFolder`, an absolute
// path already resolved (through no link, as ResolveLinks leaves it): only
// the components of `below` are looked at. ResolveLinks(p + "/" + below)
// when realFolder is ResolveLinks(p, true) and `below` has a component.
std::optional<std::string> ResolveLinksBelow(const std::string& realFolder,
                                             const std::string& below, bool followLast);

// The path runs through no symbolic link (in any of its existing components).
bool HasNoLinks(const std::string& localPath);

} // namespace common
