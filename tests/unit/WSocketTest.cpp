/*
 * Exercises TWSocket over loopback TCP, each test driving its own EventLoop by hand. A Listener
 * accepts connections into TWSocket objects, while the far end is a plain blocking socket written
 * with the BSD API. Nothing happens asynchronously on its own: events fire only while the tests
 * pump the loop with PumpUntil or PumpFor. The tests then check which callbacks run synchronously
 * and which come from the loop, that OnDataSent and OnSessionClosed each fire exactly once, the
 * error texts and codes, and the listen, connect, close, send-file and pause/resume behaviour.
 */
#include "net/WSocket.h"
#include "LoopPump.h"
#include "net/SocketErrors.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

using namespace net;

namespace {

// Each test runs its own loop.
class WSocket : public ::testing::Test {
  protected:
    // Sockets in the test bodies are locals, so they are destroyed before this fixture member,
    // which each of them holds a reference to.
    EventLoop loop;
};
using WSocketPause = WSocket;

// A listener on an ephemeral loopback port that adopts each accepted
// connection into a TWSocket the test can inspect.
struct Listener {
    EventLoop& loop;
    // Declared after loop, so the reference is already bound when this member is constructed with
    // it.
    TWSocket socket{loop};
    // unique_ptr keeps each TWSocket at a fixed address as the vector grows, so the TWSocket&
    // references the tests take into it stay valid.
    std::vector<std::unique_ptr<TWSocket>> accepted;
    // Runs on each new socket before its handle is attached, so handlers set here are in place
    // before the loop can report anything for that connection.
    std::function<void(TWSocket&)> prepare = [](TWSocket&) {};

    explicit Listener(EventLoop& l) : loop(l) {
        socket.SetAddr("127.0.0.1");
        // Port "0" lets the kernel choose the port; Port() reads the choice back once Listen has
        // bound it.
        socket.SetPort("0");
        socket.OnSessionAvailable = [this](TCustomWSocket&, uint16_t) {
            auto s = std::make_unique<TWSocket>(loop);
            prepare(*s);
            // The accepted descriptor is attached only after prepare, which keeps the order
            // described above.
            s->SetHSocket(socket.Accept());
            accepted.push_back(std::move(s));
        };
        // Called last, after OnSessionAvailable is installed.
        socket.Listen();
    }
    // Reads the bound address with GetSockName; before Listen there is no bound port to report.
    int Port() {
        TSockAddr local;
        socket.GetSockName(local);
        return local.Port();
    }
};

// A plain blocking client, the far end nobody here wrote.
int ConnectBlocking(int port) {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in sin{};
    sin.sin_family = AF_INET;
    sin.sin_port = htons(static_cast<uint16_t>(port));
    sin.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // On loopback the blocking connect returns once the kernel completes the handshake, before the
    // listener's accept has run; callers therefore pump until accepted grows. On failure the
    // descriptor is closed and -1 is returned.
    if (connect(fd, reinterpret_cast<sockaddr*>(&sin), sizeof sin) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

// Collects up to want bytes, or fewer if the peer closes first. For example, 10000 bytes might
// arrive as 4096, 4096 and 1808.
std::string ReadAll(EventLoop& loop, int fd, size_t want) {
    std::string got;
    char buf[4096];
    while (got.size() < want) {
        // MSG_DONTWAIT keeps the read from blocking. The sending TWSocket is driven by this same
        // loop, so a blocking read would wait forever for data that only pumping can push out.
        ssize_t n = recv(fd, buf, sizeof buf, MSG_DONTWAIT);
        if (n > 0) {
            got.append(buf, static_cast<size_t>(n));
        } else if (n == 0) {
            break;
        } else {
            // Every negative result is treated as "nothing yet": the loop is pumped briefly and
            // the read retried.
            PumpFor(loop, 5);
        }
    }
    return got;
}

TEST_F(WSocket, ListenOnPortZeroBindsAnEphemeralPort) {
    Listener l(loop);
    EXPECT_EQ(l.socket.State(), wsListening);
    EXPECT_GT(l.Port(), 0);
}

TEST_F(WSocket, AddressSettersRefuseWhileOpenButAcceptTheSameValue) {
    Listener l(loop);
    // Writing the value already held does not throw, even while listening.
    l.socket.SetPort("0"); // same value: allowed
    struct Case {
        std::function<void()> write;
        const char* text;
    } cases[] = {
        {[&] { l.socket.SetPort("2121"); }, "Cannot change Port if not closed"},
        {[&] { l.socket.SetAddr("0.0.0.0"); }, "Cannot change Addr if not closed"},
        {[&] { l.socket.SetProto("udp"); }, "Cannot change Proto if not closed"},
        {[&] { l.socket.SetLocalAddr("127.0.0.2"); }, "Cannot change LocalAddr if not closed"},
        {[&] { l.socket.SetLocalPort("5"); }, "Cannot change LocalPort if not closed"},
    };
    // Every case must throw ESocketException with exactly its text; returning normally counts as a
    // failure.
    for (auto& c : cases) {
        try {
            c.write();
            ADD_FAILURE() << "no exception for " << c.text;
        } catch (const ESocketException& e) {
            EXPECT_EQ(std::string(e.what()), c.text);
        }
    }
}

TEST_F(WSocket, SendReturnsAtOnceAndOnDataSentFiresOnceFromTheLoop) {
    Listener l(loop);
    int client = ConnectBlocking(l.Port());
    ASSERT_TRUE(PumpUntil(loop, [&] { return l.accepted.size() == 1; }));
    TWSocket& s = *l.accepted[0];
    int dataSent = 0;
    s.OnDataSent = [&](TCustomWSocket&, uint16_t error) {
        EXPECT_EQ(error, 0);
        ++dataSent;
    };
    std::string payload(10000, 'a');
    for (size_t i = 0; i < payload.size(); ++i)
        payload[i] = static_cast<char>('a' + i % 26);
    EXPECT_EQ(s.Send(payload.data(), 10000), 10000);
    // Zero right after Send shows that OnDataSent is never called from inside Send itself.
    EXPECT_EQ(dataSent, 0);
    EXPECT_EQ(ReadAll(loop, client, 10000), payload);
    ASSERT_TRUE(PumpUntil(loop, [&] { return dataSent > 0; }));
    // The extra pumping after the first event gives a duplicate OnDataSent a chance to appear.
    PumpFor(loop, 30);
    EXPECT_EQ(dataSent, 1);
    EXPECT_TRUE(s.AllSent());
    close(client);
}

// One accepted connection with a plain client at its far end, counting the
// OnDataSent events and the bytes OnSendData reports.
struct CountedConnection {
    Listener listener;
    int client;
    TWSocket* socket = nullptr;
    int dataSent = 0;
    int64_t reported = 0;

    explicit CountedConnection(EventLoop& loop)
        : listener(loop), client(ConnectBlocking(listener.Port())) {
        // If the accept is never seen, socket stays nullptr; the tests assert on that before using
        // it.
        if (!PumpUntil(loop, [&] { return listener.accepted.size() == 1; })) return;
        socket = listener.accepted[0].get();
        socket->OnDataSent = [this](TCustomWSocket&, uint16_t) { ++dataSent; };
        socket->OnSendData = [this](TCustomWSocket&, int n) { reported += n; };
    }
    ~CountedConnection() { close(client); }
    // Copying is deleted because the handlers capture this, and a copy would also close client a
    // second time.
    CountedConnection(const CountedConnection&) = delete;
    CountedConnection& operator=(const CountedConnection&) = delete;
};

TEST_F(WSocket, LargeSendDrainsOnWriteReadinessWithOneOnDataSent) {
    CountedConnection c(loop);
    ASSERT_NE(c.socket, nullptr);
    // 8 * 1024 * 1024 = 8388608 bytes.
    const int size = 8 * 1024 * 1024; // more than the kernel buffers hold
    std::string payload(size, 'z');
    EXPECT_EQ(c.socket->Send(payload.data(), size), size);
    // Send has taken the whole buffer, but part of it is still queued behind the kernel buffers.
    EXPECT_FALSE(c.socket->AllSent());
    EXPECT_EQ(ReadAll(loop, c.client, size).size(), static_cast<size_t>(size));
    ASSERT_TRUE(PumpUntil(loop, [&] { return c.dataSent > 0; }));
    PumpFor(loop, 30);
    EXPECT_EQ(c.dataSent, 1);
    // The OnSendData counts must add up to exactly 8388608, with no byte reported twice.
    EXPECT_EQ(c.reported, size);
}

TEST_F(WSocket, SendFileSendsFromTheOffsetThenReportsDataSentAndRefusesWhatItCannotSend) {
    CountedConnection c(loop);
    ASSERT_NE(c.socket, nullptr);
    char path[] = "/tmp/brevant-sendfile-XXXXXX";
    const int file = mkstemp(path);
    ASSERT_GE(file, 0);
    // Unlinked at once, so the file disappears when the descriptor closes, even if an assertion
    // ends the test early.
    unlink(path);
    std::string content(3 * 1024 * 1024, 'a');
    for (size_t i = 0; i < content.size(); i += 4096)
        content[i] = static_cast<char>('A' + i / 4096 % 26);
    ASSERT_EQ(write(file, content.data(), content.size()), static_cast<ssize_t>(content.size()));
    // From offset 10, in pieces as the socket takes them, each followed by OnDataSent.
    int64_t offset = 10;
    std::string got;
    // Only the SendFile call touches offset here, so that call has to move it past the bytes it
    // sent for this loop to end.
    while (offset < static_cast<int64_t>(content.size())) {
        const int before = c.dataSent;
        // Asks for everything that remains; the first call requests 3145728 - 10 = 3145718 bytes.
        const int n = c.socket->SendFile(file, offset, static_cast<int>(content.size() - offset));
        ASSERT_GE(n, 0);
        got += ReadAll(loop, c.client, static_cast<size_t>(n));
        // Waits for this piece's OnDataSent before sending the next one.
        ASSERT_TRUE(PumpUntil(loop, [&] { return c.dataSent > before; }));
    }
    EXPECT_EQ(got, content.substr(10));
    EXPECT_EQ(c.reported, static_cast<int64_t>(content.size() - 10));
    // A pipe cannot be sent from the cache: nothing sent, the caller copies.
    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    ASSERT_EQ(write(pipeFds[1], "xyz", 3), 3);
    int64_t pipeOffset = 0;
    // A pipe gives kSendFileUnsupported and leaves the connection usable, so the caller can fall
    // back to copying.
    EXPECT_EQ(c.socket->SendFile(pipeFds[0], pipeOffset, 3), TCustomWSocket::kSendFileUnsupported);
    EXPECT_EQ(c.socket->State(), wsConnected);
    for (int fd : {pipeFds[0], pipeFds[1], file})
        close(fd);
}

TEST_F(WSocket, DataArrivingWithThePeersCloseIsDeliveredFirstAndClosedFiresOnce) {
    Listener l(loop);
    std::vector<std::string> events;
    l.prepare = [&](TWSocket& s) {
        s.OnDataAvailable = [&](TCustomWSocket& sender, uint16_t) {
            std::string got = sender.ReceiveStr();
            // The last readiness around the close can yield nothing, so empty reads are not
            // recorded.
            if (!got.empty()) events.push_back("data:" + got);
        };
        s.OnSessionClosed = [&](TCustomWSocket&, uint16_t error) {
            events.push_back("closed:" + std::to_string(error));
        };
    };
    int client = ConnectBlocking(l.Port());
    ASSERT_EQ(send(client, "hello", 5, 0), 5);
    close(client);
    ASSERT_TRUE(
        PumpUntil(loop, [&] { return !events.empty() && events.back().rfind("closed", 0) == 0; }));
    PumpFor(loop, 30);
    // Exactly two events: the data first, then the close with error 0.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0], "data:hello");
    EXPECT_EQ(events[1], "closed:0");
    EXPECT_EQ(l.accepted[0]->State(), wsClosed);
}

TEST_F(WSocket, ResetByPeerFiresClosedOnce) {
    Listener l(loop);
    int closed = 0;
    l.prepare = [&](TWSocket& s) {
        s.OnDataAvailable = [](TCustomWSocket& sender, uint16_t) { sender.ReceiveStr(); };
        s.OnSessionClosed = [&](TCustomWSocket&, uint16_t) { ++closed; };
    };
    int client = ConnectBlocking(l.Port());
    ASSERT_TRUE(PumpUntil(loop, [&] { return l.accepted.size() == 1; }));
    // Pending unread data plus linger 0 makes the close a reset.
    ASSERT_EQ(send(client, "x", 1, 0), 1);
    // l_onoff 1 with l_linger 0 makes close() send a reset instead of an orderly shutdown.
    linger lg{1, 0};
    setsockopt(client, SOL_SOCKET, SO_LINGER, &lg, sizeof lg);
    close(client);
    ASSERT_TRUE(PumpUntil(loop, [&] { return closed > 0; }));
    // Sending now finds the connection gone; still no second event.
    l.accepted[0]->OnError = [](TCustomWSocket&) {};
    l.accepted[0]->SendStr("late");
    PumpFor(loop, 30);
    EXPECT_EQ(closed, 1);
}

TEST_F(WSocket, LocalCloseFiresClosedWithErrorZeroOnce) {
    Listener l(loop);
    int client = ConnectBlocking(l.Port());
    ASSERT_TRUE(PumpUntil(loop, [&] { return l.accepted.size() == 1; }));
    std::vector<int> errors;
    l.accepted[0]->OnSessionClosed = [&](TCustomWSocket&, uint16_t e) { errors.push_back(e); };
    l.accepted[0]->Close();
    // Checked without pumping: a local Close reports OnSessionClosed synchronously, with error 0.
    EXPECT_EQ(errors, std::vector<int>{0});
    // A second Close must add no event, not even after pumping.
    l.accepted[0]->Close();
    PumpFor(loop, 20);
    EXPECT_EQ(errors, std::vector<int>{0});
    char c;
    // recv returning 0 means the peer received a FIN, not a reset.
    EXPECT_EQ(recv(client, &c, 1, 0), 0); // the peer sees an orderly close
    close(client);
}

TEST_F(WSocket, ExceptionInHandlerAbortsOnlyThatSocket) {
    Listener l(loop);
    int bgCalls = 0;
    l.prepare = [&](TWSocket& s) {
        s.OnDataAvailable = [](TCustomWSocket& sender, uint16_t) {
            std::string got = sender.ReceiveStr();
            if (got.find("boom") != std::string::npos) throw std::runtime_error("boom");
            sender.SendStr("echo:" + got);
        };
    };
    int bad = ConnectBlocking(l.Port());
    int good = ConnectBlocking(l.Port());
    ASSERT_TRUE(PumpUntil(loop, [&] { return l.accepted.size() == 2; }));
    // accepted[0] is taken to be the "bad" client, which relies on accepts following the order of
    // the two connects.
    l.accepted[0]->OnBgException = [&](TCustomWSocket&, const std::exception& e, bool& canClose) {
        EXPECT_STREQ(e.what(), "boom");
        // canClose comes in true, so by default the throwing socket is closed.
        EXPECT_TRUE(canClose);
        ++bgCalls;
    };
    ASSERT_EQ(send(bad, "boom", 4, 0), 4);
    ASSERT_TRUE(PumpUntil(loop, [&] { return l.accepted[0]->State() == wsClosed; }));
    EXPECT_EQ(bgCalls, 1);
    ASSERT_EQ(send(good, "hi", 2, 0), 2);
    // 7 is the length of "echo:hi"; the other connection still works after the failure.
    EXPECT_EQ(ReadAll(loop, good, 7), "echo:hi");
    close(bad);
    close(good);
}

TEST_F(WSocket, BackgroundHandlerCanKeepTheSocketOpen) {
    Listener l(loop);
    l.prepare = [&](TWSocket& s) {
        s.OnDataAvailable = [](TCustomWSocket& sender, uint16_t) {
            sender.ReceiveStr();
            throw std::runtime_error("ignored");
        };
        s.OnBgException = [](TCustomWSocket&, const std::exception&, bool& canClose) {
            // Clearing canClose keeps the socket connected despite the exception.
            canClose = false;
        };
    };
    int client = ConnectBlocking(l.Port());
    ASSERT_TRUE(PumpUntil(loop, [&] { return l.accepted.size() == 1; }));
    ASSERT_EQ(send(client, "x", 1, 0), 1);
    PumpFor(loop, 50);
    EXPECT_EQ(l.accepted[0]->State(), wsConnected);
    close(client);
}

TEST_F(WSocket, ConnectReportsStatesAndIsReusableAfterClose) {
    Listener l(loop);
    TWSocket c{loop};
    std::vector<std::pair<int, int>> states;
    std::vector<int> connected;
    c.OnChangeState = [&](TCustomWSocket&, TSocketState from, TSocketState to) {
        states.push_back({from, to});
    };
    c.OnSessionConnected = [&](TCustomWSocket&, uint16_t e) { connected.push_back(e); };
    c.SetAddr("127.0.0.1");
    c.SetPort(std::to_string(l.Port()));
    c.Connect();
    ASSERT_TRUE(PumpUntil(loop, [&] { return !connected.empty(); }));
    EXPECT_EQ(connected[0], 0);
    EXPECT_EQ(c.PeerAddr(), "127.0.0.1");
    EXPECT_EQ(c.PeerPort(), std::to_string(l.Port()));
    c.Close();
    // The full life cycle: Closed→Opened→Connecting→Connected, then Close gives Connected→Closed.
    EXPECT_EQ(states, (std::vector<std::pair<int, int>>{{wsClosed, wsOpened},
                                                        {wsOpened, wsConnecting},
                                                        {wsConnecting, wsConnected},
                                                        {wsConnected, wsClosed}}));
    // Once closed, the peer address is no longer available and reads as "error".
    EXPECT_EQ(c.PeerAddr(), "error");

    // Address and port must be written again after a close.
    try {
        // Close clears the address and port, so connecting again without setting them throws.
        c.Connect();
        ADD_FAILURE() << "connected without a port";
    } catch (const ESocketException& e) {
        EXPECT_STREQ(e.what(), "Connect: No Port Specified");
    }
    c.SetAddr("127.0.0.1");
    c.SetPort(std::to_string(l.Port()));
    c.Connect();
    ASSERT_TRUE(PumpUntil(loop, [&] { return connected.size() == 2; }));
    EXPECT_EQ(connected[1], 0);
    EXPECT_EQ(c.State(), wsConnected);
}

TEST_F(WSocket, ConnectToAClosedPortReportsRefused) {
    int port;
    {
        // The scope ends the listener, so nothing is listening on port when the connect is made.
        Listener l(loop);
        port = l.Port();
    }
    TWSocket c{loop};
    int result = -1;
    c.OnSessionConnected = [&](TCustomWSocket&, uint16_t e) { result = e; };
    c.SetAddr("127.0.0.1");
    c.SetPort(std::to_string(port));
    c.Connect();
    ASSERT_TRUE(PumpUntil(loop, [&] { return result >= 0; }));
    EXPECT_EQ(result, WSAECONNREFUSED);
    // A refused connect is reported through OnSessionConnected and leaves the socket closed.
    EXPECT_EQ(c.State(), wsClosed);
}

TEST_F(WSocket, SendOnAClosedSocketReportsNotConnected) {
    TWSocket s{loop};
    try {
        // Without an OnError handler, a send on a closed socket throws.
        s.SendStr("x");
        ADD_FAILURE() << "no exception";
    } catch (const ESocketException& e) {
        EXPECT_NE(std::string(e.what()).find("Error 10057 in function Send"), std::string::npos);
    }
    bool reported = false;
    s.OnError = [&](TCustomWSocket&) { reported = true; };
    // With OnError set, the same send returns -1, calls the handler and records the error.
    EXPECT_EQ(s.SendStr("x"), -1);
    EXPECT_TRUE(reported);
    EXPECT_EQ(s.LastError(), WSAENOTCONN);
}

TEST_F(WSocket, ListenRefusesMissingSettingsAndBusyPorts) {
    TWSocket s{loop};
    try {
        s.Listen();
        ADD_FAILURE();
    } catch (const ESocketException& e) {
        EXPECT_STREQ(e.what(), "listen: port not assigned");
    }
    Listener l(loop);
    TWSocket second{loop};
    second.SetAddr("127.0.0.1");
    second.SetPort(std::to_string(l.Port()));
    try {
        second.Listen();
        ADD_FAILURE();
    } catch (const ESocketException& e) {
        EXPECT_NE(std::string(e.what()).find("Error 10048 in function Bind"), std::string::npos);
    }
    // A failed bind leaves the socket closed rather than half open.
    EXPECT_EQ(second.State(), wsClosed);
}

TEST_F(WSocket, NoReceiveLoopGivesOneEventPerReadiness) {
    Listener l(loop);
    int events = 0;
    std::string got;
    l.prepare = [&](TWSocket& s) {
        // With wsoNoReceiveLoop, each readiness gives one OnDataAvailable. Reading one byte per
        // event means "abc" needs at least three events.
        s.ComponentOptions = wsoNoReceiveLoop;
        s.OnDataAvailable = [&](TCustomWSocket& sender, uint16_t) {
            ++events;
            char c;
            if (sender.Receive(&c, 1) == 1) got += c; // one byte at a time
        };
    };
    int client = ConnectBlocking(l.Port());
    ASSERT_EQ(send(client, "abc", 3, 0), 3);
    ASSERT_TRUE(PumpUntil(loop, [&] { return got == "abc"; }));
    EXPECT_GE(events, 3);
    close(client);
}

TEST_F(WSocket, ReleaseDestroysLaterWithoutFiringClosed) {
    Listener l(loop);
    int client = ConnectBlocking(l.Port());
    ASSERT_TRUE(PumpUntil(loop, [&] { return l.accepted.size() == 1; }));
    int closed = 0;
    l.accepted[0]->OnSessionClosed = [&](TCustomWSocket&, uint16_t) { ++closed; };
    // Moves ownership out of accepted, leaving accepted[0] null. The socket is torn down later by
    // the loop, and OnSessionClosed is not fired.
    TCustomWSocket::Release(std::move(l.accepted[0]));
    char c;
    // The peer sees the connection end once the loop ran the release.
    ASSERT_TRUE(PumpUntil(loop, [&] { return recv(client, &c, 1, MSG_DONTWAIT) == 0; }));
    EXPECT_EQ(closed, 0);
    close(client);
}

} // namespace

namespace {

TEST_F(WSocketPause, DataWaitsWhilePausedAndArrivesOnResume) {
    Listener l(loop);
    std::string got;
    int closed = 0;
    l.prepare = [&](TWSocket& s) {
        s.OnDataAvailable = [&](TCustomWSocket& sender, uint16_t) { got += sender.ReceiveStr(); };
        s.OnSessionClosed = [&](TCustomWSocket&, uint16_t) { ++closed; };
    };
    int client = ConnectBlocking(l.Port());
    ASSERT_TRUE(PumpUntil(loop, [&] { return l.accepted.size() == 1; }));
    // Paused before any data arrives, so neither the data nor the peer's close is reported while
    // paused.
    l.accepted[0]->Pause();
    ASSERT_EQ(send(client, "held", 4, 0), 4);
    close(client); // a hang-up while paused is not reported either
    PumpFor(loop, 50);
    EXPECT_EQ(got, "");
    EXPECT_EQ(closed, 0);
    l.accepted[0]->Resume();
    // On Resume, the held data is delivered and then the close, each once.
    ASSERT_TRUE(PumpUntil(loop, [&] { return closed == 1; }));
    EXPECT_EQ(got, "held");
}

} // namespace
