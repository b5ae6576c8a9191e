// Small text helpers shared by every layer.
#pragma once

#include <string>
#include <string_view>

namespace common {

std::string Trim(const std::string& s);
// Overwrites a secret's bytes (in a way the compiler keeps) and empties it.
void WipeString(std::string& secret);
std::string TrimLeft(const std::string& s);
std::string TrimRight(const std::string& s);
std::string UpperCase(std::string s);
std::string LowerCase(std::string s);
// True when `needle` occurs in `hay`, letter case ignored (ASCII).
bool ContainsIgnoringCase(std::string_view hay, std::string_view needle);
// Every occurrence of `what` in `text`, letter case ignored, replaced by
// `with`; `found` tells whether there was any.
std::string ReplaceAllIgnoringCase(const std::string& text, const std::string& what,
                                   const std::string& with, bool& found);
// ASCII comparison without regard to letter case.
bool SameText(std::string_view a, std::string_view b);
// A byte below 0x20 or 0x7F (DEL): a control byte in client input.
inline bool IsControlByte(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7F;
}
// A file name pasted with enclosing double quotes, without them (a lone
// quote at either end is dropped as well; nothing else is).
std::string Unquoted(std::string text);
bool StartsWithText(std::string_view s, std::string_view prefix);
// `value` in decimal, right-aligned in `width` characters (or more when it
// needs them), zero-padded after any sign when `zeros`: what printf's "%*lld"
// and "%0*lld" write, without its cost where every line or entry needs it.
void AppendNumber(std::string& out, long long value, int width, bool zeros);
// A byte as two upper-case hexadecimal digits.
void AppendHexByte(std::string& out, unsigned char byte);
// printf-style formatting into a std::string.
std::string Format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

} // namespace common
