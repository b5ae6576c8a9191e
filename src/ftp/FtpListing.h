// The engine's own directory listing, in the UNIX "ls -l" style clients
// parse, and the reading of a LIST or NLST argument.
#pragma once

#include "common/FileSystem.h"

#include <ctime>
#include <functional>
#include <string>

namespace ftp {

// A LIST or NLST argument: the option words clients put first ("-a",
// "-la", "-R", ...) and the path after them.
struct TListArgument {
    std::string Path;
    bool ShowHidden = false; // "-a" or "-A": dot-files are listed too
};
TListArgument ParseListArgument(const std::string& params);

// How a listing shows its items.
struct TListStyle {
    bool Detailed = true;    // LIST lines, else NLST names
    bool Machine = false;    // MLSD facts lines (dot-files always shown)
    bool ShowHidden = false; // dot-files too
    // MLSD's "perm" fact of an item, from the rights where it lies; none
    // when empty.
    std::function<std::string(const common::TSearchRec&)> Perm;
    // Put before each NLST name: the folder part the client named, so the
    // names can be sent back as they stand ("pub/a.txt" for "NLST pub").
    std::string NamePrefix;
};

// "drwxr-xr-x": the type letter and permission bits of an st_mode value,
// as "ls -l" shows them.
std::string ModeText(unsigned mode);

// One detailed line with CR LF, or empty for a hidden entry unless
// `showHidden`. `now` decides between time and year.
std::string FormatDirEntry(const common::TSearchRec& entry, time_t now, bool showHidden = false);

// True for the items a listing in `style` leaves out: dot-files unless
// asked for, and "." and ".." in a list of names.
bool LeftOutOfListing(const common::TSearchRec& entry, const TListStyle& style);

// "type=file;size=5;modify=20240501120000;perm=r;unique=...; name" with
// CR LF: the machine form of MLSD and MLST (times in UTC).
std::string FormatMachineEntry(const common::TSearchRec& entry, const std::string& perm);

// One item's line in `style`.
std::string ListingLine(const common::TSearchRec& entry, const TListStyle& style, time_t now);

// The prefix for NLST names: the argument's folder part with forward
// slashes, or the whole argument when it names a folder (`isFolder`).
std::string NamePrefixOf(const std::string& argument, bool isFolder);

// Every entry matching the native pattern in `style`; the pattern followed
// by " not found" when nothing matches.
std::string BuildDirectoryListing(const std::string& pattern, const TListStyle& style, time_t now);

} // namespace ftp
