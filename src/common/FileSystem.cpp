#include "common/FileSystem.h"

#include "common/Stream.h"
#include "common/TextUtil.h"

#include <algorithm>

#include <cctype>
#include <cstring>
#include <cerrno>
#include <cstdio>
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

bool StatOf(const std::string& native, struct stat& st) {
    std::string local = LocalPathOf(native);
    if (local.empty()) return false;
    while (local.size() > 1 && local.back() == '/')
        local.pop_back();
    return ::stat(local.c_str(), &st) == 0;
}

} // namespace

bool MatchesMask(const std::string& name, const std::string& mask) {
    if (mask == "*.*" || mask == "*") return true;
    if (MatchFrom(name.c_str(), mask.c_str())) return true;
    // A trailing ".*" also matches names without an extension ("a.*" finds "a").
    if (mask.size() > 2 && mask.compare(mask.size() - 2, 2, ".*") == 0)
        return MatchFrom(name.c_str(), mask.substr(0, mask.size() - 2).c_str());
    return false;
}

TFolderReader::TFolderReader(const std::string& nativeMask) {
    size_t cut = nativeMask.find_last_of('\\');
    const std::string folder = cut == std::string::npos ? std::string() : nativeMask.substr(0, cut + 1);
    mask_ = cut == std::string::npos ? nativeMask : nativeMask.substr(cut + 1);
    folder_ = LocalPathOf(folder);
    stage_ = 3;
    if (folder_.empty() || mask_.empty()) return;
    if (folder_.back() != '/') folder_ += '/';
    if (!HasWildcards(mask_)) {
        stage_ = 4; // the one entry the mask names
        return;
    }
    dir_ = ::opendir(folder_.c_str());
    if (dir_) stage_ = 0;
}

TFolderReader::~TFolderReader() {
    if (dir_) ::closedir(static_cast<DIR*>(dir_));
}

bool TFolderReader::Next(TSearchRec& entry) {
    struct stat st {};
    if (stage_ == 4) {
        stage_ = 3;
        if (!StatEntry(AT_FDCWD, (folder_ + mask_).c_str(), st, entry.Link)) return false;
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

std::vector<TSearchRec> FindFiles(const std::string& nativeMask) {
    std::vector<TSearchRec> found;
    TFolderReader reader(nativeMask);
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

std::optional<TSearchRec> EntryOf(const std::string& native) {
    struct stat st {};
    if (!StatOf(native, st)) return std::nullopt;
    std::string name = native;
    while (name.size() > 3 && name.back() == '\\')
        name.pop_back();
    const size_t cut = name.find_last_of('\\');
    return RecordOf(cut == std::string::npos ? name : name.substr(cut + 1), st, false);
}

bool FileExists(const std::string& native) {
    struct stat st {};
    return StatOf(native, st) && !S_ISDIR(st.st_mode);
}

bool DirectoryExists(const std::string& native) {
    struct stat st {};
    return StatOf(native, st) && S_ISDIR(st.st_mode);
}

bool AnyEntryExists(const std::string& native) {
    struct stat st {};
    return StatOf(native, st);
}

bool CreateDir(const std::string& native) {
    std::string local = LocalPathOf(native);
    return !local.empty() && ::mkdir(local.c_str(), 0755) == 0;
}

bool RemoveDir(const std::string& native) {
    std::string local = LocalPathOf(native);
    return !local.empty() && ::rmdir(local.c_str()) == 0;
}

bool DeleteFileAt(const std::string& native) {
    std::string local = LocalPathOf(native);
    struct stat st {};
    if (local.empty() || ::lstat(local.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return false;
    return ::unlink(local.c_str()) == 0;
}

bool RenameEntry(const std::string& fromNative, const std::string& toNative, bool replace) {
    std::string from = LocalPathOf(fromNative), to = LocalPathOf(toNative);
    while (from.size() > 1 && from.back() == '/')
        from.pop_back();
    while (to.size() > 1 && to.back() == '/')
        to.pop_back();
    if (from.empty() || to.empty()) return false;
    if (replace) return ::rename(from.c_str(), to.c_str()) == 0;
    // Never over something that appeared since the caller looked.
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
    // A file system without that flag: look, then rename.
    struct stat st {};
    return ::lstat(to.c_str(), &st) != 0 && errno == ENOENT &&
           ::rename(from.c_str(), to.c_str()) == 0;
}

namespace {

// SECURITY: the entry itself, never what a symbolic link in its place points
// at (a link planted in the tree must not carry a change outside it).
int OpenNoFollow(const std::string& native) {
    std::string local = LocalPathOf(native);
    while (local.size() > 1 && local.back() == '/')
        local.pop_back();
    if (local.empty()) return -1;
    return ::open(local.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
}

} // namespace

bool SetFileTime(const std::string& native, time_t mtime) {
    const int fd = OpenNoFollow(native);
    if (fd < 0) return false;
    timespec times[2] = {{mtime, 0}, {mtime, 0}};
    const bool ok = ::futimens(fd, times) == 0;
    ::close(fd);
    return ok;
}

bool SetFileMode(const std::string& native, unsigned mode) {
    const int fd = OpenNoFollow(native);
    if (fd < 0) return false;
    // Permission bits only: never set-user-ID, set-group-ID or sticky.
    const bool ok = ::fchmod(fd, static_cast<mode_t>(mode & 0777)) == 0;
    ::close(fd);
    return ok;
}

int64_t FileSizeOf(const std::string& native) {
    struct stat st {};
    if (!StatOf(native, st) || S_ISDIR(st.st_mode)) return -1;
    return static_cast<int64_t>(st.st_size);
}

bool FileTimeOf(const std::string& native, time_t& mtime) {
    struct stat st {};
    if (!StatOf(native, st)) return false;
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
