/*
 * Builds the event loop and server runtime, mirrors the log to standard output, starts the
 * listener, then waits on signals until a shutdown request ends the loop. The listener hook and
 * the signal handler capture the runtime and loop by reference, so both must live until Run
 * returns.
 */
#include "app/HeadlessServer.h"

#include "core/LogConsoleSink.h"
#include "net/EventLoop.h"
#include "server/ServerRuntime.h"
#include "server/SignalWatch.h"

#include <csignal>
#include <iostream>
#include <unistd.h>

namespace app {

int RunHeadless(const std::string& configDir, const std::string& logDir,
                const std::function<void()>& onListenerTried) {
    net::EventLoop loop;
    server::TServerRuntime runtime(configDir, logDir, loop, [](const std::string& message) {
        std::cerr << message << std::endl;
    });
    bool tried = false;
    // The flag lets the caller's hook run on the first report only, however often the host reports
    // a listener attempt.
    runtime.Host().OnListenerTried = [&] {
        if (tried || !onListenerTried) return;
        tried = true;
        onListenerTried();
    };
    // The console follows the log from its first line.
    core::TLogConsoleSink sink(runtime.Log().View(), loop, STDOUT_FILENO);
    runtime.Start();
    if (!runtime.Host().Listening()) return 1;

    server::TSignalWatch signals(loop, [&](int signal) {
        if (signal == SIGHUP) {
            runtime.Log().ReopenFile();
            return;
        }
        // A second shutdown signal while the loop is already quitting is ignored, so Shutdown runs
        // once.
        if (loop.Quitting()) return;
        runtime.Shutdown();
        loop.Quit();
    });
    loop.Run();
    return 0;
}

} // namespace app
