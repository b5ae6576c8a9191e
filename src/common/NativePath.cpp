/*
 * Converts between local slash paths and native drive paths by text alone. HasDriveLetter picks
 * the branch in each direction, and LocalFormOf falls back to the native text wherever
 * NativeToLocal finds no local counterpart.
 */
#include "common/NativePath.h"

#include <algorithm>

namespace common {

namespace {

std::string WithSeparator(std::string path, char from, char to) {
    std::replace(path.begin(), path.end(), from, to);
    return path;
}

bool IsLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

} // namespace

bool HasDriveLetter(const std::string& path) {
    return path.size() >= 2 && IsLetter(path[0]) && path[1] == ':';
}

std::string LocalToNative(const std::string& path) {
    if (HasDriveLetter(path)) return WithSeparator(path, '/', '\\');
    // A rooted local path gains the drive prefix, so "/srv" becomes "C:\srv".
    if (!path.empty() && path[0] == '/') return "C:" + WithSeparator(path, '/', '\\');
    return WithSeparator(path, '/', '\\');
}

std::optional<std::string> NativeToLocal(const std::string& path) {
    if (HasDriveLetter(path)) {
        // Only drive C maps to the local root; "d:\x" gives nothing.
        if (path[0] != 'C' && path[0] != 'c') return std::nullopt;
        std::string rest = WithSeparator(path.substr(2), '\\', '/');
        // "C:" and "C:x" both name something on the root drive.
        if (rest.empty() || rest[0] != '/') rest.insert(rest.begin(), '/');
        return rest;
    }
    return WithSeparator(path, '\\', '/');
}

std::string LocalFormOf(const std::string& native) {
    return NativeToLocal(native).value_or(native);
}

} // namespace common
