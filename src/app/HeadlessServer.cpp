#include "app/HeadlessServer.h"

#include "server/SignalWatch.h"
#include "core/LogConsoleSink.h"
#include "net/EventLoop.h"
#include "server/ServerRuntime.h"

#include <iostream>
#include <unistd.h>

namespace app {

int RunHeadless(const std::string& configDir) {
    net::EventLoop loop;
    server::TServerRuntime runtime(
        configDir, loop, [](const std::string& message) { std::cerr << message << std::endl; });
    // The console follows the log from its first line.
    core::TLogConsoleSink sink(runtime.Log().View(), loop, STDOUT_FILENO);
    runtime.Start();

    server::TSignalWatch signals(loop, [&](int) {
        if (loop.Quitting()) return;
        runtime.Shutdown();
        loop.Quit();
    });
    loop.Run();
    return 0;
}

} // namespace app
