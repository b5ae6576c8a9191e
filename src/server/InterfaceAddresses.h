// The IPv4 addresses of the machine's network interfaces, for the operator's
// list of addresses clients may connect to.
#pragma once

#include <string>
#include <vector>

namespace server {

// Dotted addresses in interface order, without repeats; empty when the
// system cannot list them.
std::vector<std::string> LocalIPv4Addresses();

} // namespace server
