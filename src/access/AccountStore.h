// The account store: users.ini, one section per login. Every operation opens
// the file, does its work and closes it again; nothing is cached, so a change
// saved by the user editor applies to the next lookup. Logins and key names
// match without regard to letter case.
#pragma once

#include "common/IniFile.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace access_control {

// Which of the transfer totals of an account: bytes, and files moved.
enum TTotalKind { tkDownload, tkUpload, tkFilesDown, tkFilesUp };

// users.ini inside the given configuration folder.
std::string UsersIniPath(const std::string& configDir);

class TAccountStore {
  public:
    explicit TAccountStore(std::string usersIniPath, common::TReadEpoch* epoch = nullptr)
        : ini_(std::move(usersIniPath), epoch) {}

    const std::string& FileName() const { return ini_.FileName(); }
    // False while the file exists but cannot be read (see TIniFile::Readable).
    bool Readable() const { return ini_.Readable(); }
    // The parse of the file the next read works on: the same pointer while
    // the file is unchanged (see common::TIniFile::Snapshot).
    std::shared_ptr<const void> Snapshot() const { return ini_.Snapshot(); }

    // Section names as written in the file, in file order. Empty when the
    // file is missing.
    std::vector<std::string> Logins() const;
    bool Exists(const std::string& login) const;

    // Reads give the default when the file, the section or the key is missing;
    // integer and Boolean reads also when the text is not a number.
    std::string ReadString(const std::string& login, const std::string& key,
                           const std::string& def = "") const;
    int32_t ReadInteger(const std::string& login, const std::string& key, int32_t def = 0) const;
    int64_t ReadInt64(const std::string& login, const std::string& key, int64_t def = 0) const;
    bool ReadBool(const std::string& login, const std::string& key, bool def = false) const;
    // A key holding a local path (HomePath, EnterMessage, ExitMessage), in
    // native form ("/srv/ftp" reads as "C:\srv\ftp"). Empty when missing.
    std::string ReadPath(const std::string& login, const std::string& key) const;

    // Writes raise common::EIniFileException("Unable to write to <path>").
    void WriteString(const std::string& login, const std::string& key,
                     const std::string& value) const;
    void WriteInteger(const std::string& login, const std::string& key, int32_t value) const;
    void WriteInt64(const std::string& login, const std::string& key, int64_t value) const;
    void WriteBool(const std::string& login, const std::string& key, bool value) const;
    // A deletion the file system refuses is ignored.
    void DeleteKey(const std::string& login, const std::string& key) const;

    // Removes the whole section, totals included.
    void EraseLogin(const std::string& login) const;
    // Writes every key of the source, in file order, into the target,
    // replacing same-named keys; the target keeps keys the source lacks.
    void CopyLogin(const std::string& source, const std::string& target) const;

    // The access entries as stored: Dir0 always (possibly empty), then Dir1,
    // Dir2, ... up to the first later number whose value is empty or missing.
    std::vector<std::string> ReadAccessEntries(const std::string& login) const;
    // Removes every DirN key of the section, then writes the list as Dir0,
    // Dir1, ... in list order.
    void ReplaceAccessEntries(const std::string& login,
                              const std::vector<std::string>& entries) const;

    // Adds the bytes to the stored total (missing or unreadable = 0) in one
    // transaction and returns the new total. The stored total only ever
    // grows: a negative count adds nothing, and the sum stops at the largest
    // 64-bit value. A missing key is written even for no bytes.
    int64_t AddToTotal(const std::string& login, TTotalKind kind, int64_t bytes) const;
    int64_t ReadTotal(const std::string& login, TTotalKind kind) const;

    // Every write inside `edits` stored as one write of the file (see
    // common::TIniFile::Batch).
    void Batch(const std::function<void()>& edits) const { ini_.Batch(edits); }
    void Batch(const std::function<void()>& edits,
               const common::TIniFile::TCommitStep& commit) const {
        ini_.Batch(edits, commit);
    }

  private:
    common::TIniFile ini_;
};

} // namespace access_control
