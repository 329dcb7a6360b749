#include "server/http/Network.h"

#include <gtest/gtest.h>

namespace luminar::server {
namespace {

TEST(TrustedProxies, AreAddressesAndNetworks) {
    TrustedProxies proxies;
    for (const char* range : {"192.0.2.7", "10.0.0.0/8", "172.16.0.0/12", "2001:db8:1::/48", "fe80::/10", "::1"}) {
        EXPECT_TRUE(proxies.Add(range)) << range;
    }
    for (const char* range : {"lounge.example.org", "", "10.0.0.0/33", "10.0.0.0/", "/8", "10.0.0.0/8x", "::/129",
                              "10.0.0.0/-1", "192.0.2.7:80", "192.0.2.1/-0", "::/-0", "10.0.0.0/+8", "10.0.0.0/ 8",
                              "10.0.0.0/8 ", "10.0.0.0/0x8", "::ffff:10.0.0.0/33", "::ffff:0:0/96"}) {
        EXPECT_FALSE(proxies.Add(range)) << range;
    }
    // A NUL ends the text for the system's parser, so what follows it would be passed over unread.
    using namespace std::string_view_literals;
    for (const std::string_view range : {"10.0.0.0\0/32"sv, "192.0.2.7\0junk"sv, "::1\0"sv}) {
        EXPECT_FALSE(proxies.Add(range)) << range.substr(0, range.find('\0'));
    }
    const std::pair<const char*, bool> addresses[] = {
        {"192.0.2.7", true},           {"192.0.2.8", false},     {"10.255.1.2", true},  {"::ffff:10.1.1.1", true},
        {"11.0.0.1", false},           {"172.31.255.255", true}, {"172.32.0.0", false}, {"2001:db8:1:ffff::1", true},
        {"2001:db8:2::1", false},      {"fe80::1%eth0", true},   {"::1", true},         {"::2", false},
        {"lounge.example.org", false},
    };
    for (const auto& [address, trusted] : addresses) EXPECT_EQ(proxies.Contains(address), trusted) << address;

    // A network of IPv4 addresses written mapped into IPv6 is that IPv4 network.
    TrustedProxies mapped;
    ASSERT_TRUE(mapped.Add("::ffff:10.0.0.0/8"));
    ASSERT_TRUE(mapped.Add("::ffff:192.0.2.7"));
    for (const auto& [address, trusted] : {std::pair{"10.1.2.3", true},
                                           {"::ffff:10.1.2.3", true},
                                           {"192.0.2.7", true},
                                           {"11.0.0.1", false},
                                           {"192.0.2.8", false},
                                           {"127.0.0.1", false}}) {
        EXPECT_EQ(mapped.Contains(address), trusted) << address;
    }
}

}  // namespace
}  // namespace luminar::server
