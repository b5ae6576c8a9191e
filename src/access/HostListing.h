// The listing a client sees for LIST and NLST: its own tree, with virtual
// links mapped to their real folders, items behind no-access entries left
// out, and one line per link in the home directory.
#pragma once

#include "access/VirtualTree.h"

#include <ctime>
#include <string>

namespace access_control {

// `directory` is the session's current directory, `argument` the command's
// parameter with slashes turned into backslashes.
std::string BuildHostListing(const TAccessEntries& entries, const std::string& home,
                             const std::string& directory, const std::string& argument,
                             bool detailed, time_t now);

} // namespace access_control
