// A loopback listener that never accepts nor reads, and the PORT command
// that sends a download there: the transfer stays in progress once the
// socket buffers are full. The caller closes the descriptor.
#pragma once

#include <arpa/inet.h>
#include <string>
#include <sys/socket.h>

struct TStalledTarget {
    int Fd;
    std::string PortCommand;
};

inline TStalledTarget StalledTarget() {
    int listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in sin{};
    sin.sin_family = AF_INET;
    sin.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(listener, reinterpret_cast<sockaddr*>(&sin), sizeof sin);
    listen(listener, 1);
    socklen_t len = sizeof sin;
    getsockname(listener, reinterpret_cast<sockaddr*>(&sin), &len);
    const int p = ntohs(sin.sin_port);
    return {listener, "PORT 127,0,0,1," + std::to_string(p / 256) + "," + std::to_string(p % 256)};
}
