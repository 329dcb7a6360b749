#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Result.h"

namespace luminar::server {

/// Who stands behind an address, for limits that count by sender: an IPv4 address as it stands, or the 64-bit network
/// of an IPv6 address, which one customer is given whole. One mapped from IPv4 is that address. A link-local address
/// keeps its link ("%eth0"), and its network is that link's. Anything that is no address is returned as it is.
std::string NetworkOf(const std::string& address);

/// The reverse proxies whose word on who sent a request is believed: addresses and networks, such as "192.0.2.7",
/// "10.0.0.0/8" or "fd00::/8". An IPv4 address mapped into IPv6 is that IPv4 address, and a network written so counts
/// IPv4's bits: "::ffff:10.0.0.0/8" is 10.0.0.0/8. An IPv4 peer is trusted by IPv4 networks alone, so an IPv6 network
/// that holds the mapped addresses (::ffff:0:0/96), such as "::/80", is refused, and so is the IPv4-compatible form
/// ("::10.0.0.0/8"), which no IPv4 peer's address takes. None unless the operator names them.
class TrustedProxies final {
public:
    /// Such as "192.0.2.7", "10.0.0.0/8" or "fd00::/8".
    static constexpr std::string_view EXAMPLES = R"("192.0.2.7", "10.0.0.0/8" or "fd00::/8")";

    /// A failure, and nothing added, for what is no network to trust. The message reads after the refused value, as in
    /// `"::/80" is an IPv6 network that…`, and says how to write what was meant.
    Status Add(std::string_view range);
    bool Contains(std::string_view address) const;

    /// Who sent a request that came from `peer` with `forwardedFor` (X-Forwarded-For, several headers joined with
    /// commas). From anyone but a trusted proxy the header means nothing. Each proxy appends the address that it was
    /// sent the request from, so the header is read from its right end, past the trusted proxies, to the first address
    /// that is none of them: that one was written by a trusted proxy, whereas what stands left of it is what the sender
    /// chose to write, and is never believed. A blank header leaves the proxy itself the sender. Nothing when an entry
    /// that would have to be believed is no bare address: a proxy that writes such a thing is not one to believe.
    std::optional<std::string> SenderOf(std::string_view peer, std::string_view forwardedFor) const;

private:
    struct Range {
        std::array<std::uint8_t, 16> bytes;  // IPv4 mapped into IPv6
        int bits;
    };

    std::vector<Range> ranges;
};

}  // namespace luminar::server
