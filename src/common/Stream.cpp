#include "common/Stream.h"

#include "common/FileSystem.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace common {

int64_t TMemoryStream::Read(void* buffer, int64_t count) {
    int64_t n = std::min<int64_t>(count, Size() - pos_);
    if (n <= 0) return 0;
    std::memcpy(buffer, data_.data() + pos_, static_cast<size_t>(n));
    pos_ += n;
    return n;
}

int64_t TMemoryStream::Write(const void* buffer, int64_t count) {
    if (count <= 0) return 0;
    size_t end = static_cast<size_t>(pos_ + count);
    if (end > data_.size()) data_.resize(end);
    std::memcpy(data_.data() + pos_, buffer, static_cast<size_t>(count));
    pos_ += count;
    return count;
}

int64_t TMemoryStream::Seek(int64_t position) {
    pos_ = std::clamp<int64_t>(position, 0, Size());
    return pos_;
}

TFileStream::TFileStream(const std::string& nativePath, Mode mode, TLinks links) {
    std::string local = LocalPathOf(nativePath);
    if (local.empty()) throw std::runtime_error("No such file or directory");
    // SECURITY: a FIFO or device in the tree would make the open wait (for a
    // writer, a reader, a modem) and stall every client: opened without
    // waiting, then refused unless it is a plain file.
    int flags = O_CLOEXEC | O_NONBLOCK;
    switch (mode) {
    case fmOpenRead:
        flags |= O_RDONLY;
        break;
    case fmCreate:
        flags |= O_WRONLY | O_CREAT | O_TRUNC;
        break;
    case fmOpenWrite:
        flags |= O_WRONLY | O_CREAT;
        break;
    case fmAppend:
        flags |= O_WRONLY | O_CREAT | O_APPEND;
        append_ = true;
        break;
    case fmCreateNew:
        flags |= O_WRONLY | O_CREAT | O_EXCL;
        break;
    }
    fd_ = OpenLocal(local, flags, 0644, links);
    if (fd_ < 0) throw std::runtime_error(std::strerror(errno));
    struct stat st {};
    if (::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode)) {
        const bool folder = S_ISDIR(st.st_mode);
        ::close(fd_);
        fd_ = -1;
        throw std::runtime_error(folder ? std::strerror(EISDIR) : "Not a regular file");
    }
    knownSize_ = st.st_size;
    if (mode == fmAppend) pos_ = ::lseek(fd_, 0, SEEK_END);
}

TFileStream::~TFileStream() {
    if (fd_ >= 0) ::close(fd_);
}

int64_t TFileStream::Read(void* buffer, int64_t count) {
    for (;;) {
        ssize_t n = ::pread(fd_, buffer, static_cast<size_t>(count), pos_);
        if (n < 0 && errno == EINTR) continue;
        if (n > 0) pos_ += n;
        return n;
    }
}

int64_t TFileStream::Write(const void* buffer, int64_t count) {
    const char* p = static_cast<const char*>(buffer);
    int64_t done = 0;
    while (done < count) {
        // Appending writes go to the file's end as it is at that moment,
        // whoever else appends meanwhile.
        ssize_t n = append_ ? ::write(fd_, p + done, static_cast<size_t>(count - done))
                            : ::pwrite(fd_, p + done, static_cast<size_t>(count - done), pos_);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return done > 0 ? done : -1;
        done += n;
        pos_ += n;
    }
    return done;
}

bool TFileStream::WriteFromPipe(int pipeFd, int64_t count) {
    while (count > 0 && Splices()) {
        loff_t at = pos_;
        const ssize_t n =
            ::splice(pipeFd, nullptr, fd_, &at, static_cast<size_t>(count), SPLICE_F_MOVE);
        if (n > 0) {
            pos_ += n;
            count -= n;
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && errno == EINVAL) {
            spliceRefused_ = true; // this file system cannot: through memory from here on
            break;
        }
        if (n == 0) errno = EIO; // no writer left: the pipe held less than was said
        return false;
    }
    // An appending file (splice refuses those), or a file system without it.
    char buffer[65536];
    while (count > 0) {
        const ssize_t got =
            ::read(pipeFd, buffer, static_cast<size_t>(std::min<int64_t>(count, sizeof buffer)));
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) {
            if (got == 0) errno = EIO;
            return false;
        }
        if (Write(buffer, got) != got) return false;
        count -= got;
    }
    return true;
}

int64_t TFileStream::Seek(int64_t position) {
    pos_ = position < 0 ? 0 : position;
    return pos_;
}

bool TFileStream::TryLockForWriting() {
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = 0;
    lock.l_len = 0; // the whole file, however it grows
    if (::fcntl(fd_, F_OFD_SETLK, &lock) == 0) return true;
    // Only a writer holding the lock refuses; a file system without locks
    // does not stop the upload.
    return errno != EAGAIN && errno != EACCES;
}

bool TFileStream::Truncate(int64_t size) {
    return ::ftruncate(fd_, size) == 0;
}

int64_t TFileStream::KnownSize(int64_t offset) {
    if (knownSize_ < 0 || offset >= knownSize_) RefreshSize();
    return knownSize_;
}

int64_t TFileStream::Size() const {
    struct stat st {};
    return ::fstat(fd_, &st) == 0 ? static_cast<int64_t>(st.st_size) : -1;
}

} // namespace common
