/*
 * Prepares games from the player's choices and leads them to their first turn. A new game, a retry
 * and a resumed offline game all pass through SetInitOfflineData, which picks the mode's set-up;
 * that one names the opponents, gets a fresh board from InitGameData and fixes who starts. A new
 * game then enters SET_ROOM for the entrance, while a retry goes straight to its first turn.
 * SeatPlayers must have run before, as the set-ups use the icons unchecked.
 */
#include "match/play/MatchSetUp.h"

#include "client/icons/GameUserIconObject.h"
#include "core/GlobalData.h"
#include "core/user/UserData.h"
#include "engine/LevelData.h"
#include "match/online/OnlineStart.h"
#include "match/play/ComputerPlayer.h"
#include "match/play/DailyPieces.h"
#include "match/screen/Entrance.h"
#include "match/screen/MatchDialogs.h"
#include "match/screen/MatchScreen.h"
#include "matchview/bars/GameBottomObject.h"
#include "matchview/bars/GameTopObject.h"
#include "matchview/board/GameBoardObject.h"
#include "modes/arcade/GameReadyArcadeViewer.h"
#include "modes/data/DailyDataManager.h"
#include "modes/ready/GameReadyManager.h"
#include "online/session/RPCManager.h"
#include "platform/Application.h"
#include "results/GameResultManager.h"
#include "ui/screen/AllFadeObject.h"

namespace luminar {

namespace {

using namespace Constants;

DateTime SelectedDate() {
    const GlobalData& global = GlobalData::instance();
    const int year = global.serverTime.Year();
    const int month = global.serverTime.Month();
    // Kept within the server's current month: day 31 becomes 30 in a month of 30 days, and 0
    // becomes 1.
    return DateTime::From(year, month, std::clamp(global.dailySelectDay, 1, DateTime::DaysInMonth(year, month)));
}

}  // namespace

void MatchSetUp::SeatPlayers(MatchDialogs& dialogs) {
    const std::string bottomId = match.IsLocalFriend() ? NPC_USER_ID_LOCAL_FRIEND_1 : UserData::OwnId();
    const std::string topId = match.IsLocalFriend() ? NPC_USER_ID_LOCAL_FRIEND_2 : NPC_USER_ID;
    screen.CreateUserIcon(bottomId).SetClickAction(Bind(&dialogs, &MatchDialogs::ShowRecordDialog));
    screen.CreateUserIcon(topId);
    screen.objBottom->SetUserId(bottomId, match.gameMode);
    screen.objTop->SetUserId(topId, match.gameMode);
}

void MatchSetUp::InitGameData(int ailevel) {
    match.aiLevelIndex = ailevel;
    match.retireFlg = false;
    match.myTurnFlg = false;
    if (match.techniqueObject) match.techniqueObject->ClearData();
    // Replaces the whole board of the last game. Level and board have to be in place before
    // computer.StartGame, which reads both.
    match.board.emplace().SetAi(Levels::AI_LABEL_TABLE.at(ailevel).aiType);
    InitBoard();
    computer.StartGame();
}

void MatchSetUp::InitBoard() {
    screen.SetColors(GridState::EMPTY);
    // Without a board only the colours are reset.
    if (!match.board) return;
    match.board->InitBoardData(true);
    screen.boardObj->ClearCanGrid();
    screen.boardObj->ClearCursorObj();
    screen.ShowPosition(*match.board);
}

void MatchSetUp::SetStartPlayer() {
    const PhotonGameManager& pgm = RPCManager::instance().pgm();
    const GamePlayer first =
        Application::random().Next(PLAYER_NUM) == 0 ? pgm.GetBattlePlayer1() : pgm.GetBattlePlayer2();
    match.startPlayUserId = first ? first->userId : "";
}

void MatchSetUp::StartOfflineGame() {
    // Fixed once at the start. A retry keeps this date, even if the server's month has changed
    // meanwhile.
    if (match.gameMode == GameMode::DAILY) match.dailyDate = SelectedDate();
    match.retry = 0;
    SetInitOfflineData();
    host.ChangeState(GameState::SET_ROOM);
}

void MatchSetUp::RestartOfflineGame() {
    // Set before the set-up runs; StartOfflineGame is what resets it to 0.
    if (match.IsSolo()) match.retry = 1;
    SetInitOfflineData();
    screen.ShowBars();
    entrance.StartMusic();
    StartFirstTurn();
}

void MatchSetUp::SetInitOfflineData() {
    match.playTime = 0;
    if (match.gameMode == GameMode::ARCADE) SetInitArcadeData();
    if (match.gameMode == GameMode::DAILY) SetInitDailyData();
    if (match.gameMode == GameMode::LOCAL_FRIEND) SetInitLocalFriend();
}

void MatchSetUp::SetInitArcadeData() {
    SetInitComputerGame(GlobalData::instance().arcadeSelectLevelIndex);
}

void MatchSetUp::SetInitDailyData() {
    const auto day = DailyDataManager::instance().GetDailyData(match.dailyDate);
    SetInitComputerGame(day->ailevel);
    // These two come after SetInitComputerGame, which assigns the whole setUp and would wipe them.
    screen.managerResult->setUp().dailyDate = match.dailyDate;
    screen.managerResult->setUp().hasPieceNum = pieces.CreatePieceObj(*day);
}

void MatchSetUp::SetInitComputerGame(int level) {
    const auto opponent = GlobalData::instance().GetUserInfo(NPC_USER_ID);
    // Levels count from 0 inside and from 1 on the screen: level 4 is shown as "Lv 5".
    opponent->userNameIn = fmt::format("{} Lv {}", GetAiName(level), level + 1);
    screen.objTop->SetUserInfoData(opponent);
    screen.GetUserIconObject(NPC_USER_ID)->SetUserIconNpc(GetNpcIconType(level));
    InitGameData(level);

    std::string black = UserData::OwnId();
    std::string white = NPC_USER_ID;
    // Black begins. Index 0 leaves the user black; any other value swaps the ids, so that the
    // computer is black and starts.
    if (GlobalData::instance().offlineSelectColorIndex != 0) std::swap(black, white);
    match.startPlayUserId = black;
    // Has to follow InitGameData, because InitBoard sets the colours to EMPTY.
    screen.SetColors(match.MyColor());
    screen.managerResult->setUp() = {.userIdBlack = black, .userIdWhite = white, .aiLevel = level};
}

void MatchSetUp::SetInitLocalFriend() {
    const auto seat = [this](PlayerBar& bar, const char* userId, int iconIndex) {
        bar.SetUserInfoData(GlobalData::instance().GetUserInfo(userId));
        screen.GetUserIconObject(userId)->SetUserIconNpc(GetNpcIconType(iconIndex));
    };
    seat(*screen.objBottom, NPC_USER_ID_LOCAL_FRIEND_1, NPC_DEFAULT_LOCAL_FRIEND_1_ICON_INDEX);
    seat(*screen.objTop, NPC_USER_ID_LOCAL_FRIEND_2, NPC_DEFAULT_LOCAL_FRIEND_2_ICON_INDEX);
    // Board and worker are set up here too, although two people play; without this call there
    // would be no new board.
    InitGameData(GlobalData::instance().arcadeSelectLevelIndex);

    match.startPlayUserId = NPC_USER_ID_LOCAL_FRIEND_1;
    screen.SetColors(GridState::BLACK);
    screen.managerResult->setUp() = {.userIdBlack = NPC_USER_ID_LOCAL_FRIEND_1,
                                     .userIdWhite = NPC_USER_ID_LOCAL_FRIEND_2};
}

Routine MatchSetUp::StartSetRoomOffline() {
    CommonNGUISprite& cover = AllFadeObject::instance().spFade;
    entrance.StandAtDoor();
    screen.managerReady->Hide();
    // The cover closes over the ready screen while that one hides. It opens again only when the
    // fade time is over and the ready screen reports its end, whichever is later.
    cover.Fade(0, 1, FADE_TIME);
    co_await Seconds(FADE_TIME);
    co_await Until([this] { return screen.managerReady->isViewEnd(); });
    cover.Fade(0, FADE_TIME);
    co_await Seconds(FADE_TIME);

    co_await entrance.FlyIn(match.IsLocalFriend());
    // Other modes have no colour to announce.
    if (match.gameMode == GameMode::DAILY) co_await entrance.AnnounceColor(TossedColor());
    screen.ShowBars();
    co_await entrance.Finish();
    entrance.StartMusic();
    StartFirstTurn();
}

/// EMPTY on a day that does not leave the colours to chance.
GridState MatchSetUp::TossedColor() const {
    const auto day = DailyDataManager::instance().GetDailyData(match.dailyDate);
    return day && day->selectColorType == DailyData::SelectColorType::RANDOM ? match.MyColor() : GridState::EMPTY;
}

void MatchSetUp::StartFirstTurn() {
    // Only NPC_USER_ID is played by the computer. The ids of two local friends differ from it, so
    // their game begins with PLAYER_START.
    host.ChangeState(match.startPlayUserId == NPC_USER_ID ? GameState::AI_START : GameState::PLAYER_START);
}

void MatchSetUp::StartBreakGame() {
    BreakPlayData& record = BreakPlayData::instanse();
    match.startPlayUserId = record.startPlayerId;
    match.aiLevelIndex = record.aiLevel;
    match.retry = record.retry;
    match.playCount = record.playCount;
    if (match.onlineFlg()) {
        host.online().start.SetInitOnlineBreakData();
    } else {
        // Must come before the set-up, which reads these choices and works out the starting player
        // from them again.
        RestoreChoices(record);
        SetInitOfflineData();
    }

    // Time and position go in after the set-up, which has zeroed the one and made an empty board
    // for the other.
    match.playTime = record.playTime;
    record.board->Copy(*match.board);
    // The techniques already named count on, as they would have without the break.
    if (match.techniqueObject && record.techniqueObject) record.techniqueObject->Copy(*match.techniqueObject);
    // Cleared only after the last value has been read from it.
    record.Clear();
    // Reads the moves from the board's history, so it needs the copied board.
    pieces.Restore();

    screen.ShowPosition(*match.board);
    screen.managerReady->Hide();
    screen.ShowBars();
    entrance.ShowBoard();
    entrance.StartMusic(false);
}

/// Puts back what the player chose on the ready screen. The set-up reads it, and so does a retry.
void MatchSetUp::RestoreChoices(const BreakPlay& record) {
    GlobalData& global = GlobalData::instance();
    // The record keeps the starter and not the chosen colour. If the computer started, index 1
    // makes SetInitComputerGame swap the ids and give it black again.
    global.offlineSelectColorIndex = record.startPlayerId == NPC_USER_ID ? 1 : 0;
    if (match.IsLocalFriend()) {
        record.ruleSetData.Copy(global.selectRuleSetData);
    } else if (match.gameMode == GameMode::DAILY) {
        match.dailyDate = record.dailySelectDate;
        // The date serves the resumed game and its retries; the day serves SelectedDate when a new
        // game is started.
        global.dailySelectDay = record.dailySelectDate.Day();
    } else {
        global.arcadeSelectLevelIndex = record.arcadeSelectIndex;
        screen.managerReady->arcade().RememberStart(record.arcadeSelectIndex);
    }
}

}  // namespace luminar
