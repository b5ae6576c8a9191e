#include "ftp/FtpListing.h"

#include "common/TextUtil.h"

namespace ftp {

namespace {
const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                               "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

bool IsProgramName(const std::string& name) {
    size_t dot = name.rfind('.');
    if (dot == std::string::npos) return false;
    std::string ext = common::UpperCase(name.substr(dot));
    return ext == ".EXE" || ext == ".COM" || ext == ".BAT";
}
} // namespace

std::string FormatDirEntry(const common::TSearchRec& entry, time_t now) {
    if (entry.Attr & common::faHidden) return {};
    std::string perms = "-rw-rw-rw-";
    if (entry.Attr & common::faDirectory) perms[0] = 'd';
    if (entry.Attr & common::faReadOnly) perms[2] = perms[5] = perms[8] = '-';
    if (IsProgramName(entry.Name)) perms[3] = perms[6] = perms[9] = 'x';
    tm when{}, today{};
    localtime_r(&entry.Time, &when);
    localtime_r(&now, &today);
    std::string line = perms + "   1 ftp      ftp  " +
                       common::Format("%11lld ", static_cast<long long>(entry.Size)) +
                       common::Format("%s %2.2d ", kMonths[when.tm_mon], when.tm_mday);
    if (when.tm_year == today.tm_year)
        line += common::Format("%2.2d:%2.2d ", when.tm_hour, when.tm_min);
    else
        line += common::Format("%5d ", when.tm_year + 1900);
    return line + entry.Name + "\r\n";
}

std::string BuildDirectoryListing(const std::string& pattern, bool detailed, time_t now) {
    std::string listing;
    bool onlyDots = true;
    for (const auto& entry : common::FindFiles(pattern)) {
        listing += detailed ? FormatDirEntry(entry, now) : entry.Name + "\r\n";
        if (entry.Name != "." && entry.Name != "..") onlyDots = false;
    }
    // A folder holding nothing but its "." and ".." entries counts as empty.
    if (listing.empty() || onlyDots) listing = pattern + " not found\r\n";
    return listing;
}

} // namespace ftp
