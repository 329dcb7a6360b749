/*
 * Checks when lives come back, with a clock that each start of the game sets by "--now". Every
 * test empties the account at noon, returns some minutes later and tries to start a game, which
 * brings up the message about missing lives. From there a life comes either from the passing of
 * time or from a movie, and LivesShown reads the result off the ready screen.
 */
#include "tests/journeys/Steps.h"

namespace luminar {
namespace {

/// The count before "/5" on the ready screen.
std::string LivesShown(Player& player) {
    const std::vector<std::string> labels = player.Labels();
    const auto cap = std::ranges::find(labels, "/5");
    // The count is the label just before the cap. "none" stands for a missing cap or one with
    // nothing before it, so a comparison fails with a readable value.
    return cap == labels.end() || cap == labels.begin() ? "none" : cap[-1];
}

/// Starts the game again at that time of day, and taps the ready screen's introduction away.
void ReturnAt(Player& player, const std::string& time, const std::string& mode) {
    player.Restart({"--scene", "Game", "--mode", mode, "--now", "2026-06-15 " + time});
    player.Do("wait scene Game\nrun 1.5\ntap object CommonNGUIDialog\nrun 0.5");
}

/// The player spends his last life at noon.
void RunOutOfLives(Player& player) {
    // The transition is awaited first, by which time the account that the command changes is
    // there.
    player.Do("wait scene Transition\nadmin lives 1 0");
}

void TryToStart(Player& player) {
    player.Do("tap sprite daily_base_unlock\ntap sprite button_text_start_jp\nwait text ライフが足りないため");
}

void StartMovie(Player& player) {
    player.Do("tap sprite button_text_view_jp\nwait text ★ライフプレゼント★\nrun 0.5");
    player.Shot("lives-offer");
    player.Do("tap sprite button_text_view_jp");
}

TEST(LivesTest, NoGameStartsUntilTheClockHasRestoredALife) {
    Player player;
    RunOutOfLives(player);
    // Twenty seconds short of ten past twelve: no life is back yet, and the 25 seconds run below
    // cross that mark.
    ReturnAt(player, "12:09:40", "DAILY");
    player.Shot("lives-calendar");
    TryToStart(player);
    EXPECT_EQ(LivesShown(player), "0");

    player.Do("run 25");
    EXPECT_EQ(LivesShown(player), "1");
    player.Do("tap sprite close_button\ntap sprite button_text_start_jp\nwait turn");

    ReturnAt(player, "12:35:00", "ARCADE");
    // Lives come back every ten minutes, so 12:10, 12:20 and 12:30 have given three.
    EXPECT_EQ(LivesShown(player), "3");
}

TEST(LivesTest, AMovieEarnsALifeOnlyWhenItIsWatchedToItsEnd) {
    Player player;
    RunOutOfLives(player);
    // Well before ten past, so a life that appears in this test can come from the movie alone.
    ReturnAt(player, "12:01:00", "ARCADE");
    TryToStart(player);
    player.Do("run 0.5");
    player.Shot("lives-none");

    StartMovie(player);
    player.Do("tap sprite skip_button\nwait text ライフを獲得できませんでした。");
    EXPECT_EQ(LivesShown(player), "0");
    // Closing the refusal leads back to the first message, from which the movie can be started
    // again.
    player.Do("run 0.5\ntap object CommonNGUIDialog\nwait text ライフが足りないため\nrun 3");

    StartMovie(player);
    player.Do("wait text ライフを1個獲得しました。\nrun 0.5");
    player.Shot("lives-granted");
    EXPECT_EQ(LivesShown(player), "1");
    player.Do("tap object CommonNGUIDialog\nwait sprite button_text_start_jp");

    // A fresh start shows what the server has stored, and the clock has still given nothing by
    // 12:03.
    ReturnAt(player, "12:03:00", "ARCADE");
    EXPECT_EQ(LivesShown(player), "1");
}

TEST(LivesTest, AMovieThatTheServerRefusesIsNotPlayed) {
    Player player;
    RunOutOfLives(player);
    ReturnAt(player, "12:01:00", "ARCADE");
    TryToStart(player);
    // The server knows of lives that the game has not heard of, and gives none for a movie then.
    player.Do("admin lives 1 5\nrun 0.5\ntap sprite button_text_view_jp\nwait text ★ライフプレゼント★\nrun 0.5");
    player.Do("tap sprite button_text_view_jp\nwait text 視聴することが出来ません。\nrun 0.5");
    EXPECT_FALSE(player.SeesSprite("skip_button"));
    player.Do("tap object CommonNGUIDialog\nwait text ライフが足りないため");
}

}  // namespace
}  // namespace luminar
