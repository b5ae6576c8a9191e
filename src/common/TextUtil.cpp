/*
 * Small ASCII text helpers: trimming, case mapping, case-blind comparison and search, appending
 * numbers and hex digits, printf-style formatting and quote stripping. The case rules touch only
 * A-Z and a-z, so lengths never change. That lets ReplaceAllIgnoringCase carry positions found in
 * its upper-cased copies straight into the original text.
 */
#include "common/TextUtil.h"

#include <string.h>

#include <algorithm>
#include <charconv>
#include <cstdarg>
#include <cstdio>

namespace common {

void WipeString(std::string& secret) {
    // The whole capacity is cleared, not only the size, so bytes left past a shortened secret are
    // wiped too.
    explicit_bzero(secret.data(), secret.capacity());
    secret.clear();
}

namespace {
// Blanks as the classic trim functions see them: every control character and space.
bool IsBlank(char c) {
    // Every byte up to 0x20 counts, so tabs and line ends are trimmed, while bytes from 0x80 up
    // are kept.
    return static_cast<unsigned char>(c) <= ' ';
}
char Upper(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c;
}
char Lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c;
}
} // namespace

std::string TrimLeft(const std::string& s) {
    size_t b = 0;
    while (b < s.size() && IsBlank(s[b]))
        ++b;
    return s.substr(b);
}

std::string TrimRight(const std::string& s) {
    size_t e = s.size();
    while (e > 0 && IsBlank(s[e - 1]))
        --e;
    return s.substr(0, e);
}

std::string Trim(const std::string& s) {
    // One copy, straight from the text: a secret leaves no freed half-copies.
    size_t start = 0, end = s.size();
    while (start < end && IsBlank(s[start]))
        ++start;
    while (end > start && IsBlank(s[end - 1]))
        --end;
    return s.substr(start, end - start);
}

std::string UpperCase(std::string s) {
    for (auto& c : s)
        c = Upper(c);
    return s;
}

bool ContainsIgnoringCase(std::string_view hay, std::string_view needle) {
    if (needle.empty()) return true;
    const auto same = [](char a, char b) { return Upper(a) == Upper(b); };
    return std::search(hay.begin(), hay.end(), needle.begin(), needle.end(), same) != hay.end();
}

std::string ReplaceAllIgnoringCase(const std::string& text, const std::string& what,
                                   const std::string& with, bool& found) {
    found = false;
    const std::string upperText = UpperCase(text);
    const std::string upperWhat = UpperCase(what);
    // An empty pattern would match everywhere, so the text comes back unchanged with found false.
    if (upperWhat.empty()) return text;
    std::string result;
    size_t from = 0;
    for (size_t at; (at = upperText.find(upperWhat, from)) != std::string::npos;
         from = at + what.size()) {
        found = true;
        result += text.substr(from, at - from) + with;
    }
    return result + text.substr(from);
}

std::string LowerCase(std::string s) {
    for (auto& c : s)
        c = Lower(c);
    return s;
}

bool SameText(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (Upper(a[i]) != Upper(b[i])) return false;
    return true;
}

bool StartsWithText(std::string_view s, std::string_view prefix) {
    return s.size() >= prefix.size() && SameText(s.substr(0, prefix.size()), prefix);
}

void AppendNumber(std::string& out, long long value, int width, bool zeros) {
    char digits[24];
    const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, value);
    const char* first = digits;
    int length = static_cast<int>(end - digits);
    // Example: -42 in width 5 with zeros writes the sign first, then pads "42" to width 4, giving
    // "-0042" as %05lld does.
    if (zeros && value < 0) {
        out += '-'; // the sign goes before the zeros
        ++first;
        --length;
        --width;
    }
    if (length < width) out.append(static_cast<size_t>(width - length), zeros ? '0' : ' ');
    out.append(first, static_cast<size_t>(length));
}

void AppendHexByte(std::string& out, unsigned char byte) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    out += kHex[byte >> 4];
    out += kHex[byte & 0x0F];
}

std::string Format(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    va_list copy;
    va_copy(copy, args);
    // One pass when the text fits the stack buffer, as nearly all do.
    char small[256];
    // vsnprintf consumes a va_list, so the first pass uses a copy and the second still has args.
    const int n = std::vsnprintf(small, sizeof small, fmt, copy);
    va_end(copy);
    std::string out;
    // A result of 256 bytes or more is written again into a string sized from the first count. An
    // empty result and a format error both give the empty string.
    if (n > 0 && static_cast<size_t>(n) < sizeof small) {
        out.assign(small, static_cast<size_t>(n));
    } else if (n > 0) {
        out.resize(static_cast<size_t>(n));
        std::vsnprintf(out.data(), out.size() + 1, fmt, args);
    }
    va_end(args);
    return out;
}

std::string Unquoted(std::string text) {
    // Each end loses one quote at most, so a lone quote loses just that one character.
    if (!text.empty() && text.front() == '"') text.erase(0, 1);
    if (!text.empty() && text.back() == '"') text.pop_back();
    return text;
}

} // namespace common
