// Byte streams a transfer reads from or writes to: a file, or text in memory
// (listings, host-supplied content).
#pragma once

#include "common/SafeOpen.h"

#include <cstdint>
#include <string>

namespace common {

class TStream {
  public:
    virtual ~TStream() = default;
    // Returns the count read (0 at the end) or -1 on error.
    virtual int64_t Read(void* buffer, int64_t count) = 0;
    // Returns the count written or -1 on error.
    virtual int64_t Write(const void* buffer, int64_t count) = 0;
    virtual int64_t Seek(int64_t position) = 0;
    virtual int64_t Position() const = 0;
    virtual int64_t Size() const = 0;
};

class TMemoryStream : public TStream {
  public:
    TMemoryStream() = default;
    explicit TMemoryStream(std::string data) : data_(std::move(data)) {}
    int64_t Read(void* buffer, int64_t count) override;
    int64_t Write(const void* buffer, int64_t count) override;
    int64_t Seek(int64_t position) override;
    int64_t Position() const override { return pos_; }
    int64_t Size() const override { return static_cast<int64_t>(data_.size()); }
    const std::string& Data() const { return data_; }

  private:
    std::string data_;
    int64_t pos_ = 0;
};

// A file opened through the facade (native path). Owns its descriptor.
class TFileStream : public TStream {
  public:
    enum Mode {
        fmOpenRead,  // existing file, read only
        fmCreate,    // created or truncated, write
        fmOpenWrite, // existing or new file, write, not truncated
        fmAppend,    // existing or new file, every write at its end (O_APPEND)
        fmCreateNew  // a file that must not exist yet, write
    };
    // Raises std::runtime_error with the system's reason (never the path,
    // which may be one the client must not see) when it cannot open.
    // `links`: the rule of SafeOpen.h for the path's symbolic links.
    TFileStream(const std::string& nativePath, Mode mode, TLinks links = TLinks::Follow);
    ~TFileStream() override;
    TFileStream(const TFileStream&) = delete;
    TFileStream& operator=(const TFileStream&) = delete;

    int64_t Read(void* buffer, int64_t count) override;
    int64_t Write(const void* buffer, int64_t count) override;
    int64_t Seek(int64_t position) override;
    int64_t Position() const override { return pos_; }
    int64_t Size() const override;
    int Handle() const { return fd_; }
    // Takes the write lock of the whole file (an open-file-description lock,
    // released when the stream closes). False when another writer holds it.
    bool TryLockForWriting();
    bool Truncate(int64_t size);
    // Advances the position after bytes were sent straight from the handle.
    void Skip(int64_t count) { pos_ += count; }
    // The size as last seen (at the open), looked at again once `offset`
    // reaches it: a file may grow while it is sent.
    int64_t KnownSize(int64_t offset);
    // The size as it is now, remembered for KnownSize.
    int64_t RefreshSize() { return knownSize_ = Size(); }
    // Moves `count` bytes that wait in the pipe `pipeFd` into the file at the
    // position, straight from the system's buffers (copied through memory
    // where the file system cannot take them so). False, with errno set,
    // when they could not all be written.
    bool WriteFromPipe(int pipeFd, int64_t count);
    // Bytes can go into this file straight from a pipe: it does not append,
    // and its file system has not refused that.
    bool Splices() const { return !append_ && !spliceRefused_; }

  private:
    int fd_ = -1;
    int64_t pos_ = 0;
    int64_t knownSize_ = -1;
    bool append_ = false;
    bool spliceRefused_ = false;
};

} // namespace common
