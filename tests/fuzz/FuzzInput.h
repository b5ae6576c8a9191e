// Splits a fuzzer's input into the parts a target needs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace fuzz {

// The input cut at each 0x01 byte into `count` parts (the last takes the
// rest), so NUL bytes stay inside the parts where hostile inputs put them.
inline std::vector<std::string> Parts(const uint8_t* data, size_t size, size_t count) {
    std::vector<std::string> parts(count);
    size_t at = 0;
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == 0x01 && at + 1 < count) {
            ++at;
            continue;
        }
        parts[at] += static_cast<char>(data[i]);
    }
    return parts;
}

} // namespace fuzz
