// The command line of both programs:
//   brevant-ftpd       [--dir DIR] [--log-dir DIR] [--run-dir DIR]
//                      [--user NAME | --allow-root] [TOOL]
//   brevant-ftp-server [--dir DIR] [--log-dir DIR] [--run-dir DIR]
//                      [--headless] [-hide | /hide] [TOOL]
// TOOL: --passwd LOGIN [--home DIR] [--rights LETTERS] | --list-users |
// --check-config | --make-certificate. The window's switches are refused by
// the daemon.
#pragma once

#include <string>

namespace app {

// Which program reads the line.
enum class TProgramKind { Daemon, Window };

enum class TTool { None, Passwd, ListUsers, CheckConfig, MakeCertificate };

struct TCommandLine {
    std::string Dir;       // configuration folder; empty: the program's default
    std::string LogDir;    // daily log files; empty: the configuration folder
    std::string RunDir;    // the instance lock; empty: the configuration folder
    bool Headless = false; // no window and no tray
    bool Hide = false;     // no tray icon
    std::string User;      // the user to serve as when started as root
    bool AllowRoot = false;
    TTool Tool = TTool::None;
    std::string Login;    // --passwd
    std::string Home;     // --home, for a new account
    std::string Rights;   // --rights, for a new account
    bool Help = false;    // print the options and end
    bool Version = false; // print the name and version and end
    std::string Error;    // set when the arguments cannot be understood
};

TCommandLine ParseCommandLine(TProgramKind kind, int argc, const char* const argv[]);

// The usage line and every option, for --help and errors.
std::string Usage(TProgramKind kind);
std::string Help(TProgramKind kind);

} // namespace app
