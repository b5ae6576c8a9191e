// The one wiring of the server that both front ends (the window and the
// headless console) use: the language texts, the activity log and the host
// on a configuration folder and a loop, and the start-up steps in their
// order. A front end adds only its observers and its own controls.
#pragma once

#include "core/ActivityLog.h"
#include "core/Language.h"
#include "core/Report.h"
#include "net/EventLoop.h"
#include "server/Host.h"

#include <functional>
#include <memory>
#include <string>

namespace server {

class TServerRuntime {
  public:
    // configDir: config.ini, users.ini and the language files; logDir: the
    // daily log files. `report` hears operator messages (files that cannot
    // be read or written); it must outlive the runtime.
    TServerRuntime(const std::string& configDir, const std::string& logDir, net::EventLoop& loop,
                   core::TReportFunction report);
    TServerRuntime(const TServerRuntime&) = delete;
    TServerRuntime& operator=(const TServerRuntime&) = delete;

    // The start-up, in order: the log's colours from the settings, the
    // log's start-up lines, the server start, `beforeBanner` (a window shows
    // itself there) and the banner from the welcome file.
    void Start(const std::function<void()>& beforeBanner = {});
    // Disconnects everyone (each with the disconnection handling, totals
    // written) and stops the listener.
    void Shutdown();

    const std::string& ConfigDir() const { return configDir_; }
    const std::string& LogDir() const { return logDir_; }
    core::TLanguage& Language() { return language_; }
    core::TActivityLog& Log() { return log_; }
    THost& Host() { return *host_; }

  private:
    std::string configDir_;
    std::string logDir_;
    core::TReportFunction report_;
    core::TLanguage language_;
    core::TActivityLog log_;
    std::unique_ptr<THost> host_;
};

} // namespace server
