// The headless account tools: set a password (creating the account when it
// is new) and list the accounts, through the same account store and account
// form as the user editor.
#pragma once

#include <iosfwd>
#include <string>

namespace app {

struct TPasswdRequest {
    std::string Login;
    std::string Home;   // a new account's home folder
    std::string Rights; // a new account's rights in it; empty: "DS"
};

// Reads the password (twice without echo when standard input is a terminal,
// else one line of `in`) and stores its digest. Returns the exit code.
int RunPasswd(const std::string& configDir, const TPasswdRequest& request, std::istream& in,
              std::ostream& out, std::ostream& err);

// One line per account: login, home, disabled, total downloaded and
// uploaded bytes. Returns the exit code.
int RunListUsers(const std::string& configDir, std::ostream& out, std::ostream& err);

// The flag string of an access entry granting `letters` ("DUS"): each right
// at its position, "_" elsewhere. Empty, with `error` set, when a letter is
// no right or names one that a home entry cannot carry (a virtual link).
std::string FlagString(const std::string& letters, std::string& error);

} // namespace app
