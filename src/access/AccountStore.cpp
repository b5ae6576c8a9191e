/*
 * Maps account operations onto a common::TIniFile whose sections are logins. Most methods pass
 * straight through. The helpers here add the access-entry run (Dir0, Dir1, ...) and the four
 * transfer totals. ReadPath converts stored paths to native form, DeleteKey swallows refused
 * deletions, and AddToTotal reads and writes inside one Batch so its sum starts from the value
 * stored at that moment.
 */
#include "access/AccountStore.h"

#include "access/AccountKeys.h"
#include "common/NativePath.h"
#include "common/TextUtil.h"

#include <limits>

namespace access_control {

namespace {

std::string DirKey(size_t n) {
    // DirKey(3) is "Dir3". Numbers are written without leading zeros, which IsDirKey relies on.
    return keys::DirPrefix + std::to_string(n);
}

// True for "Dir" followed by a decimal number as the readers spell it
// (Dir0, Dir12; not Dir, Dir01 or DirX).
bool IsDirKey(const std::string& key) {
    const std::string prefix = keys::DirPrefix;
    // Requiring a key longer than the prefix rejects a bare "Dir" before the digit scan.
    if (key.size() <= prefix.size() || !common::StartsWithText(key, prefix)) return false;
    const std::string number = key.substr(prefix.size());
    // A leading zero is refused only when more digits follow, so "Dir0" passes but "Dir01" does
    // not.
    if (number.size() > 1 && number[0] == '0') return false;
    for (char c : number)
        if (c < '0' || c > '9') return false;
    return true;
}

const char* TotalKey(TTotalKind kind) {
    switch (kind) {
    case tkDownload:
        return keys::TotalDownload;
    case tkUpload:
        return keys::TotalUpload;
    case tkFilesDown:
        return keys::TotalFilesDown;
    case tkFilesUp:
        // tkFilesUp breaks out to the shared return, which also covers any value outside the four
        // enumerators.
        break;
    }
    return keys::TotalFilesUp;
}

} // namespace

std::string UsersIniPath(const std::string& configDir) {
    // "" gives "users.ini", and both "/etc/x/" and "/etc/x" give "/etc/x/users.ini".
    if (configDir.empty()) return "users.ini";
    return configDir.back() == '/' ? configDir + "users.ini" : configDir + "/users.ini";
}

std::vector<std::string> TAccountStore::Logins() const {
    return ini_.ReadSections();
}

bool TAccountStore::Exists(const std::string& login) const {
    return ini_.SectionExists(login);
}

std::string TAccountStore::ReadString(const std::string& login, const std::string& key,
                                      const std::string& def) const {
    return ini_.ReadString(login, key, def);
}

int32_t TAccountStore::ReadInteger(const std::string& login, const std::string& key,
                                   int32_t def) const {
    return ini_.ReadInteger(login, key, def);
}

int64_t TAccountStore::ReadInt64(const std::string& login, const std::string& key,
                                 int64_t def) const {
    return ini_.ReadInt64(login, key, def);
}

bool TAccountStore::ReadBool(const std::string& login, const std::string& key, bool def) const {
    return ini_.ReadBool(login, key, def);
}

std::string TAccountStore::ReadPath(const std::string& login, const std::string& key) const {
    return common::LocalToNative(ini_.ReadString(login, key, ""));
}

void TAccountStore::WriteString(const std::string& login, const std::string& key,
                                const std::string& value) const {
    ini_.WriteString(login, key, value);
}

void TAccountStore::WriteInteger(const std::string& login, const std::string& key,
                                 int32_t value) const {
    ini_.WriteInteger(login, key, value);
}

void TAccountStore::WriteInt64(const std::string& login, const std::string& key,
                               int64_t value) const {
    ini_.WriteInt64(login, key, value);
}

void TAccountStore::WriteBool(const std::string& login, const std::string& key, bool value) const {
    ini_.WriteBool(login, key, value);
}

void TAccountStore::DeleteKey(const std::string& login, const std::string& key) const {
    try {
        ini_.DeleteKey(login, key);
    } catch (const common::EIniFileException&) {
        // A refused deletion leaves the key in place and is not reported.
    }
}

void TAccountStore::EraseLogin(const std::string& login) const {
    ini_.EraseSection(login);
}

void TAccountStore::CopyLogin(const std::string& source, const std::string& target) const {
    // Values are copied as text, so integers and Booleans keep their stored spelling.
    for (const auto& key : ini_.ReadSection(source))
        ini_.WriteString(target, key, ini_.ReadString(source, key, ""));
}

std::vector<std::string> TAccountStore::ReadAccessEntries(const std::string& login) const {
    // Dir0 counts even when empty; only a later empty value ends the run.
    std::vector<std::string> entries{ini_.ReadString(login, DirKey(0), "")};
    // Example: Dir0 empty, Dir1=a, Dir2=b and no Dir3 gives ["", a, b]; a Dir5 beyond the gap is
    // never read.
    for (size_t n = 1;; ++n) {
        std::string entry = ini_.ReadString(login, DirKey(n), "");
        if (entry.empty()) break;
        entries.push_back(std::move(entry));
    }
    return entries;
}

void TAccountStore::ReplaceAccessEntries(const std::string& login,
                                         const std::vector<std::string>& entries) const {
    // Every DirN goes, also those behind a gap: a shorter or longer new list
    // must never bring an old entry back into the run.
    for (const auto& key : ini_.ReadSection(login))
        if (IsDirKey(key)) DeleteKey(login, key);
    // The new run starts at Dir0 with no gaps. An empty entry after the first would end
    // ReadAccessEntries's run at that point.
    for (size_t n = 0; n < entries.size(); ++n)
        ini_.WriteString(login, DirKey(n), entries[n]);
}

int64_t TAccountStore::ReadTotal(const std::string& login, TTotalKind kind) const {
    return ini_.ReadInt64(login, TotalKey(kind), 0);
}

int64_t TAccountStore::AddToTotal(const std::string& login, TTotalKind kind, int64_t bytes) const {
    int64_t total = 0;
    // Read and written in one transaction: the total read is the one stored now.
    ini_.Batch([&] {
        const int64_t stored = ReadTotal(login, kind);
        total = stored;
        if (bytes > 0) {
            // The limit is checked before adding, so the signed sum never overflows: stored = max
            // - 5 with bytes = 10 gives max.
            constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
            total = stored > kMax - bytes ? kMax : stored + bytes;
        } else if (!ini_.ReadString(login, TotalKey(kind), "").empty()) {
            return;
        }
        ini_.WriteInt64(login, TotalKey(kind), total);
    });
    return total;
}

} // namespace access_control
