// Socket error numbers as the engine passes them to its events and replies.
// The numbers follow the classic WinSock numbering so replies such as
// "Send: error #10054" mean the same everywhere.
#pragma once

#include <string>

namespace net {

enum : int {
    WSAEINTR = 10004,
    WSAEACCES = 10013,
    WSAEINVAL = 10022,
    WSAEWOULDBLOCK = 10035,
    WSAEINPROGRESS = 10036,
    WSAENOTSOCK = 10038,
    WSAEADDRINUSE = 10048,
    WSAEADDRNOTAVAIL = 10049,
    WSAENETUNREACH = 10051,
    WSAECONNABORTED = 10053,
    WSAECONNRESET = 10054,
    WSAENOTCONN = 10057,
    WSAETIMEDOUT = 10060,
    WSAECONNREFUSED = 10061,
    WSAEHOSTUNREACH = 10065,
    WSANOTINITIALISED = 10093,
    // A TLS connection that could not be made (numbers of this system's own,
    // above the system's errno range).
    WSAETLSHANDSHAKE = 30001, // the handshake failed, or the peer broke it off
    WSAETLSNOTREUSED = 30002, // a data connection's session is not its control connection's
};

// Maps an errno value to its socket error number (other values n: 20000 + n).
int SocketErrorFromErrno(int err);
// "Connection reset by peer", "No Error" for 0, ...
std::string SocketErrorDesc(int error);

} // namespace net
