// A minimal host for driving the engine with real clients in tests: one
// account, one home folder, every check allowed. Prints "PORT n" once
// listening and serves until it receives SIGTERM or SIGINT.
//
//   ftp-test-host --home DIR [--user U --pass P] [--max-clients N] [--refuse-dele 1]
#include "common/FileSystem.h"
#include "ftp/FtpServer.h"

#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>
#include <sys/signalfd.h>
#include <unistd.h>

namespace {

// The engine refuses every check it has no handler for: this host allows
// each one, within the home the engine's own path rules keep it in.
void InstallOpenPolicy(ftp::TFtpServer& server) {
    auto allow = [](ftp::TFtpServer&, ftp::TFtpCtrlSocket&, ftp::TFtpString&, bool& allowed) {
        allowed = true;
    };
    server.OnValidateGet = allow;
    server.OnValidatePut = allow;
    server.OnValidateDele = allow;
    server.OnValidateRmd = allow;
    server.OnValidateRnFr = allow;
    server.OnValidateRnTo = allow;
    server.OnValidateChange = allow;
    server.OnMakeDirectory = allow;
    server.OnChangeDirectory = [](ftp::TFtpServer&, ftp::TFtpCtrlSocket&, ftp::TFtpString,
                                  bool& allowed) { allowed = true; };
    server.OnCommandSize = [](ftp::TFtpServer&, ftp::TFtpCtrlSocket&, ftp::TFtpString&) {};
}

} // namespace

int main(int argc, char** argv) {
    std::string home, user = "test", pass = "test";
    int maxClients = 0;
    bool refuseDele = false;
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string key = argv[i];
        if (key == "--home") home = argv[i + 1];
        if (key == "--user") user = argv[i + 1];
        if (key == "--pass") pass = argv[i + 1];
        if (key == "--max-clients") maxClients = std::atoi(argv[i + 1]);
        if (key == "--refuse-dele") refuseDele = std::atoi(argv[i + 1]) != 0;
    }
    if (home.empty()) {
        std::fprintf(stderr, "usage: ftp-test-host --home DIR\n");
        return 2;
    }
    std::signal(SIGPIPE, SIG_IGN);
    net::EventLoop loop;
    ftp::TFtpServer server(loop);
    server.Addr = "127.0.0.1";
    server.Port = "0";
    server.MaxClients = maxClients;
    server.OnAuthenticate = [&](ftp::TFtpServer&, ftp::TFtpCtrlSocket& client, ftp::TFtpString name,
                                ftp::TFtpString password, bool& ok) {
        ok = name == user && password == pass;
        client.HomeDir = common::LocalToNative(home);
        if (client.HomeDir.back() != '\\') client.HomeDir += '\\';
    };
    InstallOpenPolicy(server);
    if (refuseDele)
        server.OnValidateDele = [](ftp::TFtpServer&, ftp::TFtpCtrlSocket&, ftp::TFtpString&,
                                   bool& allowed) { allowed = false; };
    server.Start();
    std::printf("PORT %d\n", server.ListeningPort());
    std::fflush(stdout);

    sigset_t mask;
    sigemptyset(&mask);
    sigaddset(&mask, SIGTERM);
    sigaddset(&mask, SIGINT);
    sigprocmask(SIG_BLOCK, &mask, nullptr);
    int sfd = signalfd(-1, &mask, SFD_NONBLOCK | SFD_CLOEXEC);
    loop.Watch(sfd, 1 /*EPOLLIN*/, [&](uint32_t) { loop.Quit(); });
    loop.Run();
    server.DisconnectAll();
    server.Stop();
    close(sfd);
    return 0;
}
