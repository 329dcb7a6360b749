/*
 * Checks what the game keeps about finished games: statistics, the replayable history with its
 * locks, the monthly rankings and the team contest. A fixture starts a server of its own and one
 * Player with a screen, while rivals exist only as accounts that post results to the server. Tests
 * fill the server through AddRivals and PlayAway, then open a scene from its menu tile and compare
 * labels and sprites with the numbers that were posted. The screen has to be closed while games
 * are posted in its player's name, and restarted to show them.
 */
#include <gtest/gtest.h>

#include <deque>

#include "tests/journeys/OnlineServer.h"
#include "tests/journeys/Steps.h"

namespace luminar {
namespace {

using server::ApiPlayer;
using testing::Contains;
using testing::IsSupersetOf;

// Ends in the Title scene, where the menu tiles are, so that Open can follow directly.
constexpr char BACK[] = "tap sprite corner_button_text_back\nwait scene Title";
constexpr char CLOSE[] = "tap sprite close_button\nrun 1";

// Counts exact names only: "ranking_plate" does not count "ranking_plate_emerald".
int CountOf(const std::vector<std::string>& names, std::string_view name) {
    return static_cast<int>(std::ranges::count(names, name));
}

/// The figure in the first row of statistics that has this title.
std::string Figure(Player& player, std::string_view title) {
    // Relies on a figure being the label right after its title. If the title is missing the
    // distance to the end is 0, if it is the last label it is 1, and both give an empty string
    // instead of a read past the end.
    const std::vector<std::string> labels = player.Labels();
    const auto found = std::ranges::find(labels, title);
    return labels.end() - found > 1 ? found[1] : "";
}

/// The player has the first account; his rivals play without a screen.
class RecordsJourney : public testing::Test {
protected:
    // The members below are already built when this body runs, so the server is up and the player
    // started before the menu is sought.
    RecordsJourney() { ReachMenu(player); }

    /// A tournament game that ends with that many of the 64 discs, and so earns its share in points.
    void PlayTournament(ApiPlayer& account, int opponent, int discs) {
        // 33 discs give 1 for a win, 31 give 2 for a loss and 32 give 3 for a draw. The history
        // entry counts the same results from 0, hence the result - 1 further down.
        const int result = discs > 32 ? 1 : discs < 32 ? 2 : 3;
        const server::Json history{{"dVer", "6"},
                                   {"gTime", "2026-03-05T09:07:00"},
                                   {"gRecord", "F5"},
                                   {"aiLv", std::to_string(opponent)},
                                   {"eName", fmt::format("Foe {}", discs)},
                                   {"gMode", 1},
                                   {"result", result - 1},
                                   {"stone", discs % 2},
                                   {"bnum", discs},
                                   {"wnum", 64 - discs},
                                   {"piece", 0}};
        // Raising games for each report gives every posted game its own pc. The history travels as
        // a string of JSON inside the JSON, so it is dumped first.
        const server::Json report{{"gt", 12},      {"oppid", opponent},        {"pc", ++games},    {"stone", 1},
                                  {"bnum", discs}, {"wnum", 64 - discs},       {"result", result}, {"turn", 60},
                                  {"ptime", 185},  {"history", history.dump()}};
        // One game is reported to three paths in turn, and the first answer other than 200 ends
        // the helper, with the path named in the failure.
        for (const char* path : {"gms/top", "gme/top", "lr/top"}) ASSERT_EQ(account.Code(path, report), 200) << path;
    }

    /// Each has won one game, the first with all discs and the others with ever fewer, down to 40.
    void AddRivals(int count) {
        // Rival1 gets 64 discs, Rival2 63, and Rival25 reaches 40, where the rest stay. Even the
        // last rival therefore beats an own game of 33 discs.
        for (int i = 0; i < count; ++i) {
            PlayTournament(rivals.emplace_back(server.NewAccount(fmt::format("Rival{}", i + 1))), 1,
                           std::max(64 - i, 40));
        }
    }

    /// Games in the player's name, while his own game is closed.
    void PlayAway(std::initializer_list<int> discs) {
        // Closed first, so that the running game and these posts do not act for the same account
        // at once. The restart lets the game load what was added.
        player.Close();
        ApiPlayer account = server.AccountOf(player, 1);
        for (const int own : discs) PlayTournament(account, 2, own);
        player.Restart(server.Title());
    }

    // The given settings are all that Start receives: the fixture's accounts_per_address is not
    // carried over, which matters to a test that would add many rivals afterwards.
    void Reconfigure(const server::Json& settings) {
        player.Close();
        server.Stop();
        server.Start(settings.dump());
        player.Restart(server.Title());
    }

    // Expects the menu to be showing. The extra run after the scene has arrived gives its contents
    // time to settle before labels are read.
    void Open(std::string_view tile, std::string_view scene) {
        OpenTile(player, tile);
        player.Do(fmt::format("wait scene {}\nrun 1.5", scene));
    }

    OnlineServer server{R"({"accounts_per_address": 200})"};  // the rivals register from this machine too
    // Has to stay below server: members are built in order of declaration, and the options come
    // from the running server. On the way out the player goes first.
    Player player{server.Title()};
    // A deque, because adding at its end leaves references to earlier accounts valid.
    std::deque<ApiPlayer> rivals;
    int games = 0;
};

TEST_F(RecordsJourney, AGameJustPlayedIsCountedListedAndReplayed) {
    OpenTile(player, "challenge");
    StartArcadeGame(player, 2);
    player.Do("tap object GameUserIconObject #2\nwait text 総プレイ回数\nrun 1");
    player.Shot("record-in-match");
    player.Do(CLOSE);
    PlayToEnd(player, Aim::WIN);
    // Taken before the result is left, to be compared with the last position of the replay.
    const std::string finalBoard = player.See()["board"];
    player.Do("tap sprite circle_button_text_select_level_jp\ntap sprite corner_button_text_back");

    Open("record", "UserRecord");
    player.Shot("record");
    EXPECT_EQ(Figure(player, "総プレイ回数"), "1 回");
    EXPECT_EQ(Figure(player, "プレイ回数（デイリー）"), "0 回");
    EXPECT_EQ(Figure(player, "勝利数"), "1 勝");
    // On the shorter screen the rate lies below the fold.
    player.Do("drag 320 800 320 500\nrun 1");
    EXPECT_EQ(Figure(player, "勝率"), "100 ％");
    player.Do(BACK);

    Open("log", "History");
    EXPECT_THAT(player.Sprites(), IsSupersetOf({"log_text_win", "stone_black", "log_favorite_unlock"}));
    EXPECT_TRUE(player.SeesText("チャレンジゲーム"));
    // Declining the replay must leave the list usable. The lock is then tapped before the row, and
    // has to survive the visit to the replay, as the last line of the test checks.
    player.Do("tap sprite log_text_win\ntap sprite button_text_no_jp\nrun 1\ntap sprite log_favorite_unlock");
    player.Do("tap sprite log_text_win\nwait text この棋譜を確認しますか？\nrun 1");
    player.Shot("history-confirm");
    player.Do(
        "tap sprite button_text_yes_jp\nwait scene Game\nwait text 開始時\nrun 2\ntap sprite common_arrow #4\nrun 2");
    player.Shot("replay");
    EXPECT_EQ(player.See()["board"], finalBoard);

    // Staying keeps the position, and gives the steps back.
    player.Do("tap sprite circle_button_text_back_jp\nwait text 棋譜の閲覧を終了します\nrun 1");
    player.Shot("replay-leave");
    player.Do("tap sprite button_text_no_jp\nrun 1");
    EXPECT_EQ(player.See()["board"], finalBoard);
    // The first arrow steps away from the end, so the board must differ. This also shows that the
    // arrows work again after the leaving dialog was declined.
    player.Do("tap sprite common_arrow #1\nrun 2");
    EXPECT_NE(player.See()["board"], finalBoard);
    player.Do("tap sprite circle_button_text_back_jp\ntap sprite button_text_yes_jp\nwait scene History");
    player.Do("wait sprite log_favorite_lock");
}

TEST_F(RecordsJourney, FiveGamesCanBeLockedAndTheLocksAreKept) {
    AddRivals(1);
    // Four wins, a draw with 32 and a loss with 21 make six games, one more than can be locked.
    PlayAway({40, 41, 42, 32, 21, 44});
    Open("log", "History");
    EXPECT_THAT(player.Labels(), IsSupersetOf({"2026.3.5 09:07", "トーナメント", "Foe 44"}));
    for (int i = 0; i < 2; ++i) player.Do("tap sprite log_favorite_unlock");
    player.Shot("history");

    // Scrolling by a row or by its lock, either way, neither opens nor locks it, even when the list has carried the
    // lock along under the finger to the end of a short scroll.
    player.Do("drag 541 682 541 632\nrun 1\ndrag 300 500 300 600\nrun 1\ndrag 540 850 540 450\nrun 2");
    EXPECT_FALSE(player.SeesText("この棋譜"));
    player.Do(BACK);
    // Asked after the scene has been left, and of the server, so the two locks are known to be
    // stored beyond the screen.
    const server::Json history = server.AccountOf(player, 1).Post("history/load")["game_record"]["history"];
    EXPECT_EQ(std::ranges::count_if(history, [](const server::Json& entry) { return entry["favorite"] == 1; }), 2);

    Open("log", "History");
    player.Do("drag 300 850 300 450\nrun 2");
    // Two locks exist already, so three of these taps bring them to five and the fourth gets the
    // message.
    for (int i = 0; i < 4; ++i) player.Do("tap sprite log_favorite_unlock");
    player.Do("tap text これ以上は保持できません\nrun 1");
    player.Do(BACK);

    Open("log", "History");
    player.Do("drag 300 850 300 450\nrun 2");
    // Six games less five locks leave one open, and after reloading it is refused as before.
    EXPECT_EQ(CountOf(player.Sprites(), "log_favorite_unlock"), 1);
    player.Do("tap sprite log_favorite_unlock\nwait text これ以上は保持できません");
}

TEST_F(RecordsJourney, ARefusedLockLeavesNoReplayForTheNextGame) {
    AddRivals(1);
    PlayAway({40, 41, 42, 43, 44, 45});
    Open("log", "History");

    // Five are locked behind the screen's back, so the server refuses a sixth.
    ApiPlayer account = server.AccountOf(player, 1);
    const server::Json history = account.Post("history/load")["game_record"]["history"];
    // Starts at 1 to leave entry 0 unlocked. The open screen still shows its older list, so it
    // lets the player try a lock that the server then refuses.
    for (int i = 1; i <= 5; ++i) {
        ASSERT_EQ(account.Code("history/flag", {{"targetids", history[i]["id"].get<std::string>() + "_1"}}), 200);
    }
    player.Do("tap sprite log_favorite_unlock\ntap text Foe\ntap sprite button_text_yes_jp");
    player.Do("tap text 通信エラーが発生しました。\nwait scene Title");
    // A replay left pending would take the place of this game, so starting an ordinary one is the
    // actual check.
    OpenTile(player, "challenge");
    StartArcadeGame(player, 2);
}

TEST_F(RecordsJourney, TheRankingShowsTheOwnPlaceAndGrowsToAHundred) {
    AddRivals(104);
    // With 104 rivals who all have at least 40 discs, a win by 33 puts the player in place 105,
    // outside the first hundred.
    PlayAway({33});
    Open("normal_ranking", "Ranking");
    EXPECT_THAT(player.Labels(), IsSupersetOf({"Rival1", "Rival4", "100"}));
    player.Shot("ranking");
    player.Do("tap text Rival2\nwait text 総プレイ回数\nrun 1");
    player.Shot("ranking-record");
    EXPECT_EQ(Figure(player, "プレイ回数（トーナメント）"), "1回");
    player.Do(CLOSE);

    player.Do("drag 300 850 300 350\nrun 2");
    player.Shot("ranking-own");
    EXPECT_THAT(player.Sprites(), IsSupersetOf({"three_point_reader", "ranking_plate_emerald"}));
    EXPECT_THAT(player.Labels(), IsSupersetOf({"ルミナ", "105"}));

    player.Do("tap sprite deco_button_text_more\nrun 1\ndrag 300 850 300 650\nwait text Rival6\nrun 1");
    player.Shot("ranking-hundred");
    EXPECT_LE(CountOf(player.Sprites(), "ranking_plate"), 7) << "the rest is clipped away";
    // The drags stop once the own name shows, or after 30. The check below repeats the condition,
    // since the loop may also end without having found it.
    for (int i = 0; i < 30 && !player.SeesText("ルミナ"); ++i) player.Do("drag 300 850 300 270\nrun 1");
    player.Shot("ranking-end");
    EXPECT_TRUE(player.SeesText("ルミナ"));
    EXPECT_FALSE(player.SeesSprite("deco_button_text_more"));

    player.Do("tap sprite tab_text_friend_jp\nrun 1");
    player.Shot("ranking-friends");
    EXPECT_FALSE(player.SeesText("Rival"));
    EXPECT_TRUE(player.SeesSprite("ranking_abbreviation_st"));
    // The games were all reported this month, so even the own name is absent from the last one.
    player.Do("tap sprite text_last_month_off\nrun 1");
    EXPECT_FALSE(player.SeesText("ルミナ"));
    player.Do(BACK);
}

TEST_F(RecordsJourney, AChosenTeamGetsThePlayersPoints) {
    AddRivals(1);
    Open("event_ranking", "Ranking");
    player.Do("wait text 未設定");
    player.Shot("contest");
    EXPECT_FALSE(player.SeesText("【"));
    player.Do("tap text 未設定\nwait text イチオシの\nrun 1");
    player.Shot("contest-teams");
    player.Do(CLOSE);
    player.Do("tap text 未設定\ntap text 翡翠チーム\nwait text 対抗戦\nrun 1");
    EXPECT_THAT(player.Labels(), Contains("翡翠チーム"));
    player.Shot("contest-chosen");
    player.Do(CLOSE);
    EXPECT_EQ(CountOf(player.Sprites(), "ranking_plate_emerald"), 1);

    // 48 of 64 discs are 75 percent, which is the 75 points expected for the team below.
    PlayAway({48});
    Open("event_ranking", "Ranking");
    player.Shot("contest-ranking");
    EXPECT_FALSE(player.SeesText("対抗戦")) << "he has a team";
    EXPECT_THAT(player.Labels(), IsSupersetOf({"翡翠チーム", "75"}));
    player.Do("tap sprite corner_button_text_information\nwait text 対抗戦\nrun 1");
    player.Shot("contest-information");
    player.Do(CLOSE);
    player.Do("tap sprite common_arrow\nwait text ルミナ");
    EXPECT_FALSE(player.SeesSprite("corner_button_text_information"));
}

TEST_F(RecordsJourney, ThirteenTeamsMakeTwoPages) {
    std::vector<std::string> teams;
    // A to M are thirteen names. Twelve fit on the first page, so Team L shows there and Team M
    // only after the arrow.
    for (char name = 'A'; name <= 'M'; ++name) teams.push_back(fmt::format("Team {}", name));
    Reconfigure({{"teams", teams}, {"contest_title", "ラウンジ杯"}});
    Open("event_ranking", "Ranking");
    player.Do("tap text 未設定\nwait text Team L\nrun 1");
    player.Shot("contest-pages");
    EXPECT_TRUE(player.SeesText("イチオシの「ラウンジ杯」を"));
    EXPECT_FALSE(player.SeesText("Team M"));
    player.Do("tap sprite common_arrow #3\ntap text Team M\nwait text 対抗戦\nrun 1");
    EXPECT_THAT(player.Labels(), IsSupersetOf({"Team M", "「ラウンジ杯」対抗戦"}));
}

TEST_F(RecordsJourney, WithoutAContestThereIsNothingToJoin) {
    // An empty list of teams means that no contest is held, so a notice takes the place of the
    // invitation to choose a team.
    Reconfigure({{"teams", server::Json::array()}});
    Open("event_ranking", "Ranking");
    player.Do("wait text 開催されておりません\nrun 1");
    player.Shot("contest-none");
    player.Do("tap text 開催されておりません\nrun 1");
    player.Shot("contest-empty");
    player.Do("tap sprite text_last_month_off\nrun 1");
    player.Do("tap sprite common_arrow\nrun 1\ntap sprite common_arrow\nrun 1\nwait text イベントランキング");
    EXPECT_FALSE(player.SeesSprite("corner_button_text_information"));
    player.Do(BACK);
}

}  // namespace
}  // namespace luminar
