#include "ftp/DataChannel.h"

#include "common/Clock.h"
#include "net/SocketErrors.h"

#include <unistd.h>

namespace ftp {

namespace {

using S = TDataState;

// Every change of state the channel makes; anything else is a fault.
bool MayMove(S from, S to) {
    switch (to) {
    case S::Idle:
        return true; // a reset, an abort, an end: from anywhere
    case S::PassiveListening:
        return from != S::ActiveConnecting && from != S::Transferring && from != S::Closing;
    case S::PassiveAccepted:
    case S::PassiveLost:
        return from == S::PassiveListening;
    case S::ActiveConnecting:
        return from == S::Idle;
    case S::Securing:
        return from == S::PassiveListening || from == S::PassiveAccepted ||
               from == S::ActiveConnecting;
    case S::Transferring:
        return from == S::PassiveListening || from == S::PassiveAccepted ||
               from == S::ActiveConnecting || from == S::Securing;
    case S::Closing:
        return from == S::Transferring;
    }
    return false;
}

} // namespace

const char* DataStateName(TDataState state) {
    switch (state) {
    case S::Idle:
        return "idle";
    case S::PassiveListening:
        return "listening (passive)";
    case S::PassiveAccepted:
        return "connected (passive), waiting for a transfer";
    case S::PassiveLost:
        return "passive connection lost";
    case S::ActiveConnecting:
        return "connecting (active)";
    case S::Securing:
        return "securing (TLS handshake)";
    case S::Transferring:
        return "transferring";
    case S::Closing:
        return "closing";
    }
    return "?";
}

TDataChannel::TDataChannel(net::EventLoop& loop, std::string name, TEvents events)
    : loop_(loop), events_(std::move(events)), socket_(std::make_unique<net::TWSocket>(loop)) {
    net::TWSocket& s = *socket_;
    s.Name = std::move(name);
    s.OnSessionAvailable = [this](net::TCustomWSocket&, uint16_t) { OnAccept(); };
    s.OnSessionConnected = [this](net::TCustomWSocket&, uint16_t e) { OnConnected(e); };
    s.OnDataAvailable = [this](net::TCustomWSocket&, uint16_t) { OnReadable(); };
    s.OnDataSent = [this](net::TCustomWSocket&, uint16_t e) { OnSent(e); };
    s.OnSessionClosed = [this](net::TCustomWSocket&, uint16_t e) { OnClosed(e); };
    s.OnSessionSecured = [this](net::TCustomWSocket&, uint16_t) { OnSecured(); };
    // Every send that moved bytes shows the transfer is alive, however
    // slowly a large chunk drains.
    s.OnSendData = [this](net::TCustomWSocket&, int) {
        if (transfer_) transfer_->ActivityTick = common::TickCount();
    };
}

TDataChannel::~TDataChannel() {
    life_.reset();
    // Nothing is told any more: the session goes.
    events_ = TEvents{};
}

bool TDataChannel::Move(TDataState next, const char* why) {
    if (MayMove(state_, next)) {
        state_ = next;
        return true;
    }
    const std::string fault = std::string("data channel: ") + why + " while " +
                              DataStateName(state_) + " (to " + DataStateName(next) + ")";
    if (events_.Fault) events_.Fault(fault);
    // Never act on a state that cannot be: the channel starts over, and a
    // transfer on it ends as aborted.
    if (transfer_)
        Abort(TTransferEnd::Aborted);
    else
        Reset();
    return false;
}

void TDataChannel::CloseSocket() {
    // The state changed first, so the close this makes is heard as ours.
    if (socket_->State() != net::wsClosed) socket_->Close();
}

bool TDataChannel::Listen(const std::string& address, int port, const std::string& peer) {
    if (!Move(S::PassiveListening, "PASV")) return false;
    CloseSocket();
    net::TWSocket& s = *socket_;
    s.SetAddr(address);
    s.SetPort(std::to_string(port));
    s.SetProto("tcp");
    s.ComponentOptions = net::wsoNoReceiveLoop | net::wsoTcpNoDelay;
    try {
        s.Listen();
    } catch (const net::ESocketException&) {
        // A named port that cannot be had: the caller tries another. Any
        // port failing is an error of its own.
        state_ = S::Idle;
        if (port != 0) return false;
        throw;
    }
    peer_ = peer;
    setUpTick_ = common::TickCount();
    return true;
}

int TDataChannel::ListeningPort() {
    net::TSockAddr bound;
    return socket_->GetSockName(bound) == 0 ? bound.Port() : 0;
}

bool TDataChannel::PassiveSetUp() const {
    return state_ == S::PassiveListening || state_ == S::PassiveAccepted ||
           state_ == S::PassiveLost;
}

void TDataChannel::Attach(std::unique_ptr<TTransfer> transfer) {
    if (transfer_) {
        if (events_.Fault) events_.Fault("data channel: a second transfer attached");
        return;
    }
    transfer_ = std::move(transfer);
    transfer_->ActivityTick = common::TickCount();
    started_ = false;
}

void TDataChannel::Later(std::function<void()> what) {
    std::weak_ptr<int> alive = life_;
    const uint32_t serial = transfer_ ? transfer_->Serial : 0;
    loop_.Post([this, alive, serial, what = std::move(what)] {
        if (!alive.expired() && transfer_ && transfer_->Serial == serial) what();
    });
}

void TDataChannel::Start(const TActiveTarget& active) {
    if (!transfer_ || started_) return;
    started_ = true;
    transfer_->ActivityTick = common::TickCount();
    switch (state_) {
    case S::PassiveListening:
        return; // OnAccept takes it on
    case S::PassiveAccepted:
        // Watched again first: what the transfer sends at once (or its
        // handshake) finds the socket in the loop.
        socket_->Resume();
        Established("start");
        return;
    case S::PassiveLost:
        // The passive connection was lost before it was accepted: the
        // transfer ends once its own first reply went out.
        state_ = S::Idle;
        return Later([this] { End(TTransferEnd::NoConnection, 0); });
    default:
        break;
    }
    Connect(active, active.BindFtpData);
}

void TDataChannel::Connect(const TActiveTarget& active, bool bindFtpData) {
    if (!Move(S::ActiveConnecting, "connect")) return;
    net::TWSocket& s = *socket_;
    try {
        CloseSocket();
        s.SetProto("tcp");
        s.SetAddr(active.Address);
        s.SetPort(active.Port);
        s.LingerOnOff = net::wsLingerOff;
        s.SetLocalAddr(bindFtpData ? active.LocalAddress : "");
        s.SetLocalPort(bindFtpData ? "ftp-data" : "0");
        s.ComponentOptions = net::wsoNoReceiveLoop | net::wsoTcpNoDelay;
        s.Connect();
    } catch (const net::ESocketException&) {
        s.Abort();
        state_ = S::Idle;
        // Port 20 may not be bound (no privilege, or in use): any port then.
        if (bindFtpData) return Connect(active, false);
        Later([this] { End(TTransferEnd::NoConnection, 0); });
    }
}

void TDataChannel::OnAccept() {
    net::TWSocket& s = *socket_;
    if (state_ != S::PassiveListening) return (void)Move(S::Idle, "a connection to accept");
    // A failed accept (reset while queued, no descriptor left) is reported
    // here, not thrown into the loop.
    s.OnError = [](net::TCustomWSocket&) {};
    net::TSockAddr peer;
    const int handle = s.Accept(peer);
    s.OnError = nullptr;
    // SECURITY: only the client itself may take the transfer (no stolen or
    // injected data); another address's connection is closed unheard.
    if (handle >= 0 && peer.Text() != peer_) return (void)::close(handle);
    net::TSockAddr still;
    // Reset before it could be taken: there is no data connection.
    const bool lost = handle < 0 || getpeername(handle, still.Raw(), &still.length) != 0;
    if (lost && handle >= 0) ::close(handle);
    if (lost) {
        if (started_) {
            state_ = S::Idle;
            CloseSocket();
            return End(TTransferEnd::NoConnection, 0);
        }
        Move(S::PassiveLost, "accept failed");
        return CloseSocket();
    }
    const bool take = started_;
    // The listener goes while the state still says so: its close is no
    // transfer's end.
    s.Close();
    if (!take && !Move(S::PassiveAccepted, "accept")) return (void)::close(handle);
    s.LingerOnOff = net::wsLingerOff;
    // Connected before its transfer command: its data (and its close) wait
    // unread until a command takes it over. Paused before it takes the
    // handle, it is not watched until then.
    if (!take) s.Pause();
    s.SetHSocket(handle, true);
    if (take) Established("accept");
}

void TDataChannel::Established(const char* why) {
    if (!protection_) {
        if (Move(S::Transferring, why) && events_.Connected) events_.Connected();
        return;
    }
    if (!Move(S::Securing, why)) return;
    std::unique_ptr<net::TTransport> secured = protection_(socket_->HSocket());
    if (!secured) {
        state_ = S::Idle;
        CloseSocket();
        return End(TTransferEnd::NoConnection, net::WSAETLSHANDSHAKE);
    }
    // The handshake runs from the loop; OnSecured (or the close of a failed
    // one) follows.
    socket_->SetTransport(std::move(secured));
}

void TDataChannel::OnSecured() {
    if (state_ != S::Securing) return;
    if (Move(S::Transferring, "secured") && events_.Connected) events_.Connected();
}

void TDataChannel::OnConnected(uint16_t error) {
    if (state_ != S::ActiveConnecting) return (void)Move(S::Idle, "a connection made");
    if (error != 0) {
        state_ = S::Idle;
        return End(TTransferEnd::NoConnection, error);
    }
    Established("connected");
}

void TDataChannel::OnReadable() {
    if (state_ == S::Transferring && transfer_ && transfer_->Uploads()) {
        if (events_.Readable) events_.Readable();
        return;
    }
    // Bytes on a download's connection (or after an abort) are dropped.
    char discard[4096];
    while (socket_->Receive(discard, sizeof discard) > 0) {
    }
}

void TDataChannel::OnSent(uint16_t error) {
    if (state_ == S::Transferring && transfer_ && !transfer_->Uploads() && events_.Drained)
        events_.Drained(error);
}

void TDataChannel::OnClosed(uint16_t error) {
    // Closes the channel made itself (a listener given up, an abort) come
    // after the state changed: nothing to do.
    if (state_ == S::Closing) {
        // Our own close after the last byte: complete. A reset that came
        // first may have lost bytes on the way.
        state_ = S::Idle;
        return End(error ? TTransferEnd::ConnectionLost : TTransferEnd::Complete, error);
    }
    if (state_ == S::Securing) {
        // The handshake failed, or the connection went before it ended.
        state_ = S::Idle;
        return End(TTransferEnd::NoConnection,
                   error ? error : static_cast<uint16_t>(net::WSAETLSHANDSHAKE));
    }
    if (state_ != S::Transferring) return;
    state_ = S::Idle;
    // An upload ends when the client closes; a download the client closed
    // before its last byte is lost.
    const bool complete = transfer_ && transfer_->Uploads() && error == 0;
    End(complete ? TTransferEnd::Complete : TTransferEnd::ConnectionLost,
        error ? error : static_cast<uint16_t>(net::WSAECONNRESET));
}

void TDataChannel::FinishSending() {
    if (!transfer_ || transfer_->DataEnded) return;
    transfer_->DataEnded = true;
    if (!Move(S::Closing, "end of data")) return;
    // The close waits for the loop: every byte handed over goes first.
    Later([this] {
        if (state_ == S::Closing) CloseSocket();
    });
}

void TDataChannel::Abort(TTransferEnd end, uint16_t error) {
    if (!transfer_) return Reset();
    state_ = S::Idle;
    if (socket_->State() == net::wsConnected) socket_->ShutDown(2);
    CloseSocket();
    End(end, error);
}

void TDataChannel::Reset() {
    // A transfer on the channel never loses it unheard.
    if (transfer_) return Abort(TTransferEnd::Aborted);
    state_ = S::Idle;
    socket_->Resume(); // a held connection is closed like any other
    CloseSocket();
}

void TDataChannel::End(TTransferEnd end, uint16_t error) {
    if (!transfer_) return;
    // An abort decided before the close keeps its reason.
    if (transfer_->End == TTransferEnd::Complete) {
        transfer_->End = end;
        transfer_->LostError = error;
    }
    started_ = false;
    if (events_.Ended) events_.Ended();
}

std::unique_ptr<TTransfer> TDataChannel::TakeTransfer() {
    return std::move(transfer_);
}

} // namespace ftp
