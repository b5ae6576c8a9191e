// The engine's own directory listing, in the UNIX "ls -l" style clients parse.
#pragma once

#include "common/FileSystem.h"

#include <ctime>
#include <string>

namespace ftp {

// One detailed line with CR LF, or empty for a hidden entry (hidden entries
// are left out of detailed listings). `now` decides between time and year.
std::string FormatDirEntry(const common::TSearchRec& entry, time_t now);

// Every entry matching the native pattern, detailed or names only; the
// pattern followed by " not found" when nothing matches.
std::string BuildDirectoryListing(const std::string& pattern, bool detailed, time_t now);

} // namespace ftp
