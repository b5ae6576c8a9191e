// The engine's path rules: pure string functions over native drive-letter
// paths (drive, colon, backslash-separated components; a directory always
// ends with a backslash). They never touch the file system.
#pragma once

#include <stdexcept>
#include <string>

namespace ftp {

class EFtpServerException : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Every port of the passive range is taken.
class EFtpNoPassivePort : public EFtpServerException {
  public:
    using EFtpServerException::EFtpServerException;
};

// Raised by a host hook to refuse a path outright (the command answers as
// for a file that does not exist).
class EFtpPathRefused : public EFtpServerException {
  public:
    using EFtpServerException::EFtpServerException;
};

// Linux's limits on what a path may name: 255 bytes per name, 4,096 per
// path with its terminating NUL.
constexpr size_t kMaxNameBytes = 255;
constexpr size_t kMaxPathBytes = 4096;

// Raises EFtpServerException "File name too long" or "Path too long" when the
// local form of the native `path` passes one of those limits, so a command
// never acts on a path the system would refuse or cut.
void CheckPathLimits(const std::string& path);

std::string SlashToBackslash(std::string text);
std::string BackslashToSlash(std::string text);

// True for a path of two or more characters starting with two backslashes.
bool IsUncPath(const std::string& path);
// "C:" for a drive path (a letter and a colon, then a backslash or the end;
// "D:x" is a name), "\\server\share" for a share path, else empty.
std::string DriveOf(const std::string& path);

// The directory rules: the new value of `current` when `value` is written to
// it. Raises EFtpServerException with the refusal text.
std::string ApplyDirectoryRules(const std::string& current, const std::string& value);

// The native path of `name` seen from directory `dir`. A name starting with
// a slash is taken from the client's root `home` (not from the current
// directory), so "/a.txt" always means the same file. Raises
// EFtpServerException "No current dir for '<drive>'" for a bare drive other
// than the directory's ("D:") and "Cannot accept UNC path" for a share path.
// A colon anywhere but in a leading drive is part of a name.
std::string BuildFilePath(const std::string& dir, const std::string& name, const std::string& home);

// A path from the client's root ("\\x", backslashes) as a native path: below
// the home, or, when it names the home's own path whole (as PWD shows it
// without VirtualDir), that path as it stands.
std::string RootedPath(const std::string& fromRoot, const std::string& home);

// A path in double quotes as 257 replies show it, with each quote inside
// doubled, so a client can read any name back.
std::string QuotedPath(const std::string& path);

// "~" as a whole leading component means the client's root: "~" and "~/x"
// become "/" and "/x". A name such as "~cache" or "a~b" is left alone.
std::string HomeRelative(const std::string& argument);

// SECURITY: true when `text` holds a byte below 0x20 or the byte 0x7F. The
// file system stops at a NUL while the path rules read on past it, and CR,
// LF or ESC in a name would forge log lines; such arguments are refused
// before anything looks at them.
bool HasControlBytes(const std::string& text);

} // namespace ftp
