// INI file access in the manner of the classic profile functions: every call
// opens the file, does one operation and closes it; nothing is cached, so a
// change written by anyone applies to the next read.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace common {

// Raised when a write or a section erase cannot be stored.
class EIniFileException : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class TIniFile {
  public:
    explicit TIniFile(std::string path) : path_(std::move(path)) {}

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

    bool SectionExists(const std::string& section) const;
    bool ValueExists(const std::string& section, const std::string& key) const;
    // Names as written in the file, in file order (at most what a 16384-byte
    // list holds).
    std::vector<std::string> ReadSections() const;
    std::vector<std::string> ReadSection(const std::string& section) const;

    void EraseSection(const std::string& section) const;
    void DeleteKey(const std::string& section, const std::string& key) const;

    static constexpr size_t kMaxValue = 2047;
    static constexpr size_t kNameListBuffer = 16384;

  private:
    std::string path_;
};

// Strict decimal parse of a whole (trimmed) text; false when it is not one.
bool TryParseInt64(const std::string& text, int64_t& value);

} // namespace common
