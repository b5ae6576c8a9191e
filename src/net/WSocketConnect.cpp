// Resolving, listening, accepting and connecting of TCustomWSocket.
#include "net/WSocket.h"

#include "common/TextUtil.h"
#include "net/SocketErrors.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

namespace net {

using common::Format;

// ---- resolving ---------------------------------------------------------------

int TCustomWSocket::ResolveAddress(const std::string& host, const char* context, TSockAddr& out) {
    // When FromNumeric accepts the text, out is already filled and no name lookup runs, so numeric
    // addresses of either family never touch the resolver.
    if (TSockAddr::FromNumeric(host, out)) return 0;
    // Digits and dots, or anything with a colon, is meant as a numeric
    // address: a name lookup would only hide the mistake.
    bool dotted = !host.empty() && host.find_first_not_of("0123456789.") == std::string::npos;
    // Example: "10.0.0" is all digits and dots but is not accepted as numeric, so it is rejected
    // here and not looked up. An empty host is not dotted and has no colon, so it goes to the
    // lookup.
    if (dotted || host.find(':') != std::string::npos) {
        RaiseError(Format("%sWSocketResolveHost: '%s' Invalid IP address.", context, host.c_str()),
                   WSAEINVAL);
        return -1;
    }
    // A name means its IPv4 address when it has one, else its IPv6 one.
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    // rc keeps the last attempt's code, so when both families fail, the error number in the
    // message is the one from the IPv6 lookup.
    int rc = EAI_NONAME;
    for (int family : {AF_INET, AF_INET6}) {
        hints.ai_family = family;
        rc = getaddrinfo(host.c_str(), nullptr, &hints, &found);
        if (rc == 0 && found) break;
        // Cleared so that a failed attempt leaves no pointer that the check below or freeaddrinfo
        // could act on.
        found = nullptr;
    }
    if (rc != 0 || !found) {
        RaiseError(Format("%sWSocketResolveHost: Cannot convert host address '%s', Error #%d",
                          context, host.c_str(), rc),
                   WSAEINVAL);
        return -1;
    }
    // Only the first entry of the list is copied. out is reset first, so bytes past ai_addrlen are
    // zero and no port left over from an earlier value remains.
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
    // For all-digit ports the length is checked together with the value. "0000080" has seven
    // digits and fails even though its value is 80; "99999" fails on its value; "0" is accepted.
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
    // s_port comes in network byte order, so it is converted with ntohs before it is stored.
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

// Accepts "tcp" in any letter case. Unlike the two resolvers, it returns no status, so Listen and
// Connect go on to their next step after calling it.
void TCustomWSocket::ResolveProto(const char* context) {
    if (!common::SameText(proto_, "tcp"))
        RaiseError(Format("%sWSocketResolveProto: Cannot convert protocol '%s', Error #%d", context,
                          proto_.c_str(), WSAEINVAL),
                   WSAEINVAL);
}

// ---- listen, accept, dup, connect ---------------------------------------------

void TCustomWSocket::Listen() {
    // All three properties are checked before any resolving, so a missing one creates no handle.
    if (!portAssigned_) return RaiseError("listen: port not assigned", WSAEINVAL);
    if (proto_.empty()) return RaiseError("listen: protocol not assigned", WSAEINVAL);
    if (!addrAssigned_) return RaiseError("listen: address not assigned", WSAEINVAL);
    TSockAddr addr;
    uint16_t port = 0;
    if (ResolveAddress(addr_, "listen: ", addr) != 0) return;
    if (ResolvePort(port_, "listen: ", port) != 0) return;
    ResolveProto("listen: ");
    // Data queued for an earlier handle is dropped before the new handle exists.
    queue_.clear();
    int fd = ::socket(addr.Family(), SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) return SocketError("socket", SocketErrorFromErrno(errno));
    fd_ = fd;
    // Posted callbacks keep the generation they were made in, so a bump here makes callbacks left
    // from an earlier handle do nothing.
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
        // The error code is saved before the close, and the socket returns to wsClosed with its
        // leftovers reset, so a later Listen starts from a clean state.
        CloseHandle(false, 0, false);
        ChangeState(wsClosed);
        ResetAfterClose();
        return SocketError("Bind", err);
    }
    // The state follows each step in turn: bound after bind, listening after listen, and only then
    // is the socket added to the loop. If listen fails, the state stays wsBound.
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
    // The length goes in as the full storage size and comes back as the size of the peer's
    // address.
    peer.length = sizeof peer.storage;
    // The accepted handle is already non-blocking and close-on-exec. It is returned raw and
    // belongs to no socket until it is handed to SetHSocket.
    int h = ::accept4(fd_, peer.Raw(), &peer.length, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (h < 0) {
        SocketError("Accept", SocketErrorFromErrno(errno));
        return INVALID_SOCKET;
    }
    return h;
}

// readyFlags true means the handle already has O_NONBLOCK and FD_CLOEXEC, as handles from Accept
// do; otherwise fcntl sets them here. Any handle the socket held before is closed first.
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
    // Only wsLingerOff touches the socket: linger {0, 0} turns lingering off, so close returns at
    // once and the kernel still sends what was queued.
    if (LingerOnOff == wsLingerOff) {
        linger lg{0, 0};
        if (setsockopt(fd_, SOL_SOCKET, SO_LINGER, &lg, sizeof lg) != 0)
            SocketError("setsockopt(SO_LINGER)", SocketErrorFromErrno(errno));
    }
}

void TCustomWSocket::Connect() {
    if (state_ != wsClosed) return RaiseError("Connect: Socket already in use", WSAEINVAL);
    // An empty port or address counts as missing even when it was assigned.
    if (!portAssigned_ || port_.empty()) return RaiseError("Connect: No Port Specified", WSAEINVAL);
    if (!addrAssigned_ || addr_.empty())
        return RaiseError("Connect: No IP Address Specified", WSAEINVAL);
    if (proto_.empty()) return RaiseError("Connect: No Protocol Specified", WSAEINVAL);
    TSockAddr addr, local;
    uint16_t port = 0, lport = 0;
    if (ResolveAddress(addr_, "connect: ", addr) != 0) return;
    if (ResolvePort(port_, "connect: ", port) != 0) return;
    // The local port goes through the same resolver, so it must not be empty; "0" leaves the
    // choice of port to the system.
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
    // Options are applied in the wsOpened state. If one of them fails, the error is reported and
    // the state is still wsOpened.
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
    // The socket is bound only when a local port or address was given; otherwise the kernel picks
    // both at connect.
    if (lport != 0 || localAddr_ != "0.0.0.0") {
        local.SetPort(lport);
        if (::bind(fd_, local.Raw(), local.length) != 0) {
            int err = SocketErrorFromErrno(errno);
            // A failed bind stores its code in lastError_ and raises an exception instead of going
            // through SocketError.
            lastError_ = err;
            RaiseException(Format("winsock.bind failed, error #%d", err));
            return;
        }
    }
    addr.SetPort(port);
    // The socket is watched and marked connecting before connect is called, so the writability
    // that signals completion finds it in wsConnecting. EINPROGRESS is the normal result of a
    // non-blocking connect and is not an error.
    Watch();
    ChangeState(wsConnecting);
    UpdateInterest();
    if (::connect(fd_, addr.Raw(), addr.length) != 0 && errno != EINPROGRESS &&
        errno != EWOULDBLOCK)
        return SocketError("Connect", SocketErrorFromErrno(errno));
}

} // namespace net
