/*
 * Plays games to their end in each mode and checks what the result screen tells and what it leaves
 * behind: lives, stars, collected pieces and the buttons that lead on. Finish brings a game to a
 * fully told result, Press picks a button there, and AwaitReadyScreen waits for the ladder or
 * calendar that follows. Values counted on the result are compared with those screens, often once
 * more after a restart, which shows that they were saved. Lives are checked on the screen and on
 * the server together.
 */
#include <fmt/format.h>

#include "base/Text.h"
#include "tests/journeys/Steps.h"

namespace luminar {

namespace {

// Names of button sprites, for use with Press and SeesSprite. CHECK has a second role: Finish
// takes its appearance as the sign that the result has been told.
constexpr char NEXT_LEVEL[] = "circle_button_icon_select_level_add";
constexpr char NEXT[] = "circle_button_icon_next_add";
constexpr char RETRY[] = "circle_button_icon_retry_add";
constexpr char BACK[] = "circle_button_icon_back_add";
constexpr char CHECK[] = "circle_button_icon_check_add";
constexpr char SHARE[] = "side_button_s_icon_tweet_add";

// Starts directly in the Game scene, without passing the title. A restart takes the same options
// again, so that it returns to the same mode.
Player::Options In(std::string mode, std::string screen = "640x1136") {
    return {"--scene", "Game", "--mode", mode, "--screen", screen};
}

void Press(Player& player, std::string_view sprite) {
    player.Do(fmt::format("tap sprite {}", sprite));
}

int CountSprites(Player& player, std::string_view name) {
    return static_cast<int>(std::ranges::count(player.Sprites(), name));
}

/// Plays the game out, and waits until its result has been told.
void Finish(Player& player, Aim aim) {
    PlayToEnd(player, aim);
    player.Do(fmt::format("wait sprite {}\nrun 1", CHECK));
}

// Needs a screen that shows the hearts. The tab before the number keeps 5 from matching inside 15.
void ExpectLives(Player& player, int lives) {
    EXPECT_EQ(CountSprites(player, "heart_on"), lives);
    EXPECT_THAT(player.Do("admin users")["text"].get<std::string>(),
                testing::HasSubstr(fmt::format("\t{} lives", lives)));
}

/// Until the ladder or the calendar takes touches, past any advert or introduction.
void AwaitReadyScreen(Player& player) {
    player.Do("wait scene Game");
    // Looks at most 100 times with a run of 0.5 between, and closes what lies in the way. The
    // notice of a new area is left open for the caller, who wants to see it. When the looks run
    // out the helper does not fail by itself, so the caller's next step has to notice.
    for (int look = 0; look < 100 && !CanTouch(player, "CommonNGUIButtonBottom"); ++look) {
        if (player.SeesText("新しいエリア")) return;
        for (const char* obstacle : {"AdClose", "CommonNGUIDialog"}) {
            if (CanTouch(player, obstacle)) player.Do(fmt::format("tap object {}", obstacle));
        }
        player.Do("run 0.5");
    }
    player.Do("run 3");
}

/// The ladder has one more, beside its total.
int StarsOnLadder(Player& player) {
    return CountSprites(player, "star_on") - 1;
}

TEST(ResultTest, AWinIsFreeAndCanBeCheckedAndShared) {
    // The tall screen, where the house banner has room below the result.
    Player player({"--screen", "640x1136"});
    OpenTile(player, "challenge");  // by way of the title, which makes the banners
    StartArcadeGame(player);
    Finish(player, Aim::WIN);
    player.Shot("result-win");
    // Kept as the measure for the ladder, which must show the same number both right after the
    // game and after a restart.
    const int stars = CountSprites(player, "result_star_on");
    EXPECT_GT(stars, 0);
    EXPECT_TRUE(player.SeesText("勝利したのでライフは消費されません"));
    EXPECT_TRUE(CanTouch(player, "HouseAdBanner"));
    ExpectLives(player, 5);

    Press(player, SHARE);
    player.Do("wait text Lv 1に勝利しました。\nrun 0.5");
    player.Shot("result-share");
    Press(player, "icon_twitter");
    // Tapping the icon records the link under "opened" instead of needing a browser. With nothing
    // recorded, at(0) throws and the test fails here.
    const std::string link = player.See()["opened"].at(0);
    EXPECT_THAT(link, testing::Not(testing::HasSubstr("127.0.0.1"))) << "the built-in server has no page for others";
    // The message is part of a link, so it is compared in its escaped form.
    EXPECT_THAT(link, testing::HasSubstr(EscapeUri("の占有率で勝利したよ")));

    // Checking hides the signboard to show the board, and BACK then returns to the result, not to
    // the ladder. The later NEXT_LEVEL depends on that.
    Press(player, CHECK);
    player.Do("wait text 最初\nrun 1");
    player.Shot("result-check");
    EXPECT_FALSE(player.SeesSprite("result_signboard"));
    Press(player, BACK);
    player.Do("wait sprite red_flag");

    Press(player, NEXT_LEVEL);
    AwaitReadyScreen(player);
    EXPECT_EQ(StarsOnLadder(player), stars);
    EXPECT_FALSE(player.SeesSprite("result_signboard"));

    player.Restart(In("ARCADE"));
    AwaitReadyScreen(player);
    EXPECT_EQ(StarsOnLadder(player), stars);
}

TEST(ResultTest, EachLossCostsOneLifeUntilNoneIsLeftForARetry) {
    Player player(In("ARCADE", "640x960"));
    // The lives are set on the server while the game runs, so the restart is needed for the game
    // to load the two.
    player.Do("wait scene Game\nadmin lives 1 2");
    player.Restart(In("ARCADE", "640x960"));
    StartArcadeGame(player, 25);
    Finish(player, Aim::LOSE);
    player.Shot("result-loss");
    EXPECT_FALSE(player.SeesSprite(SHARE));
    ExpectLives(player, 1);

    Press(player, RETRY);
    player.Do("wait turn");
    Finish(player, Aim::LOSE);
    ExpectLives(player, 0);

    // Without lives the button brings an explanation instead of a game. The end of the test tries
    // the other way in, from the ladder, which must refuse as well.
    Press(player, RETRY);
    player.Do("wait text リトライするためには\nrun 0.5");
    player.Shot("result-no-life");
    Press(player, "close_button");
    Press(player, BACK);
    AwaitReadyScreen(player);
    EXPECT_EQ(StarsOnLadder(player), 0);

    player.Restart(In("ARCADE", "640x960"));
    AwaitReadyScreen(player);
    player.Do("tap sprite daily_base_unlock\ntap sprite button_text_start_jp\nwait text ライフが足りないため");
}

TEST(ResultTest, TwentyFiveStarsOpenTheNextArea) {
    Player player(In("ARCADE"));
    // Each level is played once, so its stars can simply be added up. If each win gave three, the
    // ninth would make 27 and end the loop.
    for (int level = 1, stars = 0; stars < 25; ++level) {
        // Checked before each game while the sum is below 25, so an area that opens too early
        // fails with the number of stars reached.
        ASSERT_FALSE(player.SeesText("新しいエリア")) << stars;
        StartArcadeGame(player, level);
        Finish(player, Aim::WIN);
        stars += CountSprites(player, "result_star_on");
        // The button for the next level may be absent, and then BACK leads to the ladder as well.
        Press(player, player.SeesSprite(NEXT_LEVEL) ? NEXT_LEVEL : BACK);
        AwaitReadyScreen(player);
    }
    player.Do("wait text 新しいエリアが開放されました。\nrun 0.5");
    player.Shot("result-area");

    player.Restart(In("ARCADE"));
    AwaitReadyScreen(player);
    EXPECT_THAT(player.Labels(), testing::Contains("50")) << "the ladder opens on its last area";
}

TEST(ResultTest, DailyPiecesAreKeptOnlyByAWin) {
    Player player(In("DAILY"));
    StartDailyGame(player, 1);
    Finish(player, Aim::LOSE);
    player.Shot("result-daily-loss");
    ExpectLives(player, 4);
    Press(player, BACK);
    AwaitReadyScreen(player);
    // The calendar shows this many piece sprites with nothing won yet, so the count at the end has
    // to be this plus the pieces of the win.
    const int none = CountSprites(player, "game_bar_piece");

    StartDailyGame(player, 1);
    Finish(player, Aim::WIN);
    player.Shot("result-daily-win");
    const int pieces = CountSprites(player, "game_bar_piece");
    EXPECT_GT(pieces, 0);
    // Still 4, because the loss took one of the five and the win took none.
    ExpectLives(player, 4);
    Press(player, NEXT);
    player.Do("wait scene Collection");

    player.Restart(In("DAILY"));
    AwaitReadyScreen(player);
    EXPECT_EQ(CountSprites(player, "game_bar_piece"), none + pieces);
}

TEST(ResultTest, TwoPlayersOnOneDeviceEachReadTheirOwnPlates) {
    Player player(In("LOCAL_FRIEND", "640x960"));
    StartLocalGame(player);
    Finish(player, Aim::WIN);
    player.Shot("result-local");
    const nlohmann::json sight = player.See();
    const std::string board = sight["board"];
    const auto black = std::ranges::count(board, 'X');
    const auto white = std::ranges::count(board, 'O');
    // Unequal counts make the order of the two plates tell: with equal ones, swapped shares would
    // pass unseen.
    ASSERT_GT(black, white);

    // From the top: white's gauge, then black's.
    std::vector<std::string> shares = player.Labels();
    std::erase_if(shares, [](const std::string& text) { return !text.ends_with('%'); });
    // The share is of the discs on the board, not of the 64 squares. With 48 black and 16 white
    // the plates read 25% and then 75%.
    const auto percent = [&](long discs) { return fmt::format("{:.0f}%", 100.0 * discs / (black + white)); };
    EXPECT_THAT(shares, testing::ElementsAre(percent(white), percent(black)));
    EXPECT_EQ(CountSprites(player, "red_flag"), 2);
    EXPECT_FALSE(player.SeesSprite("heart_on"));

    Press(player, RETRY);
    player.Do("wait turn\nrun 0.5");
    EXPECT_FALSE(player.SeesSprite("result_signboard"));
    // A fresh board has four discs on its 64 squares, so 60 empty ones show that the retry began
    // anew.
    EXPECT_EQ(std::ranges::count(player.See()["board"].get<std::string>(), '-'), 60);
}

}  // namespace

}  // namespace luminar
