// The data channel's states and what may arrive in each: the client's
// reset or close, an abort, a reset. Every case ends with the channel idle,
// the transfer (if any) ended once with the right outcome, and every
// descriptor the case opened closed again.
#include "ftp/DataChannel.h"
#include "LoopPump.h"
#include "common/Stream.h"

#include <arpa/inet.h>
#include <dirent.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <vector>

using ftp::TDataChannel;
using ftp::TDataState;
using ftp::TTransferEnd;
using ftp::TTransferKind;

namespace {

int OpenDescriptors() {
    int count = 0;
    if (DIR* dir = opendir("/proc/self/fd")) {
        while (readdir(dir))
            ++count;
        closedir(dir);
    }
    return count;
}

sockaddr_in Loopback(int port) {
    sockaddr_in sin{};
    sin.sin_family = AF_INET;
    sin.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    sin.sin_port = htons(static_cast<uint16_t>(port));
    return sin;
}

int ConnectTo(int port) {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in sin = Loopback(port);
    EXPECT_EQ(connect(fd, reinterpret_cast<sockaddr*>(&sin), sizeof sin), 0);
    return fd;
}

// Closes with a reset instead of an orderly end.
void ResetAndClose(int fd) {
    linger lg{1, 0};
    setsockopt(fd, SOL_SOCKET, SO_LINGER, &lg, sizeof lg);
    close(fd);
}

enum class TStart {
    Idle,
    PassiveListening,
    PassiveAccepted,
    PassiveLost,
    WaitingForPassive, // a transfer started before the client connected
    ActiveConnecting,
    Downloading,
    Uploading,
    Closing,
};

enum class TEvent { PeerReset, PeerClose, Abort, Reset };

const char* Name(TStart s) {
    static const char* names[] = {"Idle",        "PassiveListening",  "PassiveAccepted",
                                  "PassiveLost", "WaitingForPassive", "ActiveConnecting",
                                  "Downloading", "Uploading",         "Closing"};
    return names[static_cast<int>(s)];
}

const char* Name(TEvent e) {
    static const char* names[] = {"PeerReset", "PeerClose", "Abort", "Reset"};
    return names[static_cast<int>(e)];
}

class DataChannelTest : public ::testing::Test {
  protected:
    void SetUp() override { baseline = OpenDescriptors(); }

    std::unique_ptr<TDataChannel> MakeChannel() {
        TDataChannel::TEvents events;
        events.Connected = [this] { ++connected; };
        events.Readable = [this] {
            char buf[4096];
            while (channel->Socket().Receive(buf, sizeof buf) > 0) {
            }
        };
        events.Drained = [](uint16_t) {};
        events.Ended = [this] {
            ends.push_back(channel->Transfer()->End);
            channel->TakeTransfer();
        };
        events.Fault = [this](const std::string& f) { faults.push_back(f); };
        return std::make_unique<TDataChannel>(loop, "data", std::move(events));
    }

    void Attach(TTransferKind kind) {
        auto transfer = std::make_unique<ftp::TTransfer>();
        transfer->Kind = kind;
        transfer->Serial = ++serial;
        transfer->Stream = std::make_unique<common::TMemoryStream>(std::string(16, 'x'));
        channel->Attach(std::move(transfer));
    }

    // A listener that never accepts, with its queue full: a connection to
    // it stays in the making.
    int Unanswering(int& port) {
        const int fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in sin = Loopback(0);
        bind(fd, reinterpret_cast<sockaddr*>(&sin), sizeof sin);
        listen(fd, 0);
        socklen_t len = sizeof sin;
        getsockname(fd, reinterpret_cast<sockaddr*>(&sin), &len);
        port = ntohs(sin.sin_port);
        for (int i = 0; i < 2; ++i) { // what the queue takes
            const int filler = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
            connect(filler, reinterpret_cast<sockaddr*>(&sin), sizeof sin);
            others.push_back(filler);
        }
        return fd;
    }

    // Brings the channel into `start`; `peer` is the client's end of the
    // data connection, when there is one.
    void Enter(TStart start) {
        channel = MakeChannel();
        if (start == TStart::Idle) return;
        if (start == TStart::ActiveConnecting) {
            int port = 0;
            others.push_back(Unanswering(port));
            Attach(TTransferKind::Download);
            channel->Start({"127.0.0.1", std::to_string(port), "127.0.0.1", false});
            ASSERT_EQ(channel->State(), TDataState::ActiveConnecting);
            return;
        }
        ASSERT_TRUE(channel->Listen("127.0.0.1", 0, "127.0.0.1"));
        if (start == TStart::PassiveListening) return;
        if (start == TStart::WaitingForPassive) {
            Attach(TTransferKind::Download);
            channel->Start({});
            return;
        }
        peer = ConnectTo(channel->ListeningPort());
        if (start == TStart::PassiveLost) {
            ResetAndClose(peer);
            peer = -1;
            ASSERT_TRUE(
                PumpUntil(loop, [&] { return channel->State() != TDataState::PassiveListening; }));
            ASSERT_EQ(channel->State(), TDataState::PassiveLost);
            return;
        }
        ASSERT_TRUE(
            PumpUntil(loop, [&] { return channel->State() == TDataState::PassiveAccepted; }));
        if (start == TStart::PassiveAccepted) return;
        Attach(start == TStart::Uploading ? TTransferKind::Upload : TTransferKind::Download);
        channel->Start({});
        ASSERT_EQ(channel->State(), TDataState::Transferring);
        ASSERT_EQ(connected, 1);
        if (start == TStart::Closing) {
            channel->FinishSending();
            ASSERT_EQ(channel->State(), TDataState::Closing);
        }
    }

    void Apply(TEvent event) {
        switch (event) {
        case TEvent::PeerReset:
        case TEvent::PeerClose:
            if (peer >= 0) {
                if (event == TEvent::PeerReset)
                    ResetAndClose(peer);
                else
                    close(peer);
                peer = -1;
            } else if (channel->State() == TDataState::PassiveListening) {
                // A client that connects and goes at once.
                const int fd = ConnectTo(channel->ListeningPort());
                if (event == TEvent::PeerReset)
                    ResetAndClose(fd);
                else
                    close(fd);
            }
            PumpFor(loop, 100);
            break;
        case TEvent::Abort:
            channel->Abort(TTransferEnd::Aborted);
            break;
        case TEvent::Reset:
            channel->Reset();
            break;
        }
    }

    void TearDown() override {
        if (peer >= 0) close(peer);
        for (int fd : others)
            close(fd);
        channel.reset();
        PumpFor(loop, 20);
        EXPECT_EQ(OpenDescriptors(), baseline) << "a descriptor leaked";
    }

    net::EventLoop loop;
    std::unique_ptr<TDataChannel> channel;
    int peer = -1;
    std::vector<int> others;
    std::vector<TTransferEnd> ends;
    std::vector<std::string> faults;
    int connected = 0;
    uint32_t serial = 0;
    int baseline = 0;
};

struct TCase {
    TStart Start;
    TEvent Event;
    // How the transfer ended (none: no transfer, or still running).
    std::vector<TTransferEnd> Ends;
    TDataState After;
};

using E = TTransferEnd;
using S = TDataState;

const TCase kCases[] = {
    {TStart::Idle, TEvent::PeerReset, {}, S::Idle},
    {TStart::Idle, TEvent::Abort, {}, S::Idle},
    {TStart::Idle, TEvent::Reset, {}, S::Idle},
    // A client that connects and goes before a transfer takes it: the next
    // transfer hears that there is no connection.
    {TStart::PassiveListening, TEvent::PeerReset, {}, S::PassiveLost},
    {TStart::PassiveListening, TEvent::Abort, {}, S::Idle},
    {TStart::PassiveListening, TEvent::Reset, {}, S::Idle},
    // Held unread until a transfer takes it: nothing is heard of its end yet.
    {TStart::PassiveAccepted, TEvent::PeerReset, {}, S::PassiveAccepted},
    {TStart::PassiveAccepted, TEvent::PeerClose, {}, S::PassiveAccepted},
    {TStart::PassiveAccepted, TEvent::Abort, {}, S::Idle},
    {TStart::PassiveAccepted, TEvent::Reset, {}, S::Idle},
    {TStart::PassiveLost, TEvent::Abort, {}, S::Idle},
    {TStart::PassiveLost, TEvent::Reset, {}, S::Idle},
    {TStart::WaitingForPassive, TEvent::PeerReset, {E::NoConnection}, S::Idle},
    {TStart::WaitingForPassive, TEvent::Abort, {E::Aborted}, S::Idle},
    {TStart::ActiveConnecting, TEvent::Abort, {E::Aborted}, S::Idle},
    {TStart::Downloading, TEvent::PeerReset, {E::ConnectionLost}, S::Idle},
    {TStart::Downloading, TEvent::PeerClose, {E::ConnectionLost}, S::Idle},
    {TStart::Downloading, TEvent::Abort, {E::Aborted}, S::Idle},
    {TStart::Uploading, TEvent::PeerReset, {E::ConnectionLost}, S::Idle},
    // An upload ends when the client closes: complete.
    {TStart::Uploading, TEvent::PeerClose, {E::Complete}, S::Idle},
    {TStart::Uploading, TEvent::Abort, {E::Aborted}, S::Idle},
    // ABOR after the last byte was handed over, before the close: aborted.
    {TStart::Closing, TEvent::Abort, {E::Aborted}, S::Idle},
    {TStart::Closing, TEvent::Reset, {E::Aborted}, S::Idle},
};

TEST_F(DataChannelTest, EveryStateMeetsResetsClosesAndAborts) {
    for (const TCase& c : kCases) {
        SCOPED_TRACE(std::string(Name(c.Start)) + " + " + Name(c.Event));
        ends.clear();
        faults.clear();
        connected = 0;
        Enter(c.Start);
        Apply(c.Event);
        // A close in the making finishes from the loop.
        PumpFor(loop, 50);
        EXPECT_EQ(ends, c.Ends);
        EXPECT_EQ(channel->State(), c.After);
        EXPECT_EQ(channel->Transfer(), nullptr);
        EXPECT_TRUE(faults.empty()) << faults.front();
        // Whatever came before, the channel can listen again.
        channel->Reset();
        EXPECT_TRUE(channel->Listen("127.0.0.1", 0, "127.0.0.1"));
        channel->Reset();
        if (peer >= 0) close(peer);
        peer = -1;
        for (int fd : others)
            close(fd);
        others.clear();
        channel.reset();
        PumpFor(loop, 20);
        EXPECT_EQ(OpenDescriptors(), baseline) << "a descriptor leaked";
    }
}

TEST_F(DataChannelTest, AWaitingTransferTakesTheConnectionWhenItComes) {
    Enter(TStart::WaitingForPassive);
    peer = ConnectTo(channel->ListeningPort());
    ASSERT_TRUE(PumpUntil(loop, [&] { return connected == 1; }));
    EXPECT_EQ(channel->State(), TDataState::Transferring);
    channel->FinishSending();
    ASSERT_TRUE(PumpUntil(loop, [&] { return !ends.empty(); }));
    EXPECT_EQ(ends, std::vector<TTransferEnd>{E::Complete});
    EXPECT_EQ(channel->State(), TDataState::Idle);
}

TEST_F(DataChannelTest, AConnectionFromAnotherAddressNeverTakesTheTransfer) {
    channel = MakeChannel();
    // Only 127.0.0.2 may connect: a connection from 127.0.0.1 is closed
    // unheard and the listener keeps waiting.
    ASSERT_TRUE(channel->Listen("127.0.0.1", 0, "127.0.0.2"));
    Attach(TTransferKind::Download);
    channel->Start({});
    peer = ConnectTo(channel->ListeningPort());
    PumpFor(loop, 100);
    EXPECT_EQ(channel->State(), TDataState::PassiveListening);
    EXPECT_EQ(connected, 0);
    char byte;
    EXPECT_EQ(recv(peer, &byte, 1, 0), 0) << "closed by the server";
    channel->Abort(TTransferEnd::Aborted);
    EXPECT_EQ(ends, std::vector<TTransferEnd>{E::Aborted});
}

TEST_F(DataChannelTest, ChangesThatCannotHappenAreReportedAndPutRight) {
    Enter(TStart::Downloading);
    // A listener asked for in the middle of a transfer: refused, reported,
    // and the transfer ends aborted instead of being cut off unheard.
    EXPECT_FALSE(channel->Listen("127.0.0.1", 0, "127.0.0.1"));
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].find("while transferring"), std::string::npos) << faults[0];
    EXPECT_EQ(ends, std::vector<TTransferEnd>{E::Aborted});
    EXPECT_EQ(channel->State(), TDataState::Idle);
}

} // namespace
