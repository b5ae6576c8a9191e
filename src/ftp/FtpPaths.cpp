#include "ftp/FtpPaths.h"

#include "common/TextUtil.h"

#include <algorithm>
#include <cctype>

namespace ftp {

namespace {

char UpperFirst(const std::string& s) {
    return s.empty() ? '\0' : static_cast<char>(std::toupper(static_cast<unsigned char>(s[0])));
}

// A drive is a letter and a colon followed by a separator or the end ("C:",
// "C:\x"); a colon anywhere else is part of a name ("12:30 notes.txt",
// "D:x").
bool StartsWithDrive(const std::string& p) {
    return p.size() >= 2 && std::isalpha(static_cast<unsigned char>(p[0])) && p[1] == ':' &&
           (p.size() == 2 || p[2] == '\\');
}

// "\C:\x" from a client's "/C:/x" becomes "C:\x".
std::string DropSlashBeforeDrive(const std::string& v) {
    if (!v.empty() && v[0] == '\\' && StartsWithDrive(v.substr(1))) return v.substr(1);
    return v;
}

std::string WithoutDrive(const std::string& path) {
    return path.size() >= 2 ? path.substr(2) : std::string();
}

// A component that is exactly "." or "..": names that merely end in a dot
// ("dot.", "v1.") are ordinary names.
bool HasDotComponent(const std::string& path) {
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('\\', start);
        if (end == std::string::npos) end = path.size();
        const std::string part = path.substr(start, end - start);
        if (part == "." || part == "..") return true;
        start = end + 1;
    }
    return false;
}

} // namespace

void CheckPathLimits(const std::string& path) {
    // The local form drops the drive's "C:" and keeps every other byte.
    const size_t local = path.size() >= 2 && path[1] == ':' ? path.size() - 2 : path.size();
    if (local >= kMaxPathBytes) throw EFtpServerException("Path too long");
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('\\', start);
        if (end == std::string::npos) end = path.size();
        if (end - start > kMaxNameBytes) throw EFtpServerException("File name too long");
        start = end + 1;
    }
}

std::string SlashToBackslash(std::string text) {
    for (auto& c : text)
        if (c == '/') c = '\\';
    return text;
}

std::string BackslashToSlash(std::string text) {
    for (auto& c : text)
        if (c == '\\') c = '/';
    return text;
}

bool IsUncPath(const std::string& path) {
    return path.size() >= 2 && path[0] == '\\' && path[1] == '\\';
}

std::string DriveOf(const std::string& path) {
    if (StartsWithDrive(path)) return path.substr(0, 2);
    if (IsUncPath(path)) {
        // Server and share: up to the backslash that follows the share name.
        size_t server = path.find('\\', 2);
        if (server == std::string::npos) return path;
        size_t share = path.find('\\', server + 1);
        return share == std::string::npos ? path : path.substr(0, share);
    }
    return {};
}

std::string ApplyDirectoryRules(const std::string& current, const std::string& value) {
    if (value == current) return current;
    std::string v = DropSlashBeforeDrive(value);
    std::string r = DriveOf(v);
    if (IsUncPath(r)) throw EFtpServerException("Cannot accept UNC path");
    std::string p;
    if (!r.empty()) {
        p = v.substr(2);
    } else {
        r = DriveOf(current);
        p = v;
    }
    if (p == "..") {
        p = WithoutDrive(current);
        // Cut back to just after the backslash before the last component.
        if (!p.empty() && p.back() == '\\') p.pop_back();
        size_t slash = p.rfind('\\');
        p = slash == std::string::npos ? std::string() : p.substr(0, slash + 1);
    }
    if (!p.empty() && p[0] != '\\') {
        if (UpperFirst(r) != UpperFirst(current))
            throw EFtpServerException("Cannot accept path not relative to current directory");
        if (p != "." && HasDotComponent(p))
            throw EFtpServerException("Cannot accept relative path using dot notation");
        p = p == "." ? WithoutDrive(current) : WithoutDrive(current) + p;
    } else {
        if (HasDotComponent(p))
            throw EFtpServerException("Cannot accept relative path using dot notation");
    }
    if (p.empty()) p = UpperFirst(r) != UpperFirst(current) ? "\\" : WithoutDrive(current);
    if (p.empty() || p.back() != '\\') p += '\\';
    return r + p;
}

std::string BuildFilePath(const std::string& dir, const std::string& name,
                          const std::string& home) {
    std::string n = DropSlashBeforeDrive(SlashToBackslash(name));
    // SECURITY: a share path names nothing in the user's tree.
    if (IsUncPath(n)) throw EFtpServerException("Cannot accept UNC path");
    if (n.empty()) return dir;
    std::string r, p;
    if (n[0] == '\\') {
        // From the client's root: "/a.txt" names the same file wherever the
        // client stands.
        return RootedPath(n, home.empty() ? dir : home);
    } else if (StartsWithDrive(n)) {
        r = n.substr(0, 2);
        r[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(r[0])));
        p = n.substr(2);
    } else {
        r = dir.substr(0, 2);
        p = n;
    }
    if (!p.empty() && p[0] == '\\') return r + p;
    if (r != dir.substr(0, 2)) throw EFtpServerException("No current dir for '" + r + "'");
    return dir + p;
}

std::string RootedPath(const std::string& fromRoot, const std::string& home) {
    if (home.size() < 3) return home + fromRoot.substr(1);
    // The home named whole, as a reply showed it without VirtualDir: the
    // same place, not a folder of that name below the home.
    const std::string whole = home.substr(0, 2) + fromRoot;
    const bool inHome = whole.compare(0, home.size(), home) == 0 || whole + "\\" == home;
    return inHome ? whole : home + fromRoot.substr(1);
}

std::string QuotedPath(const std::string& path) {
    std::string out = "\"";
    for (char c : path) {
        out += c;
        if (c == '"') out += '"';
    }
    return out + "\"";
}

std::string HomeRelative(const std::string& argument) {
    if (argument == "~") return "/";
    if (argument.size() >= 2 && argument[0] == '~' && (argument[1] == '/' || argument[1] == '\\'))
        return "/" + argument.substr(2);
    return argument;
}

bool HasControlBytes(const std::string& text) {
    return std::any_of(text.begin(), text.end(), common::IsControlByte);
}

} // namespace ftp
