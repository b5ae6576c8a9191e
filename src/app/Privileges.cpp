/*
 * Resolves a user name to its ids and group list, then switches the process to them and checks the
 * switch as the system reports it. BecomeServiceUser takes the result of LookUpServiceUser and
 * compares every id and group against it after the change.
 */
#include "app/Privileges.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <grp.h>
#include <pwd.h>
#include <unistd.h>

namespace app {

namespace {

std::string Failed(const char* what) {
    return std::string(what) + ": " + std::strerror(errno);
}

// Compares as sets, so the order and duplicates that getgroups or getgrouplist return do not
// count.
bool GroupsAre(std::vector<gid_t> wanted) {
    const int count = getgroups(0, nullptr);
    if (count < 0) return false;
    std::vector<gid_t> now(static_cast<size_t>(count));
    if (count > 0 && getgroups(count, now.data()) != count) return false;
    std::sort(now.begin(), now.end());
    std::sort(wanted.begin(), wanted.end());
    now.erase(std::unique(now.begin(), now.end()), now.end());
    wanted.erase(std::unique(wanted.begin(), wanted.end()), wanted.end());
    return now == wanted;
}

} // namespace

std::optional<TServiceUser> LookUpServiceUser(const std::string& name, std::string& error) {
    errno = 0;
    const passwd* entry = getpwnam(name.c_str());
    if (!entry) {
        // getpwnam leaves errno at zero when the user simply does not exist, which the reset above
        // tells apart from a failed lookup.
        error = errno ? Failed("getpwnam") : "no user named \"" + name + "\"";
        return std::nullopt;
    }
    TServiceUser user{name, entry->pw_uid, entry->pw_gid, {}};
    // When the buffer is short, getgrouplist returns -1 and stores the count it needs; the loop
    // retries with that count, or with double the old size if the stored count is no larger, at
    // most four times.
    int count = 32;
    for (int tries = 0; tries < 4; ++tries) {
        user.Groups.assign(static_cast<size_t>(count), 0);
        const int wanted = count;
        if (getgrouplist(name.c_str(), user.Gid, user.Groups.data(), &count) >= 0) {
            user.Groups.resize(static_cast<size_t>(count));
            return user;
        }
        if (count <= wanted) count = wanted * 2; // the list grew meanwhile
    }
    error = "the groups of \"" + name + "\" cannot be listed";
    return std::nullopt;
}

bool BecomeServiceUser(const TServiceUser& user, std::string& error) {
    // Groups first: once the user id is dropped they can no longer be set.
    if (setgroups(user.Groups.size(), user.Groups.data()) != 0) {
        error = Failed("setgroups");
        return false;
    }
    if (setgid(user.Gid) != 0) {
        error = Failed("setgid");
        return false;
    }
    if (setuid(user.Uid) != 0) {
        error = Failed("setuid");
        return false;
    }
    uid_t ruid, euid, suid;
    gid_t rgid, egid, sgid;
    if (getresuid(&ruid, &euid, &suid) != 0 || getresgid(&rgid, &egid, &sgid) != 0 ||
        ruid != user.Uid || euid != user.Uid || suid != user.Uid || rgid != user.Gid ||
        egid != user.Gid || sgid != user.Gid || !GroupsAre(user.Groups)) {
        error = "the user and group ids are not those of \"" + user.Name + "\" after the switch";
        return false;
    }
    // For a non-root user both calls must fail; if either succeeds, the switch is reported as
    // failed.
    if (user.Uid != 0 && (setuid(0) == 0 || seteuid(0) == 0)) {
        error = "root could be taken back after the switch to \"" + user.Name + "\"";
        return false;
    }
    return true;
}

bool RunningAsRoot() {
    return getuid() == 0 || geteuid() == 0;
}

} // namespace app
