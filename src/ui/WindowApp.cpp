#include "ui/WindowApp.h"

#include "net/EventLoop.h"
#include "server/ServerRuntime.h"
#include "server/SignalWatch.h"
#include "ui/LoopNotifier.h"
#include "ui/MainWindow.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <csignal>

#include <iostream>

namespace ui {

int RunWindow(const std::string& configDir, const std::string& logDir, bool hide, int argc,
              char* argv[]) {
    QApplication app(argc, argv);
    // The tray keeps the program alive while the window is hidden.
    QApplication::setQuitOnLastWindowClosed(false);
    net::EventLoop loop;
    TLoopNotifier notifier(loop);
    // Until the window exists, operator messages go to standard error.
    core::TReportFunction report = [](const std::string& message) {
        std::cerr << message << std::endl;
    };
    TfrmMain* window = nullptr;
    server::TServerRuntime runtime(configDir, logDir, loop, [&](const std::string& message) {
        if (window && window->Report)
            window->Report(message);
        else
            report(message);
    });
    TfrmMain main(runtime, hide);
    window = &main;
    // SIGINT or SIGTERM (a logout, a service stop) end it as Exit does,
    // without asking; SIGHUP re-opens the log file.
    server::TSignalWatch shutdownSignals(loop, [&](int signal) {
        if (signal == SIGHUP)
            runtime.Log().ReopenFile();
        else
            main.ShutDown(false);
    });
    main.StartUp();
    // A shutdown signal during the start-up ended it already.
    const int code = main.Closed() ? 0 : QApplication::exec();
    window = nullptr;
    // Everyone was disconnected on the way out; the listener closes now.
    runtime.Shutdown();
    return code;
}

void ShowAlreadyRunning(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMessageBox box(QMessageBox::Warning, "Brevant FTP Server", "Program is already running!");
    QTimer::singleShot(10000, &box, &QMessageBox::accept);
    box.exec();
}

} // namespace ui
