// The configuration check (--check-config): config.ini and users.ini read
// line by line against the key tables the settings and account code use
// (core/ConfigKeys.h, access/AccountKeys.h), each problem reported with its
// file and line.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace app {

struct TConfigProblem {
    std::string File;
    int Line = 0; // 0: the file as a whole
    std::string Text;

    friend bool operator==(const TConfigProblem&, const TConfigProblem&) = default;
};

// Every problem of the configuration folder's config.ini and users.ini:
// lines the readers ignore, unknown or repeated sections and keys, values
// that do not fit their key, missing homes and folders, bad rights strings,
// logins that cannot be used.
std::vector<TConfigProblem> CheckConfiguration(const std::string& configDir);

// Prints each problem as "file:line: text" and a closing count; returns 0
// when there is none, else 1.
int RunCheckConfig(const std::string& configDir, std::ostream& out);

} // namespace app
