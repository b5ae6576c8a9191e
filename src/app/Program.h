// What both programs do from main(): the command line, the headless tools,
// the folders, the privileges, the single-instance lock, then the server
// headless or, for the window program, in its window. The window's code is
// handed in, so the daemon links no toolkit.
#pragma once

#include "app/CommandLine.h"

#include <functional>
#include <string>

namespace app {

struct TProgram {
    TProgramKind Kind = TProgramKind::Daemon;
    // The configuration folder without --dir: empty for the executable's
    // folder; "~/" at its start stands for the home folder, and such a
    // folder is made when missing.
    std::string DefaultDir;
    // The window program's window (configDir, logDir, hide, argc, argv),
    // and its "already running" message box; empty for the daemon.
    std::function<int(const std::string&, const std::string&, bool, int, char**)> RunWindow;
    std::function<void(int, char**)> ShowAlreadyRunning;
};

// Returns the process's exit code: 0 done, 1 failed, 2 bad arguments.
int RunProgram(const TProgram& program, int argc, char* argv[]);

} // namespace app
