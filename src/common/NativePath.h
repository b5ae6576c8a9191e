// Mapping between local Linux paths and the native drive-letter form that the
// protocol engine and the access checks work on. Drive C: is the root of the
// local file system: native C:\srv\ftp\ is local /srv/ftp/. Other drives map
// to nothing. Pure text rules; nothing here touches the file system.
#pragma once

#include <optional>
#include <string>

namespace common {

// True when the text starts with a drive letter and a colon ("C:", "d:\x").
bool HasDriveLetter(const std::string& path);

// Local form to native form: "/srv/ftp" -> "C:\srv\ftp", "/srv/ftp/" ->
// "C:\srv\ftp\". A trailing separator is kept as it stands, never added, so
// file paths stay file paths. Text already in native form (a drive letter,
// with either separator) comes back with backslashes. A relative path only has
// its separators turned; the empty text stays empty.
std::string LocalToNative(const std::string& path);

// Native form to local form: "C:\srv\ftp\" -> "/srv/ftp/", "c:" -> "/".
// Either separator is accepted. A path on another drive has no local
// counterpart (std::nullopt). A path without a drive starting with a separator
// is taken from the root of C:; a relative path only has its separators turned.
std::optional<std::string> NativeToLocal(const std::string& path);

// A native path as the operator reads it: the local form where there is one,
// else the text unchanged.
std::string LocalFormOf(const std::string& native);

} // namespace common
