// The server without window or tray: the activity log goes to standard
// output, operator messages to standard error, and SIGINT or SIGTERM shut it
// down like Exit (every session disconnected with its totals written, then
// the listener stopped).
#pragma once

#include <string>

namespace app {

// Runs until a shutdown signal; returns the process's exit code.
int RunHeadless(const std::string& configDir);

} // namespace app
