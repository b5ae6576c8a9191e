/*
 * Converts text to a 32-bit int strictly. The text is parsed as a 64-bit value first, so a number
 * that does not fit in 32 bits raises an error instead of wrapping.
 */
#include "core/Convert.h"

#include "common/IniFile.h"

#include <cstdint>

namespace core {

int StrToInt(const std::string& text) {
    int64_t value = 0;
    // Example: "3000000000" parses as int64 but is above INT32_MAX (2147483647), so it throws just
    // as a non-number such as "12a" does.
    if (!common::TryParseInt64(text, value) || value < INT32_MIN || value > INT32_MAX)
        throw EConvertError("'" + text + "' is not a valid integer value");
    // After the range check, the cast cannot change the value.
    return static_cast<int>(value);
}

} // namespace core
