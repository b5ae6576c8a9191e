#include "app/HeadlessServer.h"

#include "app/SignalWatch.h"
#include "core/ActivityLog.h"
#include "core/Language.h"
#include "core/LogConsoleSink.h"
#include "core/Settings.h"
#include "net/EventLoop.h"
#include "server/Host.h"

#include <iostream>

namespace app {

int RunHeadless(const std::string& configDir) {
    net::EventLoop loop;
    const core::TReportFunction report = [](const std::string& message) {
        std::cerr << message << std::endl;
    };

    core::TLanguage language(configDir);
    core::TActivityLog log(configDir);
    log.OnReport = report;
    core::TLogConsoleSink sink(log.View(), std::cout);
    log.SetTagColors(core::TSettings(configDir).ReadTagColors(report));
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
