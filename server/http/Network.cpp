#include "server/http/Network.h"

#include <arpa/inet.h>

#include <algorithm>
#include <charconv>
#include <cstring>

#include <fmt/core.h>

namespace luminar::server {
namespace {

constexpr std::string_view BLANKS = " \t";

/// The 16 bytes of an IPv6 address, or of an IPv4 one mapped into IPv6; nothing for anything else.
std::optional<std::array<std::uint8_t, 16>> BytesOf(std::string_view text) {
    // The system's parser stops at a NUL, and would take "10.0.0.1\0junk" for 10.0.0.1.
    if (text.find('\0') != text.npos) return std::nullopt;
    const std::string address(text);
    std::array<std::uint8_t, 16> bytes{};
    if (in6_addr ipv6; inet_pton(AF_INET6, address.c_str(), &ipv6) == 1) {
        std::memcpy(bytes.data(), ipv6.s6_addr, bytes.size());
        return bytes;
    }
    if (in_addr ipv4; inet_pton(AF_INET, address.c_str(), &ipv4) == 1) {
        bytes[10] = bytes[11] = 0xff;
        std::memcpy(&bytes[12], &ipv4, 4);
        return bytes;
    }
    return std::nullopt;
}

/// Where IPv4 addresses are mapped into IPv6: ::ffff:0:0/96.
constexpr std::array<std::uint8_t, 16> MAPPED_IPV4 = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff};

/// Whether `address` lies in the network of the first `bits` of `network`.
bool IsIn(const std::array<std::uint8_t, 16>& address, const std::array<std::uint8_t, 16>& network, int bits) {
    const int whole = bits / 8;
    const int rest = bits % 8;
    const auto mask = static_cast<std::uint8_t>(0xff00 >> rest);
    return std::equal(network.begin(), network.begin() + whole, address.begin()) &&
           (rest == 0 || ((network[whole] ^ address[whole]) & mask) == 0);
}

bool IsMappedIpv4(const std::array<std::uint8_t, 16>& bytes) {
    return IsIn(bytes, MAPPED_IPV4, 96);
}

std::string TextOf(const std::array<std::uint8_t, 16>& bytes) {
    char text[INET6_ADDRSTRLEN];
    if (IsMappedIpv4(bytes)) return inet_ntop(AF_INET, &bytes[12], text, sizeof text);
    return inet_ntop(AF_INET6, bytes.data(), text, sizeof text);
}

std::string_view Trimmed(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(BLANKS), text.size()));
    return text.substr(0, text.find_last_not_of(BLANKS) + 1);
}

}  // namespace

std::string NetworkOf(const std::string& address) {
    const std::size_t scope = address.find('%');
    in6_addr bytes;
    if (inet_pton(AF_INET6, address.substr(0, scope).c_str(), &bytes) != 1) return address;
    char text[INET6_ADDRSTRLEN];
    if (IN6_IS_ADDR_V4MAPPED(&bytes)) return inet_ntop(AF_INET, &bytes.s6_addr[12], text, sizeof text);
    std::fill(std::begin(bytes.s6_addr) + 8, std::end(bytes.s6_addr), 0);
    return inet_ntop(AF_INET6, &bytes, text, sizeof text) + (scope == address.npos ? "" : address.substr(scope));
}

Status TrustedProxies::Add(std::string_view range) {
    const std::size_t slash = range.find('/');
    const std::string_view address = range.substr(0, slash);
    const auto bytes = BytesOf(address);
    const Failure unknown{
        fmt::format("is neither an address nor a network such as {} (an IPv4 network counts IPv4's "
                    "bits, also when written mapped: \"::ffff:10.0.0.0/8\")",
                    EXAMPLES)};
    if (!bytes) return unknown;
    // A network of IPv4 addresses is counted in IPv4's bits however it is written: "::ffff:10.0.0.0/8" is 10.0.0.0/8,
    // not an IPv6 /8 that would hold every IPv4 address.
    const int most = IsMappedIpv4(*bytes) ? 32 : 128;
    int bits = most;
    if (slash != range.npos) {
        const std::string_view length = range.substr(slash + 1);
        // Digits alone: the parser would take "-0" for 0, which trusts everybody.
        const bool digits = !length.empty() && std::ranges::all_of(length, [](char c) { return c >= '0' && c <= '9'; });
        const auto [end, error] = std::from_chars(length.data(), length.data() + length.size(), bits);
        if (!digits || error != std::errc() || end != length.data() + length.size() || bits > most) return unknown;
    }
    const Range network{*bytes, bits + 128 - most};

    if (most == 128 && address.find('.') != address.npos &&
        std::all_of(bytes->begin(), bytes->begin() + 12, [](std::uint8_t byte) { return byte == 0; })) {
        // The IPv4-compatible form, long out of use: an operator who writes it means the IPv4 network.
        const std::string_view ipv4 = address.substr(address.rfind(':') + 1);
        const int ipv4Bits = bits <= 32 ? bits : bits - 96;
        if (ipv4Bits < 0) {
            return Failure{
                "is IPv4-compatible, a form that no peer's address takes; write an IPv4 network plain or "
                "mapped, such as \"10.0.0.0/8\" or \"::ffff:10.0.0.0/8\""};
        }
        const std::string meant = ipv4Bits == 32 ? std::string(ipv4) : fmt::format("{}/{}", ipv4, ipv4Bits);
        return Failure{fmt::format(
            "is IPv4-compatible, a form that no peer's address takes: write \"{0}\" or \"::ffff:{0}\"", meant)};
    }
    // IPv4 peers are mapped into IPv6, and two networks either nest or stand apart: an IPv6 network holds every mapped
    // address, and is refused, or none. So an IPv4 peer is trusted by IPv4 networks alone.
    if (most == 128 && IsIn(MAPPED_IPV4, network.bytes, network.bits)) {
        return Failure{
            "is an IPv6 network that holds every IPv4 address, as they are mapped into IPv6 at ::ffff:0:0/96; name "
            "IPv4 proxies by IPv4 networks, plain or mapped, such as \"10.0.0.0/8\" or \"::ffff:10.0.0.0/8\", and "
            "IPv6 ones by networks that leave ::ffff:0:0/96 out, such as \"fd00::/8\""};
    }
    ranges.push_back(network);
    return {};
}

bool TrustedProxies::Contains(std::string_view address) const {
    const auto bytes = BytesOf(address.substr(0, address.find('%')));
    return bytes &&
           std::ranges::any_of(ranges, [&](const Range& range) { return IsIn(*bytes, range.bytes, range.bits); });
}

std::optional<std::string> TrustedProxies::SenderOf(std::string_view peer, std::string_view forwardedFor) const {
    std::string sender(peer);
    if (!Contains(peer) || Trimmed(forwardedFor).empty()) return sender;
    for (std::size_t end = forwardedFor.size(); Contains(sender) && end != forwardedFor.npos;) {
        const std::size_t comma = end == 0 ? forwardedFor.npos : forwardedFor.rfind(',', end - 1);
        const std::size_t start = comma == forwardedFor.npos ? 0 : comma + 1;
        const auto bytes = BytesOf(Trimmed(forwardedFor.substr(start, end - start)));
        if (!bytes) return std::nullopt;
        sender = TextOf(*bytes);
        end = comma;
    }
    return sender;
}

}  // namespace luminar::server
