// An exclusive advisory lock (flock) on a folder, held while the object
// lives. Every read-modify-write of the INI files of one folder takes it, so
// two writers (the loop, the totals writer, a tool run from a shell with
// `flock DIR ...`) never work from the same old file.
#pragma once

#include <string>

namespace common {

class TFolderLock {
  public:
    // Waits up to `waitMs` for the lock. Locked() tells whether it was had; a
    // folder that cannot be opened is not locked (writes into it fail anyway).
    TFolderLock(const std::string& folder, int waitMs);
    ~TFolderLock();
    TFolderLock(const TFolderLock&) = delete;
    TFolderLock& operator=(const TFolderLock&) = delete;

    bool Locked() const { return locked_; }
    // The folder could not be opened (missing, not a folder).
    bool Missing() const { return fd_ < 0; }

  private:
    int fd_ = -1;
    bool locked_ = false;
};

// The folder part of a path ("." for a bare name).
std::string FolderOf(const std::string& path);

} // namespace common
