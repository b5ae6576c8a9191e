/*
 * Collects the machine's IPv4 interface addresses as dotted text in one pass over the getifaddrs
 * list, skipping entries with no address, entries of other families and repeated addresses.
 */
#include "server/InterfaceAddresses.h"

#include <algorithm>
#include <arpa/inet.h>
#include <ifaddrs.h>
#include <memory>
#include <netinet/in.h>

namespace server {

std::vector<std::string> LocalIPv4Addresses() {
    std::vector<std::string> result;
    ifaddrs* raw = nullptr;
    // A failed getifaddrs gives an empty vector rather than an error.
    if (getifaddrs(&raw) != 0) return result;
    // Once the list exists, freeifaddrs releases it on every return path.
    std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> list(raw, &freeifaddrs);
    for (const ifaddrs* it = list.get(); it; it = it->ifa_next) {
        if (!it->ifa_addr || it->ifa_addr->sa_family != AF_INET) continue;
        const auto* sin = reinterpret_cast<const sockaddr_in*>(it->ifa_addr);
        char text[INET_ADDRSTRLEN] = {};
        if (!inet_ntop(AF_INET, &sin->sin_addr, text, sizeof text)) continue;
        if (std::find(result.begin(), result.end(), text) == result.end())
            result.emplace_back(text);
    }
    return result;
}

} // namespace server
