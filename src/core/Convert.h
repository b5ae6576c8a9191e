// Strict text-to-number conversion with the conventional error message.
#pragma once

#include <stdexcept>
#include <string>

namespace core {

// A text that should hold a number does not.
class EConvertError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The whole text (surrounding blanks ignored) as a 32-bit decimal integer;
// raises EConvertError("'<text>' is not a valid integer value") otherwise.
int StrToInt(const std::string& text);

} // namespace core
