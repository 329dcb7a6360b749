/*
 * Plays the title's ring of boards through taps, swipes and plaques, and checks which board is in
 * front by the mode icons that can be seen. The tests begin at the menu by way of ReachMenu or
 * OpenTile, with the board of the "free" tile in front for a new player. Those that use fixed
 * coordinates depend on the screen size given to Player.
 */
#include <fmt/format.h>

#include "tests/journeys/Steps.h"

namespace luminar {
namespace {

void TapPlaque(Player& player, std::string_view board) {
    const std::string plaque = fmt::format("Stage/TitleSelectObject/TitleSelectBoardObject_{}", board);
    for (const nlohmann::json sight = player.See(); const auto& thing : sight["touchable"]) {
        // The whole path must be equal here, whereas CanTouch is content with a part of it.
        if (thing["name"] != plaque) continue;
        player.Do(fmt::format("tap {} {}", thing["rect"][0].get<int>(), thing["rect"][1].get<int>()));
        return ReachMenu(player);
    }
    // FAIL leaves only this function; the calling test goes on to its next line.
    FAIL() << "the plaque of " << board << " cannot be reached";
}

TEST(TitleMenuTest, TheStartButtonOpensTheMenuAndTheBackButtonClosesIt) {
    Player player;
    ReachMenu(player);
    EXPECT_TRUE(player.SeesSprite("mode_icon_free"));
    EXPECT_FALSE(player.SeesSprite("c_logo"));
    player.Shot("title-menu");

    player.Do("tap object CommonNGUIButtonCircle\nwait object GameStart");
    player.Shot("title-logo");
    EXPECT_TRUE(player.SeesSprite("c_logo"));
    EXPECT_FALSE(CanTouch(player, "TitleSelectObject")) << "the boards are behind the curtain";

    player.Do("drag 320 718 320 1000\nrun 1");
    EXPECT_FALSE(CanTouch(player, "ArrowLeft")) << "a press that slides off the button is no tap";
    // The drag above began at this same point. That the tap works here shows that the point is on
    // the button, and that sliding off is what kept the menu shut.
    player.Do("tap 320 718\nwait object ArrowLeft\nrun 0.5");
    EXPECT_FALSE(player.SeesText("ふたりで遊ぶ")) << "a board introduces itself only once";
}

TEST(TitleMenuTest, EveryPlaqueBringsItsBoardToTheFront) {
    Player player({"--screen", "640x960"});
    ReachMenu(player);
    const std::pair<const char*, const char*> turns[]{{"RANKING", "normal_ranking"}, {"GAME_1P", "daily"},
                                                      {"GAME_VS", "free"},           {"PROFILE", "record"},
                                                      {"OPTION", "setting"},         {"GAME_VS", "free"}};
    for (const auto& [board, tile] : turns) {
        TapPlaque(player, board);
        EXPECT_TRUE(player.SeesSprite(fmt::format("mode_icon_{}", tile))) << board;
    }
}

TEST(TitleMenuTest, ASwipeWithinOneTileTurnsTheRingAndDoesNotChooseTheTile) {
    // On the tall screen, where the line of these drags runs between the tiles of the next board.
    Player player({"--screen", "640x1136"});
    ReachMenu(player);
    // This swipe covers 160 pixels. The two further down cover 149 and 150, which pins the
    // shortest swipe that turns the ring at 150.
    player.Do("drag 530 590 370 590\nrun 1.5");
    ASSERT_EQ(player.See()["scene"], "Title");
    EXPECT_TRUE(player.SeesSprite("mode_icon_setting"));

    player.Do("drag 250 590 399 590\nrun 1");
    EXPECT_TRUE(player.SeesSprite("mode_icon_setting")) << "one pixel short of a swipe";
    player.Do("drag 250 590 400 590\nwait sprite mode_icon_free");
}

TEST(TitleMenuTest, UnderANoticeAfterWhichTheGameCannotGoOnTheRingStaysStill) {
    Player player({"--screen", "640x1136"});
    ReachMenu(player);
    player.Do("admin require-version 14\npause\nresume\nwait text 新しいバージョン");
    // While it fades in, a tap on the plaque of a board further round and one on the right arrow; then a swipe across
    // the board in front, and taps on the plaques of two boards further round.
    player.Do("tap 484 286\ntap 526 1017");
    // The first drag is the one that turns the ring in the test above, so a ring that stays still
    // here is held by the notice and not by too short a swipe.
    player.Do(
        "drag 530 590 370 590\nrun 1.5\ntap 484 286\nrun 1.5\ndrag 250 590 450 590\nrun 1.5\ntap 120 380\nrun 1.5");
    EXPECT_TRUE(player.SeesSprite("mode_icon_free"));
    for (const char* tile : {"mode_icon_setting", "mode_icon_normal_ranking", "mode_icon_daily", "mode_icon_record"})
        EXPECT_FALSE(player.SeesSprite(tile)) << tile;
    EXPECT_TRUE(player.SeesText("新しいバージョン"));
    EXPECT_FALSE(CanTouch(player, "TitleSelectObject"));
}

TEST(TitleMenuTest, TheEmptyPlaceOfTheRingCanBeLeftEvenAfterARestart) {
    Player player;
    ReachMenu(player);
    // Three turns to the right of the first board lies a place without tiles. ReachMenu can still
    // end there, because it looks for the arrow and not for a tile.
    player.Do("tap object ArrowRight\ntap object ArrowRight\ntap object ArrowRight\nwait object ArrowRight");
    EXPECT_FALSE(CanTouch(player, "TitleTile"));

    player.Restart();
    ReachMenu(player);
    EXPECT_FALSE(CanTouch(player, "TitleTile"));
    player.Do("tap object ArrowRight\nwait sprite mode_icon_friend_list");
}

TEST(TitleMenuTest, TheCollectionIsLockedUntilItsFirstPiece) {
    Player player;
    OpenTile(player, "collection_mission");
    player.Do("wait text まだ開放されていません。");
    // OpenTile starts with ReachMenu, so this also shows that the first message can be left
    // behind.
    OpenTile(player, "collection_daily");
    player.Do("wait text まだ開放されていません。");
}

}  // namespace
}  // namespace luminar
