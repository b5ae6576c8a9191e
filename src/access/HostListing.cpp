#include "access/HostListing.h"

#include "common/FileSystem.h"
#include "common/TextUtil.h"
#include "ftp/FtpListing.h"

namespace access_control {

namespace {

const char kLinkLinePrefix[] = "drw-rw-rw-   1 ftp      ftp            0 Apr 30 19:00 ";

// An item is hidden when it is itself a no-access entry or lies below one,
// compared as whole paths (a folder "ro" is not hidden by "rocket").
bool HiddenByNoAccess(const TAccessEntries& entries, const std::string& name,
                      const std::string& listingDir) {
    if (name == "." || name == "..") return false;
    std::string item = listingDir;
    if (item.empty() || item.back() != '\\') item += '\\';
    item += name + "\\";
    for (const auto& entry : entries)
        if (entry.HasRight(rights::NoAccess) && common::StartsWithText(item, EntryPath(entry)))
            return true;
    return false;
}

} // namespace

std::string BuildHostListing(const TAccessEntries& entries, const std::string& home,
                             const std::string& directory, const std::string& argument,
                             bool detailed, time_t now, bool showHidden) {
    std::string pattern = !argument.empty() && argument[0] == '-' ? std::string() : argument;
    const std::string asGiven = pattern;
    bool namesFolder = false;
    std::string base = directory;
    if (!pattern.empty() && pattern[0] == '\\') {
        // A leading slash starts at the client's root.
        base = home;
        pattern.erase(0, 1);
    }
    if (pattern.empty() || pattern.back() == '\\') pattern += "*.*";
    std::string listingPath = NormalisePath(base + pattern);
    // A name without wildcards that is a folder lists the folder's content,
    // as clients expect of "LIST dir".
    if (pattern.find_first_of("*?") == std::string::npos &&
        common::DirectoryExists(MapVirtualPath(entries, home, listingPath + "\\"))) {
        if (listingPath.back() != '\\') listingPath += '\\';
        listingPath += "*.*";
        namesFolder = true;
    }
    ftp::TListStyle style;
    style.Detailed = detailed;
    style.ShowHidden = showHidden;
    if (!detailed) style.NamePrefix = ftp::NamePrefixOf(asGiven, namesFolder);

    std::string listing;
    if (!IsCovered(entries, listingPath)) return listing;
    const std::string mapped = MapVirtualPath(entries, home, listingPath);
    std::string listingDir = DirectoryPart(mapped);
    // Nothing at or below a no-access entry is shown, whatever the pattern.
    if (IsNoAccess(entries, listingDir)) return listing;
    if (listingDir.size() > 3 && listingDir.back() == '\\') listingDir.pop_back();

    for (const auto& item : common::FindFiles(mapped)) {
        if (HiddenByNoAccess(entries, item.Name, listingDir)) continue;
        listing += ftp::ListingLine(item, style, now);
    }
    // Link lines belong to a listing of the whole home directory.
    if (DirectoryPart(listingPath) == home && NamePart(listingPath) == "*.*") {
        for (const auto& entry : entries) {
            if (!entry.HasRight(rights::VirtualLink) || !common::DirectoryExists(EntryPath(entry)))
                continue;
            listing += (detailed ? kLinkLinePrefix : style.NamePrefix) + entry.LinkName() + "\r\n";
        }
    }
    return listing;
}

} // namespace access_control
