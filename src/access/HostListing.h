// The listing a client sees for LIST and NLST: its own tree, with virtual
// links mapped to their real folders, items behind no-access entries left
// out, and one line per link in the home directory.
#pragma once

#include "access/VirtualTree.h"

#include <cstdint>
#include <ctime>
#include <string>

namespace access_control {

// UserData of a session whose DataStream is a listing the host built; the
// end of its data connection lets it go.
constexpr int32_t kHostListing = 99;

// `directory` is the session's current directory, `argument` the path of
// the command (options taken off) with slashes turned into backslashes.
// Dot-files show with `showHidden`; a list of names (not `detailed`) has no
// "." or "..", and its names carry the folder part the client named.
// `machine` gives MLSD's facts lines, dot-files included, with the "perm"
// fact from the account's rights and links as folders.
std::string BuildHostListing(const TAccessEntries& entries, const std::string& home,
                             const std::string& directory, const std::string& argument,
                             bool detailed, time_t now, bool showHidden = false,
                             bool machine = false);

// MLSD's and MLST's "perm" fact of the item at the native path `item` (as
// the client names it, links not yet mapped), from the account's rights
// where it lies: files r (download), a and w (upload), d (delete), f
// (rename); folders e and l (enter, list), c (upload into), m (make folders
// in), d (remove), f (rename).
std::string PermFact(const TAccessEntries& entries, const std::string& home,
                     const std::string& item, bool folder);

} // namespace access_control
