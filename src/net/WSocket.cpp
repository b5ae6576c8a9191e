/*
 * Implements the event-driven socket: properties that change only while closed, dispatch of
 * readiness from the event loop through the transport, and the closing paths. The loop calls
 * OnReady, which runs DispatchReady in a fixed order: connect completion, accept, the transport's
 * handshake, reading, writing, then hang-up. After every user event, the code checks that the
 * socket still exists (life_ expires in the destructor) and still has the same handle
 * (generation_), because a handler may close, reopen or destroy it. UpdateInterest then changes
 * the epoll registration only when the wanted events differ.
 */
#include "net/WSocket.h"

#include "common/TextUtil.h"
#include "net/SocketErrors.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/tcp.h>
#include <sys/epoll.h>
#include <sys/socket.h>
#include <sys/uio.h>
#include <unistd.h>

namespace net {

using common::Format;
using common::Trim;

TCustomWSocket::TCustomWSocket(EventLoop& loop) : loop_(loop) {}

// destroying_ keeps the session-closed event from firing during destruction; resetting life_
// expires every weak copy held by posted tasks and running dispatches.
TCustomWSocket::~TCustomWSocket() {
    destroying_ = true;
    life_.reset();
    if (fd_ != INVALID_SOCKET) {
        // The loop's registration is dropped before the descriptor number is released to the
        // system.
        if (token_) loop_.Unwatch(token_);
        ::close(fd_);
        fd_ = INVALID_SOCKET;
    }
}

// ---- properties ---------------------------------------------------------

void TCustomWSocket::CheckClosed(const char* name) {
    if (state_ != wsClosed) RaiseException(Format("Cannot change %s if not closed", name));
}

void TCustomWSocket::SetAddr(const std::string& value) {
    std::string v = Trim(value);
    // Setting the same value while open is allowed. Example: on a fresh socket, SetAddr("  ")
    // trims to "", which equals addr_, so it only marks the address as assigned and never calls
    // CheckClosed.
    if (v != addr_ || !addrAssigned_) {
        if (v != addr_) CheckClosed("Addr");
        addr_ = v;
    }
    addrAssigned_ = true;
}

void TCustomWSocket::SetPort(const std::string& value) {
    std::string v = Trim(value);
    if (v != port_) CheckClosed("Port");
    port_ = v;
    portAssigned_ = true;
}

void TCustomWSocket::SetProto(const std::string& value) {
    if (value != proto_) CheckClosed("Proto");
    proto_ = value;
}

void TCustomWSocket::SetLocalAddr(const std::string& value) {
    std::string v = value.empty() ? "0.0.0.0" : value;
    if (v != localAddr_) CheckClosed("LocalAddr");
    localAddr_ = v;
}

void TCustomWSocket::SetLocalPort(const std::string& value) {
    if (value != localPort_) CheckClosed("LocalPort");
    localPort_ = value;
}

std::string TCustomWSocket::PeerAddr() const {
    TSockAddr peer;
    // The literal text "error" stands for "no handle" or a failed getpeername.
    if (fd_ == INVALID_SOCKET || getpeername(fd_, peer.Raw(), &peer.length) != 0) return "error";
    return peer.Text();
}

std::string TCustomWSocket::PeerPort() const {
    TSockAddr peer;
    if (fd_ == INVALID_SOCKET || getpeername(fd_, peer.Raw(), &peer.length) != 0) return "error";
    return std::to_string(peer.Port());
}

// ---- errors ---------------------------------------------------------------

void TCustomWSocket::RaiseException(const std::string& message) {
    // An assigned OnError replaces the exception and receives no message; RaiseError sets
    // LastError first so the handler can read it.
    if (OnError) {
        OnError(*this);
        return;
    }
    throw ESocketException(message);
}

void TCustomWSocket::RaiseError(const std::string& message, int error) {
    lastError_ = error;
    RaiseException(message);
}

void TCustomWSocket::SocketError(const std::string& func, int error) {
    std::string text =
        Format("Error %d in function %s", error, func.c_str()) + "\r\n" + SocketErrorDesc(error);
    // A reset or unconnected socket is closed without shutdown. The close event fires only if the
    // socket was open, and the state becomes closed before the error is reported.
    if (error == WSAECONNRESET || error == WSAENOTCONN) {
        bool wasOpen = state_ != wsClosed;
        if (fd_ != INVALID_SOCKET) CloseHandle(false, 0, false);
        if (wasOpen) FireSessionClosed(static_cast<uint16_t>(error));
        ChangeState(wsClosed);
    }
    lastError_ = error;
    if (OnError) {
        OnError(*this);
        return;
    }
    throw ESocketException(text);
}

// ---- state and readiness ------------------------------------------------------------

void TCustomWSocket::ChangeState(TSocketState next) {
    TSocketState old = state_;
    // No OnChangeState when the state is unchanged.
    if (old == next) return;
    state_ = next;
    if (OnChangeState) OnChangeState(*this, old, next);
}

void TCustomWSocket::Watch() {
    // Registered with the events it waits for at once: one system call.
    interest_ = WantedEvents();
    token_ = loop_.Watch(fd_, interest_, [this](uint32_t events) { OnReady(events); });
}

uint32_t TCustomWSocket::WantedEvents() const {
    if (paused_) return 0;
    if (state_ == wsListening) return EPOLLIN;
    // A handshake waits for what it needs alone; queued bytes wait for its end.
    if (transport_ && transport_->Handshaking()) return EPOLLRDHUP | transport_->ExtraEvents();
    uint32_t want = receiving_ ? EPOLLIN | EPOLLRDHUP : 0;
    // Connecting waits for writability to learn the connect's outcome; fileSent_ keeps EPOLLOUT so
    // that OnDataSent can follow a SendFile.
    if (state_ == wsConnecting || !queue_.empty() || fileSent_) want |= EPOLLOUT;
    if (transport_) want |= transport_->ExtraEvents();
    return want;
}

void TCustomWSocket::UpdateInterest() {
    if (!token_) return;
    const uint32_t want = WantedEvents();
    // loop_.Modify runs only when the set actually changes.
    if (want != interest_) {
        interest_ = want;
        loop_.Modify(token_, want);
    }
}

void TCustomWSocket::OnReady(uint32_t events) {
    if (paused_ || fd_ == INVALID_SOCKET) return;
    // If a handler destroys the socket, alive expires and no member is touched afterwards.
    std::weak_ptr<int> alive = life_;
    try {
        DispatchReady(events);
    } catch (const std::exception& e) {
        if (!alive.expired()) HandleBackgroundException(e);
    }
    if (!alive.expired()) UpdateInterest();
}

void TCustomWSocket::HandleBackgroundException(const std::exception& e) {
    bool canClose = true;
    if (OnBgException) {
        try {
            // The handler may clear canClose to keep the socket open; exceptions from the handler
            // itself and from Abort are swallowed.
            OnBgException(*this, e, canClose);
        } catch (...) {
        }
    }
    if (canClose) {
        try {
            Abort();
        } catch (...) {
        }
    }
}

void TCustomWSocket::DispatchReady(uint32_t events) {
    std::weak_ptr<int> alive = life_;
    // If a handler closes and reopens the socket, generation_ changes and this pass stops acting
    // on the old handle's events.
    const uint64_t gen = generation_;
    auto same = [&] { return !alive.expired() && gen == generation_ && fd_ != INVALID_SOCKET; };

    int soError = 0;
    if (events & EPOLLERR) {
        socklen_t len = sizeof soError;
        // SO_ERROR is read only when epoll reports an error.
        getsockopt(fd_, SOL_SOCKET, SO_ERROR, &soError, &len);
    }
    const uint16_t error = static_cast<uint16_t>(SocketErrorFromErrno(soError));

    // 1. connect completed
    if (state_ == wsConnecting) {
        // While connecting, only writability, error or hang-up settles the connect.
        if (!(events & (EPOLLOUT | EPOLLERR | EPOLLHUP))) return;
        if (!soError) {
            socklen_t len = sizeof soError;
            // Without EPOLLERR, SO_ERROR still tells whether the connect succeeded.
            getsockopt(fd_, SOL_SOCKET, SO_ERROR, &soError, &len);
        }
        uint16_t connectError = static_cast<uint16_t>(SocketErrorFromErrno(soError));
        // The state becomes connected even on failure, so OnSessionConnected receives the error
        // before Close runs.
        ChangeState(wsConnected);
        TriggerSessionConnected(connectError);
        if (connectError != 0) {
            if (same() && state_ != wsClosed) Close();
            return;
        }
        if (!same()) return;
        // After a successful connect, error and hang-up bits from this same wake-up are not
        // treated as a close.
        events &= ~static_cast<uint32_t>(EPOLLERR | EPOLLHUP);
    }

    if (state_ == wsListening) {
        // 4. accept
        if (events & EPOLLIN) {
            // The handler is expected to accept; error comes from SO_ERROR.
            if (OnSessionAvailable) OnSessionAvailable(*this, error);
        }
        return;
    }

    // TransportReady may add events (EPOLLIN or EPOLLOUT) and stops the pass while the handshake
    // waits.
    if (transport_ && !TransportReady(events)) return;
    if (!same()) return;

    // 2. read
    if (events & EPOLLIN) {
        if (state_ != wsConnected) {
            // Readable input in a state other than connected (for example an adopted handle)
            // promotes the socket and fires OnSessionConnected first.
            ChangeState(wsConnected);
            TriggerSessionConnected(error);
            if (!same()) return;
        }
        ReceiveLoop(true);
        if (!same()) return;
        // The peer's end of sending that the transport read (a TLS
        // close_notify, which may come long before the TCP FIN): as a hang-up.
        if (inputEnded_ && !(events & (EPOLLRDHUP | EPOLLHUP | EPOLLERR))) events |= EPOLLRDHUP;
    }
    // 3. write
    if (events & EPOLLOUT) {
        WriteReady(error);
        if (!same()) return;
    }
    // 5. close
    if (events & (EPOLLRDHUP | EPOLLHUP | EPOLLERR)) {
        // Everything still readable is consumed before the close event, whatever wsoNoReceiveLoop
        // says.
        ReceiveLoop(false);
        if (!same()) return;
        // A reader that paused itself (a paced upload) left bytes unread
        // after the peer's end: it hears the end once it has read them.
        if (!receiving_ && !(events & (EPOLLHUP | EPOLLERR))) return;
        FireSessionClosed(error);
        // Close runs only if the handlers did not already close or reopen the socket.
        if (same() && state_ != wsClosed) Close();
    }
}

void TCustomWSocket::ReceiveLoop(bool useLoopOption) {
    std::weak_ptr<int> alive = life_;
    const uint64_t gen = generation_;
    auto same = [&] { return !alive.expired() && gen == generation_ && fd_ != INVALID_SOCKET; };
    while (same()) {
        // Cleared so that only this round's read can mark the input drained.
        readDrained_ = false;
        const int64_t before = readCount_;
        if (HasDataAvailableHandler()) {
            TriggerDataAvailable(0);
        } else {
            char discard[1024];
            // With no handler, input is read into a scratch buffer and dropped until Receive
            // returns 0 or less.
            if (Receive(discard, sizeof discard) <= 0) break;
        }
        if (!same()) return;
        if (useLoopOption && (ComponentOptions & wsoNoReceiveLoop)) break;
        // Go on while the handler's last read filled its buffer (more may
        // wait) or the transport holds bytes; stop when it said there is
        // nothing more for now, or when the handler took nothing (it is
        // told again at the next readiness).
        const bool held = transport_ && transport_->Pending() > 0;
        // Example: a handler asks for 1024 bytes and gets 1024, so lastReadFull_ is set and the
        // loop goes on. If it gets 200, the loop stops unless the transport holds more bytes. If
        // readCount_ did not move, the loop stops in every case.
        if (readCount_ == before || (!held && (readDrained_ || !lastReadFull_))) break;
    }
    // Bytes left in the transport raise no readiness on the descriptor, so a read is posted to the
    // loop.
    if (same() && transport_ && transport_->Pending() > 0) PostPendingRead();
}

void TCustomWSocket::PostPendingRead() {
    // At most one posted read at a time, and none while receiving is off.
    if (pendingReadPosted_ || !receiving_) return;
    pendingReadPosted_ = true;
    std::weak_ptr<int> alive = life_;
    const uint64_t gen = generation_;
    loop_.Post([this, alive, gen] {
        if (alive.expired()) return;
        // Cleared before the checks so that later calls can post again.
        pendingReadPosted_ = false;
        if (gen != generation_ || fd_ == INVALID_SOCKET || paused_ || !receiving_) return;
        try {
            ReceiveLoop(true);
            if (!alive.expired() && gen == generation_ && fd_ != INVALID_SOCKET && inputEnded_)
                DispatchReady(EPOLLRDHUP);
        } catch (const std::exception& e) {
            if (!alive.expired()) HandleBackgroundException(e);
        }
        if (!alive.expired()) UpdateInterest();
    });
}

void TCustomWSocket::WriteReady(uint16_t error, bool due) {
    // Writability with nothing waiting (asked for by the transport) is no
    // news for the owner.
    due = due || !allSent_ || fileSent_;
    TryToSend();
    // OnDataSent fires only once TryToSend has emptied the queue.
    if (due && fd_ != INVALID_SOCKET && allSent_) {
        fileSent_ = false;
        TriggerDataSent(error);
    }
}

bool TCustomWSocket::TransportReady(uint32_t& events) {
    // A transport's handshake comes before any byte moves.
    if (transport_->Handshaking()) {
        std::weak_ptr<int> alive = life_;
        if (!AdvanceHandshake(events) || alive.expired() || fd_ == INVALID_SOCKET) return false;
        // Bytes queued during the handshake, or a pending SendFile, are written in this same pass.
        if (!queue_.empty() || fileSent_) events |= EPOLLOUT;
    }
    // A TLS read that must write first (or a write that must read first)
    // runs again on the readiness it waited for.
    const uint32_t extra = transport_->ExtraEvents();
    // A transport read that was waiting for writability runs again now.
    if ((extra & EPOLLOUT) && (events & EPOLLOUT)) events |= EPOLLIN;
    // A queued write that was waiting for readability runs again, but only if something is queued.
    if ((extra & EPOLLIN) && (events & EPOLLIN) && !queue_.empty()) events |= EPOLLOUT;
    return true;
}

bool TCustomWSocket::AdvanceHandshake(uint32_t events) {
    std::weak_ptr<int> alive = life_;
    const TIoResult r = transport_->Handshake();
    if (r.Status == TIoStatus::Done) {
        TriggerSessionSecured(0);
        // OnSessionSecured may destroy the socket, so its survival is checked.
        return !alive.expired();
    }
    if (r.Status == TIoStatus::Error) {
        CloseBroken(r.Error);
        return false;
    }
    // A peer that hung up in the middle will never finish it.
    if (events & (EPOLLHUP | EPOLLERR | EPOLLRDHUP)) CloseBroken(WSAECONNRESET);
    return false;
}

void TCustomWSocket::CloseBroken(int error) {
    lastError_ = error;
    // No orderly shutdown is attempted on a broken connection.
    CloseHandle(false, 0, false);
    ChangeState(wsClosed);
    FireSessionClosed(static_cast<uint16_t>(error));
    ResetAfterClose();
}

void TCustomWSocket::FireSessionClosed(uint16_t error) {
    // While closeFired_ is set the event does not repeat, and it never fires during destruction.
    if (closeFired_ || destroying_) return;
    closeFired_ = true;
    TriggerSessionClosed(error);
}

void TCustomWSocket::TriggerDataAvailable(uint16_t error) {
    if (OnDataAvailable) OnDataAvailable(*this, error);
}

void TCustomWSocket::TriggerSessionClosed(uint16_t error) {
    if (OnSessionClosed) OnSessionClosed(*this, error);
}

void TCustomWSocket::TriggerSessionConnected(uint16_t error) {
    if (OnSessionConnected) OnSessionConnected(*this, error);
}

void TCustomWSocket::TriggerDataSent(uint16_t error) {
    if (OnDataSent) OnDataSent(*this, error);
}

void TCustomWSocket::TriggerSessionSecured(uint16_t error) {
    if (OnSessionSecured) OnSessionSecured(*this, error);
}

// ---- closing --------------------------------------------------------------

void TCustomWSocket::CloseHandle(bool shutdownFirst, int closedEventError, bool fireEvent) {
    if (fd_ == INVALID_SOCKET) return;
    // (A listening socket has no connection to end in order.)
    if (shutdownFirst && state_ != wsListening && transport_) {
        transport_->ShutdownWrite();
        // Unread input would make the kernel reset the connection and throw
        // away what was sent last; read it away first.
        transport_->DiscardInput();
    }
    if (token_) loop_.Unwatch(token_);
    token_ = 0;
    interest_ = 0;
    // The transport is dropped before the descriptor it borrows is closed.
    transport_.reset();
    ::close(fd_);
    fd_ = INVALID_SOCKET;
    // Unsent queued data is discarded.
    queue_.clear();
    paused_ = false;
    if (fireEvent) {
        ChangeState(wsClosed);
        FireSessionClosed(static_cast<uint16_t>(closedEventError));
    }
}

void TCustomWSocket::ResetAfterClose() {
    if (fd_ != INVALID_SOCKET) return; // reopened by a handler
    // Connection settings return to their defaults so the socket can be reused.
    proto_ = "tcp";
    localPort_ = "0";
    localAddr_ = "0.0.0.0";
    LingerOnOff = wsLingerOn;
    LingerTimeout = 0;
    allSent_ = true;
    fileSent_ = false;
    receiving_ = true;
    readCount_ = 0;
    FlushTimeout = 60;
    addrAssigned_ = false;
    portAssigned_ = false;
    ChangeState(wsClosed);
}

void TCustomWSocket::Close() {
    if (fd_ == INVALID_SOCKET || state_ == wsClosed) {
        // A socket already marked closed releases its handle quietly, with no event and no reset
        // of settings.
        if (fd_ != INVALID_SOCKET) CloseHandle(false, 0, false);
        return;
    }
    // The orderly path: write shutdown, drain input, close, then the close event.
    CloseHandle(true, 0, true);
    ResetAfterClose();
}

void TCustomWSocket::Abort() {
    // Queued data is dropped first so nothing more is sent.
    queue_.clear();
    if (state_ == wsConnected && fd_ != INVALID_SOCKET) {
        // LingerOnOff is set to off and applied to a connected socket before its handle closes.
        LingerOnOff = wsLingerOff;
        ApplyLinger();
    }
    if (fd_ == INVALID_SOCKET || state_ == wsClosed) {
        if (fd_ != INVALID_SOCKET) CloseHandle(false, 0, false);
        return;
    }
    // Unlike Close, there is no shutdown and no draining of input.
    CloseHandle(false, 0, true);
    ResetAfterClose();
}

void TCustomWSocket::ShutDown(int how) {
    if (transport_) transport_->Shutdown(how);
}

void TCustomWSocket::CloseDelayed() {
    std::weak_ptr<int> alive = life_;
    loop_.Post([this, alive] {
        // Close runs later from the loop, and only if the socket still exists.
        if (!alive.expired()) Close();
    });
}

void TCustomWSocket::Release(std::unique_ptr<TCustomWSocket> socket) {
    if (!socket) return;
    std::shared_ptr<TCustomWSocket> holder(std::move(socket));
    // The posted task holds the last owner, so the socket is destroyed from the loop after the
    // running handler returns.
    holder->loop_.Post([holder]() mutable { holder.reset(); });
}

void TCustomWSocket::Flush() {
    // Hands the kernel what it takes now; the rest leaves as the socket
    // becomes writable. Never waits: the loop serves every client.
    if (fd_ != INVALID_SOCKET && !queue_.empty()) TryToSend();
}

int TCustomWSocket::GetSockName(TSockAddr& addr) {
    // The length must hold the full storage size before the call.
    addr.length = sizeof addr.storage;
    if (fd_ == INVALID_SOCKET || ::getsockname(fd_, addr.Raw(), &addr.length) != 0) {
        // WSAENOTSOCK when there is no handle, else the system's errno mapped.
        lastError_ = fd_ == INVALID_SOCKET ? WSAENOTSOCK : SocketErrorFromErrno(errno);
        return -1;
    }
    return 0;
}

int TCustomWSocket::GetPeerName(TSockAddr& addr) {
    addr.length = sizeof addr.storage;
    if (state_ != wsConnected || fd_ == INVALID_SOCKET ||
        ::getpeername(fd_, addr.Raw(), &addr.length) != 0) {
        // Every failure, including a state other than connected, reports WSAENOTCONN.
        lastError_ = WSAENOTCONN;
        return -1;
    }
    return 0;
}

void TCustomWSocket::Pause() {
    // Leave the loop altogether: an error or hang-up would otherwise still
    // be reported, over and over, while nobody may handle it.
    paused_ = true;
    if (token_) loop_.Unwatch(token_);
    token_ = 0;
    interest_ = 0;
}

void TCustomWSocket::SetReceiving(bool on) {
    receiving_ = on;
    UpdateInterest();
}

void TCustomWSocket::ResumeReading() {
    receiving_ = true;
    UpdateInterest();
    // PostPendingRead does nothing if a read is already posted.
    if (fd_ != INVALID_SOCKET && !paused_) PostPendingRead();
}

void TCustomWSocket::Resume() {
    paused_ = false;
    // Re-registers only when no registration exists, using the events the current state wants.
    if (fd_ != INVALID_SOCKET && !token_) Watch();
}

} // namespace net
