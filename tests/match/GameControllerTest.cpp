/*
 * Runs the match scene in stepped time and checks its states, its music, its messages and the game
 * it stores. Most of the setup lies in shared singletons: a test fills BreakPlayData or GlobalData
 * first, and the scene picks that up when EnterScene loads it. From then on nothing moves unless
 * StepSeconds or StepFrames lets time pass. Touches go straight to the camera's listener or, for
 * dialogs and passes, through Tap at a point of the canvas.
 */
#include "match/GameController.h"

#include "base/Numbers.h"
#include "core/MyJsonObject.h"
#include "core/remote/ServerSwitchData.h"
#include "core/user/UserData.h"
#include "engine/Board.h"
#include "match/menu/QuitDialogs.h"
#include "match/online/StampsAndChat.h"
#include "match/screen/MatchDialogs.h"
#include "matchview/board/GameBoardObject.h"
#include "matchview/board/GameCamera.h"
#include "platform/scene/Scenes.h"
#include "tests/core/RecordTest.h"
#include "tests/ui/KitTest.h"
#include "tests/ui/Music.h"
#include "ui/sound/SoundManager.h"

namespace luminar {
namespace {

class GameControllerTest : public RecordTest {
protected:
    // The moves must be legal in the order given, with black first; what Movable answers is not
    // looked at.
    static Board After(std::initializer_list<int> moves) {
        Board board;
        board.InitBoardData(true);
        for (const int move : moves) board.Movable(move);
        return board;
    }

    // Whatever the scene is to resume must be stored before this call. The controller belongs to
    // the scene just loaded, so take the reference anew after each entry.
    GameController& EnterScene() {
        Scenes::Register(Constants::SCENE_NAME_GAME, GameController::BuildScene);
        Scenes::Load(Constants::SCENE_NAME_GAME);
        StepSeconds(1);
        return *Scenes::FindNode("GameController")->Get<GameController>();
    }

    /// The player has black, and is to move.
    GameController& ResumeArcadeGame(std::initializer_list<int> moves = {Board::F5, Board::D6}) {
        BreakPlayData::instanse().SetDataArcade(GameMode::ARCADE, UserData::OwnId(), 0, After(moves), 0, {}, 0, 0, 0);
        return EnterScene();
    }

    // Hands the square to the listener that the camera would call, so a test needs no screen
    // position for it.
    static void Touch(GameController& controller, int grid) {
        controller.screen().cameraGame->GetEventListner(controller).onGrid(grid, true);
    }
};

TEST(Match, PlaysTheQuieterMusicOnlyForAPlayerAlone) {
    // For online modes the waiting state decides: while a game against the computer fills the
    // wait, the player counts as alone, and once that has ended he does not.
    const struct {
        GameMode mode;
        WaitNpcPlay waiting;
        BgmType music;
    } cases[]{
        {GameMode::ARCADE, WaitNpcPlay::NONE, BgmType::GAME_OFFLINE},
        {GameMode::DAILY, WaitNpcPlay::NONE, BgmType::GAME_OFFLINE},
        {GameMode::VIEW_HISTORY, WaitNpcPlay::NONE, BgmType::GAME_OFFLINE},
        {GameMode::LOCAL_FRIEND, WaitNpcPlay::NONE, BgmType::GAME_ONLINE},
        {GameMode::ONLINE_FREE, WaitNpcPlay::NONE, BgmType::GAME_ONLINE},
        {GameMode::ONLINE_FRIEND, WaitNpcPlay::PLAYING, BgmType::GAME_OFFLINE},
        {GameMode::ONLINE_RANKING, WaitNpcPlay::ENDED, BgmType::GAME_ONLINE},
    };
    for (const auto& [mode, waiting, music] : cases) {
        Match match;
        match.gameMode = mode;
        match.onlineWaitNpcPlayState = waiting;
        EXPECT_EQ(match.bgmType(), music) << ToInt(mode);
    }
}

TEST_F(GameControllerTest, ChatIsOnlyForPassPhraseRoomsWhoseSwitchIsANumberOtherThanZero) {
    // The order matters for the last case: "{}" follows a block that allowed chat, so it shows
    // that a missing switch turns chat off and does not leave the earlier answer standing. The
    // text "true" is no number and counts as off.
    const struct {
        const char* block;
        bool allowed;
    } cases[]{
        {R"({"CHAT":"0"})", false},    {R"({"CHAT":"1"})", true}, {R"({"CHAT":"2"})", true},
        {R"({"CHAT":"true"})", false}, {R"({"CHAT":1})", true},   {"{}", false},
    };
    for (const auto& [block, allowed] : cases) {
        ServerSwitchData::instance().ReadResponce(MyJsonObject(block));
        EXPECT_EQ(StampsAndChat::CanUseChat(GameMode::ONLINE_PASSWORD), allowed) << block;
        EXPECT_FALSE(StampsAndChat::CanUseChat(GameMode::ONLINE_FRIEND)) << block;
    }
}

TEST_F(GameControllerTest, AConfirmedRetryCallsTheMusicBackBeforeTheNextGameAsksForIt) {
    // Music has to be installed before the scene is entered, or there would be none to stop and
    // call back.
    Await(InstallMusic());
    BreakPlayData::instanse().SetDataLocalFriend(GameMode::LOCAL_FRIEND, Constants::NPC_USER_ID_LOCAL_FRIEND_1, 0,
                                                 After({Board::F5, Board::D6}), RuleSetData(""), 0, 0, 0);
    GameController& controller = EnterScene();
    SoundManager& sound = SoundManager::instance();
    ASSERT_TRUE(sound.isBgmPlaying());
    sound.StopBgm();  // whatever has silenced it, a retry brings it back

    controller.node().Get<QuitDialogs>()->ShowRetryDialog();
    StepSeconds(1);
    // The button is found by its picture among the dialog's visible sprites, so the test does not
    // depend on where it stands.
    const std::vector<Sprite*> buttons = Visible<Sprite>(*Scenes::FindNode("GameRetryConfirmDialog"));
    const auto retry = std::ranges::find(buttons, "button_text_retry_jp", &Sprite::pictureName);
    ASSERT_NE(retry, buttons.end());
    Tap((*retry)->CanvasRect().Centre());
    StepSeconds(0.25);
    EXPECT_TRUE(sound.isBgmPlaying()) << "a fifth of a second after the tap, before the new game starts";
}

TEST_F(GameControllerTest, DropsAStoredGameThatCannotGoOn) {
    BreakPlayData& record = BreakPlayData::instanse();
    const Action stores[]{
        [&] { record.SetDataOnline({.gameMode = GameMode::ONLINE_FRIEND, .board = After({})}); },
        [&] { record.SetDataDaily(GameMode::DAILY, "-2", 0, After({}), DateTime::From(2024, 12, 15), {}, 0, 0, 0); },
    };
    for (const Action& store : stores) {
        store();
        // This is the mode to fall back on. Seeing it in the match, with the state READY, shows
        // that the stored game was not resumed.
        GlobalData::instance().gameMode = GameMode::LOCAL_FRIEND;
        GameController& controller = EnterScene();
        EXPECT_EQ(controller.match().gameMode, GameMode::LOCAL_FRIEND);
        EXPECT_EQ(controller.state(), GameState::READY);
        EXPECT_FALSE(record.breakFlg);
    }
}

TEST_F(GameControllerTest, AGameIsStoredAtThePlayersTurnsFromTheThirdHalfMoveOn) {
    const BreakPlayData& record = BreakPlayData::instanse();
    {
        // With no half-move played the flag is down after entry, although a game had just been put
        // into the record.
        ResumeArcadeGame({});
        EXPECT_FALSE(record.breakFlg);
    }
    GameController& controller = ResumeArcadeGame();
    ASSERT_EQ(controller.state(), GameState::PLAYER_WAIT);
    ASSERT_TRUE(record.breakFlg);
    EXPECT_EQ(record.board->turns, 2);

    // C5 is the third half-move and the computer's answer the fourth, so the next stored position
    // has 4 turns.
    Touch(controller, Board::C5);
    StepSeconds(10);
    ASSERT_EQ(controller.state(), GameState::PLAYER_WAIT);
    EXPECT_EQ(record.board->turns, 4);
    EXPECT_EQ(record.board->CreateRecordData(), controller.match().board->CreateRecordData());
}

TEST_F(GameControllerTest, APassWaitsForATapAndHandsTheTurnToTheOtherSide) {
    // Black has no move here, and white has.
    const Board passing =
        After({Board::D3, Board::C3, Board::B3, Board::B2, Board::F5, Board::A3, Board::A1, Board::C1});
    // The two modes differ in who answers the pass: the computer, or a second player on the same
    // device.
    for (const GameMode mode : {GameMode::ARCADE, GameMode::LOCAL_FRIEND}) {
        BreakPlayData& record = BreakPlayData::instanse();
        if (mode == GameMode::ARCADE) {
            record.SetDataArcade(mode, UserData::OwnId(), 0, passing, 0, {}, 0, 0, 0);
        } else {
            record.SetDataLocalFriend(mode, Constants::NPC_USER_ID_LOCAL_FRIEND_1, 0, passing, RuleSetData(""), 0, 0,
                                      0);
        }
        GameController& controller = EnterScene();
        const Board& board = *controller.match().board;
        StepSeconds(5);
        EXPECT_EQ(controller.state(), GameState::PLAYER_START) << static_cast<int>(mode);
        // Eight moves fill places 0 to 7 of the history, so the pass is at 8. It is recorded
        // already, yet after five seconds the state still waits for the tap.
        EXPECT_EQ(board.GetHistory(8), Board::PASS);

        Tap({0, 0});
        StepSeconds(2);
        if (mode == GameMode::ARCADE) {
            // The computer has moved by now, so place 9 holds a square. In the shared game below,
            // white is still to choose, and the pass alone brings the turns to 9.
            EXPECT_TRUE(Board::IsSquare(board.GetHistory(9)));
        } else {
            EXPECT_EQ(controller.state(), GameState::PLAYER_WAIT);
            EXPECT_EQ(board.turns, 9);
            EXPECT_EQ(board.currentColor, GridState::WHITE);
        }
    }
}

TEST_F(GameControllerTest, LeavingTheTurnsStopsAMoveInMidAir) {
    GameController& controller = ResumeArcadeGame();
    Touch(controller, Board::C5);
    // Three frames are too few for the move to finish on the screen, so the state changes in the
    // middle of it.
    StepFrames(3);
    controller.ChangeState(GameState::VIEW_MESSAGE);
    for (const int grid : ALL_SQUARES) {
        // The view must jump to the match's board at once, without any time being run.
        EXPECT_EQ(controller.screen().boardObj->GetShownState(grid), controller.match().board->GetDisk(grid));
    }
    StepSeconds(5);
    EXPECT_EQ(controller.state(), GameState::VIEW_MESSAGE);
    // Two resumed half-moves and the player's own make 3. The interrupted move counts, and the
    // computer must not answer it.
    EXPECT_EQ(controller.match().board->turns, 3);
}

TEST_F(GameControllerTest, AMessageWaitsForTheOneBeforeIt) {
    GameController& controller = ResumeArcadeGame();
    MatchDialogs& dialogs = *controller.node().Get<MatchDialogs>();
    std::string closed;
    dialogs.Tell({.text = "一", .onClose = [&] { closed += "1"; }});
    // Its two seconds count from when it is shown. Five seconds pass behind the first message
    // without closing it, and one second after the tap it is still open.
    dialogs.Tell({.text = "二", .hideTime = 2, .onClose = [&] { closed += "2"; }});
    StepSeconds(5);
    EXPECT_EQ(closed, "");
    // The board takes no touches while a message is up, and gets them back when the last one has
    // closed.
    EXPECT_FALSE(controller.screen().boardObj->GetHitEnable());

    Tap({0, 0});
    StepSeconds(1);
    EXPECT_EQ(closed, "1");
    StepSeconds(2);
    EXPECT_EQ(closed, "12");
    EXPECT_TRUE(controller.screen().boardObj->GetHitEnable());
}

TEST_F(GameControllerTest, ReplaysARecordedGameOnce) {
    GlobalData::instance().gameMode = GameMode::VIEW_HISTORY;
    GlobalData::instance().gameHistoryData = GameHistoryData::Data{.gameRecord = "F5D6C5"};
    GameController& controller = EnterScene();
    EXPECT_EQ(controller.state(), GameState::VIEW_HISTORY);
    // E5 is white at the start and the first recorded move, F5, would turn it black. White
    // therefore means that the replay stands at its beginning.
    EXPECT_EQ(controller.screen().boardObj->GetShownState(Board::E5), GridState::WHITE);
    // The scene has taken the record out of the shared data, so entering again would not find it
    // there.
    EXPECT_FALSE(GlobalData::instance().gameHistoryData);
}

}  // namespace
}  // namespace luminar
