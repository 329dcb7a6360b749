#include "tests/journeys/Player.h"

namespace luminar {
namespace {

/// Where the random play begins; it goes on into whichever scenes it finds.
struct Start {
    std::string scene;
    std::string mode = {};
    /// Whether the server's answers are late, lost and repeated now and then.
    bool poorNetwork = false;
};

class RandomPlay : public testing::TestWithParam<Start> {};

// The player fails the test on a crash, a logged error, a missing asset, or a screen with nothing left to touch.
TEST_P(RandomPlay, BreaksNothing) {
    const auto& [scene, mode, poorNetwork] = GetParam();
    Player::Options options{"--seed", "1"};
    // The title is reached by way of the boot, so that the boot meets the poor network too.
    if (!(poorNetwork && scene == "Title")) options.insert(options.end(), {"--scene", scene});
    if (!mode.empty()) options.insert(options.end(), {"--mode", mode});
    if (poorNetwork) options.insert(options.end(), {"--poor-network", "0.2"});
    Player player(options);
    EXPECT_FALSE(player.Do("monkey 200\nsee")["quit"]);
}

INSTANTIATE_TEST_SUITE_P(
    From, RandomPlay,
    testing::Values(Start{"Title"}, Start{"Option"}, Start{"Game", "ARCADE"}, Start{"Game", "DAILY"},
                    Start{"Game", "LOCAL_FRIEND"}, Start{"Lobby", "ONLINE_FREE"}, Start{"Friend"}, Start{"History"},
                    Start{"UserRecord"}, Start{"Ranking"}, Start{"Collection"}, Start{"Title", "", true},
                    Start{"Game", "DAILY", true}, Start{"Lobby", "ONLINE_PASSWORD", true}, Start{"Friend", "", true},
                    Start{"Collection", "", true}),
    [](const auto& info) {
        return info.param.scene + info.param.mode + (info.param.poorNetwork ? "OnPoorNetwork" : "");
    });

}  // namespace
}  // namespace luminar
