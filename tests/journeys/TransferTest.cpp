/*
 * Moves a player's account between devices by name and code, and checks what each device shows
 * before and after. Several Players given the same server options stand for several devices of one
 * OnlineServer; the later tests need a single Player and no server. A device that has taken an
 * account over shuts down, so it must be restarted before it is used again. ReadCustomerCode
 * leaves the transfer dialog open, and the mail and camera steps go on from there.
 */
#include <fmt/format.h>

#include <filesystem>
#include <fstream>

#include "base/Text.h"
#include "tests/journeys/OnlineServer.h"
#include "tests/journeys/Steps.h"

namespace luminar {
namespace {

// Leaves the player on the ready screen of the arcade levels, from which StartArcadeGame can go
// on.
auto StarsOnLadder(Player& player) {
    OpenTile(player, "challenge");
    player.Do("wait scene Game\nrun 3");
    return std::ranges::count(player.Sprites(), "star_on");
}

void TakeAccount(Player& player, std::string_view name, std::string_view code) {
    ReachMenu(player);
    player.Do("tap object ArrowRight\ntap sprite mode_icon_customer_code\ntap sprite button_text_code_input_jp");
    EnterAccount(player, name, code);
}

/// Waits for the message that the transfer failed, and taps it away.
void SeeTransferFail(Player& player, std::string_view shot) {
    player.Do("wait text データの引き継ぎに失敗しました。\nrun 0.5");
    player.Shot(shot);
    player.Do("tap text データの引き継ぎに失敗しました。");
}

TEST(TransferTest, AnAccountMovesWithItsProgressAndLocksItsOldDeviceOut) {
    OnlineServer server;
    const Player::Options onServer = server.Title();

    Player oldDevice(onServer);
    oldDevice.Do("tap object GameStart");
    // Registering here, before anything calls ReachMenu, keeps the default name from being given.
    RegisterName(oldDevice, "こはる");
    const auto noStars = StarsOnLadder(oldDevice);
    StartArcadeGame(oldDevice, 2);
    PlayToEnd(oldDevice, Aim::WIN);
    oldDevice.Do("wait object CommonNGUIButtonCircle");
    // ExpectCollectionToOpen needs a player with a mission and a piece; this gift provides both
    // before the account moves.
    server.Admin("gift どうぞ。 --user 1 --pieces 1001:4 --mission 2");
    oldDevice.Restart(onServer);
    const auto stars = StarsOnLadder(oldDevice);
    ASSERT_GT(stars, noStars);
    // ReadCustomerCode waits for the title scene, so the match scene has to be left first.
    oldDevice.Do("tap sprite corner_button_text_back");
    const std::string code = ReadCustomerCode(oldDevice, "こはる");
    oldDevice.Shot("transfer-code");

    Player newDevice(onServer);
    // The code is right and the name is not, so the failure shows that both must fit. The input
    // dialog is there again afterwards, and EnterAccount can be called directly.
    TakeAccount(newDevice, "だれか", code);
    SeeTransferFail(newDevice, "transfer-failed");
    EnterAccount(newDevice, "こはる", code);
    newDevice.Do("wait text 引き継ぎに成功しました。\nrun 0.5");
    newDevice.Shot("transfer-done");
    EXPECT_EQ(newDevice.Do("tap sprite button_text_shut_down_jp\nsee")["quit"], true);

    newDevice.Restart(onServer);
    ReachMenu(newDevice);
    // TakeAccount turned the ring one place to the right, and the ring keeps its place over a
    // restart. This turn takes it back; the one inside ExpectCollectionToOpen then reaches the
    // one-player board.
    newDevice.Do("tap object ArrowLeft");
    ExpectCollectionToOpen(newDevice);
    EXPECT_EQ(StarsOnLadder(newDevice), stars);

    oldDevice.Restart(onServer);
    oldDevice.Do("wait text 他の端末に引き継がれたため\nrun 1");
    oldDevice.Shot("transfer-moved");
}

TEST(TransferTest, ACodeThatHasMovedTheAccountMovesItNoMoreAndItsNewHolderIsGivenAnother) {
    OnlineServer server;
    const Player::Options onServer = server.Title();
    Player first(onServer);
    first.Do("tap object GameStart");
    RegisterName(first, "こはる");
    const std::string code = ReadCustomerCode(first, "こはる");
    first.Shot("transfer-code-before-a-move");

    Player second(onServer);
    TakeAccount(second, "こはる", code);
    second.Do("wait text 引き継ぎに成功しました。\ntap sprite button_text_shut_down_jp");
    second.Restart(onServer);
    const std::string secondCode = ReadCustomerCode(second, "こはる");
    second.Shot("transfer-code-after-a-move");
    // The move itself replaces the account's code, so the one read on the first device is spent.
    EXPECT_NE(secondCode, code);

    Player third(onServer);
    TakeAccount(third, "こはる", code);
    SeeTransferFail(third, "transfer-spent-code");
    EnterAccount(third, "こはる", secondCode);
    third.Do("wait text 引き継ぎに成功しました。\ntap sprite button_text_shut_down_jp");
    third.Restart(onServer);
    EXPECT_NE(ReadCustomerCode(third, "こはる"), secondCode);
    third.Shot("transfer-code-after-a-second-move");
}

TEST(TransferTest, TheCodeCanBeMailedAndPhotographedEvenAfterACaptureWasCutShort) {
    Player player;
    // The name is the default one, which ReachMenu registered on the way to the tile.
    const std::string code = ReadCustomerCode(player, "ルミナ");
    EXPECT_TRUE(Contains(player.Do("tap sprite icon_mail\nsee")["opened"].at(0).get<std::string>(), code));

    // No time is run between the two taps, so the dialog closes while the capture is under way.
    player.Do("tap sprite icon_camera\ntap object CommonNGUIButtonClose");
    ReadCustomerCode(player, "ルミナ");
    // Counted after the capture that was cut short, so that a sound from that one cannot pass for
    // the shutter below.
    const std::size_t soundsBefore = player.See()["sounds"].size();
    EXPECT_EQ(player.Do("tap sprite icon_camera\nrun 2\nsee")["sounds"].size(), soundsBefore + 1) << "the shutter";
}

TEST(TransferTest, TheHelpPageOpensOnlyAfterAYesAndEitherAnswerGoesBackToTheMenu) {
    Player player;
    for (const std::string answer : {"no", "yes"}) {
        OpenTile(player, "customer_code");
        player.Do("wait object TitleInheritDialog\ntap sprite button_text_help_jp");
        player.Do("wait object HelpConfirmDialog\nrun 0.5");
        player.Shot("transfer-help");
        player.Do("tap sprite button_text_" + answer + "_jp");
        ReachMenu(player);
    }
    const nlohmann::json opened = player.See()["opened"];
    // One page after both answers: the "no" round must not have opened any.
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_TRUE(Contains(opened[0].get<std::string>(), "04.html#04_04")) << opened[0];
}

TEST(TransferTest, AScreenshotThatCannotBeKeptSaysSoAndGivesTheCodeBack) {
    Player player;
    ReadCustomerCode(player, "ルミナ");
    Path pictures;
    for (const auto& file : std::filesystem::recursive_directory_iterator(player.dataFolder())) {
        if (file.path().filename() == "device-id") pictures = file.path().parent_path() / "Pictures";
    }
    // A plain file under the folder's name keeps pictures from being stored there. It has to be
    // written before the first capture, while that name is still free.
    std::ofstream{pictures} << "a file where the pictures' folder should be";

    player.Do("tap sprite icon_camera\nwait text 撮影に失敗しました。\nrun 0.5");
    player.Shot("transfer-capture-failed");
    EXPECT_FALSE(player.SeesSprite("icon_camera"));
    player.Do("tap text 撮影に失敗しました。\nwait object InheritConfirmDialog/CommonNGUIButtonClose\nrun 0.5");
    EXPECT_TRUE(player.SeesText("ルミナ"));
    EXPECT_FALSE(player.SeesText("撮影に失敗しました。"));

    // With the obstacle gone, the same open dialog must be able to take the picture.
    std::filesystem::remove(pictures);
    const std::size_t soundsBefore = player.See()["sounds"].size();
    EXPECT_EQ(player.Do("tap sprite icon_camera\nrun 2\nsee")["sounds"].size(), soundsBefore + 1) << "the shutter";
}

}  // namespace
}  // namespace luminar
