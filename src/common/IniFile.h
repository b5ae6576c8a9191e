// INI file access in the manner of the classic profile functions: every call
// does one operation on the file as it is now (within one loop callback: as
// the callback first read it), so a change written by anyone applies to the
// next read.
#pragma once

#include "common/ReadEpoch.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace common {

// Raised when a write or a section erase cannot be stored.
class EIniFileException : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

struct TIniDocument;

// Every call reads the file as it is now: a change saved by anyone applies
// at the next read. The parsed file is kept only while the file is the same
// one (same inode, size and change times), so reading it again and again
// does not parse it again. With a read epoch (see TReadEpoch), the file is
// looked at once per span: the reads of one callback share that look.
class TIniFile {
  public:
    explicit TIniFile(std::string path, TReadEpoch* epoch = nullptr)
        : path_(std::move(path)), epoch_(epoch) {}

    const std::string& FileName() const { return path_; }

    // Values: surrounding blanks and one matching pair of enclosing quotes are
    // dropped, and at most 2047 characters are returned.
    std::string ReadString(const std::string& section, const std::string& key,
                           const std::string& def) const;
    // Decimal integer; the default when the key is missing or not a number.
    int32_t ReadInteger(const std::string& section, const std::string& key, int32_t def) const;
    int64_t ReadInt64(const std::string& section, const std::string& key, int64_t def) const;
    // Stored as an integer: true when not 0.
    bool ReadBool(const std::string& section, const std::string& key, bool def) const;

    void WriteString(const std::string& section, const std::string& key,
                     const std::string& value) const;
    void WriteInteger(const std::string& section, const std::string& key, int32_t value) const;
    void WriteInt64(const std::string& section, const std::string& key, int64_t value) const;
    void WriteBool(const std::string& section, const std::string& key, bool value) const;

    // False when the file exists but cannot be read now (no descriptor
    // left, no permission): callers that guard something refuse then,
    // instead of taking a missing file's defaults.
    bool Readable() const;
    bool SectionExists(const std::string& section) const;
    bool ValueExists(const std::string& section, const std::string& key) const;
    // Names as written in the file, in file order (at most what a 16384-byte
    // list holds).
    std::vector<std::string> ReadSections() const;
    std::vector<std::string> ReadSection(const std::string& section) const;

    void EraseSection(const std::string& section) const;
    void DeleteKey(const std::string& section, const std::string& key) const;

    // Runs `edits` with every write, erase and delete of this object held
    // in memory (reads inside see them), then stores the file once: all the
    // edits or, when `edits` or the store raises, none of them.
    // Every write is a transaction: under the folder's lock (see
    // TFolderLock) the file is read afresh, changed and stored, and a file
    // that another program changed meanwhile is never replaced: the edits
    // are applied again to the new file (so `edits` may run more than once
    // and must only read and write this file).
    void Batch(const std::function<void()>& edits) const;
    // The step that replaces the file with the batch's result, handed to a
    // commit step that must run it once: a caller runs it under its own
    // lock, so a reader holding that lock sees the file and the caller's
    // own state change together.
    using TCommitStep = std::function<void(const std::function<void()>& replace)>;
    void Batch(const std::function<void()>& edits, const TCommitStep& commit) const;

    // Every key and value of a section in file order, in one pass (values
    // as ReadString gives them).
    std::vector<std::pair<std::string, std::string>>
    ReadSectionValues(const std::string& section) const;
    // The parse the next read works on. The same pointer while the file is
    // unchanged, so a reader can keep what it built from it.
    std::shared_ptr<const void> Snapshot() const { return Current(); }

    // How long a write waits for the folder's lock before it fails.
    void SetLockWait(int milliseconds) { lockWaitMs_ = milliseconds; }

    static constexpr size_t kMaxValue = 2047;
    static constexpr size_t kNameListBuffer = 16384;

  private:
    // The file as it is now: the kept parse when the file did not change
    // (or the batch's edits while one runs).
    std::shared_ptr<const TIniDocument> Current() const;
    struct TStamp {
        uint64_t dev = 0, ino = 0, size = 0;
        int64_t mtimeNs = 0, ctimeNs = 0;
        friend bool operator==(const TStamp&, const TStamp&) = default;
    };
    // The file as it is now, looked at on disk; `looked` gets the stamp it
    // was read under (empty when there is no plain file).
    std::shared_ptr<const TIniDocument> Look(TStamp* looked = nullptr) const;
    // False, with an empty stamp, when there is no plain file.
    bool StampNow(TStamp* stamp) const;
    // Refuses a write to a file that exists but cannot be read now.
    void CheckReadable() const;
    // Applies an edit (true when it changed something) to the running
    // batch, or as a transaction of its own.
    void Mutate(const std::function<bool(TIniDocument&)>& edit) const;
    void Transact(const std::function<bool(TIniDocument&)>& edit,
                  const TCommitStep& commit = nullptr) const;

    std::string path_;
    mutable TStamp stamp_;
    mutable std::shared_ptr<const TIniDocument> kept_;
    mutable TIniDocument* batch_ = nullptr;
    mutable bool batchChanged_ = false;
    int lockWaitMs_ = 2000;
    TReadEpoch* epoch_ = nullptr;
    // The last look, and the span it was made in.
    mutable std::shared_ptr<const TIniDocument> seen_;
    mutable uint64_t seenIn_ = 0;
};

// Strict decimal parse of a whole (trimmed) text; false when it is not one.
bool TryParseInt64(const std::string& text, int64_t& value);

} // namespace common
