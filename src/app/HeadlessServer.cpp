#include "app/HeadlessServer.h"

#include "app/SignalWatch.h"
#include "net/EventLoop.h"
#include "server/ActivityLog.h"
#include "server/Host.h"
#include "server/Language.h"
#include "server/LogConsoleSink.h"
#include "server/Settings.h"

#include <iostream>

namespace app {

int RunHeadless(const std::string& configDir) {
    net::EventLoop& loop = net::EventLoop::Instance();
    const server::TReportFunction report = [](const std::string& message) {
        std::cerr << message << std::endl;
    };

    server::TLanguage language(configDir);
    server::TActivityLog log(configDir);
    log.OnReport = report;
    server::TLogConsoleSink sink(log.View(), std::cout);
    log.SetTagColors(server::TSettings(configDir).ReadTagColors(report));
    log.WriteStartupLines(language);

    server::THost host(configDir, log, language, loop);
    host.OnReport = report;
    host.StartServer();
    host.ComposeBanner();

    TSignalWatch signals(loop, [&](int) {
        if (loop.Quitting()) return;
        host.StopServer();
        loop.Quit();
    });
    loop.Run();
    return 0;
}

} // namespace app
