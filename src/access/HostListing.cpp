#include "access/HostListing.h"

#include "access/OperationCheck.h"

#include "common/FileSystem.h"
#include "common/TextUtil.h"
#include "ftp/FtpListing.h"
#include "ftp/FtpPaths.h"

namespace access_control {

namespace {

// A link's line: its folder's modes, then a fixed size and date.
const char kLinkLineRest[] = "   1 ftp      ftp            0 Apr 30 19:00 ";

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

std::string PermFact(const TAccessEntries& entries, const std::string& home,
                     const std::string& item, bool folder) {
    auto may = [&](const std::string& path, char right, bool makeDirectory = false) {
        return CheckOperation(entries, home, path, right, makeDirectory).Allowed;
    };
    std::string perm;
    if (folder) {
        const std::string inside = item + "\\x";
        perm = "el";
        if (may(inside, rights::Upload)) perm += "c";
        if (may(inside, rights::MakeDir, true)) perm += "m";
        if (may(item, rights::RemoveDir)) perm += "d";
        if (may(item, rights::Rename)) perm += "f";
    } else {
        if (may(item, rights::Download)) perm += "r";
        if (may(item, rights::Upload)) perm += "aw";
        if (may(item, rights::Delete)) perm += "d";
        if (may(item, rights::Rename)) perm += "f";
    }
    return perm;
}

std::string BuildHostListing(const TAccessEntries& entries, const std::string& home,
                             const std::string& directory, const std::string& argument,
                             bool detailed, time_t now, bool showHidden, bool machine) {
    std::string pattern = !argument.empty() && argument[0] == '-' ? std::string() : argument;
    const std::string asGiven = pattern;
    bool namesFolder = false;
    std::string base = directory;
    if (!pattern.empty() && pattern[0] == '\\') {
        // A leading slash starts at the client's root (or names the home's
        // own path whole).
        pattern = ftp::RootedPath(pattern, home);
        base.clear();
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
    style.Machine = machine;
    if (!detailed) style.NamePrefix = ftp::NamePrefixOf(asGiven, namesFolder);
    const std::string listedFolder = DirectoryPart(listingPath);
    style.Perm = [&](const common::TSearchRec& item) {
        return PermFact(entries, home, listedFolder + item.Name,
                        (item.Attr & common::faDirectory) != 0);
    };

    std::string listing;
    // The folder listed must itself lie in the tree: "*/.." would otherwise
    // list the home's parent.
    if (!IsCovered(entries, listingPath) || !IsCovered(entries, DirectoryPart(listingPath)))
        return listing;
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
            if (!entry.HasRight(rights::VirtualLink) || !entry.HasLinkName()) continue;
            const auto folder = common::EntryOf(EntryPath(entry));
            if (!folder || !(folder->Attr & common::faDirectory)) continue;
            if (machine)
                listing += "type=dir;perm=el; " + entry.LinkName() + "\r\n";
            else if (detailed)
                listing += ftp::ModeText(folder->Mode) + kLinkLineRest + entry.LinkName() + "\r\n";
            else
                listing += style.NamePrefix + entry.LinkName() + "\r\n";
        }
    }
    return listing;
}

} // namespace access_control
