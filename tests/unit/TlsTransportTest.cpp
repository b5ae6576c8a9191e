// The TLS transport against an OpenSSL client in a thread, over a socket
// pair: the handshake driven without blocking, plaintext both ways with its
// counts, the close_notify, and which sessions a protected data connection
// takes (only its control connection's).
#include "app/MakeCertificate.h"
#include "net/SocketErrors.h"
#include "net/TlsContext.h"

#include "TempDir.h"

#include <csignal>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sstream>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace {

using net::TIoStatus;

struct TSessionFree {
    void operator()(SSL_SESSION* s) const { SSL_SESSION_free(s); }
};
using TSession = std::unique_ptr<SSL_SESSION, TSessionFree>;

// A certificate made by --make-certificate, and the server context on it.
class TlsFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        // A write to a peer gone must not end the test (the server ignores it too).
        std::signal(SIGPIPE, SIG_IGN);
        std::ostringstream out, err;
        ASSERT_EQ(app::RunMakeCertificate(dir.Path(), out, err), 0) << err.str();
        net::TTlsOptions options;
        options.CertificateFile = dir.File("tls-cert.pem");
        options.KeyFile = dir.File("tls-key.pem");
        server = std::make_unique<net::TTlsContext>(options);
    }

    // A client context offering at most `maxVersion` (TLS1_2_VERSION, ...).
    static SSL_CTX* ClientContext(int maxVersion) {
        SSL_CTX* ctx = SSL_CTX_new(TLS_client_method());
        SSL_CTX_set_max_proto_version(ctx, maxVersion);
        SSL_CTX_set_session_cache_mode(ctx, SSL_SESS_CACHE_CLIENT);
        return ctx;
    }

    TempDir dir;
    std::unique_ptr<net::TTlsContext> server;
};

// Waits for the descriptor to be ready for what the transport asks.
void WaitFor(int fd, uint32_t extra) {
    pollfd p{fd, static_cast<short>((extra & 0x004) ? POLLOUT : POLLIN), 0};
    poll(&p, 1, 200);
}

net::TIoResult Handshake(net::TTlsTransport& t) {
    for (int i = 0; i < 200; ++i) {
        const net::TIoResult r = t.Handshake();
        if (r.Status != TIoStatus::WouldBlock) return r;
        WaitFor(t.Fd(), t.ExtraEvents());
    }
    return {TIoStatus::WouldBlock, 0, 0};
}

// One client connection: connects (resuming `resume` when given), reads
// `expect` bytes, and keeps the session it ends with.
struct TClient {
    TClient(SSL_CTX* context, int descriptor) : ctx(context), fd(descriptor) {}
    SSL_CTX* ctx;
    int fd;
    SSL_SESSION* resume = nullptr;
    size_t expect = 0;
    std::string received;
    bool connected = false;
    bool closeNotify = false;
    TSession session;

    void Run() {
        SSL* ssl = SSL_new(ctx);
        SSL_set_fd(ssl, fd);
        if (resume) SSL_set_session(ssl, resume);
        connected = SSL_connect(ssl) == 1;
        if (connected) {
            std::string buffer(65536, '\0');
            while (received.size() < expect) {
                size_t n = 0;
                if (SSL_read_ex(ssl, buffer.data(), buffer.size(), &n) != 1) break;
                received.append(buffer.data(), n);
            }
            SSL_write(ssl, "done", 4);
            size_t n = 0;
            char one[1];
            closeNotify =
                SSL_read_ex(ssl, one, 1, &n) != 1 && SSL_get_error(ssl, 0) == SSL_ERROR_ZERO_RETURN;
            session.reset(SSL_get1_session(ssl));
            SSL_shutdown(ssl); // as clients end: the session stays resumable
        }
        SSL_free(ssl);
    }
};

// The server side of one connection: the handshake, `payload` written,
// "done" read, then the close_notify.
net::TIoResult Serve(net::TTlsTransport& t, const std::string& payload) {
    const net::TIoResult shake = Handshake(t);
    if (shake.Status != TIoStatus::Done) return shake;
    size_t sent = 0;
    while (sent < payload.size()) {
        iovec piece{const_cast<char*>(payload.data()) + sent, payload.size() - sent};
        const net::TIoResult r = t.Write(&piece, 1, false);
        if (r.Status == TIoStatus::Error) return r;
        if (r.Status == TIoStatus::Done) sent += r.Bytes;
        if (r.Status == TIoStatus::WouldBlock) WaitFor(t.Fd(), 0x004);
    }
    char done[4];
    size_t got = 0;
    while (got < sizeof done) {
        const net::TIoResult r = t.Read(done + got, sizeof done - got);
        if (r.Status == TIoStatus::Done)
            got += r.Bytes;
        else if (r.Status == TIoStatus::WouldBlock)
            WaitFor(t.Fd(), 0);
        else
            return r;
    }
    t.ShutdownWrite();
    return {TIoStatus::Done, sent, 0};
}

struct TPair {
    int server = -1, client = -1;
    TPair() {
        int fds[2];
        socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0, fds);
        server = fds[0];
        client = fds[1];
        // The client blocks, as a plain client program does.
        fcntl(client, F_SETFL, 0);
    }
    ~TPair() {
        close(server);
        close(client);
    }
};

TEST_F(TlsFixture, HandshakesWithoutBlockingAndMovesCountedPlaintextBothWays) {
    SSL_CTX* ctx = ClientContext(TLS1_3_VERSION);
    TPair pair;
    std::unique_ptr<net::TTlsTransport> t = server->NewControl(pair.server);
    ASSERT_TRUE(t);
    EXPECT_TRUE(t->Handshaking());
    std::string payload(3 * 1024 * 1024 + 11, '\0');
    for (size_t i = 0; i < payload.size(); ++i)
        payload[i] = static_cast<char>(i * 131 + 7);
    TClient client{ctx, pair.client};
    client.expect = payload.size();
    std::thread thread([&] { client.Run(); });
    const net::TIoResult r = Serve(*t, payload);
    thread.join();
    EXPECT_EQ(r.Status, TIoStatus::Done);
    EXPECT_TRUE(client.connected);
    EXPECT_EQ(client.received, payload);
    EXPECT_TRUE(client.closeNotify);
    EXPECT_EQ(t->Version(), "TLSv1.3");
    EXPECT_EQ(t->BytesWritten(), static_cast<int64_t>(payload.size()));
    EXPECT_EQ(t->BytesRead(), 4);
    SSL_CTX_free(ctx);
}

TEST_F(TlsFixture, AHandshakeCutShortFails) {
    TPair pair;
    std::unique_ptr<net::TTlsTransport> t = server->NewControl(pair.server);
    const char junk[] = "USER bob\r\nPASS secret\r\n";
    ASSERT_EQ(write(pair.client, junk, sizeof junk - 1), static_cast<ssize_t>(sizeof junk - 1));
    shutdown(pair.client, SHUT_WR);
    const net::TIoResult r = Handshake(*t);
    EXPECT_EQ(r.Status, TIoStatus::Error);
    EXPECT_EQ(r.Error, net::WSAETLSHANDSHAKE);
}

// A data connection is taken only when it resumes a session of its own
// control connection, under TLS 1.2 (session ids, tickets) and 1.3 alike.
TEST_F(TlsFixture, ADataConnectionTakesOnlyItsControlConnectionsSession) {
    for (int version : {TLS1_2_VERSION, TLS1_3_VERSION}) {
        SCOPED_TRACE(version);
        SSL_CTX* ctx = ClientContext(version);
        // Two control connections, each leaving the client a session.
        auto control = [&](std::unique_ptr<net::TTlsTransport>& kept) {
            TPair pair;
            kept = server->NewControl(pair.server);
            TClient client{ctx, pair.client};
            client.expect = 1;
            std::thread thread([&] { client.Run(); });
            Serve(*kept, "x");
            thread.join();
            EXPECT_TRUE(client.session);
            return std::move(client.session);
        };
        std::unique_ptr<net::TTlsTransport> mine, other;
        const TSession own = control(mine);
        const TSession foreign = control(other);
        struct {
            const char* what;
            SSL_SESSION* resume;
            bool taken;
        } const cases[] = {
            {"its control connection's session", own.get(), true},
            {"a new session", nullptr, false},
            {"another control connection's session", foreign.get(), false},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.what);
            TPair pair;
            const net::TTlsToken token = mine->Token();
            std::unique_ptr<net::TTlsTransport> data = server->NewData(pair.server, &token);
            TClient client{ctx, pair.client};
            client.resume = c.resume;
            client.expect = c.taken ? 5 : 0;
            std::thread thread([&] { client.Run(); });
            const net::TIoResult r = Serve(*data, c.taken ? "files" : "");
            // Whatever happened, the client is not left waiting.
            shutdown(pair.server, SHUT_RDWR);
            thread.join();
            if (c.taken) {
                EXPECT_EQ(r.Status, TIoStatus::Done) << r.Error;
                EXPECT_EQ(client.received, "files");
            } else {
                EXPECT_EQ(r.Status, TIoStatus::Error);
                EXPECT_EQ(r.Error, net::WSAETLSNOTREUSED);
                EXPECT_EQ(client.received, "");
            }
        }
        SSL_CTX_free(ctx);
    }
}

} // namespace
