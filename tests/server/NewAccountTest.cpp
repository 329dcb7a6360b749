#include "server/Config.h"
#include "server/Content.h"
#include "server/Secrets.h"
#include "server/api/GameApi.h"
#include "server/store/Store.h"
#include "tests/server/BackendFixture.h"

namespace luminar::server {
namespace {

using NewAccountTest = BackendFixture;

TEST_F(NewAccountTest, OneAddressMakesAHundredAnHourEvenAcrossARestart) {
    int devices = 0;
    const auto registerDevice = [&] {
        const std::string form = fmt::format("appver=13&appid=device-{}", ++devices);
        return Exchange(options.port, "POST /index.php/create/top", form).status;
    };
    for (int account = 1; account <= 100; ++account) ASSERT_EQ(registerDevice(), 200) << account;
    EXPECT_EQ(registerDevice(), 429);
    Restart();
    Wait(3599);
    EXPECT_EQ(registerDevice(), 429);
    Wait(1);
    EXPECT_EQ(registerDevice(), 200);
}

TEST_F(NewAccountTest, PlayersBehindATrustedProxyAreCountedApart) {
    Configure(R"({"accounts_per_address": 2, "trusted_proxies": ["127.0.0.1"]})");
    constexpr in_addr_t PROXY = INADDR_LOOPBACK, STRANGER = INADDR_LOOPBACK + 1;
    // In this order, each from a new device.
    const struct {
        in_addr_t from;
        const char* forwardedFor;
        int status;
    } steps[] = {
        {PROXY, "203.0.113.1", 200},
        {PROXY, "203.0.113.1", 200},
        {PROXY, "203.0.113.1", 429},
        {PROXY, "203.0.113.1, 203.0.113.2", 200},  // what the player wrote in front is not believed
        {PROXY, "203.0.113.2", 200},
        {PROXY, "203.0.113.2", 429},
        {STRANGER, "203.0.113.3", 200},  // and from anyone but the proxy nothing of it is
        {STRANGER, "203.0.113.4", 200},
        {STRANGER, "203.0.113.5", 429},
    };
    int devices = 0;
    for (const auto& [from, forwardedFor, status] : steps) {
        const std::string form = fmt::format("appver=13&appid=device-{}", ++devices);
        EXPECT_EQ(Exchange(options.port, "POST /index.php/create/top", form, "application/x-www-form-urlencoded",
                           fmt::format("X-Forwarded-For: {}\r\n", forwardedFor), from)
                      .status,
                  status)
            << devices;
    }
}

/// The game server without its transport, so that a device may register from any address.
class Registrar final {
public:
    struct Answer {
        int status = 0;
        int user = 0;            ///< Of an account that was given.
        std::string retryAfter;  ///< Of a registration turned away.
    };

    Answer Register(const std::string& device, const std::string& address) const {
        const Response response = api.Answer({.method = "POST",
                                              .subPath = "create/top",
                                              .headers = {{"Content-Type", "application/x-www-form-urlencoded"}},
                                              .body = "appver=13&appid=" + device,
                                              .remoteAddress = address},
                                             now);
        Answer answer{.status = response.status};
        if (response.status == 200) answer.user = Json::parse(response.body)["user_data"]["id"];
        for (const auto& [name, value] : response.headers) {
            if (name == "Retry-After") answer.retryAfter = value;
        }
        return answer;
    }

    DateTime now;

private:
    TemporaryFolder folder;
    const Config config;
    Store store{folder.path()};
    const Secrets secrets{folder.path()};
    const Content content;
    const GameApi api{config, content, secrets, store};
};

TEST(NewAccounts, OneAddressMakesAHundredInAnyHourAndHoldsNobodyElseBack) {
    const DateTime start = DateTime::From(2026, 3, 15, 12);
    // In this order. Each device is new, but the last one that got an account then asks again, having lost the answer.
    const struct {
        int secondsLater;
        const char* address;
        int devices;
        int given;
        const char* retryAfter;
    } steps[] = {
        {0, "10.0.0.1", 20, 20, ""},                   // a household, all at once
        {1800, "10.0.0.1", 100, 80, "1800"},           // a hundred, until the household's are an hour old
        {1800, "10.0.0.2", 1, 1, ""},                  // a neighbour
        {1800, "::ffff:10.0.0.1", 1, 0, "1800"},       // the same address over IPv6
        {1800, "2001:db8:1:2::1", 101, 100, "3600"},   // an IPv6 network
        {1800, "2001:db8:1:2:ffff::7", 1, 0, "3600"},  // another address in it
        {1800, "2001:db8:1:3::1", 1, 1, ""},           // the next network
        {3599, "10.0.0.1", 1, 0, "1"},
        {3600, "10.0.0.1", 21, 20, "1800"},  // the household's hour is over
        {5400, "10.0.0.1", 81, 80, "1800"},
    };
    Registrar registrar;
    int devices = 0;
    for (const auto& step : steps) {
        SCOPED_TRACE(fmt::format("{} s later from {}", step.secondsLater, step.address));
        registrar.now = start.AddSeconds(step.secondsLater);
        int given = 0;
        Registrar::Answer last;
        std::string lastDevice;
        for (int device = 0; device < step.devices; ++device) {
            const std::string name = fmt::format("device-{}", ++devices);
            const Registrar::Answer answer = registrar.Register(name, step.address);
            if (answer.status == 200) {
                ++given;
                std::tie(last, lastDevice) = std::pair(answer, name);
            } else {
                EXPECT_EQ(answer.status, 429);
                EXPECT_EQ(answer.retryAfter, step.retryAfter);
            }
        }
        EXPECT_EQ(given, step.given);
        if (given > 0) EXPECT_EQ(registrar.Register(lastDevice, step.address).user, last.user);
    }
}

}  // namespace
}  // namespace luminar::server
