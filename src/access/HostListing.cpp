#include "access/HostListing.h"

#include "access/OperationCheck.h"

#include "common/TextUtil.h"
#include "ftp/FtpPaths.h"

#include <algorithm>
#include <cstring>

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

namespace {

// A name no entry's folder can hold: the rights of an ordinary item.
const char kOrdinaryName[] = "\x01";

} // namespace

TFolderPerms::TFolderPerms(const TAccessEntries& entries, const std::string& home,
                           std::string folder)
    : entries_(entries), home_(home), folder_(std::move(folder)) {
    if (folder_.empty() || folder_.back() != '\\') folder_ += '\\';
    // An item is special when an entry's folder (or the home) is that item
    // or lies inside it: its rights are its own. Letter case is ignored so
    // that a no-access entry in any case is checked exactly.
    auto note = [&](const std::string& path) {
        if (path.size() <= folder_.size() || !common::StartsWithText(path, folder_)) return;
        const std::string rest = path.substr(folder_.size());
        special_.insert(common::UpperCase(rest.substr(0, rest.find('\\'))));
    };
    for (const auto& entry : entries_)
        note(EntryPath(entry));
    note(home_);
    filePerm_ = Exact(kOrdinaryName, false);
    folderPerm_ = Exact(kOrdinaryName, true);
}

std::string TFolderPerms::Exact(const std::string& name, bool isFolder) const {
    return PermFact(entries_, home_, folder_ + name, isFolder);
}

std::string TFolderPerms::Of(const std::string& name, bool isFolder) const {
    if (special_.count(common::UpperCase(name))) return Exact(name, isFolder);
    return isFolder ? folderPerm_ : filePerm_;
}

THostListingStream::THostListingStream(TListingRequest request) : request_(std::move(request)) {
    const TListingRequest& r = request_;
    std::string pattern = !r.Argument.empty() && r.Argument[0] == '-' ? std::string() : r.Argument;
    const std::string asGiven = pattern;
    bool namesFolder = false;
    std::string base = r.Directory;
    if (!pattern.empty() && pattern[0] == '\\') {
        // A leading slash starts at the client's root (or names the home's
        // own path whole).
        pattern = ftp::RootedPath(pattern, r.Home);
        base.clear();
    }
    if (pattern.empty() || pattern.back() == '\\') pattern += "*.*";
    std::string listingPath = NormalisePath(base + pattern);
    // A name without wildcards that is a folder lists the folder's content,
    // as clients expect of "LIST dir".
    if (pattern.find_first_of("*?") == std::string::npos &&
        common::DirectoryExists(MapVirtualPath(r.Entries, r.Home, listingPath + "\\"))) {
        if (listingPath.back() != '\\') listingPath += '\\';
        listingPath += "*.*";
        namesFolder = true;
    }
    style_.Detailed = r.Detailed;
    style_.ShowHidden = r.ShowHidden;
    style_.Machine = r.Machine;
    if (!r.Detailed) style_.NamePrefix = ftp::NamePrefixOf(asGiven, namesFolder);

    // The folder listed must itself lie in the tree: "*/.." would otherwise
    // list the home's parent.
    done_ = true;
    if (!IsCovered(r.Entries, listingPath) || !IsCovered(r.Entries, DirectoryPart(listingPath)))
        return;
    std::string mapped = MapVirtualPath(r.Entries, r.Home, listingPath);
    std::string folder = DirectoryPart(mapped);
    // Nothing at or below a no-access entry is shown, whatever the pattern.
    if (IsNoAccess(r.Entries, folder)) return;
    if (r.Machine) perms_ = std::make_unique<TFolderPerms>(r.Entries, r.Home, folder);
    if (r.Links != TFollowSymlinks::All) {
        // The folder is read where its links lead, if they may be followed.
        resolved_ = ResolvedEntries(r.Entries);
        const auto real = FollowLinks(r.Entries, resolved_, folder, true, r.Links);
        if (!real) return;
        folder = *real;
        if (folder.back() != '\\') folder += '\\';
        if (IsNoAccess(resolved_, folder)) return;
        mapped = folder + NamePart(mapped);
    }
    listingDir_ = folder;
    if (listingDir_.size() > 3 && listingDir_.back() == '\\') listingDir_.pop_back();
    // Link lines belong to a listing of the whole home directory.
    withLinkLines_ = DirectoryPart(listingPath) == r.Home && NamePart(listingPath) == "*.*";
    reader_ = std::make_unique<common::TFolderReader>(
        mapped, r.Links == TFollowSymlinks::All ? common::TLinks::Follow : common::TLinks::Refuse);
    done_ = false;
}

bool THostListingStream::Shown(common::TSearchRec& item) const {
    // The folder read is where its links led: the entries as their links lead.
    const TAccessEntries& entries = resolved_.empty() ? request_.Entries : resolved_;
    if (HiddenByNoAccess(entries, item.Name, listingDir_)) return false;
    if (item.Link && request_.Links != TFollowSymlinks::All) {
        // A link that may not be followed shows as itself, so nothing about
        // what lies outside the tree (its size, its time) is told.
        // Judged from the folder that is open (whatever its path leads to
        // by now), through the system's name for its descriptor.
        const int folder = reader_ ? reader_->FolderFd() : -1;
        const std::string path =
            folder >= 0
                ? common::LocalToNative("/proc/self/fd/" + std::to_string(folder) + "/" + item.Name)
                : listingDir_ + (listingDir_.back() == '\\' ? "" : "\\") + item.Name;
        if (!FollowLinks(request_.Entries, resolved_, path, true, request_.Links) &&
            !common::LinkRecordOf(path, item))
            return false;
    }
    return true;
}

void THostListingStream::MakeMore() {
    common::TSearchRec item;
    while (reader_ && reader_->Next(item)) {
        if (!Shown(item)) continue;
        if (perms_) {
            std::string perm = perms_->Of(item.Name, (item.Attr & common::faDirectory) != 0);
            style_.Perm = [perm = std::move(perm)](const common::TSearchRec&) { return perm; };
        }
        made_ += ftp::ListingLine(item, style_, request_.Now);
        return;
    }
    reader_.reset(); // the folder is closed as soon as it was read
    if (withLinkLines_) AddLinkLines();
    done_ = true;
}

void THostListingStream::AddLinkLines() {
    for (const auto& entry : request_.Entries) {
        if (!entry.HasRight(rights::VirtualLink) || !entry.HasLinkName()) continue;
        const auto folder = common::EntryOf(EntryPath(entry));
        if (!folder || !(folder->Attr & common::faDirectory)) continue;
        if (request_.Machine)
            made_ += "type=dir;perm=el; " + entry.LinkName() + "\r\n";
        else if (request_.Detailed)
            made_ += ftp::ModeText(folder->Mode) + kLinkLineRest + entry.LinkName() + "\r\n";
        else
            made_ += style_.NamePrefix + entry.LinkName() + "\r\n";
    }
}

int64_t THostListingStream::Read(void* buffer, int64_t count) {
    const size_t want = static_cast<size_t>(std::min<int64_t>(std::max<int64_t>(count, 0), kPiece));
    while (made_.size() - taken_ < want && !done_)
        MakeMore();
    const size_t n = std::min(want, made_.size() - taken_);
    std::memcpy(buffer, made_.data() + taken_, n);
    taken_ += n;
    produced_ += static_cast<int64_t>(n);
    // What was read goes; the rest moves to the front.
    if (taken_ == made_.size() || taken_ >= kPiece) {
        made_.erase(0, taken_);
        taken_ = 0;
    }
    return static_cast<int64_t>(n);
}

std::string BuildHostListing(const TAccessEntries& entries, const std::string& home,
                             const std::string& directory, const std::string& argument,
                             bool detailed, time_t now, bool showHidden, bool machine,
                             TFollowSymlinks links) {
    THostListingStream stream(TListingRequest{entries, home, directory, argument, detailed,
                                              showHidden, machine, links, now});
    std::string listing;
    char piece[8192];
    while (const int64_t n = stream.Read(piece, sizeof piece))
        listing.append(piece, static_cast<size_t>(n));
    return listing;
}

} // namespace access_control
