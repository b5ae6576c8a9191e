// Checks of the [Setup] values an operator types, so a value that cannot
// work is refused where it is typed instead of failing later without
// naming its field.
#pragma once

#include "core/Settings.h"

#include <cstdint>
#include <optional>
#include <string>

namespace core {

struct TSetupFault {
    enum TKind {
        sfRange,     // a whole number from Min to Max
        sfAddress,   // an IP address, or empty
        sfIPv4,      // an IPv4 address, or empty
        sfPortRange, // "low-high" within 1024..65535, or empty
    };
    const char* Key; // the [Setup] key of the field
    TKind Kind;
    int64_t Min = 0;
    int64_t Max = 0;
};

inline constexpr int kMaxPort = 65535;

// The first value, in the order of the dialog's fields, that cannot work;
// nothing when all can. Numbers must lie in their key's range of the key
// table (ConfigKeys.h).
std::optional<TSetupFault> CheckSetup(const TSetupValues& values);

// A port of a server start written as a number (a sign and digits) that no
// port has: below 0 or above 65535. Names of services are left to the
// lookup, and 0 asks for any free port.
bool NumberOutsidePorts(const std::string& text);

} // namespace core
