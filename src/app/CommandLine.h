// The program's command line:
//   brevant-ftp-server [--dir DIR] [--headless] [-hide | /hide] [--help] [--version]
#pragma once

#include <string>

namespace app {

struct TCommandLine {
    std::string Dir;       // configuration folder; empty: the executable's folder
    bool Headless = false; // no window and no tray
    bool Hide = false;     // no tray icon
    bool Help = false;     // print the options and end
    bool Version = false;  // print the name and version and end
    std::string Error;     // set when the arguments cannot be understood
};

TCommandLine ParseCommandLine(int argc, const char* const argv[]);

extern const char* const kUsage;
// Every option, for --help.
extern const char* const kHelp;

} // namespace app
