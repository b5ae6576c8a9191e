/*
 * Implements TSockAddr, which keeps an IPv4 or IPv6 address in one sockaddr_storage and reads it
 * through sockaddr_in or sockaddr_in6, chosen by ss_family. Ports are stored in network byte order
 * and converted on each get and set. Text and IsUnicast treat an IPv4-mapped IPv6 address as the
 * IPv4 address in its last four bytes. FromNumeric and Any set length to the size of the family's
 * structure, so Raw() and length can be handed to system calls together.
 */
#include "net/SockAddr.h"

#include <arpa/inet.h>
#include <charconv>
#include <cstring>

namespace net {

uint16_t TSockAddr::Port() const {
    // Any family other than AF_INET6, including the zero family of a default TSockAddr, is read
    // with the IPv4 layout.
    if (IsV6()) return ntohs(reinterpret_cast<const sockaddr_in6*>(&storage)->sin6_port);
    return ntohs(reinterpret_cast<const sockaddr_in*>(&storage)->sin_port);
}

void TSockAddr::SetPort(uint16_t port) {
    if (IsV6())
        reinterpret_cast<sockaddr_in6*>(&storage)->sin6_port = htons(port);
    else
        reinterpret_cast<sockaddr_in*>(&storage)->sin_port = htons(port);
}

bool TSockAddr::IsV4Mapped() const {
    return IsV6() &&
           IN6_IS_ADDR_V4MAPPED(&reinterpret_cast<const sockaddr_in6*>(&storage)->sin6_addr);
}

bool TSockAddr::IsUnicast() const {
    uint32_t v4 = 0;
    if (IsV6()) {
        const in6_addr& a = reinterpret_cast<const sockaddr_in6*>(&storage)->sin6_addr;
        if (IN6_IS_ADDR_MULTICAST(&a)) return false;
        // IPv6 has no broadcast, so any address that is neither multicast nor mapped counts as
        // unicast.
        if (!IN6_IS_ADDR_V4MAPPED(&a)) return true;
        std::memcpy(&v4, &a.s6_addr[12], sizeof v4);
    } else {
        v4 = reinterpret_cast<const sockaddr_in*>(&storage)->sin_addr.s_addr;
    }
    v4 = ntohl(v4);
    return v4 != INADDR_BROADCAST && !IN_MULTICAST(v4);
}

namespace {

// "a.b.c.d" of four address bytes in network order: inet_ntop's text,
// without the formatted print it costs per call (several per transfer).
std::string DottedQuad(const unsigned char* bytes) {
    std::string text;
    text.reserve(15);
    for (int i = 0; i < 4; ++i) {
        if (i > 0) text += '.';
        char digits[4];
        // A byte is at most 255, so three digits always fit; end marks where they stop, and no
        // terminating zero is written.
        const auto end = std::to_chars(digits, digits + sizeof digits, unsigned{bytes[i]}).ptr;
        text.append(digits, end);
    }
    return text;
}

} // namespace

std::string TSockAddr::Text() const {
    if (IsV6()) {
        const in6_addr& a = reinterpret_cast<const sockaddr_in6*>(&storage)->sin6_addr;
        if (IN6_IS_ADDR_V4MAPPED(&a)) return DottedQuad(&a.s6_addr[12]);
        char text[INET6_ADDRSTRLEN] = {};
        inet_ntop(AF_INET6, &a, text, sizeof text);
        return text;
    }
    if (storage.ss_family == AF_INET)
        return DottedQuad(reinterpret_cast<const unsigned char*>(
            &reinterpret_cast<const sockaddr_in*>(&storage)->sin_addr));
    // An address of neither family gives an empty string.
    return {};
}

bool TSockAddr::FromNumeric(const std::string& text, TSockAddr& out) {
    out = TSockAddr{};
    auto* v4 = reinterpret_cast<sockaddr_in*>(&out.storage);
    if (inet_pton(AF_INET, text.c_str(), &v4->sin_addr) == 1) {
        v4->sin_family = AF_INET;
        out.length = sizeof(sockaddr_in);
        return true;
    }
    auto* v6 = reinterpret_cast<sockaddr_in6*>(&out.storage);
    if (inet_pton(AF_INET6, text.c_str(), &v6->sin6_addr) == 1) {
        v6->sin6_family = AF_INET6;
        out.length = sizeof(sockaddr_in6);
        return true;
    }
    // On failure, out is left as a default TSockAddr.
    out = TSockAddr{};
    return false;
}

// Any family other than AF_INET6 gives the IPv4 "any" address; the port stays 0 in both cases.
TSockAddr TSockAddr::Any(int family) {
    TSockAddr out;
    if (family == AF_INET6) {
        auto* v6 = reinterpret_cast<sockaddr_in6*>(&out.storage);
        v6->sin6_family = AF_INET6;
        v6->sin6_addr = in6addr_any;
        out.length = sizeof(sockaddr_in6);
    } else {
        auto* v4 = reinterpret_cast<sockaddr_in*>(&out.storage);
        v4->sin_family = AF_INET;
        v4->sin_addr.s_addr = htonl(INADDR_ANY);
        out.length = sizeof(sockaddr_in);
    }
    return out;
}

bool IsIPv6Text(const std::string& text) {
    in6_addr a{};
    return inet_pton(AF_INET6, text.c_str(), &a) == 1;
}

} // namespace net
