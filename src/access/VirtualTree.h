// The user's tree: real folders below the home directory plus virtual links
// (entries flagged V that show another folder under a name in the home
// directory). These are the pieces every host check shares: reading the
// entries, containment, the link mapping and the no-access rule. Paths are
// native (C:\srv\ftp\); nothing here is cached.
#pragma once

#include "access/AccessEntry.h"
#include "access/AccountStore.h"

#include <string>
#include <vector>

namespace access_control {

using TAccessEntries = std::vector<TAccessEntry>;

// Dir0, Dir1, ... of the account, read afresh. Raises EAccessEntryError
// when the account has no usable entry (Dir0 empty or missing).
TAccessEntries ReadUsableEntries(const TAccountStore& store, const std::string& login);

// `needle` occurs anywhere in `hay`, letter case ignored. Used where a
// match only ever refuses more (no-access entries), never to grant.
bool ContainsText(const std::string& needle, const std::string& hay);
// The same path, letter case included.
bool SameNativePath(const std::string& a, const std::string& b);
// `path` starts with `folder` (which ends with a backslash), letter case
// included (but for the drive letter's): the folder itself with its
// backslash, or something inside it.
bool StartsWithFolder(const std::string& path, const std::string& folder);
// As StartsWithFolder, or `path` is the folder without its trailing backslash.
bool LiesAtOrBelow(const std::string& path, const std::string& folder);
// The entry's path with a trailing backslash.
std::string EntryPath(const TAccessEntry& entry);
// Resolves "." and ".." components; keeps a trailing backslash. ".." never
// climbs above the drive.
std::string NormalisePath(const std::string& native);
// The folder part of a path, up to and including its last backslash.
std::string DirectoryPart(const std::string& native);
// What follows the last backslash.
std::string NamePart(const std::string& native);

// Turns a path that runs through a virtual link into the real path.
std::string MapVirtualPath(const TAccessEntries& entries, const std::string& home,
                           const std::string& path);
// Some entry's path is contained in `path`.
bool IsCovered(const TAccessEntries& entries, const std::string& path);
// Some no-access entry covers `directory`.
bool IsNoAccess(const TAccessEntries& entries, const std::string& directory);

// The directory change: the session's new directory (re-rooted virtual
// form) and whether the client may go there.
struct TChangeDirectoryResult {
    bool Allowed = false;
    std::string Directory;
};
// `directory` is the new directory as the engine built and stored it.
TChangeDirectoryResult CheckChangeDirectory(const TAccessEntries& entries, const std::string& home,
                                            const std::string& directory);

} // namespace access_control
