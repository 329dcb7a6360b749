/*
 * Takes the game through its start and what can interrupt it: the download, a server that is down
 * or turns newcomers away, maintenance, a forced update and a ban. A test puts the server into a
 * state, by admin commands or by starting and stopping it, then scripts taps and checks the texts,
 * the scene, the opened addresses or whether the game has quit.
 */
#include "server/Backend.h"
#include "tests/journeys/OnlineServer.h"
#include "tests/journeys/Player.h"
#include "tests/support/ApiPlayer.h"

namespace luminar {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

TEST(BootTest, TheFirstStartDownloadsAndTheSecondDoesNot) {
    Player player;
    player.Do("wait sprite velmora_DL_text\nrun 0.4");
    // A percentage short of 100.00% proves that the stop fell in the middle of the download.
    EXPECT_TRUE(player.SeesText("%"));
    EXPECT_FALSE(player.SeesText("100.00%"));
    player.Shot("boot-download");
    player.Do("wait text 100.00%\nwait scene Transition");

    player.Restart();
    player.Do("run 1.5");
    EXPECT_FALSE(player.SeesSprite("velmora_DL_text"));
    EXPECT_EQ(player.See()["scene"], "Boot") << "the logo has not had its time";
    player.Do("wait scene Transition");
}

TEST(BootTest, WithTheServerDownThePlayerMayQuitOrTryAgain) {
    const TemporaryFolder folder;
    // Started only to obtain an address, then stopped so that nothing answers there.
    std::optional<server::Backend> backend(server::BackendOptions{.dataFolder = folder.path()});
    const std::string url = backend->baseUrl();
    backend.reset();

    Player player({"--server", url});
    player.Do("wait text 再通信しますか\nrun 0.5");
    player.Shot("boot-server-down");
    // Yes tries again and fails, which brings the question back; no leads to the question about
    // quitting, and no to that returns to the first.
    player.Do(
        "tap sprite button_text_yes_jp\nrun 2\ntap sprite button_text_no_jp\nrun 1\nwait text アプリを終了しますか");
    player.Shot("boot-quit");
    player.Do("tap sprite button_text_no_jp\nrun 1\nwait text 再通信しますか");

    // The game keeps the address it was given, so the new backend must take the same port.
    backend.emplace(server::BackendOptions{.dataFolder = folder.path(), .port = server::PortOf(url)});
    player.Do("tap sprite button_text_yes_jp\nwait scene Transition");

    backend.reset();
    player.Restart({"--server", url});
    player.Do("tap sprite button_text_no_jp\nrun 1\ntap sprite button_text_yes_jp");
    EXPECT_TRUE(player.See()["quit"]);
}

TEST(BootTest, ANewcomerPastTheAccountsOfHisAddressIsAskedToTryAgain) {
    OnlineServer server(R"({"accounts_per_address": 1})");
    // Uses up the one account allowed, so the game's own request from the same address is refused.
    server.NewAccount("Neighbour");
    Player player(server.Title());
    player.Do("wait text 再通信しますか\nrun 0.5");
    player.Shot("boot-address-full");
    player.Do("tap sprite button_text_yes_jp\nrun 2\nwait text 再通信しますか");

    server.Stop();
    // A limit of 2 leaves room for one account beside the neighbour's.
    server.Start(R"({"accounts_per_address": 2})");
    player.Do("tap sprite button_text_yes_jp\nwait scene Transition");
}

TEST(BootTest, MaintenanceIsAnnouncedAndATapQuits) {
    Player player;
    player.Do("admin maintenance on ただいまメンテナンス中です\nwait text ただいまメンテナンス中です\nrun 2");
    player.Shot("boot-maintenance");
    player.Do("tap 320 568");
    EXPECT_TRUE(player.See()["quit"]);
}

TEST(BootTest, AForcedUpdateOpensTheStoreAsOftenAsItIsTapped) {
    Player player;
    player.Do("admin require-version 14\nwait text 新しいバージョン\nrun 2\ntap 320 568\nrun 1\ntap 320 568\nrun 1");
    player.Shot("boot-update");
    EXPECT_TRUE(player.SeesText("新しいバージョン"));
    // One opening for each tap; the notice must survive the first for the second to count.
    EXPECT_EQ(player.See()["opened"].size(), 2);
}

TEST(BootTest, ABannedPlayerIsToldWhyAndMayWriteToSupport) {
    Player player;
    // The ban names user 1, so the first start has to get through before it.
    player.Do("wait scene Transition\nadmin ban 1 icon");
    player.Restart();
    player.Do("wait text 設定されたアイコンにて\nrun 2");
    player.Shot("boot-ban");
    player.Do("tap sprite button_text_inquiry_jp");
    EXPECT_THAT(player.See()["opened"].get<std::vector<std::string>>(), ElementsAre(StartsWith("mailto:")));
    EXPECT_TRUE(player.See()["quit"]);
}

}  // namespace
}  // namespace luminar
