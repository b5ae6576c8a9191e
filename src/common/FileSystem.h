// The file-system facade: the only code that touches files and folders.
// Callers name files by native path (C:\srv\ftp\a.txt); drive C: is the
// root of the local file system and other drives hold nothing.
#pragma once

#include "common/NativePath.h"
#include "common/SafeOpen.h"

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

namespace common {

// Local path of a native one; empty for a path on another drive or a
// share, which names nothing here.
std::string LocalPathOf(const std::string& native);

enum TFileAttr : unsigned {
    faReadOnly = 0x01,
    faHidden = 0x02,
    faDirectory = 0x10,
};

struct TSearchRec {
    std::string Name;
    int64_t Size = 0;
    unsigned Attr = 0;
    time_t Time = 0; // last write, seconds since the epoch
    // Device and inode together: the same value for the same file, however
    // it is named (MLSD's "unique" fact).
    uint64_t Unique = 0;
    // The entry is a symbolic link; the rest describes what it leads to
    // (the link itself when it leads nowhere).
    bool Link = false;
    // The type and permission bits as the system keeps them (st_mode).
    unsigned Mode = 0;
};

// The entries of a folder one at a time, as FindFiles finds them: a large
// folder is read while it is sent, never held whole. Owns the open folder.
class TFolderReader {
  public:
    // The folder is opened under `links` (see SafeOpen.h) and read through
    // its descriptor from then on.
    explicit TFolderReader(const std::string& nativeMask, TLinks links = TLinks::Follow);
    ~TFolderReader();
    TFolderReader(const TFolderReader&) = delete;
    TFolderReader& operator=(const TFolderReader&) = delete;

    // The next matching entry; false once there is none.
    bool Next(TSearchRec& entry);
    // The open folder (-1 when none): what a link in it leads to is read
    // relative to it, not to its path, which may lead elsewhere by now.
    int FolderFd() const;

  private:
    bool NextFromFolder(TSearchRec& entry);

    std::string folder_; // local, with a trailing slash
    std::string mask_;
    void* dir_ = nullptr; // DIR*
    int stage_ = 0;       // "." next, ".." next, the folder's other entries, done
    TLinks links_ = TLinks::Follow;
};

// An entry as the link itself shows (lstat), for a link not to be followed.
bool LinkRecordOf(const std::string& native, TSearchRec& entry);

// Every entry of the mask's folder whose name matches the mask's last
// component ('*' and '?' wildcards, letter case ignored, "*.*" matches every
// name; a mask without wildcards names one entry). "." and ".." come first
// where the folder has them.
std::vector<TSearchRec> FindFiles(const std::string& nativeMask, TLinks links = TLinks::Follow);

// The record of exactly the entry `native` names ("*" and "?" are plain
// characters here), with its last component as the name; none when it
// does not exist.
std::optional<TSearchRec> EntryOf(const std::string& native, TLinks links = TLinks::Follow);

// Matches a name against one wildcard pattern the way the directory search does.
bool MatchesMask(const std::string& name, const std::string& mask);

// Each call below takes the link rule of SafeOpen.h: with TLinks::Refuse no
// component of the path may be a symbolic link when it acts.

// Existence tests. FileExists is false for folders.
bool FileExists(const std::string& native, TLinks links = TLinks::Follow);
bool DirectoryExists(const std::string& native, TLinks links = TLinks::Follow);
bool AnyEntryExists(const std::string& native, TLinks links = TLinks::Follow);

bool CreateDir(const std::string& native, TLinks links = TLinks::Follow);
bool RemoveDir(const std::string& native, TLinks links = TLinks::Follow);
bool DeleteFileAt(const std::string& native, TLinks links = TLinks::Follow);
// Deletes the file `native` names only while it is the very file open as
// `openFd` (an upload's own file, never what replaced it under that name).
bool DeleteSameFile(const std::string& native, int openFd, TLinks links = TLinks::Follow);
// Renames atomically. With `replace` an existing file at the target is
// replaced in the same step; without it nothing that exists at the target
// (however lately it came) is ever replaced.
bool RenameEntry(const std::string& fromNative, const std::string& toNative, bool replace = false,
                 TLinks links = TLinks::Follow);
// -1 when the file cannot be read.
int64_t FileSizeOf(const std::string& native, TLinks links = TLinks::Follow);
// False when the entry does not exist.
bool FileTimeOf(const std::string& native, time_t& mtime, TLinks links = TLinks::Follow);
// Sets the last-write (and last-access) time; false when it cannot or when
// the entry is a symbolic link.
bool SetFileTime(const std::string& native, time_t mtime, TLinks links = TLinks::Follow);
// Sets the permission bits (mode & 0777 only); false when it cannot or when
// the entry is a symbolic link.
bool SetFileMode(const std::string& native, unsigned mode, TLinks links = TLinks::Follow);

// A text file read as lines: CR LF, LF or CR end a line, and a last line
// without an ending counts (a final line break adds no empty line). False,
// with `lines` empty, when the file cannot be read.
bool ReadTextLines(const std::string& native, std::vector<std::string>& lines);

} // namespace common
