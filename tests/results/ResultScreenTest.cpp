/*
 * Plays finished games into the result screen and checks what the player sees, what is sent to the
 * server and what is booked locally. A test creates the screen for a mode, fills in its setup and
 * shows an outcome; buttons then come back as words in calls. One screen can show several outcomes
 * in turn, and lives, records and waiting pictures live in shared data, so later steps build on
 * earlier ones. The fixture's player has the id "1", on either colour.
 */
#include "base/Numbers.h"
#include "collection/data/CollectionDataManager.h"
#include "core/user/UserRecord.h"
#include "match/data/BreakPlayData.h"
#include "modes/data/ArcadeData.h"
#include "modes/data/DailyDataManager.h"
#include "online/data/GameBattleSaveData.h"
#include "platform/scene/Scenes.h"
#include "results/GameResultManager.h"
#include "tests/results/ResultTest.h"
#include "ui/dialogs/ConnectDialog.h"
#include "ui/dialogs/ConnectErrorDialog.h"

namespace luminar {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class ResultScreenTest : public ResultTest {
protected:
    // The global mode is set before the screen is built. The setup goes in last but before Show,
    // which judges the outcome by it, such as which colour is the player's.
    void Create(GameMode mode, GameSetUp setUp) {
        global.gameMode = mode;
        screen = GameResultManager::Create(panel, 1, GameResultManager::ViewTypeOf(mode));
        screen->SetGameController({.onNext = Noting("next"), .onRetry = Noting("retry"), .onBack = Noting("back")});
        screen->setUp() = std::move(setUp);
    }

    /// Lets the whole result be told.
    void Show(GameOutcome outcome) {
        screen->Show(std::move(outcome));
        // Long enough for the whole sequence to run; the online test below finds the view ended
        // after the same time.
        StepSeconds(11);
    }

    /// The side of the screen on which the only flag flies: -1 for the player's.
    int FlagSide() const {
        // No flag, or more than one, gives 0, so a draw can't pass for a win on either side.
        const auto flags = Shown("red_flag");
        return flags.size() != 1 ? 0 : flags[0]->CanvasRect().Centre().x < 0 ? -1 : 1;
    }

    void CreateDaily(DateTime date) {
        Create(GameMode::DAILY, {.userIdBlack = "1", .userIdWhite = "-2", .dailyDate = date});
    }

    // A win that brings one piece, as the first entry of hasPieceList is set.
    static GameOutcome DailyWin() {
        return {.numBlack = 40, .numWhite = 24, .turn = 60, .getPieceList = {0}, .hasPieceList = {1, 0}};
    }

    Ref<GameResultManager> screen;
};

// Three games run on one screen, a win, a game given up and a draw, and the level's record is read
// at the end to see that all three were added.
TEST_F(ResultScreenTest, LadderGamesAreBookedAndReportedFromThePlayersSide) {
    // The player is white, so the white discs are his. Level 4 counts from 0 and is reported as 5.
    Create(GameMode::ARCADE, {.userIdBlack = "-2", .userIdWhite = "1", .aiLevel = 4});
    const ArcadeData::Data& level = *ArcadeData::instance().GetData(4);
    constexpr char FIELDS[] = "level status stone bnum wnum turn ptime result history";

    // The play time is cut to whole seconds, 61.9 becoming 61.
    Show({.numBlack = 13, .numWhite = 51, .turn = 60, .playTime = 61.9f, .history = "game"});
    EXPECT_EQ(Sent("challenge/finish", FIELDS),
              "level=5 status=3 stone=2 bnum=13 wnum=51 turn=60 ptime=61 result=1 history=game");
    EXPECT_EQ(SentOrder("challenge/finish", "level"),
              "level status stone bnum wnum turn ptime retry pc life result history");
    // 51 of 64 discs are 79.7 percent, shown and booked as 80.
    EXPECT_TRUE(Sees("80%"));
    EXPECT_THAT(Shown("result_star_on"), SizeIs(3));
    EXPECT_EQ(FlagSide(), -1);
    EXPECT_THAT(Shown("heart_on"), SizeIs(3));

    // Giving up costs a heart, is reported as result 2 and has "-" for the missing history. With
    // 64 to 0 it also counts as a perfect loss.
    Show({.numBlack = 64, .numWhite = 0, .retireFlg = true, .turn = 9});
    EXPECT_EQ(Sent("challenge/finish", "status result history"), "status=0 result=2 history=-");
    EXPECT_EQ(FlagSide(), 1);
    EXPECT_THAT(Shown("tweet"), IsEmpty());
    EXPECT_THAT(Shown("heart_on"), SizeIs(2));

    Show({.numBlack = 32, .numWhite = 32, .turn = 60});
    EXPECT_THAT(Shown("result_flag_text_draw"), SizeIs(1));
    EXPECT_THAT(Shown("red_flag"), IsEmpty());
    // The reference was taken before the first game, so it shows the totals of all three: one win
    // as white, one loss, one draw, with the best share still at 80.
    EXPECT_THAT((std::vector{level.starGetNumMax, level.occupationMax, level.winNumWhite, level.loseNum,
                             level.perfectLoseNum, level.drawNum}),
                ElementsAre(3, 80, 1, 1, 1, 1));
}

// In a daily game the pieces decide, not the discs. Both a draw and a lead of 40 to 24 are shown
// as lost when no piece was brought home.
TEST_F(ResultScreenTest, ADayWithoutAPieceIsLostWhateverTheDiscs) {
    CreateDaily(DateTime::From(2026, 6, 3));
    Show({.numBlack = 32, .numWhite = 32, .turn = 60, .getPieceList = {0}, .hasPieceList = {0, 0}});
    EXPECT_TRUE(Sees("勝利しないとピースは獲得できません"));
    EXPECT_EQ(global.localUseLifeNumber, 1);

    // The report still says result 1, since the discs were won, while the flag flies on the other
    // side. The draw before has cost one life; this game adds none.
    Show({.numBlack = 40, .numWhite = 24, .turn = 60, .hasPieceList = {0, 0}});
    EXPECT_EQ(FlagSide(), 1);
    EXPECT_THAT(Shown("result_flag_text_draw"), IsEmpty());
    EXPECT_EQ(Sent("daily/finish", "did result piece"), "did=20260603 result=1 piece=0,0");
    EXPECT_EQ(SentOrder("daily/finish", "did"), "did pc status stone bnum wnum turn ptime retry result piece");
    EXPECT_EQ(global.localUseLifeNumber, 1) << "the server takes no life for that report";
    EXPECT_EQ(CollectionDataManager::instanse().GetAllCollectionPieceNum(), 0);
}

// Up to the first turn a game given up costs nothing: no report and no heart.
TEST_F(ResultScreenTest, ADailyGameGivenUpAtOnceIsNotReported) {
    CreateDaily(DateTime::From(2026, 6, 3));
    Show({.numWhite = 2, .retireFlg = true, .turn = 1, .hasPieceList = {0}});
    EXPECT_THAT(Asked("daily/finish"), IsEmpty());
    EXPECT_THAT(Shown("heart_on"), SizeIs(3));

    // From the second turn it is reported, and as 0 to 64 instead of the discs on the board, which
    // were 0 to 5.
    Show({.numWhite = 5, .retireFlg = true, .turn = 2, .hasPieceList = {0}});
    EXPECT_EQ(Sent("daily/finish", "bnum wnum result"), "bnum=0 wnum=64 result=2");
}

// The server's time moves from May to June between the reports. The day must come from the setup
// and not from the clock, or the game would be booked on the wrong month.
TEST_F(ResultScreenTest, ADailyGameThatOutlastsItsMonthStaysOnItsDay) {
    const GameOutcome loss{.numBlack = 24, .numWhite = 40, .turn = 60, .hasPieceList = {0, 0}};
    global.serverTime = DateTime::From(2026, 5, 30);
    // This answer is still dated in May, so the first retry is allowed and goes straight to its
    // callback.
    Answer("daily/finish", R"({"system":{"response":200,"date":"2026-05-30 23:50:00","token":"key"}})");
    CreateDaily(DateTime::From(2026, 5, 30));
    ASSERT_TRUE(DailyDataManager::instance().GetDailyData(30)) << "as the calendar was shown";
    Show(loss);
    TapSprite("retry");
    EXPECT_THAT(calls, ElementsAre("retry"));

    // The answer to the next report comes from June.
    Answer("daily/finish", Json(200));
    Show(DailyWin());
    EXPECT_EQ(Sent("daily/finish", "did"), "did=20260530");
    // The piece won on May 30 is counted in the collection although the answer came from June.
    EXPECT_EQ(CollectionDataManager::instanse().GetAllCollectionPieceNum(), 1);
    TapSprite("tweet");
    StepSeconds(0.5);
    TapSprite("icon_line");
    EXPECT_THAT(Journal::instance().openedAddresses.back(), testing::HasSubstr(EscapeUri("2026年05月30日戦")));

    Show(loss);
    EXPECT_EQ(Sent("daily/finish", "did"), "did=20260530") << "reported from June";
    // The month has changed by now, so a retry brings a message instead of a new game, and closing
    // it leads to "next".
    TapSprite("retry");
    StepSeconds(0.5);
    EXPECT_TRUE(Sees("月が変わっているため"));
    Tap({0, 0});
    StepSeconds(0.5);
    EXPECT_THAT(calls, ElementsAre("retry", "next"));
    EXPECT_EQ(DailyDataManager::instance().GetDailyData(30)->GetPieceNum(), 0) << "nothing on June's 30th";
}

// Answer 410 refuses the picture, and it stays in sendDataList. The later game is lost and wins
// nothing new, yet its result sends the waiting picture again, and only the 200 takes it off the
// list.
TEST_F(ResultScreenTest, APictureWaitsForUploadUntilTheServerTakesIt) {
    CreateDaily(DateTime::From(2026, 6, 3));
    Answer("collection/save", Json(410));
    Show(DailyWin());
    EXPECT_THAT(Asked("collection/save"), SizeIs(1));
    EXPECT_THAT(CollectionDataManager::instanse().sendDataList(), SizeIs(1));

    Answer("collection/save", Json(200));
    Show({.numBlack = 24, .numWhite = 40, .turn = 60, .hasPieceList = {1, 0}});
    EXPECT_EQ(Sent("collection/save", "id"), "id=1001");
    EXPECT_THAT(CollectionDataManager::instanse().sendDataList(), IsEmpty());
}

TEST_F(ResultScreenTest, OnlineTheMessageTheReportAndTheLifeFollowTheRole) {
    // The player is "1"; with "7" on black he has neither side and only looks on. The last three
    // columns are the reports sent, the lives spent and whether the interrupted game is still held
    // in BreakPlayData.
    struct Case {
        const char* black;
        int numBlack;
        bool retired;
        bool waitingForOpponent;
        const char* message;
        int reports;
        int livesSpent;
        bool kept;
    };
    Create(GameMode::ONLINE_FREE, {});
    for (const Case& game : {
             Case{"1", 40, false, false, "勝利したので", 1, 0, false},
             Case{"1", 64, true, false, "対戦相手が投了しました。", 1, 0, false},
             Case{"1", 32, false, false, "勝利しないと", 1, 1, false},
             Case{"1", 0, true, false, "勝利しないと", 0, 1, true},
             Case{"1", 10, false, true, "コンピュータ戦では", 0, 0, true},
             Case{"7", 0, true, false, "プレイヤーが投了しました。", 0, 0, true},
         }) {
        SCOPED_TRACE(game.message);
        // The journal of requests keeps growing over the cases, so only the difference belongs to
        // this one.
        const int earlier = Count(Asked("gme/top"));
        global.localUseLifeNumber = 0;
        // Puts a stored game in place again, because the cases with a report have cleared it.
        BreakPlayData::instanse().SetDataOnline({.gameMode = GameMode::ONLINE_FREE});
        screen->setUp() = {.userIdBlack = game.black, .userIdWhite = "-2", .waitNpcPlayFlg = game.waitingForOpponent};
        screen->Show({.numBlack = game.numBlack, .numWhite = 64 - game.numBlack, .retireFlg = game.retired});
        // Before the plates are in: the player may close the game at any moment of his result.
        StepSeconds(0.5);
        EXPECT_EQ(Count(Asked("gme/top")) - earlier, game.reports);
        EXPECT_EQ(BreakPlayData::instanse().breakFlg, game.kept) << "the game is kept to be resumed";
        EXPECT_FALSE(Sees(game.message));
        StepSeconds(11);
        EXPECT_TRUE(screen->isViewEnd());
        EXPECT_TRUE(Sees(game.message));
        for (Label* label : Visible<Label>(panel)) {
            if (Contains(label->text, game.message)) EXPECT_LT(label->PrintedSize().x, 600) << "clear of the edges";
        }
        // Asked a second time after the whole view has run, so that a report sent twice would be
        // noticed.
        EXPECT_EQ(Count(Asked("gme/top")) - earlier, game.reports);
        EXPECT_EQ(global.localUseLifeNumber, game.livesSpent);
    }
}

TEST_F(ResultScreenTest, AnOnlineReportThatFailsIsTriedAgainOverTheResultAndTakesItsSpinnerWithIt) {
    Create(GameMode::ONLINE_FREE, {.userIdBlack = "1", .userIdWhite = "-2"});
    // The answer is held back, so the report can only run out of time. The spinner stays hidden
    // while that happens.
    Withhold("gme/top");
    screen->Show({.numBlack = 40, .numWhite = 24});
    const ConnectDialog& spinner = *panel->GetBelow<ConnectDialog>();
    StepSeconds(0.2);
    EXPECT_FALSE(spinner.active()) << "the report is on its way, quietly";

    const Node* node = nullptr;
    ASSERT_TRUE(StepUntil([&] { return (node = Scenes::FindNode("ConnectErrorDialog")) && node->activeInTree(); }, 3));
    StepSeconds(0.4);
    // The good answer has to be in place before the tap, because the button sends the report again
    // at once. That makes three requests in all, counting those that failed before the dialog came
    // up.
    Answer("gme/top", Json(200));
    Tap(node->Get<ConnectErrorDialog>()->buttonYes->node().GetBelow<Widget>()->CanvasRect().Centre());
    StepSeconds(11);
    EXPECT_TRUE(screen->isViewEnd());
    EXPECT_THAT(Asked("gme/top"), SizeIs(3));
    EXPECT_FALSE(spinner.active());
}

// A streak is offered from the border on: 2 with a border of 2 is, 1 is not. A border of 1 offers
// nothing, even for a streak of 5, and a game between friends never does.
TEST_F(ResultScreenTest, OnlyAStreakThatReachesTheServersBorderIsOfferedForSharing) {
    struct Case {
        GameMode mode;
        int streak;
        int border;
        const char* boast;
    };
    for (const Case& game : {
             Case{GameMode::ONLINE_FREE, 2, 2, "フリー対戦で2連勝したよ"},
             Case{GameMode::ONLINE_FREE, 1, 2, nullptr},
             Case{GameMode::ONLINE_FREE, 5, 1, nullptr},
             Case{GameMode::ONLINE_RANKING, 4, 3, "トーナメントで4連勝したよ"},
             Case{GameMode::ONLINE_FRIEND, 9, 2, nullptr},
         }) {
        SCOPED_TRACE(game.streak);
        global.serverConstantsData.canRetryBorderLine = game.border;
        // For the friend game the streak of 9 is written to the free record, so there is one to
        // boast of and it is the mode that keeps the button away.
        const auto type = *UserRecord::TypeOf(game.mode == GameMode::ONLINE_RANKING ? GameMode::ONLINE_RANKING
                                                                                    : GameMode::ONLINE_FREE);
        UserRecord::instanse().OnWriteServerData("1", type,
                                                 MyJsonObject(R"({"seq_now":)" + std::to_string(game.streak) + "}"));
        // The screen of the case before would otherwise still be on the panel, and its sprites
        // would be counted by Shown.
        if (screen) screen->node().Destroy();
        Create(game.mode, {.userIdBlack = "1", .userIdWhite = "-2"});
        Show({.numBlack = 24, .numWhite = 40});
        // After a lost online game the buttons come only with this call. The game shown is a loss,
        // yet the streak in the record decides the offer.
        Await(screen->ShowLoseButton());
        ASSERT_EQ(!Shown("tweet").empty(), game.boast != nullptr);
        if (!game.boast) continue;

        TapSprite("tweet");
        StepSeconds(0.5);
        EXPECT_TRUE(Sees("連勝数を自慢しましょう"));
        TapSprite("icon_line");
        EXPECT_THAT(Journal::instance().openedAddresses.back(), testing::HasSubstr(EscapeUri(game.boast)));
    }
}

// The player is white and loses 24 to 40, which still earns him points to view.
TEST_F(ResultScreenTest, ATournamentGameEarnsPointsAndOffersNoRematch) {
    Create(GameMode::ONLINE_RANKING, {.userIdBlack = "-2", .userIdWhite = "1"});
    Show({.numBlack = 40, .numWhite = 24, .thinkingTime = 35, .stampCounter = 4});
    EXPECT_EQ(Sent("gme/top", "gt stone result rta nsa"), "gt=12 stone=2 result=2 rta=35 nsa=4");
    EXPECT_EQ(SentOrder("gme/top", "gt"), "gt pc stone bnum wnum turn ptime rta nat nsa nst result");
    EXPECT_EQ(GameBattleSaveData::instance().GetParam(GameBattleSaveData::ParamType::TOURNAMENT_GET_VIEW_POINT), 38);
    EXPECT_THAT(Shown("next"), IsEmpty());

    Await(screen->ShowLoseButton());
    EXPECT_THAT(Shown("retry"), IsEmpty());
    // With no rematch the button marked "next" leads back, so the callback noted is "back".
    TapSprite("next");
    EXPECT_THAT(calls, ElementsAre("back"));
}

// Hide is checked at two moments: during the movement, after 0.15 seconds, and at 0.25, when the
// buttons must be gone in both modes.
TEST_F(ResultScreenTest, AsTheScreenEndsOnlyTheOfflineButtonsSlideAway) {
    for (const auto& [mode, slides] : {std::pair{GameMode::ARCADE, true}, {GameMode::ONLINE_FREE, false}}) {
        SCOPED_TRACE(ToInt(mode));
        if (screen) screen->node().Destroy();
        Create(mode, {.userIdBlack = "1", .userIdWhite = "-2"});
        Show({.numBlack = 24, .numWhite = 40});
        // In the online mode the retry button is not there until this call, and the positions
        // below need it.
        if (mode == GameMode::ONLINE_FREE) Await(screen->ShowLoseButton());
        ASSERT_THAT(Shown("text_retry_jp"), SizeIs(1));
        ASSERT_THAT(Shown("red_flag"), SizeIs(1));
        const Vec2 before = Shown("text_retry_jp")[0]->CanvasRect().Centre();
        const Vec2 platesBefore = Shown("red_flag")[0]->CanvasRect().Centre();

        screen->Hide();
        StepSeconds(0.15);
        const std::vector<Sprite*> during = Shown("text_retry_jp");
        // A button that has already left counts as slid too, so the check does not depend on how
        // far the movement has come.
        EXPECT_EQ(during.size() != 1 || during[0]->CanvasRect().Centre() != before, slides) << "moved or gone";
        EXPECT_GT(Shown("red_flag")[0]->CanvasRect().Centre().y, platesBefore.y) << "the plates go up";
        StepSeconds(0.1);
        EXPECT_THAT(Shown("text_retry_jp"), IsEmpty()) << "they go with the screen";
    }
}

}  // namespace

}  // namespace luminar
