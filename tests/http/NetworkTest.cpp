#include "server/http/Network.h"

#include <gmock/gmock.h>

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

TEST(TrustedProxies, TrustAnIpv4PeerOnlyThroughAnIpv4Network) {
    // IPv4 peers are mapped into IPv6 at ::ffff:0:0/96: an IPv6 network that holds it would trust every one of them,
    // and the IPv4-compatible form is no IPv4 network, but an IPv6 one that no peer's address lies in.
    const std::pair<const char*, const char*> refused[] = {
        {"::10.0.0.0/8", R"(write "10.0.0.0/8")"},
        {"::10.0.0.0/104", R"(write "10.0.0.0/8")"},
        {"::192.0.2.7", R"(write "192.0.2.7")"},
        {"::10.0.0.0/40", "IPv4-compatible"},
        {"::/8", "every IPv4 address"},
        {"::/80", "every IPv4 address"},
        {"::/0", "every IPv4 address"},
        {"0:0:0:0:0:fffe::/79", "every IPv4 address"},
        {"::ffff:0:0/95", "counts IPv4's bits"},
        {"::ffff:0.0.0.0/96", "counts IPv4's bits"},
    };
    for (const auto& [range, advice] : refused) {
        TrustedProxies proxies;
        const Status added = proxies.Add(range);
        EXPECT_FALSE(added) << range;
        EXPECT_THAT(added.error(), testing::HasSubstr(advice)) << range;
        EXPECT_FALSE(proxies.Contains("10.1.2.3")) << range;
    }

    // IPv6 networks beside the mapped addresses trust IPv6 peers alone; IPv4 networks, plain or mapped, IPv4 ones.
    TrustedProxies proxies;
    for (const char* range : {"::/81", "::ffff:0:0:0/96", "64:ff9b::/96", "0.0.0.0/1", "::ffff:192.0.2.0/24"}) {
        EXPECT_TRUE(proxies.Add(range)) << range;
    }
    for (const auto& [address, trusted] : {std::pair{"::1", true},
                                           {"::10.1.2.3", true},
                                           {"::ffff:0:10.1.2.3", true},
                                           {"64:ff9b::10.1.2.3", true},
                                           {"10.1.2.3", true},
                                           {"::ffff:10.1.2.3", true},
                                           {"192.0.2.9", true},
                                           {"192.0.3.9", false},
                                           {"::ffff:203.0.113.1", false},
                                           {"::1:0:0:1", false}}) {
        EXPECT_EQ(proxies.Contains(address), trusted) << address;
    }
}

}  // namespace
}  // namespace luminar::server
