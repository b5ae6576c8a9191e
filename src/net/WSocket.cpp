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

TCustomWSocket::~TCustomWSocket() {
    destroying_ = true;
    life_.reset();
    if (fd_ != INVALID_SOCKET) {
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
    if (state_ == wsConnecting || !queue_.empty() || fileSent_) want |= EPOLLOUT;
    if (transport_) want |= transport_->ExtraEvents();
    return want;
}

void TCustomWSocket::UpdateInterest() {
    if (!token_) return;
    const uint32_t want = WantedEvents();
    if (want != interest_) {
        interest_ = want;
        loop_.Modify(token_, want);
    }
}

void TCustomWSocket::OnReady(uint32_t events) {
    if (paused_ || fd_ == INVALID_SOCKET) return;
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
    const uint64_t gen = generation_;
    auto same = [&] { return !alive.expired() && gen == generation_ && fd_ != INVALID_SOCKET; };

    int soError = 0;
    if (events & EPOLLERR) {
        socklen_t len = sizeof soError;
        getsockopt(fd_, SOL_SOCKET, SO_ERROR, &soError, &len);
    }
    const uint16_t error = static_cast<uint16_t>(SocketErrorFromErrno(soError));

    // 1. connect completed
    if (state_ == wsConnecting) {
        if (!(events & (EPOLLOUT | EPOLLERR | EPOLLHUP))) return;
        if (!soError) {
            socklen_t len = sizeof soError;
            getsockopt(fd_, SOL_SOCKET, SO_ERROR, &soError, &len);
        }
        uint16_t connectError = static_cast<uint16_t>(SocketErrorFromErrno(soError));
        ChangeState(wsConnected);
        TriggerSessionConnected(connectError);
        if (connectError != 0) {
            if (same() && state_ != wsClosed) Close();
            return;
        }
        if (!same()) return;
        events &= ~static_cast<uint32_t>(EPOLLERR | EPOLLHUP);
    }

    if (state_ == wsListening) {
        // 4. accept
        if (events & EPOLLIN) {
            if (OnSessionAvailable) OnSessionAvailable(*this, error);
        }
        return;
    }

    if (transport_ && !TransportReady(events)) return;
    if (!same()) return;

    // 2. read
    if (events & EPOLLIN) {
        if (state_ != wsConnected) {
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
        ReceiveLoop(false);
        if (!same()) return;
        // A reader that paused itself (a paced upload) left bytes unread
        // after the peer's end: it hears the end once it has read them.
        if (!receiving_ && !(events & (EPOLLHUP | EPOLLERR))) return;
        FireSessionClosed(error);
        if (same() && state_ != wsClosed) Close();
    }
}

void TCustomWSocket::ReceiveLoop(bool useLoopOption) {
    std::weak_ptr<int> alive = life_;
    const uint64_t gen = generation_;
    auto same = [&] { return !alive.expired() && gen == generation_ && fd_ != INVALID_SOCKET; };
    while (same()) {
        readDrained_ = false;
        const int64_t before = readCount_;
        if (HasDataAvailableHandler()) {
            TriggerDataAvailable(0);
        } else {
            char discard[1024];
            if (Receive(discard, sizeof discard) <= 0) break;
        }
        if (!same()) return;
        if (useLoopOption && (ComponentOptions & wsoNoReceiveLoop)) break;
        // Go on while the handler's last read filled its buffer (more may
        // wait) or the transport holds bytes; stop when it said there is
        // nothing more for now, or when the handler took nothing (it is
        // told again at the next readiness).
        const bool held = transport_ && transport_->Pending() > 0;
        if (readCount_ == before || (!held && (readDrained_ || !lastReadFull_))) break;
    }
    if (same() && transport_ && transport_->Pending() > 0) PostPendingRead();
}

void TCustomWSocket::PostPendingRead() {
    if (pendingReadPosted_ || !receiving_) return;
    pendingReadPosted_ = true;
    std::weak_ptr<int> alive = life_;
    const uint64_t gen = generation_;
    loop_.Post([this, alive, gen] {
        if (alive.expired()) return;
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
        if (!queue_.empty() || fileSent_) events |= EPOLLOUT;
    }
    // A TLS read that must write first (or a write that must read first)
    // runs again on the readiness it waited for.
    const uint32_t extra = transport_->ExtraEvents();
    if ((extra & EPOLLOUT) && (events & EPOLLOUT)) events |= EPOLLIN;
    if ((extra & EPOLLIN) && (events & EPOLLIN) && !queue_.empty()) events |= EPOLLOUT;
    return true;
}

bool TCustomWSocket::AdvanceHandshake(uint32_t events) {
    std::weak_ptr<int> alive = life_;
    const TIoResult r = transport_->Handshake();
    if (r.Status == TIoStatus::Done) {
        TriggerSessionSecured(0);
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
    CloseHandle(false, 0, false);
    ChangeState(wsClosed);
    FireSessionClosed(static_cast<uint16_t>(error));
    ResetAfterClose();
}

void TCustomWSocket::FireSessionClosed(uint16_t error) {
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

// ---- resolving ---------------------------------------------------------------

int TCustomWSocket::ResolveAddress(const std::string& host, const char* context, TSockAddr& out) {
    if (TSockAddr::FromNumeric(host, out)) return 0;
    // Digits and dots, or anything with a colon, is meant as a numeric
    // address: a name lookup would only hide the mistake.
    bool dotted = !host.empty() && host.find_first_not_of("0123456789.") == std::string::npos;
    if (dotted || host.find(':') != std::string::npos) {
        RaiseError(Format("%sWSocketResolveHost: '%s' Invalid IP address.", context, host.c_str()),
                   WSAEINVAL);
        return -1;
    }
    // A name means its IPv4 address when it has one, else its IPv6 one.
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    int rc = EAI_NONAME;
    for (int family : {AF_INET, AF_INET6}) {
        hints.ai_family = family;
        rc = getaddrinfo(host.c_str(), nullptr, &hints, &found);
        if (rc == 0 && found) break;
        found = nullptr;
    }
    if (rc != 0 || !found) {
        RaiseError(Format("%sWSocketResolveHost: Cannot convert host address '%s', Error #%d",
                          context, host.c_str(), rc),
                   WSAEINVAL);
        return -1;
    }
    out = TSockAddr{};
    std::memcpy(&out.storage, found->ai_addr, found->ai_addrlen);
    out.length = found->ai_addrlen;
    freeaddrinfo(found);
    return 0;
}

int TCustomWSocket::ResolvePort(const std::string& port, const char* context, uint16_t& out) {
    if (port.empty()) {
        RaiseError(Format("%sWSocketResolvePort: Invalid Port.", context), WSAEINVAL);
        return -1;
    }
    if (port.find_first_not_of("0123456789") == std::string::npos) {
        long v = std::strtol(port.c_str(), nullptr, 10);
        if (port.size() > 5 || v > 65535) {
            RaiseError(Format("%sWSocketResolvePort: Cannot convert port '%s', Error #%d", context,
                              port.c_str(), WSAEINVAL),
                       WSAEINVAL);
            return -1;
        }
        out = static_cast<uint16_t>(v);
        return 0;
    }
    servent* se = getservbyname(port.c_str(), "tcp");
    if (!se) {
        // The usual FTP names, in case the services database is missing.
        if (port == "ftp") {
            out = 21;
            return 0;
        }
        if (port == "ftp-data") {
            out = 20;
            return 0;
        }
        RaiseError(Format("%sWSocketResolvePort: Cannot convert port '%s', Error #%d", context,
                          port.c_str(), WSAEINVAL),
                   WSAEINVAL);
        return -1;
    }
    out = ntohs(static_cast<uint16_t>(se->s_port));
    return 0;
}

void TCustomWSocket::ResolveProto(const char* context) {
    if (!common::SameText(proto_, "tcp"))
        RaiseError(Format("%sWSocketResolveProto: Cannot convert protocol '%s', Error #%d", context,
                          proto_.c_str(), WSAEINVAL),
                   WSAEINVAL);
}

// ---- listen, accept, dup, connect ---------------------------------------------

void TCustomWSocket::Listen() {
    if (!portAssigned_) return RaiseError("listen: port not assigned", WSAEINVAL);
    if (proto_.empty()) return RaiseError("listen: protocol not assigned", WSAEINVAL);
    if (!addrAssigned_) return RaiseError("listen: address not assigned", WSAEINVAL);
    TSockAddr addr;
    uint16_t port = 0;
    if (ResolveAddress(addr_, "listen: ", addr) != 0) return;
    if (ResolvePort(port_, "listen: ", port) != 0) return;
    ResolveProto("listen: ");
    queue_.clear();
    int fd = ::socket(addr.Family(), SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) return SocketError("socket", SocketErrorFromErrno(errno));
    fd_ = fd;
    ++generation_;
    closeFired_ = false;
    // Lets a restarted server listen again while old connections linger in
    // TIME_WAIT; on Linux it never lets two listeners share a port.
    int one = 1;
    setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    // An IPv6 listener takes IPv4 clients too, whatever the system default.
    if (addr.IsV6()) {
        int zero = 0;
        setsockopt(fd_, IPPROTO_IPV6, IPV6_V6ONLY, &zero, sizeof zero);
    }
    addr.SetPort(port);
    if (::bind(fd_, addr.Raw(), addr.length) != 0) {
        int err = SocketErrorFromErrno(errno);
        CloseHandle(false, 0, false);
        ChangeState(wsClosed);
        ResetAfterClose();
        return SocketError("Bind", err);
    }
    ChangeState(wsBound);
    if (::listen(fd_, ListenBacklog) != 0) {
        int err = SocketErrorFromErrno(errno);
        return SocketError("Listen", err);
    }
    ChangeState(wsListening);
    Watch();
}

int TCustomWSocket::Accept() {
    TSockAddr peer;
    return Accept(peer);
}

int TCustomWSocket::Accept(TSockAddr& peer) {
    if (state_ != wsListening) {
        RaiseError("not a listening socket", WSAEINVAL);
        return INVALID_SOCKET;
    }
    peer.length = sizeof peer.storage;
    int h = ::accept4(fd_, peer.Raw(), &peer.length, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (h < 0) {
        SocketError("Accept", SocketErrorFromErrno(errno));
        return INVALID_SOCKET;
    }
    return h;
}

void TCustomWSocket::SetHSocket(int handle, bool readyFlags) {
    if (handle == INVALID_SOCKET) return RaiseError("Dup", WSAEINVAL);
    if (state_ != wsClosed) {
        CloseHandle(false, 0, false);
        ChangeState(wsClosed);
    }
    fd_ = handle;
    transport_ = std::make_unique<TPlainTransport>(fd_);
    inputEnded_ = false;
    ++generation_;
    closeFired_ = false;
    if (!readyFlags) {
        int flags = fcntl(fd_, F_GETFL, 0);
        fcntl(fd_, F_SETFL, flags | O_NONBLOCK);
        fcntl(fd_, F_SETFD, FD_CLOEXEC);
    }
    if (ComponentOptions & wsoTcpNoDelay) {
        int one = 1;
        setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    }
    ApplyLinger();
    ChangeState(wsConnected);
    // A socket paused before it got its handle joins the loop on Resume.
    if (!paused_) Watch();
}

void TCustomWSocket::ApplyLinger() {
    // An abortive close (linger on, time 0) would throw away the last reply
    // or the last bytes of a download; sockets here always close gracefully,
    // with the kernel delivering what was handed to it. A linger time other
    // than 0 would make close() wait, which this loop never does.
    if (fd_ == INVALID_SOCKET && LingerOnOff != wsLingerNoSet)
        RaiseException("Cannot set linger option at this time");
    if (LingerOnOff == wsLingerOff) {
        linger lg{0, 0};
        if (setsockopt(fd_, SOL_SOCKET, SO_LINGER, &lg, sizeof lg) != 0)
            SocketError("setsockopt(SO_LINGER)", SocketErrorFromErrno(errno));
    }
}

void TCustomWSocket::Connect() {
    if (state_ != wsClosed) return RaiseError("Connect: Socket already in use", WSAEINVAL);
    if (!portAssigned_ || port_.empty()) return RaiseError("Connect: No Port Specified", WSAEINVAL);
    if (!addrAssigned_ || addr_.empty())
        return RaiseError("Connect: No IP Address Specified", WSAEINVAL);
    if (proto_.empty()) return RaiseError("Connect: No Protocol Specified", WSAEINVAL);
    TSockAddr addr, local;
    uint16_t port = 0, lport = 0;
    if (ResolveAddress(addr_, "connect: ", addr) != 0) return;
    if (ResolvePort(port_, "connect: ", port) != 0) return;
    if (ResolvePort(localPort_, "connect: ", lport) != 0) return;
    // "0.0.0.0" is any local address, of whichever family the target has.
    if (localAddr_ == "0.0.0.0")
        local = TSockAddr::Any(addr.Family());
    else if (ResolveAddress(localAddr_, "connect: ", local) != 0)
        return;
    ResolveProto("connect: ");
    queue_.clear();
    int fd = ::socket(addr.Family(), SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) return SocketError("Connect (socket)", SocketErrorFromErrno(errno));
    fd_ = fd;
    transport_ = std::make_unique<TPlainTransport>(fd_);
    inputEnded_ = false;
    ++generation_;
    closeFired_ = false;
    ChangeState(wsOpened);
    int one = 1;
    if (setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one) != 0)
        return SocketError("setsockopt(SO_REUSEADDR)", SocketErrorFromErrno(errno));
    if ((ComponentOptions & wsoTcpNoDelay) &&
        setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one) != 0)
        return SocketError("setsockopt(IPPROTO_TCP, TCP_NODELAY)", SocketErrorFromErrno(errno));
    ApplyLinger();
    if (setsockopt(fd_, SOL_SOCKET, SO_KEEPALIVE, &one, sizeof one) != 0)
        return SocketError("setsockopt(SO_KEEPALIVE)", SocketErrorFromErrno(errno));
    if (lport != 0 || localAddr_ != "0.0.0.0") {
        local.SetPort(lport);
        if (::bind(fd_, local.Raw(), local.length) != 0) {
            int err = SocketErrorFromErrno(errno);
            lastError_ = err;
            RaiseException(Format("winsock.bind failed, error #%d", err));
            return;
        }
    }
    addr.SetPort(port);
    Watch();
    ChangeState(wsConnecting);
    UpdateInterest();
    if (::connect(fd_, addr.Raw(), addr.length) != 0 && errno != EINPROGRESS &&
        errno != EWOULDBLOCK)
        return SocketError("Connect", SocketErrorFromErrno(errno));
}

// ---- sending and receiving ------------------------------------------------------

void TCustomWSocket::AppendToQueue(const char* data, int len) {
    while (len > 0) {
        // A block of BufSize, or less for a smaller write (a 4 KiB file
        // needs no 1 MiB block).
        if (queue_.empty() || queue_.back()->Full())
            queue_.push_back(
                std::make_unique<TBuffer>(std::max(TBuffer::kDefaultSize, std::min(BufSize, len))));
        int n = queue_.back()->Write(data, len);
        data += n;
        len -= n;
    }
}

int TCustomWSocket::Send(const void* data, int len) {
    if (state_ != wsConnected) {
        SocketError("Send", WSAENOTCONN);
        return -1;
    }
    if (len <= 0) return 0;
    allSent_ = false;
    AppendToQueue(static_cast<const char*>(data), len);
    TryToSend();
    if (allSent_ && fd_ != INVALID_SOCKET)
        PostDataSent();
    else
        UpdateInterest();
    return len;
}

void TCustomWSocket::SendFailed(const char* context, int err) {
    // The peer is gone: closed now, with the session's close event.
    if (err == WSAEINVAL || err == WSAENOTSOCK || err == WSAECONNABORTED || err == WSAECONNRESET ||
        err == WSAENOTCONN) {
        CloseHandle(false, 0, false);
        ChangeState(wsClosed);
        FireSessionClosed(static_cast<uint16_t>(err));
        ResetAfterClose();
        return;
    }
    SocketError(context, err);
}

int TCustomWSocket::SendFile(int fileFd, int64_t& offset, int len) {
    if (state_ != wsConnected) {
        SocketError("SendFile", WSAENOTCONN);
        return -1;
    }
    if (!queue_.empty()) return -1;
    int total = 0;
    while (total < len) {
        const TIoResult r = transport_->SendFile(fileFd, offset, static_cast<size_t>(len - total));
        if (r.Status == TIoStatus::Unsupported) {
            if (total == 0) return kSendFileUnsupported; // the caller copies
            break;
        }
        if (r.Status == TIoStatus::WouldBlock) break;
        if (r.Status == TIoStatus::Error) {
            SendFailed("SendFile", r.Error);
            return -1;
        }
        if (r.Bytes == 0) break; // the file ends here
        total += static_cast<int>(r.Bytes);
        if (OnSendData) OnSendData(*this, static_cast<int>(r.Bytes));
        if (fd_ == INVALID_SOCKET) return total;
    }
    if (total == len) {
        // All of it went: no need to wait for writability (a small file
        // ends here).
        allSent_ = true;
        PostDataSent();
        return total;
    }
    allSent_ = false;
    fileSent_ = true;
    UpdateInterest();
    return total;
}

void TCustomWSocket::PostDataSent() {
    // Everything left at once: OnDataSent comes from the loop, never from
    // inside the send.
    std::weak_ptr<int> alive = life_;
    const uint64_t gen = generation_;
    loop_.Post([this, alive, gen] {
        if (alive.expired() || gen != generation_ || fd_ == INVALID_SOCKET || paused_) return;
        try {
            WriteReady(0, true);
        } catch (const std::exception& e) {
            if (!alive.expired()) HandleBackgroundException(e);
        }
    });
}

int TCustomWSocket::SendStr(const std::string& s) {
    if (s.empty()) return 0;
    return Send(s.data(), static_cast<int>(s.size()));
}

void TCustomWSocket::TryToSend() {
    if (fd_ == INVALID_SOCKET) return;
    // Bytes sent during a handshake wait for its end.
    if (transport_ && transport_->Handshaking()) return;
    while (!queue_.empty()) {
        // Gather the unread parts of the leading blocks into one system send.
        constexpr size_t kMaxIov = 64;
        iovec iov[kMaxIov];
        size_t count = 0;
        size_t total = 0;
        for (auto& block : queue_) {
            if (count == kMaxIov) break;
            int len = 0;
            const char* p = block->Peek(len);
            if (len <= 0) continue;
            iov[count].iov_base = const_cast<char*>(p);
            iov[count].iov_len = static_cast<size_t>(len);
            total += static_cast<size_t>(len);
            ++count;
        }
        if (count == 0) {
            // Only empty blocks remain: free all but the last.
            while (queue_.size() > 1)
                queue_.pop_front();
            break;
        }
        const TIoResult r = transport_->Write(iov, count, SendFlags == wsSendUrgent);
        if (r.Status == TIoStatus::WouldBlock) break;
        if (r.Status != TIoStatus::Done) {
            SendFailed("TryToSend failed", r.Error ? r.Error : WSAENOTCONN);
            return;
        }
        const ssize_t sent = static_cast<ssize_t>(r.Bytes);
        if (OnSendData) OnSendData(*this, static_cast<int>(sent));
        size_t left = static_cast<size_t>(sent);
        while (left > 0 && !queue_.empty()) {
            int len = 0;
            queue_.front()->Peek(len);
            int take = static_cast<int>(std::min<size_t>(left, static_cast<size_t>(len)));
            queue_.front()->Remove(take);
            left -= static_cast<size_t>(take);
            if (queue_.front()->Unread() == 0 && queue_.size() > 1) queue_.pop_front();
        }
        if (static_cast<size_t>(sent) < total) break;
    }
    if (queue_.size() == 1 && queue_.front()->Unread() == 0) queue_.clear();
    if (queue_.empty()) allSent_ = true;
}

int TCustomWSocket::ReadResult(const TIoResult& result, size_t wanted) {
    switch (result.Status) {
    case TIoStatus::Done:
        readCount_ += static_cast<int64_t>(result.Bytes);
        lastReadFull_ = result.Bytes == wanted;
        return static_cast<int>(result.Bytes);
    case TIoStatus::End:
        readDrained_ = true;
        inputEnded_ = true;
        return 0;
    case TIoStatus::Unsupported:
        return kReceiveIntoUnsupported;
    case TIoStatus::WouldBlock:
        readDrained_ = true;
        lastError_ = WSAEWOULDBLOCK;
        return -1;
    case TIoStatus::Error:
        break;
    }
    readDrained_ = true;
    lastError_ = result.Error;
    return -1;
}

int TCustomWSocket::Receive(void* buffer, int len) {
    if (fd_ == INVALID_SOCKET || !transport_) {
        lastError_ = WSAENOTSOCK;
        return -1;
    }
    const size_t wanted = static_cast<size_t>(len > 0 ? len : 0);
    return ReadResult(transport_->Read(buffer, wanted), wanted);
}

int TCustomWSocket::ReceiveInto(int pipeFd, int len) {
    if (fd_ == INVALID_SOCKET || !transport_) {
        lastError_ = WSAENOTSOCK;
        return -1;
    }
    const size_t wanted = static_cast<size_t>(len > 0 ? len : 0);
    return ReadResult(transport_->ReadIntoPipe(pipeFd, wanted), wanted);
}

std::string TCustomWSocket::ReceiveStr() {
    std::string s(4096, '\0');
    int n = Receive(s.data(), static_cast<int>(s.size()));
    s.resize(n > 0 ? static_cast<size_t>(n) : 0);
    return s;
}

void TCustomWSocket::SetTransport(std::unique_ptr<TTransport> transport) {
    if (fd_ == INVALID_SOCKET || !transport) return;
    transport_ = std::move(transport);
    UpdateInterest();
}

void TCustomWSocket::KeepUrgentInline() {
    if (transport_) transport_->KeepUrgentInline();
}

int64_t TCustomWSocket::QueuedBytes() const {
    int64_t total = 0;
    for (auto& block : queue_)
        total += block->Unread();
    return total;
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
    transport_.reset();
    ::close(fd_);
    fd_ = INVALID_SOCKET;
    queue_.clear();
    paused_ = false;
    if (fireEvent) {
        ChangeState(wsClosed);
        FireSessionClosed(static_cast<uint16_t>(closedEventError));
    }
}

void TCustomWSocket::ResetAfterClose() {
    if (fd_ != INVALID_SOCKET) return; // reopened by a handler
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
        if (fd_ != INVALID_SOCKET) CloseHandle(false, 0, false);
        return;
    }
    CloseHandle(true, 0, true);
    ResetAfterClose();
}

void TCustomWSocket::Abort() {
    queue_.clear();
    if (state_ == wsConnected && fd_ != INVALID_SOCKET) {
        LingerOnOff = wsLingerOff;
        ApplyLinger();
    }
    if (fd_ == INVALID_SOCKET || state_ == wsClosed) {
        if (fd_ != INVALID_SOCKET) CloseHandle(false, 0, false);
        return;
    }
    CloseHandle(false, 0, true);
    ResetAfterClose();
}

void TCustomWSocket::ShutDown(int how) {
    if (transport_) transport_->Shutdown(how);
}

void TCustomWSocket::CloseDelayed() {
    std::weak_ptr<int> alive = life_;
    loop_.Post([this, alive] {
        if (!alive.expired()) Close();
    });
}

void TCustomWSocket::Release(std::unique_ptr<TCustomWSocket> socket) {
    if (!socket) return;
    std::shared_ptr<TCustomWSocket> holder(std::move(socket));
    holder->loop_.Post([holder]() mutable { holder.reset(); });
}

void TCustomWSocket::Flush() {
    // Hands the kernel what it takes now; the rest leaves as the socket
    // becomes writable. Never waits: the loop serves every client.
    if (fd_ != INVALID_SOCKET && !queue_.empty()) TryToSend();
}

int TCustomWSocket::GetSockName(TSockAddr& addr) {
    addr.length = sizeof addr.storage;
    if (fd_ == INVALID_SOCKET || ::getsockname(fd_, addr.Raw(), &addr.length) != 0) {
        lastError_ = fd_ == INVALID_SOCKET ? WSAENOTSOCK : SocketErrorFromErrno(errno);
        return -1;
    }
    return 0;
}

int TCustomWSocket::GetPeerName(TSockAddr& addr) {
    addr.length = sizeof addr.storage;
    if (state_ != wsConnected || fd_ == INVALID_SOCKET ||
        ::getpeername(fd_, addr.Raw(), &addr.length) != 0) {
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

void TCustomWSocket::Resume() {
    paused_ = false;
    if (fd_ != INVALID_SOCKET && !token_) Watch();
}

} // namespace net
