// Arbitrary bytes on a control connection of the real host over loopback:
// line assembly, TELNET handling, the dispatcher, every command with the
// host's checks. The account may log in (USER test, PASS test) and act in
// its own scratch home only; the loop runs until the server has closed the
// connection the input came on.
#include "access/AccountStore.h"
#include "access/PasswordDigest.h"
#include "common/Clock.h"
#include "core/ActivityLog.h"
#include "core/Language.h"
#include "net/EventLoop.h"
#include "server/Host.h"

#include <arpa/inet.h>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <memory>
#include <netinet/in.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

class Harness {
  public:
    Harness() {
        char tmpl[] = "/tmp/brevant-fuzz-XXXXXX";
        dir_ = mkdtemp(tmpl);
        std::filesystem::create_directories(dir_ + "/home/sub");
        std::ofstream(dir_ + "/home/a.txt") << "some bytes\n";
        std::ofstream(dir_ + "/config.ini") << "[Setup]\nPort=0\n";
        access_control::TAccountStore accounts(dir_ + "/users.ini");
        accounts.WriteString("test", "Password", access_control::PasswordDigest("test"));
        accounts.WriteString("test", "HomePath", dir_ + "/home");
        accounts.WriteString("test", "Dir0", dir_ + "/home/|DU_EMRY_S__|");
        language_ = std::make_unique<core::TLanguage>(dir_);
        log_ = std::make_unique<core::TActivityLog>(
            dir_, [] { return core::TDateTime{2024, 5, 1, 12, 0, 0}; });
        host_ = std::make_unique<server::THost>(dir_, *log_, *language_, loop_);
        host_->Server().Addr = "127.0.0.1";
        host_->Server().LoginFailureDelay = 0;
        host_->StartServer();
        port_ = host_->Server().ListeningPort();
    }
    ~Harness() {
        host_->StopServer();
        host_.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    void Run(const uint8_t* data, size_t size) {
        const int fd = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        sockaddr_in sin{};
        sin.sin_family = AF_INET;
        sin.sin_port = htons(static_cast<uint16_t>(port_));
        sin.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        connect(fd, reinterpret_cast<sockaddr*>(&sin), sizeof sin);
        auto& loop = loop_;
        size_t sent = 0;
        bool shut = false, closed = false;
        const int64_t end = common::TickCount() + 500;
        while (!closed && common::TickCount() < end) {
            loop.Dispatch(1);
            if (sent < size) {
                const ssize_t n = send(fd, data + sent, size - sent, MSG_NOSIGNAL);
                if (n > 0) sent += static_cast<size_t>(n);
            } else if (!shut) {
                shutdown(fd, SHUT_WR);
                shut = true;
            }
            char buf[4096];
            ssize_t n;
            while ((n = recv(fd, buf, sizeof buf, 0)) > 0) {
            }
            if (n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK)) closed = true;
        }
        close(fd);
        // Let the session's removal and any posted work run.
        for (int i = 0; i < 20 && (host_->ClientCount() > 0 || loop.PendingPosts() > 0); ++i)
            loop.Dispatch(1);
    }

  private:
    std::string dir_;
    net::EventLoop loop_;
    std::unique_ptr<core::TLanguage> language_;
    std::unique_ptr<core::TActivityLog> log_;
    std::unique_ptr<server::THost> host_;
    int port_ = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Harness harness;
    harness.Run(data, size);
    return 0;
}
