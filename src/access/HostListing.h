// The listing a client sees for LIST, NLST and MLSD: its own tree, with
// virtual links mapped to their real folders, items behind no-access
// entries left out, and one line per link in the home directory. The lines
// are made as the client reads them, a piece at a time, so a folder of any
// size costs the loop little per turn and a session little memory.
#pragma once

#include "access/LinkPolicy.h"
#include "access/VirtualTree.h"
#include "common/FileSystem.h"
#include "common/Stream.h"
#include "ftp/FtpListing.h"

#include <cstdint>
#include <ctime>
#include <memory>
#include <set>
#include <string>

namespace access_control {

// UserData of a session whose DataStream is a listing the host built; the
// end of its data connection lets it go.
constexpr int32_t kHostListing = 99;

struct TListingRequest {
    TAccessEntries Entries;
    std::string Home;
    // The session's current directory, and the command's path (options
    // taken off) with slashes turned into backslashes.
    std::string Directory;
    std::string Argument;
    bool Detailed = true;   // LIST lines, else NLST names
    bool ShowHidden = false; // dot-files too
    // MLSD's facts lines, dot-files included, with the "perm" fact from the
    // account's rights and links as folders.
    bool Machine = false;
    TFollowSymlinks Links = TFollowSymlinks::All;
    time_t Now = 0;
};

// The rights of the items of one folder, worked out once for the folder;
// only items that are themselves (or hold) an entry's folder are checked
// one by one.
class TFolderPerms {
  public:
    TFolderPerms(const TAccessEntries& entries, const std::string& home, std::string folder);
    // MLSD's "perm" fact of an item of the folder.
    std::string Of(const std::string& name, bool isFolder) const;

  private:
    std::string Exact(const std::string& name, bool isFolder) const;

    const TAccessEntries& entries_;
    std::string home_;
    std::string folder_; // with its trailing backslash
    std::set<std::string> special_; // names in capitals
    std::string filePerm_, folderPerm_;
};

class THostListingStream final : public common::TStream {
  public:
    // Bytes made per read at most.
    static constexpr int64_t kPiece = 64 * 1024;

    explicit THostListingStream(TListingRequest request);

    int64_t Read(void* buffer, int64_t count) override;
    int64_t Write(const void*, int64_t) override { return -1; }
    // Only back to the start before anything was read.
    int64_t Seek(int64_t position) override { return position == 0 ? 0 : produced_; }
    int64_t Position() const override { return produced_; }
    int64_t Size() const override { return produced_; }

  private:
    // Adds the next item's line (or the link lines at the end).
    void MakeMore();
    void AddLinkLines();
    // The item as the listing shows it; false to leave it out.
    bool Shown(common::TSearchRec& item) const;

    TListingRequest request_;
    ftp::TListStyle style_;
    std::string listingDir_; // the real folder listed, without its backslash
    TAccessEntries resolved_;
    std::unique_ptr<common::TFolderReader> reader_;
    std::unique_ptr<TFolderPerms> perms_;
    bool withLinkLines_ = false;
    bool done_ = false;
    std::string made_;
    size_t taken_ = 0;
    int64_t produced_ = 0;
};

// The whole listing at once (for small listings and tests).
std::string BuildHostListing(const TAccessEntries& entries, const std::string& home,
                             const std::string& directory, const std::string& argument,
                             bool detailed, time_t now, bool showHidden = false,
                             bool machine = false,
                             TFollowSymlinks links = TFollowSymlinks::All);

// MLSD's and MLST's "perm" fact of the item at the native path `item` (as
// the client names it, links not yet mapped), from the account's rights
// where it lies: files r (download), a and w (upload), d (delete), f
// (rename); folders e and l (enter, list), c (upload into), m (make folders
// in), d (remove), f (rename).
std::string PermFact(const TAccessEntries& entries, const std::string& home,
                     const std::string& item, bool folder);

} // namespace access_control
