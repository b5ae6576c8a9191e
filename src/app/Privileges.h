// Leaving root: a daemon started as root binds its listener, then serves as
// an ordinary user (its supplementary groups, group and user id), and checks
// that no way back to root is left.
#pragma once

#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace app {

struct TServiceUser {
    std::string Name;
    uid_t Uid = 0;
    gid_t Gid = 0;
    std::vector<gid_t> Groups; // supplementary groups, the primary one included
};

// The user of the password database; nothing, with `error` set, when there
// is no such user or its groups cannot be listed.
std::optional<TServiceUser> LookUpServiceUser(const std::string& name, std::string& error);

// setgroups, setgid, setuid, then verified: every real, effective and saved
// id is the user's, the groups are the user's, and root cannot be taken
// back. False, with `error` set, when any step fails.
bool BecomeServiceUser(const TServiceUser& user, std::string& error);

// Whether the process runs with root's user id (real or effective).
bool RunningAsRoot();

} // namespace app
