/*
 * Writes small settings files and loads them as the server does, checking that combinations which
 * cannot work together are refused with a message that helps the operator, and that the nearest
 * permitted ones load.
 */
#include "server/Config.h"

#include <gmock/gmock.h>

namespace luminar::server {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

/// The settings as the server reads them from the file that --config names.
Config LoadSettings(std::string_view json) {
    // The folder lives until the function returns, so the file is still there while Load reads it.
    // A failed write throws another type than the FormatError expected below and cannot pass for a
    // refusal.
    const TemporaryFolder folder;
    const Path file = folder.path() / "settings.json";
    if (!WriteFileAtomically(file, AsBytes(json))) throw std::runtime_error("cannot write the settings");
    return Config::Load(file);
}

TEST(Config, SettingsThatContradictEachOtherAreRefusedWithWhatToWrite) {
    // Settings left out take part with their defaults: 50 places alone lower an address's share to
    // 50, so 49 connections are one too few. The range ::/80 is refused because IPv4 addresses
    // written as IPv6, ::ffff:a.b.c.d, begin with 80 zero bits.
    const std::pair<const char*, const char*> refused[] = {
        {R"({"life_cap": 3, "chat": false, "life_cap": 7})", "life_cap is given twice"},
        {R"({"realtime_places": 100, "realtime_places_per_address": 200})", "realtime_places_per_address is 200"},
        {R"({"realtime_places_per_address": 5000})", "more than the 4000 realtime_places"},
        {R"({"connections_per_address": 400})", "raise it to 1000"},
        {R"({"realtime_places_per_address": 10, "connections_per_address": 9})", "fewer than the 10 places"},
        {R"({"realtime_places": 50, "connections_per_address": 49})", "fewer than the 50 places"},
        {R"({"teams": ["紅玉チーム", "蒼玉チーム", "紅玉チーム"]})", R"(names "紅玉チーム" twice)"},
        {R"({"trusted_proxies": ["::/80"]})", "every IPv4 address"},
    };
    for (const auto& [json, message] : refused) {
        EXPECT_THAT([&] { LoadSettings(json); }, ThrowsMessage<FormatError>(HasSubstr(message))) << json;
    }

    // The default share of an address is all the places when there are fewer, and connections may match the places.
    for (const char* json :
         {R"({"realtime_places": 2})", R"({"realtime_places": 100, "connections_per_address": 100})",
          R"({"realtime_places_per_address": 3, "connections_per_address": 3})",
          R"({"realtime_places": 7, "realtime_places_per_address": 7})", R"({"teams": ["Team A", "team a"]})"}) {
        EXPECT_NO_THROW(LoadSettings(json)) << json;
    }
}

}  // namespace
}  // namespace luminar::server
