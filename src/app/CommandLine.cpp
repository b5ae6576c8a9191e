#include "app/CommandLine.h"

#include "common/TextUtil.h"

namespace app {

const char* const kUsage =
    "usage: brevant-ftp-server [--dir DIR] [--headless] [-hide | /hide] [--help] [--version]";

const char* const kHelp =
    "Options:\n"
    "  --dir DIR     the folder of config.ini, users.ini, the language files and the\n"
    "                daily log files (default: the executable's folder)\n"
    "  --headless    no window and no tray: the log goes to standard output,\n"
    "                SIGINT or SIGTERM disconnect every client and stop the server\n"
    "  -hide, /hide  no tray icon (any letter case)\n"
    "  --help        this text\n"
    "  --version     the program's name and version";

TCommandLine ParseCommandLine(int argc, const char* const argv[]) {
    TCommandLine cl;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--dir") {
            if (i + 1 >= argc) {
                cl.Error = "--dir needs a folder";
                return cl;
            }
            cl.Dir = argv[++i];
        } else if (arg.rfind("--dir=", 0) == 0) {
            cl.Dir = arg.substr(6);
        } else if (arg == "--help" || arg == "-h") {
            cl.Help = true;
        } else if (arg == "--version") {
            cl.Version = true;
        } else if (arg == "--headless") {
            cl.Headless = true;
        } else if ((arg.size() == 5 && (arg[0] == '-' || arg[0] == '/')) &&
                   common::SameText(arg.substr(1), "hide")) {
            cl.Hide = true;
        } else {
            cl.Error = "unknown argument: " + arg;
            return cl;
        }
    }
    return cl;
}

} // namespace app
