// A socket address of either family (IPv4 or IPv6), as the system calls
// take and return it.
#pragma once

#include <cstdint>
#include <netinet/in.h>
#include <string>
#include <sys/socket.h>

namespace net {

struct TSockAddr {
    sockaddr_storage storage{};
    socklen_t length = sizeof(sockaddr_storage);

    sockaddr* Raw() { return reinterpret_cast<sockaddr*>(&storage); }
    const sockaddr* Raw() const { return reinterpret_cast<const sockaddr*>(&storage); }
    int Family() const { return storage.ss_family; }
    bool IsV6() const { return storage.ss_family == AF_INET6; }
    uint16_t Port() const;
    void SetPort(uint16_t port);
    // Numeric text of the address. An IPv4 client reaching an IPv6
    // listener ("::ffff:192.0.2.1") shows as its IPv4 address, so address
    // rules and logs read the same whichever socket took it.
    std::string Text() const;
    // True for an IPv6 address that is really an IPv4 one (mapped).
    bool IsV4Mapped() const;
    // False for broadcast and multicast addresses (of either family, also
    // mapped), which no client can connect to.
    bool IsUnicast() const;

    // A numeric IPv4 or IPv6 address ("192.0.2.1", "2001:db8::1");
    // false when the text is neither.
    static bool FromNumeric(const std::string& text, TSockAddr& out);
    // The "any" address of a family.
    static TSockAddr Any(int family);
};

// True when text is a numeric IPv6 address.
bool IsIPv6Text(const std::string& text);

} // namespace net
