// An address banned by exact match, with the moment its ban ends.
#pragma once

#include <cstdint>
#include <string>

namespace access_control {

struct TIpBan {
    std::string Address;
    int64_t Until = 0; // Unix seconds; 0: permanent

    friend bool operator==(const TIpBan&, const TIpBan&) = default;
};

} // namespace access_control
