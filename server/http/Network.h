#pragma once

#include <string>

namespace luminar::server {

/// Who stands behind an address, for limits that count by sender: an IPv4 address as it stands, or the 64-bit network
/// of an IPv6 address, which one customer is given whole. One mapped from IPv4 is that address. A link-local address
/// keeps its link ("%eth0"), and its network is that link's. Anything that is no address is returned as it is.
std::string NetworkOf(const std::string& address);

}  // namespace luminar::server
