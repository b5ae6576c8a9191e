/*
 * Drives both programs from the command line: parses options, answers help and version, resolves
 * the configuration folder, then either runs a one-shot tool or serves. Serving resolves the log
 * and run folders, plans the daemon's user switch, takes the instance lock and runs either the
 * window or the headless server. The lock is a local of Serve and is held until the server
 * returns. The privilege drop is handed to RunHeadless as its listener hook, so it happens once
 * the listener was tried.
 */
#include "app/Program.h"

#include "app/AccountTool.h"
#include "app/ConfigCheck.h"
#include "app/HeadlessServer.h"
#include "app/InstanceLock.h"
#include "app/MakeCertificate.h"
#include "app/Privileges.h"
#include "core/Version.h"
#include "server/SignalWatch.h"

#include <clocale>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <sys/resource.h>
#include <unistd.h>

namespace app {

namespace fs = std::filesystem;

namespace {

std::string ExecutableDir() {
    std::error_code ec;
    const auto exe = fs::read_symlink("/proc/self/exe", ec);
    // When the link cannot be read, the current folder is used.
    return ec ? std::string(".") : exe.parent_path().string();
}

// Every client holds a descriptor or three: take all the system allows.
void RaiseDescriptorLimit() {
    rlimit limit{};
    // There is nothing to do when the soft limit already reaches the hard one; a failed raise is
    // ignored and the old limit stays.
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

// The folder as an absolute path; nothing, with a message, when it is no folder.
std::optional<std::string> Folder(const std::string& dir, const char* what) {
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) {
        std::cerr << what << " not found: " << dir << std::endl;
        return std::nullopt;
    }
    // The path is made absolute and normalized: "cfg/../etc" run from /srv becomes /srv/etc.
    return fs::absolute(dir, ec).lexically_normal().string();
}

std::optional<std::string> ConfigFolder(const TProgram& program, const TCommandLine& cl) {
    if (!cl.Dir.empty()) return Folder(cl.Dir, "Configuration folder");
    std::string dir = program.DefaultDir.empty() ? ExecutableDir() : program.DefaultDir;
    // Only a leading "~/" is expanded: "~/cfg" with HOME=/home/a gives /home/a/cfg, and without
    // HOME ./cfg. The folder is created so a first start finds it.
    if (dir.rfind("~/", 0) == 0) {
        const char* home = std::getenv("HOME");
        dir = std::string(home && *home ? home : ".") + dir.substr(1);
        std::error_code ec;
        fs::create_directories(dir, ec);
    }
    return Folder(dir, "Configuration folder");
}

int RunTool(const TCommandLine& cl, const std::string& configDir) {
    switch (cl.Tool) {
    case TTool::Passwd:
        return RunPasswd(configDir, {cl.Login, cl.Home, cl.Rights}, std::cin, std::cout, std::cerr);
    case TTool::ListUsers:
        return RunListUsers(configDir, std::cout, std::cerr);
    case TTool::CheckConfig:
        return RunCheckConfig(configDir, std::cout);
    case TTool::MakeCertificate:
        return RunMakeCertificate(configDir, std::cout, std::cerr);
    case TTool::None:
        break;
    }
    return 0;
}

// The user the daemon serves as once its listener is bound: nothing when it
// stays who it is. False, with a message, when it must not run at all.
bool PlanPrivileges(const TCommandLine& cl, std::optional<TServiceUser>& switchTo) {
    std::string error;
    // An explicit --user is checked even without root: naming the current user is accepted and
    // needs no switch, while any other user needs root.
    if (!cl.User.empty()) {
        switchTo = LookUpServiceUser(cl.User, error);
        if (!switchTo) {
            std::cerr << "--user " << cl.User << ": " << error << std::endl;
            return false;
        }
        // A target with uid 0 always stops the start; serving as root goes through --allow-root
        // without --user.
        if (switchTo->Uid == 0) {
            std::cerr << "--user names root: give --allow-root to serve as root" << std::endl;
            return false;
        }
        if (!RunningAsRoot()) {
            if (switchTo->Uid == getuid())
                switchTo.reset(); // already that user
            else {
                std::cerr << "--user " << cl.User << " needs the server started as root"
                          << std::endl;
                return false;
            }
        }
        return true;
    }
    if (RunningAsRoot() && !cl.AllowRoot) {
        std::cerr << "brevant-ftpd will not serve as root: give --user NAME (the packaged "
                     "service uses the user brevant), or --allow-root"
                  << std::endl;
        return false;
    }
    return true;
}

// Gives up root once the listener was tried; a switch that fails ends the
// process before it serves anyone or writes anything.
std::function<void()> PrivilegeDrop(const std::optional<TServiceUser>& user) {
    if (!user) return {};
    // The lambda holds its own copy of the user, so it outlives the caller's optional.
    return [user] {
        std::string error;
        if (!BecomeServiceUser(*user, error)) {
            std::cerr << "Cannot serve as " << user->Name << ": " << error << std::endl;
            // _Exit ends the process at once, without destructors or atexit handlers, so no
            // further code runs after the failed switch.
            std::_Exit(1);
        }
        std::cerr << "Serving as " << user->Name << " (uid " << user->Uid << ", gid " << user->Gid
                  << ")" << std::endl;
    };
}

int Serve(const TProgram& program, const TCommandLine& cl, const std::string& configDir, int argc,
          char* argv[]) {
    const auto logDir = Folder(cl.LogDir.empty() ? configDir : cl.LogDir, "Log folder");
    const auto runDir = Folder(cl.RunDir.empty() ? configDir : cl.RunDir, "Run folder");
    if (!logDir || !runDir) return 1;
    std::optional<TServiceUser> switchTo;
    // Only the daemon plans a switch; other program kinds run as they were started.
    if (program.Kind == TProgramKind::Daemon && !PlanPrivileges(cl, switchTo)) return 1;

    // This is decided before the lock, so an already-running report can be shown in a window when
    // one could open.
    const bool window = program.RunWindow && !cl.Headless && DisplayAvailable();
    TInstanceLock lock;
    switch (lock.Acquire(*runDir)) {
    case TInstanceLock::ilAcquired:
        break;
    case TInstanceLock::ilAlreadyRunning:
        std::cerr << "Program is already running!" << std::endl;
        if (window && program.ShowAlreadyRunning) program.ShowAlreadyRunning(argc, argv);
        return 1;
    case TInstanceLock::ilFailed:
        std::cerr << lock.Error() << std::endl;
        return 1;
    }
    // The message comes only after the lock is held, so a second copy prints just its
    // already-running message.
    if (program.RunWindow && !cl.Headless && !window)
        std::cerr << "No display available: running headless." << std::endl;
    if (window) return program.RunWindow(configDir, *logDir, cl.Hide, argc, argv);
    return RunHeadless(configDir, *logDir, PrivilegeDrop(switchTo));
}

} // namespace

int RunProgram(const TProgram& program, int argc, char* argv[]) {
    // A client that vanishes must not end the process in the middle of a send.
    std::signal(SIGPIPE, SIG_IGN);
    // Speeds in the log use the operator's separators.
    std::setlocale(LC_NUMERIC, "");
    server::BlockShutdownSignals();
    RaiseDescriptorLimit();

    const TCommandLine cl = ParseCommandLine(program.Kind, argc, argv);
    if (!cl.Error.empty()) {
        std::cerr << cl.Error << "\n" << Usage(program.Kind) << std::endl;
        // Exit status 2 marks a command-line error, apart from 1 for a failed run.
        return 2;
    }
    if (cl.Help) {
        std::cout << Usage(program.Kind) << "\n\n" << Help(program.Kind) << std::flush;
        return 0;
    }
    if (cl.Version) {
        std::cout << core::kProductName << " " << core::kVersion << std::endl;
        return 0;
    }
    const auto configDir = ConfigFolder(program, cl);
    if (!configDir) return 1;
    // Exceptions from the tools and from serving alike end with status 1 and a message, not with
    // terminate.
    try {
        if (cl.Tool != TTool::None) return RunTool(cl, *configDir);
        return Serve(program, cl, *configDir, argc, argv);
    } catch (const std::exception& e) {
        std::cerr << "Fatal error: " << e.what() << std::endl;
        return 1;
    }
}

} // namespace app
