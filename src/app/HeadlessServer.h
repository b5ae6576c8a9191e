// The server without window or tray: the activity log goes to standard
// output, operator messages to standard error, SIGINT or SIGTERM shut it
// down like Exit (every session disconnected with its totals written, then
// the listener stopped), SIGHUP re-opens the daily log file.
#pragma once

#include <functional>
#include <string>

namespace app {

// Runs until a shutdown signal and returns 0; returns 1 at once when the
// listener cannot be opened at the start (after its log entries), so a
// service manager sees the failure. `onListenerTried` runs once the listener
// was tried, before anything is logged.
int RunHeadless(const std::string& configDir, const std::string& logDir,
                const std::function<void()>& onListenerTried = {});

} // namespace app
