/*
 * Plays games by posting their reports and checks what the server makes of them: lives,
 * statistics, daily pieces, the settling of online games and the kept history. Challenge and daily
 * games are a single report, while an online game is opened with gms/top and settled by later
 * requests, so the order of calls decides its outcome. Reports carry a number that tells a new
 * game from a repeated request, and lives depend on the fixture's clock, which the tests move
 * themselves.
 */
#include "tests/server/BackendFixture.h"

namespace luminar::server {
namespace {

class GameTest : public BackendFixture {
protected:
    // Takes the next number for each report, without which a second game with the same score would
    // be taken for a repeat.
    Json Challenge(int ownDiscs, int otherDiscs, Json more = {{"level", 1}}) {
        return player.Post("challenge/finish", Report(++gamesPlayed, ownDiscs, otherDiscs, more));
    }

    Json Statistics(const char* mode) { return player.Boot()["game_record"][mode]; }
    Json Lives() { return player.Post("resume/top")["life_data"]; }

    // The number goes into the piece field, which lets a test recognise the entry when it comes
    // back.
    static std::string HistoryEntry(int number) {
        return Json{{"dVer", "6"},       {"gMode", 6},       {"gTime", "2026-03-15T12:00:00"},
                    {"gRecord", "F5D6"}, {"result", 0},      {"stone", 0},
                    {"bnum", 40},        {"wnum", 24},       {"piece", number},
                    {"aiLv", "0"},       {"eName", "トモコ"}}
            .dump();
    }

    ApiPlayer player = NewPlayer();
};

TEST_F(GameTest, LivesRecoverToTheCapAndKeepTheRemainder) {
    EXPECT_TRUE(Has(Lives(), {{"life_current", 5}, {"life_time", "0"}}));
    // An hour at the cap earns nothing: recovery counts from the first loss, at 13:00. The sixth
    // loss finds no life left and stays at 0.
    Wait(3600);
    for (int loss = 0; loss < 6; ++loss) Challenge(20, 44);
    EXPECT_TRUE(Has(Lives(), {{"life_current", 0}, {"life_time", "2026-03-15 13:00:00"}}));
    Wait(1500);
    // A life takes 600 seconds. After 1500 there are two, and this loss takes one; the remaining
    // 300 seconds are kept by moving the start to 13:20 rather than to the present.
    EXPECT_TRUE(Has(Challenge(20, 44)["life_data"], {{"life_current", 1}, {"life_time", "2026-03-15 13:20:00"}}));
    Wait(1e9);
    EXPECT_TRUE(Has(Lives(), {{"life_current", 5}, {"life_time", "0"}}));

    // Lives above the cap neither grow nor are cut back to 5, and the draw costs one: 7 becomes 6.
    Admin("lives 1 7");
    Wait(3600);
    EXPECT_EQ(LivesIn(Challenge(32, 32)), 6);
}

TEST_F(GameTest, NothingIsDeductedWhilePlayIsFree) {
    Admin("free-play on --until 2026-03-15T13:00");
    EXPECT_TRUE(Has(player.Boot()["event_data"]["master"][0], {{"type", 1}, {"end", "2026-03-15 13:00:00"}}));
    EXPECT_EQ(LivesIn(Challenge(20, 44)), 5);
    // The clock now stands exactly at the end of free play, which no longer belongs to it.
    Wait(3600);
    EXPECT_EQ(LivesIn(Challenge(20, 44)), 4);
}

TEST_F(GameTest, AMovieGrantsOnce) {
    EXPECT_EQ(player.Code("ad/start"), 216) << "no life is missing";
    Admin("lives 1 0");
    // A reward needs a movie that was started, even when a life is missing.
    EXPECT_EQ(player.Code("ad/end"), 216);
    EXPECT_EQ(player.Post("ad/start")["ad_data"]["enable"], 1);
    const Json reward = player.Post("ad/end");
    EXPECT_EQ(LivesIn(reward), 1);
    // A repeated end gets the same answer and no second life.
    EXPECT_EQ(player.Post("ad/end"), reward);
    EXPECT_EQ(player.Code("ad/start"), 216);
    Wait(178);
    EXPECT_EQ(player.Code("ad/start"), 200);
}

TEST_F(GameTest, ChallengeGamesAddUp) {
    EXPECT_EQ(LivesIn(Challenge(51, 13, {{"level", 100}, {"life", 1}})), 5);
    // White wins with 20 discs on the board, which is 16 moves after the four at the start. Wiping
    // the opponent out counts as full occupancy, so the average is that of about 80, 100, 52 and
    // 0, which gives 58.
    Challenge(0, 20, {{"level", 100}, {"stone", 2}, {"result", 1}, {"ptime", 30}});
    Challenge(33, 31, {{"level", 100}, {"ptime", 50}});
    // A game given up with no turns is a loss and ends the streak of three, but is neither a
    // perfect loss nor the shortest game.
    Json answer = Challenge(0, 64, {{"level", 100}, {"turn", 0}, {"retry", 1}});

    EXPECT_EQ(LivesIn(answer), 4);
    const Json expected{{"win_black", 2},   {"win_white", 1},    {"lose", 1},           {"retry", 1},
                        {"win_perfect", 1}, {"lose_perfect", 0}, {"shortest_turn", 16}, {"occupancy_average", 58}};
    const Json &total = answer["game_record"]["challenge_all"], &level = answer["game_record"]["challenge"][0];
    EXPECT_TRUE(Has(total, expected));
    EXPECT_TRUE(Has(total, {{"play", 4}, {"win", 3}, {"seq_now", 0}, {"seq_max", 3}, {"ptime_avg", 60}}));
    EXPECT_TRUE(Has(level, expected));
    EXPECT_TRUE(Has(level, {{"level", 100}, {"get_star_max", 3}, {"pTime_min", 30}, {"pTime_max", 100}}));
    EXPECT_EQ(player.Post("challenge/load")["game_record"]["challenge"], answer["game_record"]["challenge"]);

    // Challenge posts as this member, so replacing it makes the next report another player's. Bob
    // loses, which adds to those who played the level but not to those who cleared it.
    player = NewPlayer("Bob");
    EXPECT_TRUE(Has(Challenge(1, 63, {{"level", 100}})["challenge_progress"][0],
                    {{"level", 100}, {"num_play_user", 2}, {"num_clear_user", 1}}));
}

TEST_F(GameTest, OnlyAnIdenticalReportIsARepeat) {
    const std::pair<const char*, const char*> modes[] = {
        {"challenge/finish", "challenge_all"}, {"daily/finish", "daily_all"}, {"local/finish", "local_all"}};
    const Json where{{"level", 1}, {"did", 20260301}};
    for (const auto& [path, block] : modes) {
        const Json first = player.Post(path, Report(0, 20, 44, where));
        // The whole answer must match, so a device that lost the first one can ask again. Only the
        // changed number in the next report makes it a second game.
        EXPECT_EQ(player.Post(path, Report(0, 20, 44, where)), first) << path;
        EXPECT_EQ(player.Post(path, Report(1, 20, 44, where))["game_record"][block]["play"], 2) << path;
    }
    // Two challenge and two daily losses leave 5 - 4 = 1; their repeats cost nothing.
    EXPECT_EQ(Lives()["life_current"], 1) << "a game on one device is free";
}

TEST_F(GameTest, AMalformedReportChangesNothing) {
    // Comparing the whole boot answer catches a report that was refused after part of it had been
    // stored.
    const Json before = player.Boot();
    const Json faults[] = {{{"level", 0}},  {{"level", 101}}, {{"bnum", 65}},       {{"stone", 3}},
                           {{"result", 0}}, {{"ptime", "x"}}, {{"history", "[[1"}}, {{"history", R"({"dVer":1})"}}};
    for (const Json& fault : faults) {
        Json report = Report(0, 20, 44, {{"level", 1}});
        report.update(fault);
        EXPECT_GE(player.Code("challenge/finish", report), 400) << fault.dump();
    }
    EXPECT_EQ(player.Code("daily/finish", Report(0, 20, 44, {{"did", 20260230}})), 400);
    EXPECT_EQ(player.Boot(), before);
}

TEST_F(GameTest, ADailyWinNeedsANewPieceUnlessTheDayIsCleared) {
    // A win that brings no new piece costs a life and leaves the best occupancy alone, as with the
    // 60 discs of the first and third games. Pieces add up over games: "0,1" and then "1,0" are
    // stored as "1,1,0". From then on the day is cleared and a win needs no new piece, so 48 discs
    // raise the best to 75.
    const struct {
        int discs;
        const char* pieces;
        int lives, bestOccupancy;
        const char* stored;
    } games[] = {
        {60, "0,0", 4, 0, "0,0,0"},  {40, "0,1", 4, 62, "0,1,0"}, {60, "0,1", 3, 62, "0,1,0"}, {0, "", 2, 62, "0,1,0"},
        {36, "1,0", 2, 62, "1,1,0"}, {48, "1,1", 2, 75, "1,1,0"}, {32, "1,1", 1, 75, "1,1,0"},
    };
    for (const auto& game : games) {
        Json answer = player.Post("daily/finish", Report(++gamesPlayed, game.discs, 64 - game.discs,
                                                         {{"did", 20260303}, {"piece", game.pieces}}));
        EXPECT_EQ(LivesIn(answer), game.lives) << "game " << gamesPlayed;
        EXPECT_FALSE(answer["game_record"].contains("daily"));
        EXPECT_TRUE(Has(player.Post("daily/load")["game_record"]["daily"][0],
                        {{"time", "20260303"}, {"occupancy_max", game.bestOccupancy}, {"piece_data", game.stored}}));
    }
    // Wins without a needed piece are counted as losses, the first and third games here, beside
    // the real loss of the fourth.
    EXPECT_TRUE(Has(Statistics("daily_all"), {{"win", 3}, {"lose", 3}, {"draw", 1}}));
    Wait(20 * 86400);
    EXPECT_EQ(player.Post("daily/load")["game_record"]["daily"], Json::array());
}

TEST_F(GameTest, AnOnlineLoserPaysWhenHeLeaves) {
    // A win first gives the streak a 1 to lose.
    PlayOnline(player, 12, 2, 40);
    const Json start{{"gt", 12}, {"oppid", 2}}, loss = Report(1, 16, 48, {{"gt", 12}});
    player.Post("gms/top", start);
    // The second start must not open another game, and the open one must survive the restart;
    // otherwise the count of two plays below would be wrong.
    player.Post("gms/top", start);
    Restart();

    // The end of the game records the loss but leaves lives and streak untouched; leaving takes
    // both. Repeating either request changes nothing more.
    for (const auto& [path, lives, streak] : {std::tuple("gme/top", 5, 1), std::tuple("lr/top", 4, 0)}) {
        Json answer = player.Post(path, loss);
        EXPECT_EQ(LivesIn(answer), lives) << path;
        EXPECT_TRUE(Has(answer["game_record"]["tournament"], {{"play", 2}, {"lose", 1}, {"seq_now", streak}}));
        EXPECT_EQ(player.Post(path, loss), answer) << path;
    }
}

TEST_F(GameTest, EveryOtherEndOfAnOnlineGameIsSettledOnce) {
    const Json start{{"gt", 22}, {"oppid", 2}}, loss = Report(0, 0, 64, {{"gt", 22}});
    const auto expect = [&](const char* what, int lives, int losses) {
        EXPECT_EQ(Lives()["life_current"], lives) << what;
        EXPECT_TRUE(Has(Statistics("password"), {{"play", losses}, {"lose", losses}})) << what;
    };
    // Without an open game, a result is ignored. The same report counts further down, once a game
    // has been opened.
    player.Post("lr/top", loss);
    player.Post("gme/top", loss);
    expect("nothing was open", 5, 0);

    player.Post("gms/top", start);
    player.Post("lr/top", Report(0, 10, 10, {{"gt", 22}, {"result", 0}}));
    expect("broken off", 5, 0);

    player.Post("gms/top", start);
    // The loss goes to the mode the game was opened in, 22, although the report names 21.
    player.Post("lr/top", Report(0, 0, 64, {{"gt", 21}, {"turn", 0}}));
    expect("discarded, which the game reports as a friend game", 4, 1);

    player.Post("gms/top", start);
    player.Post("gme/top", loss);
    // Starting the next game collects the life still owed for the last one.
    player.Post("gms/top", start);
    expect("lost, and never left", 3, 2);

    // The game opened just above never got a result, so this start turns it into a loss, charged
    // to its own mode and not to the new one.
    player.Post("gms/top", {{"gt", 11}, {"oppid", 3}});
    expect("abandoned", 2, 3);
}

TEST_F(GameTest, HistoryKeepsThirtyAndNeverDropsALockedGame) {
    // The entry is built before Challenge raises the counter, hence the + 1, which makes its
    // number that of the game.
    const auto play = [&] { Challenge(40, 24, {{"level", 1}, {"history", HistoryEntry(gamesPlayed + 1)}}); };
    for (int game = 0; game < 6; ++game) play();
    // Five games can be locked, and a request for six is refused as a whole. The swap below passes
    // at the limit because it unlocks one game as it locks another.
    EXPECT_EQ(player.Code("history/flag", {{"targetids", "1_1,2_1,3_1,4_1,5_1,6_1"}}), 400);
    EXPECT_EQ(player.Code("history/flag", {{"targetids", "2_1,3_1,4_1,5_1,6_1"}}), 200);
    EXPECT_EQ(player.Code("history/flag", {{"targetids", "1_1,6_0"}}), 200);
    // Another player's request for id 1 must not unlock this player's game.
    NewPlayer("Bob").Post("history/flag", {{"targetids", "1_0"}});
    for (int game = 0; game < 30; ++game) play();

    const Json history = player.Post("history/load")["game_record"]["history"];
    // Of 36 games, the five locked ones stay and the newest 25 fill the rest, numbers 36 down to
    // 12; games 6 to 11 are dropped.
    ASSERT_EQ(history.size(), 30u);
    EXPECT_TRUE(Has(history[0], Json::parse(HistoryEntry(36))));
    EXPECT_TRUE(Has(history[24], {{"id", "12"}, {"favorite", 0}}));
    EXPECT_TRUE(Has(history[25], {{"id", "5"}, {"favorite", 1}}));
    EXPECT_TRUE(Has(history[29], {{"id", "1"}, {"favorite", 1}}));
}

}  // namespace
}  // namespace luminar::server
