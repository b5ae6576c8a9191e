// What a settings key holds: its kind of value, the range an integer must lie
// in, and the default a missing key reads as. The key tables of config.ini
// and users.ini are made of these; the readers take ranges and defaults from
// them, and the configuration check and the manual pages list them.
#pragma once

#include <cstdint>
#include <limits>

namespace core {

enum class TValueKind {
    Text,         // any one line
    Boolean,      // an integer, true when not 0 ("1" or "0" as written)
    Integer,      // a decimal integer within [Min, Max]
    Port,         // a TCP port number, 1 to 65535
    PortRange,    // "low-high" within [Min, Max], or empty
    IPv4Address,  // a numeric IPv4 address, or empty
    BindAddress,  // a numeric IPv4 or IPv6 address, "::", or empty
    Colour,       // "#" and six hexadecimal digits
    MessageFile,  // a readable text file, or empty
    LanguageFile, // a file name in the configuration folder
    Folder,       // an existing folder
    Digest,       // 32 hexadecimal digits in capitals
    AccessEntry,  // "path|flags|link"
    IpPattern,    // an address pattern of the IP lists
    Choice,       // one word of the key's choices (ChoicesOf), letter case ignored
    TlsFile,      // a readable PEM file, relative to the configuration folder or absolute
};

// The words a Choice key takes, "|" between them ("inside|all|none"); empty
// for other keys.
const char* ChoicesOf(const char* keyName);

inline constexpr int64_t kNoLimit = std::numeric_limits<int32_t>::max();
inline constexpr int64_t kNoLimit64 = std::numeric_limits<int64_t>::max();

struct TKeyInfo {
    const char* Section; // empty for the keys of every account section
    const char* Name;
    TValueKind Kind;
    int64_t Min = 0;
    int64_t Max = 0;
    const char* Default = ""; // what a missing key reads as
};

// Declares a constant naming each key of a K(...) list (see ConfigKeys.h).
#define BREVANT_KEY_CONSTANT(id, section, name, kind, min, max, def)                               \
    inline constexpr char id[] = name;
// Makes the table entry of each key of a K(...) list.
#define BREVANT_KEY_INFO(id, section, name, kind, min, max, def)                                   \
    ::core::TKeyInfo{section, name, ::core::TValueKind::kind, min, max, def},

} // namespace core
