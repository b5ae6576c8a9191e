// brevant-ftp-server: command line, single-instance lock, then the server.
#include "app/CommandLine.h"
#include "app/HeadlessServer.h"
#include "app/InstanceLock.h"
#include "core/Version.h"
#include "server/SignalWatch.h"
#include "ui/WindowApp.h"

#include <clocale>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <sys/resource.h>

namespace {

std::string ExecutableDir() {
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string(".") : exe.parent_path().string();
}

// Every client holds a descriptor or three: take all the system allows.
void RaiseDescriptorLimit() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur >= limit.rlim_max) return;
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
}

// A display to open the window on: X11, Wayland, or a Qt platform named
// outright (QT_QPA_PLATFORM=offscreen, vnc, ...).
bool DisplayAvailable() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        const char* value = std::getenv(name);
        if (value && *value) return true;
    }
    return false;
}

} // namespace

int main(int argc, char* argv[]) {
    // A client that vanishes must not end the process in the middle of a send.
    std::signal(SIGPIPE, SIG_IGN);
    // Speeds in the log use the operator's separators.
    std::setlocale(LC_NUMERIC, "");
    server::BlockShutdownSignals();
    RaiseDescriptorLimit();

    const app::TCommandLine cl = app::ParseCommandLine(argc, argv);
    if (!cl.Error.empty()) {
        std::cerr << cl.Error << "\n" << app::kUsage << std::endl;
        return 2;
    }
    if (cl.Help) {
        std::cout << app::kUsage << "\n\n" << app::kHelp << std::endl;
        return 0;
    }
    if (cl.Version) {
        std::cout << core::kProductName << " " << core::kVersion << std::endl;
        return 0;
    }

    std::error_code ec;
    const std::string dir = cl.Dir.empty() ? ExecutableDir() : cl.Dir;
    if (!std::filesystem::is_directory(dir, ec)) {
        std::cerr << "Configuration folder not found: " << dir << std::endl;
        return 1;
    }
    const std::string configDir = std::filesystem::absolute(dir, ec).lexically_normal().string();

    app::TInstanceLock lock;
    switch (lock.Acquire(configDir)) {
    case app::TInstanceLock::ilAcquired:
        break;
    case app::TInstanceLock::ilAlreadyRunning:
        std::cerr << "Program is already running!" << std::endl;
        if (!cl.Headless && DisplayAvailable()) ui::ShowAlreadyRunning(argc, argv);
        return 1;
    case app::TInstanceLock::ilFailed:
        std::cerr << lock.Error() << std::endl;
        return 1;
    }

    const bool window = !cl.Headless && DisplayAvailable();
    if (!cl.Headless && !window)
        std::cerr << "No display available: running headless." << std::endl;
    try {
        if (window) return ui::RunWindow(configDir, cl.Hide, argc, argv);
        return app::RunHeadless(configDir);
    } catch (const std::exception& e) {
        std::cerr << "Fatal error: " << e.what() << std::endl;
        return 1;
    }
}
