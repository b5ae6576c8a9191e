// The check before a download, upload, delete, rename or directory change
// of the file system: the path is mapped through the virtual links, refused
// under a no-access entry, and granted when an entry gives the right there.
#pragma once

#include "access/VirtualTree.h"

#include <string>

namespace access_control {

struct TOperationCheck {
    bool Allowed = false;
    // False when a no-access entry refused before the place was worked out:
    // then the session's fields stay as they were.
    bool PlaceSet = false;
    std::string MappedPath; // P: the real path
    std::string Place;      // D: the real folder that holds it
    std::string FileName;   // the last component of P
    // Where the operation acts: P, or for a new directory D + the new name.
    // The engine acts on exactly this path.
    std::string Target;
};

// `right` is the letter of the operation's right. For a new directory the
// folder it is made in is checked (`makeDirectory`).
TOperationCheck CheckOperation(const TAccessEntries& entries, const std::string& home,
                               const std::string& path, char right, bool makeDirectory = false);
// The same for a path that is real already (no virtual link is mapped):
// the path a link in the tree led to, checked against the entries as their
// links lead.
TOperationCheck CheckRealOperation(const TAccessEntries& entries, const std::string& home,
                                   const std::string& realPath, char right,
                                   bool makeDirectory = false);

} // namespace access_control
