// The program with its window: Qt's loop with the server's loop inside it,
// the main window, and the start-up and shutdown around them.
#pragma once

#include <string>

namespace ui {

// Runs until the window is closed; returns the process's exit code.
// configDir: config.ini, users.ini, the language files; logDir: the daily
// log files.
int RunWindow(const std::string& configDir, const std::string& logDir, bool hide, int argc,
              char* argv[]);

// Says "Program is already running!" in a message box (which closes itself
// after a while, so a scripted start never hangs on it).
void ShowAlreadyRunning(int argc, char* argv[]);

} // namespace ui
