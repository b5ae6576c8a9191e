// One access entry of an account (the value of DirN): path, flag string and
// link name joined by "|". The flag string holds a right's letter when it is
// granted and "_" when not, eleven positions in the order of kFlagLetters.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace access_control {

// The rights, by the letter that grants them.
namespace rights {
inline constexpr char Download = 'D';
inline constexpr char Upload = 'U';
inline constexpr char NoAccess = 'A';
inline constexpr char Delete = 'E';
inline constexpr char MakeDir = 'M';
inline constexpr char RemoveDir = 'R';
inline constexpr char Rename = 'Y';
inline constexpr char RenameDir = 'Z';
inline constexpr char SubDirs = 'S';
inline constexpr char VirtualLink = 'V';
} // namespace rights

// Letters by flag position; the eleventh position is always "_".
inline constexpr char kFlagLetters[] = "DUAEMRYZSV";
inline constexpr size_t kFlagStringLength = 11;

// Raised when a field that a check needs is missing from an entry.
class EAccessEntryError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The value split at every "|", left to right. A trailing empty field is
// dropped, so "C:\x\|DV|" has two fields and the empty text has none.
std::vector<std::string> SplitAccessEntry(const std::string& value);

class TAccessEntry {
  public:
    // Splits the stored value and turns its path into native form.
    explicit TAccessEntry(const std::string& value);

    size_t FieldCount() const { return fields_.size(); }
    // The fields; each raises EAccessEntryError when the entry lacks it.
    const std::string& Path() const;     // native form, as stored otherwise
    const std::string& Flags() const;    // the flag string
    const std::string& LinkName() const; // the virtual link's name
    bool HasLinkName() const { return fields_.size() > 2 && !fields_[2].empty(); }
    // The right's letter occurs anywhere in the flag string; raises
    // EAccessEntryError when the entry has no flag string.
    bool HasRight(char letter) const;

  private:
    const std::string& Field(size_t index, const char* what) const;

    std::string value_;
    std::vector<std::string> fields_;
};

} // namespace access_control
