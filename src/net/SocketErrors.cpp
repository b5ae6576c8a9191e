/*
 * Translates errno values into the WinSock-style numbers declared in SocketErrors.h and gives each
 * number a text. SocketErrorFromErrno folds several errno values into one number and offsets
 * unknown ones by 20000. SocketErrorDesc reverses that offset to fetch strerror's text, so the two
 * functions work as a pair.
 */
#include "net/SocketErrors.h"

#include <cerrno>
#include <cstring>

namespace net {

int SocketErrorFromErrno(int err) {
    switch (err) {
    case 0:
        return 0;
    case EINTR:
        return WSAEINTR;
    // Where EAGAIN equals EWOULDBLOCK, as on Linux, EAGAIN is matched here too.
    case EWOULDBLOCK:
        return WSAEWOULDBLOCK;
    case EINPROGRESS:
        return WSAEINPROGRESS;
    case EINVAL:
        return WSAEINVAL;
    case EBADF:
    case ENOTSOCK:
        return WSAENOTSOCK;
    case ECONNABORTED:
    // A write to a connection the peer has already closed (EPIPE) is reported the same way as an
    // aborted connection.
    case EPIPE:
        return WSAECONNABORTED;
    case ECONNRESET:
        return WSAECONNRESET;
    case ENOTCONN:
        return WSAENOTCONN;
    case ECONNREFUSED:
        return WSAECONNREFUSED;
    case ETIMEDOUT:
        return WSAETIMEDOUT;
    case EADDRINUSE:
        return WSAEADDRINUSE;
    case EADDRNOTAVAIL:
        return WSAEADDRNOTAVAIL;
    case EACCES:
    case EPERM:
        return WSAEACCES;
    case EHOSTUNREACH:
        return WSAEHOSTUNREACH;
    case ENETUNREACH:
        return WSAENETUNREACH;
    default:
        // For example, ENOENT (2) becomes 20002.
        return 20000 + err;
    }
}

std::string SocketErrorDesc(int error) {
    switch (error) {
    case 0:
        return "No Error";
    case WSAEINTR:
        return "Interrupted system call";
    case WSAEACCES:
        return "Permission denied";
    case WSAEINVAL:
        return "Invalid argument";
    case WSAEWOULDBLOCK:
        return "Operation would block";
    case WSAEINPROGRESS:
        return "Operation now in progress";
    case WSAENOTSOCK:
        return "Socket operation on non-socket";
    case WSAEADDRINUSE:
        return "Address already in use";
    case WSAEADDRNOTAVAIL:
        return "Address not available";
    case WSAENETUNREACH:
        return "Network is unreachable";
    case WSAECONNABORTED:
        return "Connection aborted";
    case WSAECONNRESET:
        return "Connection reset by peer";
    case WSAENOTCONN:
        return "Socket is not connected";
    case WSAETIMEDOUT:
        return "Connection timed out";
    case WSAECONNREFUSED:
        return "Connection refused";
    case WSAEHOSTUNREACH:
        return "No route to host";
    case WSANOTINITIALISED:
        return "Socket library not initialised";
    case WSAETLSHANDSHAKE:
        return "TLS handshake failed";
    case WSAETLSNOTREUSED:
        return "TLS session of the control connection not resumed";
    default:
        // This only decodes 20001 to 29999, so 20002 gives strerror(2). Zero never reaches this
        // branch, and the TLS numbers from 30000 up have their own cases above.
        if (error > 20000 && error < 30000) return std::strerror(error - 20000);
        return "Not a WinSock error";
    }
}

} // namespace net
