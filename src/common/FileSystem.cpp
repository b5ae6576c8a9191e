#include "common/FileSystem.h"

#include "common/SafeOpen.h"
#include "common/Stream.h"
#include "common/TextUtil.h"

#include <algorithm>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace common {

std::string LocalPathOf(const std::string& native) {
    if (native.size() < 2 || native[1] != ':') return {};
    // SECURITY: the system would stop at a NUL and act on a shorter path
    // than the one that was checked.
    if (native.find('\0') != std::string::npos) return {};
    return NativeToLocal(native).value_or(std::string());
}

namespace {

bool HasWildcards(const std::string& s) {
    return s.find_first_of("*?") != std::string::npos;
}

bool MatchFrom(const char* n, const char* m) {
    // Iterative wildcard match with backtracking to the last '*'.
    const char* star = nullptr;
    const char* resume = nullptr;
    while (*n) {
        if (*m == '?' || (*m && *m != '*' &&
                          std::toupper(static_cast<unsigned char>(*m)) ==
                              std::toupper(static_cast<unsigned char>(*n)))) {
            ++n;
            ++m;
        } else if (*m == '*') {
            star = m++;
            resume = n;
        } else if (star) {
            m = star + 1;
            n = ++resume;
        } else {
            return false;
        }
    }
    while (*m == '*')
        ++m;
    return *m == '\0';
}

TSearchRec RecordOf(const std::string& name, const struct stat& st, bool link) {
    TSearchRec rec;
    rec.Name = name;
    rec.Link = link;
    rec.Time = st.st_mtime;
    rec.Unique = (static_cast<uint64_t>(st.st_dev) << 40) ^ static_cast<uint64_t>(st.st_ino);
    rec.Mode = static_cast<unsigned>(st.st_mode);
    if (S_ISDIR(st.st_mode)) {
        rec.Attr |= faDirectory;
    } else {
        rec.Size = static_cast<int64_t>(st.st_size);
    }
    if (!(st.st_mode & S_IWUSR)) rec.Attr |= faReadOnly;
    if (name.size() > 1 && name[0] == '.' && name != "..") rec.Attr |= faHidden;
    return rec;
}

// The entry as what it leads to, or as itself when it is a link that leads
// nowhere; `link` tells a link.
bool StatEntry(int folderFd, const char* name, struct stat& st, bool& link) {
    if (::fstatat(folderFd, name, &st, AT_SYMLINK_NOFOLLOW) != 0) return false;
    link = S_ISLNK(st.st_mode);
    if (link) {
        struct stat target {};
        if (::fstatat(folderFd, name, &target, 0) == 0) st = target;
    }
    return true;
}

bool StatOf(const std::string& native, struct stat& st, TLinks links = TLinks::Follow) {
    std::string local = LocalPathOf(native);
    if (local.empty()) return false;
    while (local.size() > 1 && local.back() == '/')
        local.pop_back();
    if (links == TLinks::Follow) return ::stat(local.c_str(), &st) == 0;
    // Under Refuse the last component is not followed either: a link there
    // is seen as itself (deleting or renaming it acts on it; opening it is
    // refused).
    if (local == "/") return ::stat("/", &st) == 0;
    std::string name;
    const TFd folder(OpenParent(local, name, links));
    return folder.Valid() && ::fstatat(folder.Get(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0;
}

// The folder of a path and the path's last component, opened under `links`.
struct TPlace {
    TFd Folder;
    std::string Name;
    TPlace(const std::string& native, TLinks links) {
        std::string local = LocalPathOf(native);
        if (!local.empty()) Folder = TFd(OpenParent(local, Name, links));
    }
};

} // namespace

bool MatchesMask(const std::string& name, const std::string& mask) {
    if (mask == "*.*" || mask == "*") return true;
    if (MatchFrom(name.c_str(), mask.c_str())) return true;
    // A trailing ".*" also matches names without an extension ("a.*" finds "a").
    if (mask.size() > 2 && mask.compare(mask.size() - 2, 2, ".*") == 0)
        return MatchFrom(name.c_str(), mask.substr(0, mask.size() - 2).c_str());
    return false;
}

TFolderReader::TFolderReader(const std::string& nativeMask, TLinks links) {
    size_t cut = nativeMask.find_last_of('\\');
    const std::string folder =
        cut == std::string::npos ? std::string() : nativeMask.substr(0, cut + 1);
    mask_ = cut == std::string::npos ? nativeMask : nativeMask.substr(cut + 1);
    folder_ = LocalPathOf(folder);
    stage_ = 3;
    if (folder_.empty() || mask_.empty()) return;
    if (folder_.back() != '/') folder_ += '/';
    if (!HasWildcards(mask_)) {
        stage_ = 4; // the one entry the mask names
        return;
    }
    links_ = links;
    const int fd = OpenLocal(folder_, O_RDONLY | O_DIRECTORY, 0, links);
    if (fd < 0) return;
    dir_ = ::fdopendir(fd);
    if (!dir_) {
        ::close(fd);
        return;
    }
    stage_ = 0;
}

int TFolderReader::FolderFd() const {
    return dir_ ? ::dirfd(static_cast<DIR*>(dir_)) : -1;
}

TFolderReader::~TFolderReader() {
    if (dir_) ::closedir(static_cast<DIR*>(dir_));
}

bool TFolderReader::Next(TSearchRec& entry) {
    struct stat st {};
    if (stage_ == 4) {
        stage_ = 3;
        TPlace place(LocalToNative(folder_ + mask_), links_);
        if (!place.Folder.Valid() ||
            !StatEntry(place.Folder.Get(), place.Name.c_str(), st, entry.Link))
            return false;
        entry = RecordOf(mask_, st, entry.Link);
        return true;
    }
    // "." and ".." first, where the mask takes them.
    while (stage_ < 2) {
        const char* dot = stage_++ == 0 ? "." : "..";
        bool link = false;
        if (MatchesMask(dot, mask_) && StatEntry(::dirfd(static_cast<DIR*>(dir_)), dot, st, link)) {
            entry = RecordOf(dot, st, link);
            return true;
        }
    }
    return stage_ == 2 && NextFromFolder(entry);
}

bool TFolderReader::NextFromFolder(TSearchRec& entry) {
    DIR* dir = static_cast<DIR*>(dir_);
    // Each entry is looked up in the open folder, not by its whole path
    // again (a listing of a large folder spends its time there otherwise).
    while (dirent* item = ::readdir(dir)) {
        const char* name = item->d_name;
        if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0) continue;
        if (!MatchesMask(name, mask_)) continue;
        struct stat st {};
        bool link = false;
        if (!StatEntry(::dirfd(dir), name, st, link)) continue;
        entry = RecordOf(name, st, link);
        return true;
    }
    stage_ = 3;
    return false;
}

std::vector<TSearchRec> FindFiles(const std::string& nativeMask, TLinks links) {
    std::vector<TSearchRec> found;
    TFolderReader reader(nativeMask, links);
    TSearchRec entry;
    while (reader.Next(entry))
        found.push_back(entry);
    return found;
}

bool LinkRecordOf(const std::string& native, TSearchRec& entry) {
    std::string local = LocalPathOf(native);
    struct stat st {};
    if (local.empty() || ::lstat(local.c_str(), &st) != 0) return false;
    const size_t slash = local.rfind('/');
    entry = RecordOf(local.substr(slash + 1), st, S_ISLNK(st.st_mode));
    return true;
}

std::optional<TSearchRec> EntryOf(const std::string& native, TLinks links) {
    struct stat st {};
    if (!StatOf(native, st, links)) return std::nullopt;
    std::string name = native;
    while (name.size() > 3 && name.back() == '\\')
        name.pop_back();
    const size_t cut = name.find_last_of('\\');
    return RecordOf(cut == std::string::npos ? name : name.substr(cut + 1), st, false);
}

bool FileExists(const std::string& native, TLinks links) {
    struct stat st {};
    return StatOf(native, st, links) && !S_ISDIR(st.st_mode);
}

bool DirectoryExists(const std::string& native, TLinks links) {
    struct stat st {};
    return StatOf(native, st, links) && S_ISDIR(st.st_mode);
}

bool AnyEntryExists(const std::string& native, TLinks links) {
    struct stat st {};
    return StatOf(native, st, links);
}

// Every change below acts on the entry by its name in its opened folder: the
// folder is the one the path led to when it was opened (under Refuse, through
// no link), whatever is renamed meanwhile.

bool CreateDir(const std::string& native, TLinks links) {
    const TPlace place(native, links);
    return place.Folder.Valid() && ::mkdirat(place.Folder.Get(), place.Name.c_str(), 0755) == 0;
}

bool RemoveDir(const std::string& native, TLinks links) {
    const TPlace place(native, links);
    return place.Folder.Valid() &&
           ::unlinkat(place.Folder.Get(), place.Name.c_str(), AT_REMOVEDIR) == 0;
}

bool DeleteFileAt(const std::string& native, TLinks links) {
    const TPlace place(native, links);
    struct stat st {};
    if (!place.Folder.Valid() ||
        ::fstatat(place.Folder.Get(), place.Name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 ||
        S_ISDIR(st.st_mode))
        return false;
    return ::unlinkat(place.Folder.Get(), place.Name.c_str(), 0) == 0;
}

bool DeleteSameFile(const std::string& native, int openFd, TLinks links) {
    const TPlace place(native, links);
    struct stat there {
    }, open{};
    // SECURITY: only the very file still open here, never what now stands
    // under its old name.
    if (!place.Folder.Valid() || ::fstat(openFd, &open) != 0 ||
        ::fstatat(place.Folder.Get(), place.Name.c_str(), &there, AT_SYMLINK_NOFOLLOW) != 0 ||
        there.st_dev != open.st_dev || there.st_ino != open.st_ino)
        return false;
    return ::unlinkat(place.Folder.Get(), place.Name.c_str(), 0) == 0;
}

bool RenameEntry(const std::string& fromNative, const std::string& toNative, bool replace,
                 TLinks links) {
    const TPlace from(fromNative, links), to(toNative, links);
    if (!from.Folder.Valid() || !to.Folder.Valid()) return false;
    const int f = from.Folder.Get(), t = to.Folder.Get();
    const char *fromName = from.Name.c_str(), *toName = to.Name.c_str();
    if (replace) return ::renameat(f, fromName, t, toName) == 0;
    // Never over something that appeared since the caller looked.
    if (::renameat2(f, fromName, t, toName, RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
    // A file system without that flag: look, then rename.
    struct stat st {};
    return ::fstatat(t, toName, &st, AT_SYMLINK_NOFOLLOW) != 0 && errno == ENOENT &&
           ::renameat(f, fromName, t, toName) == 0;
}

namespace {

// SECURITY: the entry itself, never what a symbolic link in its place points
// at (a link planted in the tree must not carry a change outside it).
int OpenNoFollow(const std::string& native, TLinks links) {
    const TPlace place(native, links);
    if (!place.Folder.Valid()) return -1;
    return ::openat(place.Folder.Get(), place.Name.c_str(),
                    O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
}

} // namespace

bool SetFileTime(const std::string& native, time_t mtime, TLinks links) {
    const int fd = OpenNoFollow(native, links);
    if (fd < 0) return false;
    timespec times[2] = {{mtime, 0}, {mtime, 0}};
    const bool ok = ::futimens(fd, times) == 0;
    ::close(fd);
    return ok;
}

bool SetFileMode(const std::string& native, unsigned mode, TLinks links) {
    const int fd = OpenNoFollow(native, links);
    if (fd < 0) return false;
    // Permission bits only: never set-user-ID, set-group-ID or sticky.
    const bool ok = ::fchmod(fd, static_cast<mode_t>(mode & 0777)) == 0;
    ::close(fd);
    return ok;
}

int64_t FileSizeOf(const std::string& native, TLinks links) {
    struct stat st {};
    if (!StatOf(native, st, links) || S_ISDIR(st.st_mode)) return -1;
    return static_cast<int64_t>(st.st_size);
}

bool FileTimeOf(const std::string& native, time_t& mtime, TLinks links) {
    struct stat st {};
    if (!StatOf(native, st, links)) return false;
    mtime = st.st_mtime;
    return true;
}

bool ReadTextLines(const std::string& native, std::vector<std::string>& lines) {
    lines.clear();
    std::string text;
    try {
        // Through the file stream: a FIFO or device is refused, never waited on.
        TFileStream file(native, TFileStream::fmOpenRead);
        text.resize(static_cast<size_t>(std::max<int64_t>(file.Size(), 0)));
        const int64_t n = file.Read(text.data(), static_cast<int64_t>(text.size()));
        if (n < 0) return false;
        text.resize(static_cast<size_t>(n));
    } catch (const std::exception&) {
        return false;
    }
    std::string line;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(line);
            line.clear();
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            line += c;
        }
    }
    if (!line.empty()) lines.push_back(line);
    return true;
}

} // namespace common
