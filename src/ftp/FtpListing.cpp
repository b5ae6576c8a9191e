/*
 * Builds the listing text sent over a data connection: "ls -l" style lines, bare names, or
 * machine-readable fact lines, each ending in CR LF. ListingLine picks one form per entry from a
 * TListStyle, after LeftOutOfListing drops dot entries and hidden files, and BuildDirectoryListing
 * runs it over every match of a pattern. ParseListArgument splits a LIST argument into options and
 * a path, and NamePrefixOf gives the path that bare names are prefixed with.
 */
#include "ftp/FtpListing.h"

#include "common/TextUtil.h"

#include <sys/stat.h>

namespace ftp {

namespace {
const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                               "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

char TypeLetter(unsigned mode) {
    switch (mode & S_IFMT) {
    case S_IFDIR:
        return 'd';
    case S_IFLNK:
        return 'l';
    case S_IFIFO:
        return 'p';
    case S_IFSOCK:
        return 's';
    case S_IFCHR:
        return 'c';
    case S_IFBLK:
        return 'b';
    default:
        return '-';
    }
}
} // namespace

std::string ModeText(unsigned mode) {
    std::string text = "----------";
    text[0] = TypeLetter(mode);
    const char letters[] = "rwx";
    // Bit 0400 >> i walks owner, group and other read/write/execute; letters[i % 3] picks the
    // letter, so a 0755 directory gives "drwxr-xr-x".
    for (int i = 0; i < 9; ++i)
        if (mode & (0400u >> i)) text[static_cast<size_t>(i) + 1] = letters[i % 3];
    // Set-user-ID, set-group-ID and sticky show in the execute column, in
    // capitals when the execute bit is off.
    auto special = [&](unsigned bit, size_t at, char letter) {
        // Positions 3, 6 and 9 are the execute columns; letter - 32 is the capital, so set-user-ID
        // without owner execute shows "S".
        if (mode & bit) text[at] = text[at] == 'x' ? letter : static_cast<char>(letter - 32);
    };
    special(S_ISUID, 3, 's');
    special(S_ISGID, 6, 's');
    special(S_ISVTX, 9, 't');
    return text;
}

// Examples: "-la /pub" gives ShowHidden and "/pub"; "-- -dir" gives "-dir"; "-x-y" stops at once,
// so the path is "-x-y". Letters other than a or A are accepted and ignored.
TListArgument ParseListArgument(const std::string& params) {
    TListArgument argument;
    size_t at = 0;
    // Words of letters after a "-", each followed by a blank or the end.
    while (at < params.size() && params[at] == '-') {
        size_t end = params.find(' ', at);
        if (end == std::string::npos) end = params.size();
        const std::string word = params.substr(at + 1, end - at - 1);
        // The word after the dash of "--" is "-".
        if (word == "-") {
            // "--" ends the options: what follows is the path, dashes and all.
            at = end;
            while (at < params.size() && params[at] == ' ')
                ++at;
            break;
        }
        if (word.empty() ||
            word.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ") !=
                std::string::npos)
            break; // a name that starts with "-"
        if (word.find_first_of("aA") != std::string::npos) argument.ShowHidden = true;
        at = end;
        while (at < params.size() && params[at] == ' ')
            ++at;
    }
    argument.Path = params.substr(at);
    return argument;
}

std::string FormatDirEntry(const common::TSearchRec& entry, time_t now, bool showHidden) {
    // A hidden entry gives an empty line unless hidden files are asked for.
    if ((entry.Attr & common::faHidden) && !showHidden) return {};
    std::string line;
    line.reserve(56 + entry.Name.size());
    // The modes as "ls -l" shows them: a mirror sets its copies from these.
    line = ModeText(entry.Mode);
    tm when{}, today{};
    localtime_r(&entry.Time, &when);
    localtime_r(&now, &today);
    // Link count, owner and group are fixed text, not read from the entry.
    line += "   1 ftp      ftp  ";
    common::AppendNumber(line, static_cast<long long>(entry.Size), 11, false);
    line += ' ';
    line += kMonths[when.tm_mon];
    line += ' ';
    common::AppendNumber(line, when.tm_mday, 2, true);
    line += ' ';
    // Only the year is compared: this year's entries show hour:minute, others the year in a
    // five-wide field.
    if (when.tm_year == today.tm_year) {
        common::AppendNumber(line, when.tm_hour, 2, true);
        line += ':';
        common::AppendNumber(line, when.tm_min, 2, true);
    } else {
        common::AppendNumber(line, when.tm_year + 1900, 5, false);
    }
    line += ' ';
    line += entry.Name;
    line += "\r\n";
    return line;
}

std::string FormatMachineEntry(const common::TSearchRec& entry, const std::string& perm) {
    const bool folder = entry.Attr & common::faDirectory;
    tm utc{};
    gmtime_r(&entry.Time, &utc);
    std::string line =
        folder ? "type=dir;"
               : common::Format("type=file;size=%lld;", static_cast<long long>(entry.Size));
    // The time is written in UTC as YYYYMMDDHHMMSS.
    line += common::Format("modify=%04d%02d%02d%02d%02d%02d;", utc.tm_year + 1900, utc.tm_mon + 1,
                           utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec);
    if (!perm.empty()) line += "perm=" + perm + ";";
    line += common::Format("unique=%llx;", static_cast<unsigned long long>(entry.Unique));
    return line + " " + entry.Name + "\r\n";
}

bool LeftOutOfListing(const common::TSearchRec& entry, const TListStyle& style) {
    // "." and ".." appear only in detailed, non-machine listings; machine listings keep hidden
    // entries whatever ShowHidden says.
    if (entry.Name == "." || entry.Name == "..") return !style.Detailed || style.Machine;
    return (entry.Attr & common::faHidden) && !style.ShowHidden && !style.Machine;
}

std::string ListingLine(const common::TSearchRec& entry, const TListStyle& style, time_t now) {
    if (LeftOutOfListing(entry, style)) return {};
    if (style.Machine) return FormatMachineEntry(entry, style.Perm ? style.Perm(entry) : "");
    return style.Detailed ? FormatDirEntry(entry, now, style.ShowHidden)
                          : style.NamePrefix + entry.Name + "\r\n";
}

// Examples: folder "pub\sub" gives "pub/sub/"; file "pub/a.txt" gives "pub/"; "a.txt" gives an
// empty prefix.
std::string NamePrefixOf(const std::string& argument, bool isFolder) {
    std::string prefix = argument;
    for (auto& c : prefix)
        if (c == '\\') c = '/';
    if (isFolder) {
        if (!prefix.empty() && prefix.back() != '/') prefix += '/';
        return prefix;
    }
    const size_t slash = prefix.rfind('/');
    return slash == std::string::npos ? std::string() : prefix.substr(0, slash + 1);
}

std::string BuildDirectoryListing(const std::string& pattern, const TListStyle& style, time_t now) {
    std::string listing;
    bool onlyDots = true;
    for (const auto& entry : common::FindFiles(pattern)) {
        listing += ListingLine(entry, style, now);
        if (entry.Name != "." && entry.Name != "..") onlyDots = false;
    }
    // A folder holding nothing but its "." and ".." entries counts as empty.
    if (listing.empty() || onlyDots) listing = pattern + " not found\r\n";
    return listing;
}

} // namespace ftp
