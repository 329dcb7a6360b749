/*
 * Drives the running game as a player would, with scripted taps and waits sent through Player::Do,
 * and checks what See reports of the screen and the match. The helpers at the top turn that report
 * into numbers such as moves recorded, discs and hearts. A test starts a game, either straight in
 * the Game scene through InMode or from a tile, plays it with fixed squares or with PlayMoves and
 * PlayToEnd, and then restarts, retries or leaves it. What the player has done carries over a
 * Restart or Kill, so the order of steps within a test matters.
 */
#include <fmt/format.h>

#include "tests/journeys/Steps.h"

namespace luminar {
namespace {

using testing::HasSubstr;

/// Black has no move after these; and after the others white has no disc.
constexpr char UNTIL_BLACK_PASSES[] = "F5F6D3G5H5H4F7H6";
// Nine moves, the last one black's, leave 4 + 9 = 13 discs. The replay test counts on that number.
constexpr char UNTIL_WHITE_IS_GONE[] = "F5D6C5F4E7F6G5E6E3";
constexpr char PASS_TEXT[] = "パスとなります";

// The default noon in mid-June stays far from the turn of a month, on which daily games depend. A
// test about that turn passes its own time.
Player::Options InMode(const char* mode, const char* now = "2026-06-15T12:00") {
    return {"--scene", "Game", "--mode", mode, "--now", now};
}

std::string Record(Player& player) {
    return player.See()["match"]["record"];
}

// An entry in the record takes two characters, so "F5F6" is 2 turns. A pass is written as "PA" and
// counts as a turn too.
int Turns(Player& player) {
    return Record(player).size() / 2;
}

// An empty square is '-' in the board string: the opening position has 60 of them, which gives 4
// discs.
int Discs(Player& player) {
    return 64 - std::ranges::count(player.See()["board"].get<std::string>(), '-');
}

int Hearts(Player& player) {
    return std::ranges::count(player.Sprites(), "heart_on");
}

/// The outermost part of a dialog's frame keeps some distance from both ends of the screen, which the dimmer covers.
void ExpectClearOfEdges(Player& player, const char* frame) {
    // A rect is x, y, width, height. With a screen at y 0 of height 1000 and a box at y 300 of
    // height 500, the gaps are 300 above and 1000 - 800 = 200 below.
    constexpr int CLEARANCE = 10;
    const nlohmann::json sight = player.See();
    std::vector<int> screen, box;
    for (const auto& sprite : sight["sprites"]) {
        if (sprite["name"] == "fade") screen = sprite["rect"].get<std::vector<int>>();
        if (sprite["name"] == frame) box = sprite["rect"].get<std::vector<int>>();
    }
    // A sprite that was not found leaves its vector empty, and the indexing below would then read
    // out of bounds. ASSERT leaves just this function, so the calling test still goes on.
    ASSERT_EQ(screen.size(), 4u);
    ASSERT_EQ(box.size(), 4u) << frame;
    EXPECT_GE(box[1] - screen[1], CLEARANCE);
    EXPECT_GE(screen[1] + screen[3] - (box[1] + box[3]), CLEARANCE);
}

// The squares must have an even length, since remove_prefix(2) on a single left-over character is
// undefined. The wait comes before each square and not after it, so the caller has to wait for the
// outcome of the last move.
void PlaySquares(Player& player, std::string_view squares) {
    for (; !squares.empty(); squares.remove_prefix(2))
        player.Do(fmt::format("wait turn\nsquare {}", squares.substr(0, 2)));
}

/// A caption stands below its arrow.
void TapArrow(Player& player, std::string_view caption) {
    // The labels are read afresh after a second, once the arrows have had time to settle. The tap
    // goes to the middle of the caption's width and 20 above its top edge.
    const nlohmann::json sight = player.Do("run 1\nsee");
    for (const auto& label : sight["labels"]) {
        const std::vector<int> rect = label["rect"];
        if (label["text"] == caption) player.Do(fmt::format("tap {} {}", rect[0] + rect[2] / 2, rect[1] - 20));
    }
}

// Ends with a wait for the turn, so it suits a game that still goes on with a move of the
// player's.
void CloseMenu(Player& player) {
    player.Do("tap object CommonNGUIButtonClose\nwait turn");
}

void Resume(Player& player) {
    player.Do("wait scene Title\ntap object GameStart");
    // What follows the start button varies: the name may have to be registered before the
    // unfinished game is offered. Reaching ArrowLeft means that the menu came up without an offer,
    // and the ASSERT then ends a loop that would otherwise not stop.
    while (!CanTouch(player, "TitleBrakeConfirmDialog")) {
        if (CanTouch(player, "TitleInitUserInfoChangeDialog")) RegisterName(player);
        ASSERT_FALSE(CanTouch(player, "ArrowLeft")) << "no game was offered";
        player.Do("run 0.3");
    }
    player.Do("tap sprite button_text_resume_jp\nwait scene Game\nwait turn");
}

TEST(SharedDevice, PassesTowardsThePasserAndPlaysToTheEnd) {
    Player player;
    OpenTile(player, "face_to_face");
    StartLocalGame(player);
    // A1 is no legal opening, so the tap must leave the record empty.
    player.Do("square A1\nrun 1");
    EXPECT_EQ(Record(player), "");

    PlaySquares(player, UNTIL_BLACK_PASSES);
    // Ten seconds on, the notice must still be up. A pass that closed by itself would give the
    // turn back and fail the check below.
    player.Do(fmt::format("wait text {}\nrun 10", PASS_TEXT));
    player.Shot("match-pass");
    ExpectClearOfEdges(player, "window_info_field");
    EXPECT_FALSE(player.See()["turn"]) << "the pass waits for a tap";
    AwaitMove(player);
    // Eight moves of two characters each, then "PA" for black's pass.
    EXPECT_EQ(Record(player), UNTIL_BLACK_PASSES + std::string("PA"));

    PlayToEnd(player, Aim::WIN);
    player.Do("tap sprite circle_button_text_retry_jp\nwait turn");
    EXPECT_EQ(Discs(player), 4);
}

TEST(SharedDevice, ReplaysTheFinishedGameBothWays) {
    Player player(InMode("LOCAL_FRIEND"));
    StartLocalGame(player);
    PlaySquares(player, UNTIL_WHITE_IS_GONE);
    ASSERT_FALSE(AwaitMove(player));
    const std::string end = player.See()["board"];

    player.Do("tap sprite circle_button_text_log_jp");
    // The steps build on one another: from the final 13 discs one move back gives 12, the start
    // has 4, one move forward gives 5, and the end has 13 again.
    const std::pair<const char*, int> steps[]{{"戻る", 12}, {"最初", 4}, {"進む", 5}, {"最後", 13}};
    for (const auto& [arrow, discs] : steps) {
        TapArrow(player, arrow);
        player.Do("run 2");
        EXPECT_EQ(Discs(player), discs) << arrow;
    }
    // Compares the squares themselves, as equal disc counts could hide wrong colours.
    EXPECT_EQ(player.See()["board"], end);
    player.Shot("match-replay");

    player.Do("tap sprite circle_button_text_back_jp\nwait sprite circle_button_text_log_jp");
    player.Shot("match-replay-closed");
    player.Do("tap sprite circle_button_text_back_jp\ntap sprite button_text_back_jp\nwait scene Title");
}

TEST(SharedDevice, TimeRunsOutOnlyWhileTheBoardCanBeSeen) {
    Player player(InMode("LOCAL_FRIEND"));
    // The arrow sets the time limit before the game starts; the label "10" confirms ten seconds.
    player.Do("wait scene Game\ntap sprite common_arrow #2\nwait text 10");
    StartLocalGame(player);
    // 9 seconds stay within the limit and 9 + 2 = 11 exceed it, at which point a turn is recorded
    // without a tap on the board.
    player.Do("run 9");
    EXPECT_EQ(Turns(player), 0);
    player.Do("run 2\nwait turn\nrun 4");
    EXPECT_EQ(Turns(player), 1);
    player.Shot("match-countdown");

    ChooseInMenu(player, "HELP");
    // A minute passes here, half of it under the question and half under the menu. The 4 seconds
    // used before must stand still meanwhile: 4 + 3 = 7 is still in time, and 4 + 3 + 4 = 11 is
    // not. A clock that started anew on closing the menu would have reached just 7 by then.
    player.Do("run 30\ntap sprite button_text_no_jp\nrun 30");
    CloseMenu(player);
    player.Do("run 3");
    EXPECT_EQ(Turns(player), 1);
    player.Do("run 4\nwait turn");
    EXPECT_EQ(Turns(player), 2);

    // The limit is part of the stored game.
    player.Kill();
    player.Restart();
    Resume(player);
    player.Do("run 11");
    EXPECT_EQ(Turns(player), 3);
}

TEST(Ladder, AWinIsFreeAndALossCostsALife) {
    Player player;
    OpenTile(player, "challenge");
    StartArcadeGame(player, 16);
    PlayToEnd(player, Aim::WIN);
    player.Do("wait text 勝利したので\ntap sprite circle_button_text_retry_jp");

    PlayToEnd(player, Aim::LOSE);
    player.Do("wait sprite circle_button_text_back_jp\nrun 1");
    // The win has left the five lives alone and the loss takes one.
    EXPECT_EQ(Hearts(player), 4);
    player.Do("tap sprite circle_button_text_back_jp");
    // With false the player has white, so one turn is on record before the player has moved.
    StartArcadeGame(player, 2, false);
    EXPECT_EQ(Turns(player), 1) << "the computer has opened";
}

// The parameter is true when the player has black. With white the computer's opening move is part
// of the stored game as well, which gives the resumed state a different shape.
class EitherColor : public testing::TestWithParam<bool> {};
INSTANTIATE_TEST_SUITE_P(Ladder, EitherColor, testing::Bool());

TEST_P(EitherColor, ASuspendedGameGoesOnAfterARestart) {
    const bool playsBlack = GetParam();
    Player player(InMode("ARCADE"));
    StartArcadeGame(player, 5, playsBlack);
    PlayMoves(player, 4);
    const nlohmann::json before = player.See();
    ChooseInMenu(player, "BREAK");
    player.Do("tap sprite button_text_break_jp\nwait scene Title");

    player.Restart();
    Resume(player);
    const nlohmann::json after = player.See();
    // The legal squares depend on whose turn it is, so a wrong side to move would show even where
    // the boards agree.
    for (const char* key : {"match", "board", "legal"}) EXPECT_EQ(after[key], before[key]);
    EXPECT_TRUE(player.SeesText("Lv 5"));

    PlayToEnd(player, Aim::WIN);
    player.Do("wait text 勝利したので\ntap sprite circle_button_text_retry_jp\nwait turn");
    // A retry must take the colour from the resumed match and not fall back to black.
    EXPECT_EQ(player.See()["match"]["playsBlack"], playsBlack);
}

/// These come from a request that the screen knows nothing of, here the one sent on coming back to the game.
TEST(Ladder, UnderANoticeAfterWhichTheGameCannotGoOnTheBoardTakesNoMove) {
    const std::pair<const char*, const char*> notices[] = {
        {"require-version 14", "新しいバージョン"},
        {"maintenance on ただいまメンテナンス中です", "ただいまメンテナンス中です"},
    };
    // A fresh player for each notice, because the game before it cannot go on.
    for (const auto& [command, message] : notices) {
        Player player(InMode("ARCADE"));
        StartArcadeGame(player, 5);
        // While the notice appears, a tap on the board and on each widget that takes touches now: the MENU button and
        // both icons.
        std::string tapsOnWidgets;
        // The report is held in the loop's initializer, since a reference into the temporary that
        // Do returns would dangle. Widgets of zero width are passed over.
        for (const nlohmann::json sight = player.Do("run 1\nsee"); const nlohmann::json& thing : sight["touchable"]) {
            const std::vector<int> rect = thing["rect"];
            if (rect[2] > 0) tapsOnWidgets += fmt::format("tap {} {}\n", rect[0] + rect[2] / 2, rect[1] + rect[3] / 2);
        }
        // The server changes first, then coming back sends the request that meets the change. Each
        // widget tap ends in its own line break, so "run 1" follows directly. F5 and D3 are both
        // legal openings, so a tap that got through to the board would be recorded.
        player.Do(
            fmt::format("admin {}\npause\nresume\nwait text {}\nsquare F5\n{}run 1", command, message, tapsOnWidgets));
        EXPECT_EQ(std::ranges::count(player.Sprites(), "window_base"), 1) << message << ": nothing opened under it";
        // Then one on the notice itself, which quits or opens the store.
        player.Do("square D3\nrun 2");
        EXPECT_EQ(Turns(player), 0) << message;
        EXPECT_EQ(Discs(player), 4) << message;
    }
}

TEST(Ladder, RetryAndRetireCutAMoveShort) {
    Player player(InMode("ARCADE"));
    StartArcadeGame(player);
    // PlayMove is not followed by a wait, so the menu opens while that move is still under way.
    // The 10 seconds at the end give a leftover of it time to reach the board before the caller
    // looks.
    const auto quitDuringAMove = [&](const char* caption, const char* button) {
        PlayMoves(player, 2);
        PlayMove(player);
        ChooseInMenu(player, caption);
        player.Do(fmt::format("tap sprite {}\nrun 10", button));
    };

    quitDuringAMove("RETRY", "button_text_retry_jp");
    ASSERT_TRUE(AwaitMove(player));
    EXPECT_EQ(Record(player), "");

    quitDuringAMove("RETIRE", "button_text_retire_jp");
    ASSERT_FALSE(AwaitMove(player));
    player.Do("wait sprite circle_button_text_back_jp");
    // Five lives, less one for the retry and one for retiring.
    EXPECT_EQ(Hearts(player), 3);
    player.Restart();
    ReachMenu(player);  // No game is left to resume.
}

TEST(Ladder, AGameThatHasHardlyBegunIsDroppedForFree) {
    Player player(InMode("ARCADE"));
    StartArcadeGame(player, 1, false);
    // The computer has opened but the player has not moved. BREAK brings up no question and leaves
    // the menu open, which is why TapRow can go on in it without opening it again.
    ChooseInMenu(player, "BREAK");
    TapRow(player, "RETRY");
    EXPECT_FALSE(player.SeesText("か？")) << "both are grey";
    TapRow(player, "RETIRE");
    player.Do("tap sprite button_text_retire_jp\nwait object CommonNGUIButtonBottom\nrun 3");
    EXPECT_EQ(player.See()["match"]["state"], "READY");
    EXPECT_EQ(std::ranges::count(player.Labels(), "5"), 2) << "the fifth level, and five lives";
}

TEST(Ladder, RetryWithTheLastLifeLeadsBackToTheMenu) {
    Player player(InMode("ARCADE"));
    StartArcadeGame(player);
    PlayMoves(player, 1);
    // The life count changes on the server, and the game takes it up on coming back.
    player.Do("admin lives 1 1\npause\nresume\nrun 2");
    ChooseInMenu(player, "RETRY");
    player.Do("wait object ItemPurchaserDialog\nrun 1");
    player.Shot("match-lives");
    player.Do("tap object CommonNGUIButtonClose\nwait text RETIRE");
    CloseMenu(player);
    // The player's move and the computer's answer are still there, so the refused retry has
    // dropped nothing.
    EXPECT_EQ(Turns(player), 2);
}

TEST(Menu, EveryEntryLeadsBackToTheGame) {
    Player player(InMode("ARCADE"));
    StartArcadeGame(player);
    PlayMoves(player, 1);
    for (const char* caption : {"BREAK", "RETRY", "RETIRE", "CHANGE BG"}) {
        ChooseInMenu(player, caption);
        player.Do("run 1.5");
        // Four letters are the fewest that tell "RETR" from "RETI"; with three, both pictures
        // would be called "RET". They also stop short of the space in "CHANGE BG".
        player.Shot(fmt::format("match-menu-{}", std::string_view(caption).substr(0, 4)));
        EXPECT_FALSE(player.See()["turn"]) << caption;
        player.Do("tap sprite button_text_cancel_jp\nwait turn");
    }
    ChooseInMenu(player, "CHANGE BG");
    player.Do("run 0.5\ntap sprite common_arrow #2\nrun 0.5");
    player.Shot("match-board-loading");
    EXPECT_FALSE(CanTouch(player, "GameSelectBoardDialog/CommonNGUIButton")) << "answered while the picture loads";
    player.Do("run 2\ntap sprite button_text_change_jp\nwait turn");
    player.Shot("match-other-board");

    player.Do("tap object GameMenuButton");
    TapRow(player, "RETRY", 72);
    player.Do("wait object HelpInfoDialog\ntap object CommonNGUIButtonClose");
    TapRow(player, "ASSIST", 375);  // Backwards, round to no markers.
    TapRow(player, "BGM", 375);
    TapRow(player, "SE", 375);
    const int vibrations = player.See()["vibrations"];
    TapRow(player, "VIBRATION");
    TapRow(player, "VIBRATION");
    // Two taps bring the switch back to where it was, and exactly one of them may vibrate.
    EXPECT_EQ(player.See()["vibrations"], vibrations + 1);
    for (const char* caption : {"INQUIRY", "HELP"}) {
        TapRow(player, caption);
        player.Do("tap sprite button_text_yes_jp");
    }
    EXPECT_THAT(player.See()["opened"].get<std::vector<std::string>>(),
                testing::ElementsAre(HasSubstr("mailto:"), HasSubstr("/help")));
    CloseMenu(player);
    PlayMoves(player, 1);
    // ASSIST was left without markers, so no legal squares are reported although a move has just
    // been played.
    EXPECT_THAT(player.See()["legal"], testing::IsEmpty());
}

TEST(Daily, PiecesOutlastAPowerCutAndLeadToTheCollection) {
    Player player(InMode("DAILY"));
    StartDailyGame(player, 1);
    const auto dealt = player.See()["pieces"].size();
    while (AwaitMove(player) && player.Do("run 1\nsee")["pieces"].size() == dealt) PlayMove(player);
    const nlohmann::json before = player.See();
    // Counted before the cut, to be compared with the bar that is drawn anew from the stored game.
    const auto marks = std::ranges::count(player.Sprites(), "game_bar_piece");

    // Kill comes without the BREAK entry, so the last turn must have been stored already for the
    // match and the pieces to agree.
    player.Kill();
    player.Restart();
    Resume(player);
    EXPECT_EQ(player.See()["match"], before["match"]);
    EXPECT_EQ(player.See()["pieces"], before["pieces"]);
    player.Do("run 1");
    EXPECT_EQ(std::ranges::count(player.Sprites(), "game_bar_piece"), marks);

    PlayToEnd(player, Aim::WIN);
    player.Do("tap sprite circle_button_text_next_jp\nwait scene Collection");
}

TEST(Daily, OffersToRetireWhenNoPieceIsLeft) {
    Player player(InMode("DAILY"));
    StartDailyGame(player, 14);
    // Played by hand because the offer to retire interrupts the game before its end. The 200
    // looks, a second or more apart, keep a game that never gets there from hanging the test.
    for (int look = 0; look < 200 && !player.SeesText("全て取られて"); ++look) {
        if (player.See()["turn"]) PlayMove(player, Aim::LOSE);
        if (player.SeesText(PASS_TEXT)) player.Do("tap object CommonNGUIDialog");
        player.Do("run 1");
    }
    player.Shot("match-daily-retire");
    player.Do("tap sprite button_text_retire_jp\nwait sprite circle_button_text_back_jp");
    EXPECT_EQ(Hearts(player), 4);
}

TEST(Daily, AGameThatOutlastsItsMonthCannotBeRetried) {
    Player player(InMode("DAILY", "2026-05-31T23:58"));
    StartDailyGame(player, 31);
    PlayMoves(player, 1);
    // June has no such day, and the next turn stores the game.
    player.Do("run 120\npause\nresume\nrun 2");
    PlayMoves(player, 1);

    ChooseInMenu(player, "RETRY");
    // Once the heart has gone, the dialog gives way to the message at once.
    player.Do("tap sprite button_text_retry_jp\nrun 1.1");
    EXPECT_TRUE(player.SeesText("月が変わっているため"));
    EXPECT_FALSE(player.SeesSprite("button_text_retry_jp"));
    player.Do("run 0.5");
    player.Shot("match-month-changed");
    player.Do("tap object CommonNGUIDialog");
    player.Do("wait text /6");
}

}  // namespace
}  // namespace luminar
