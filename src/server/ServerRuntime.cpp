/*
 * Creates the language texts, the activity log and the host for one configuration folder and loop,
 * then runs start-up and shutdown through the host.
 */
#include "server/ServerRuntime.h"

#include "core/Settings.h"

namespace server {

TServerRuntime::TServerRuntime(const std::string& configDir, const std::string& logDir,
                               net::EventLoop& loop, core::TReportFunction report)
    : configDir_(configDir), logDir_(logDir), report_(std::move(report)),
      language_(configDir, &loop.ReadEpoch()), log_(logDir) {
    log_.OnReport = report_;
    host_ = std::make_unique<THost>(configDir, log_, language_, loop);
    host_->OnReport = report_;
}

void TServerRuntime::Start(const std::function<void()>& beforeBanner) {
    // Colours are read before the start-up lines are written, so those lines already carry them.
    log_.SetTagColors(core::TSettings(configDir_).ReadTagColors(report_));
    log_.WriteStartupLines(language_);
    host_->StartServer();
    if (beforeBanner) beforeBanner();
    host_->ComposeBanner();
}

void TServerRuntime::Shutdown() {
    host_->StopServer();
}

} // namespace server
