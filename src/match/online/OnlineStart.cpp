/*
 * Carries the controller from the room's door to PLAYER_START. In SET_DATA the paths part: the
 * master makes up an id and a starting player, while the others question him and search the
 * received calls until his answer is there. A fresh game goes through BeginGame and the showing of
 * the colours, a running one through SetProgressData straight to the turn, and both are set up in
 * SetGame.
 */
#include "match/online/OnlineStart.h"

#include "client/ConnectJsonObject.h"
#include "core/user/UserData.h"
#include "core/util/Util.h"
#include "match/online/GamePayloads.h"
#include "match/online/LeaveWatch.h"
#include "match/online/OnlineReady.h"
#include "match/online/OnlineTurns.h"
#include "match/online/RoomMembers.h"
#include "match/play/MatchSetUp.h"
#include "match/play/TurnCycle.h"
#include "match/screen/Entrance.h"
#include "match/screen/MatchScreen.h"
#include "matchview/bars/GameBottomObject.h"
#include "modes/ready/GameReadyManager.h"
#include "online/data/GameBattleSaveData.h"
#include "online/data/GameType.h"
#include "online/session/RPCManager.h"
#include "results/GameResultManager.h"
#include "ui/sound/SoundManager.h"

namespace luminar {

namespace {

using Viewer = GameReadyOnlineViewer;

constexpr int TRANSACTION_ID_LENGTH = 10;
constexpr float STAMP_TILE_TIME = 0.1f;
constexpr float STAMP_TILE_DELAY = 0.02f;
constexpr float STAMP_COVER_TIME = 0.7f;
constexpr float MID_GAME_MUSIC_FADE_TIME = 2;

}  // namespace

void OnlineStart::SendPlayerCustomProperties() {
    GamePlayerData::SetCustomProperties(*Realtime().localMember().properties, GamePlayerData::Key::GAME_STATE,
                                        host.state());
    Realtime().PublishLocalProperties();
}

/// While a routine waited, the player may have left the room, or lost it.
void OnlineStart::Proceed(GameState from, GameState to) {
    if (host.state() == from && !RPCManager::instance().pcm().errorDisconnectFlg()) host.ChangeState(to);
}

Routine OnlineStart::StartSetRoomOnline() {
    // A reconnecting member skips the entrance and does not go back to IN_ROOM, which would ask
    // the master for a role as a newcomer.
    if (!match.reconnectFlg) {
        entrance.StandAtDoor();
        co_await NextFrame();
        co_await entrance.FlyIn(false);
        co_await entrance.Finish();
        co_await screen.connectObject->Request(ConnectType::IN_ROOM, {{CSK_GAME_TYPE, ServerGameType(match.gameMode)}});
        // Published only after the entrance and the server request, since the master hands out a
        // role once he sees IN_ROOM.
        PublishRole(Role::IN_ROOM);
    }
    Proceed(GameState::SET_ROOM, GameState::CHECK_STATE);
}

Routine OnlineStart::StartConnectGameStart() {
    const GamePlayer opponent = pgm.GetOpponentOf(UserData::OwnId());
    const RequestForm form{{CSK_GAME_TYPE, ServerGameType(match.gameMode)},
                           {CSK_OPP_ID, opponent ? opponent->userId : Constants::NONE_SET_USER_ID}};
    co_await screen.connectObject->Request(ConnectType::START_GAME_ONLINE, form);
    Proceed(GameState::CONNECT_GAME_START, GameState::SET_DATA);
}

void OnlineStart::StartSetData() {
    // Closes the pairing: from here on a newcomer to an ordinary game becomes a spectator.
    match.playerSelectFlg = false;
    // While this is empty, the master leaves requests for start data in the queue, so nobody is
    // sent the last game's starting player.
    match.startPlayUserId.clear();
    match.canUpdateFlg = true;
    askedMaster = 0;
    SendPlayerCustomProperties();
    if (Realtime().IsMaster()) return;
    host.online().ready.Say(OnlinePlay::IsBattlePlayer() ? Viewer::State::PLAYER_SET_DATA : Viewer::State::SPECTOR,
                            Viewer::LABEL_MSG_WAIT);
}

void OnlineStart::UpdateSetData() {
    // Who has become the master while he asked for a running game has nobody left to ask.
    const bool stranded = askedMaster != 0 && (match.reconnectFlg || !OnlinePlay::IsBattlePlayer());
    if (Realtime().IsMaster() && !stranded && pgm.HasBattlePlayers()) {
        MakeGame();
    } else if (!Realtime().IsMaster() && OnlinePlay::IsMasterInGame()) {
        AskMaster();
        TakeGame();
    } else {
        host.online().ready.WaitForNextGame();
    }
}

void OnlineStart::MakeGame() {
    // Starts out equal to the last id, so that the loop runs at least once, and it draws again if
    // the new id is the same. Moves are told apart from the last game's by this id.
    std::string transactionId = pgm.gameTransactionId;
    while (transactionId == pgm.gameTransactionId) transactionId = Util::GetRandomString(TRANSACTION_ID_LENGTH);
    setUp.SetStartPlayer();
    BeginGame({transactionId, match.startPlayUserId});
}

/// A master who leaves takes the question with him, so each new one is asked again.
void OnlineStart::AskMaster() {
    const int master = Realtime().master()->actorNumber;
    // With 0 stored and actor 2 as master, 2 is stored and asked; the next call finds 2 again and
    // returns; if actor 5 takes over, he is asked in turn.
    if (std::exchange(askedMaster, master) == master) return;
    OnlinePlay::IsBattlePlayer() ? pgm.SendRPCRequestGameStartData() : pgm.SendRPCRequestProgressGameData();
}

void OnlineStart::TakeGame() {
    const auto isWanted = [this](const StartData& start) {
        // Taking one item changes the state, so further answers in the lists are dropped instead
        // of starting the game again. The starting player must be seated, since SetGame looks up
        // his opponent.
        return host.state() == GameState::SET_DATA && pgm.IsSeated(start.startPlayUserId);
    };
    for (const ReceivedItem& item : pgm.GetReceiveDataList(ReceiveDataKey::SEND_GAME_DATA, true)) {
        const std::optional<ProgressData> progress = ProgressData::Decode(item->text());
        if (!progress) continue;
        const auto& [first, second] = progress->players;
        // Only an empty seat is filled from the data; a record that is already there stays. This
        // has to precede isWanted, which tests the seats.
        if (!pgm.GetBattlePlayer1()) {
            pgm.SetGamePlayerData1(first.userId, first.photonPlayerId, first.userName, first.playerState,
                                   first.gameState, first.gameMode);
        }
        if (!pgm.GetBattlePlayer2()) {
            pgm.SetGamePlayerData2(second.userId, second.photonPlayerId, second.userName, second.playerState,
                                   second.gameState, second.gameMode);
        }
        if (pgm.HasBattlePlayers() && isWanted(progress->start)) SetProgressData(*progress);
    }
    for (const ReceivedItem& item : pgm.GetReceiveDataList(ReceiveDataKey::SEND_GAME_START_DATA, true)) {
        const std::optional<StartData> start = StartData::Decode(item->text());
        if (start && pgm.HasBattlePlayers() && isWanted(*start)) BeginGame(*start);
    }
}

void OnlineStart::BeginGame(const StartData& start) {
    SetGame(start);
    if (OnlinePlay::IsBattlePlayer()) {
        RememberOpponent();
        turns.SaveOnlineGame();
    }
    host.ChangeState(GameState::VIEW_COLOR);
}

void OnlineStart::SetProgressData(const ProgressData& progress) {
    match.onlineWaitNpcPlayState = progress.onlineWaitNpcPlayState;
    SetGame(progress.start);
    // Follows SetGame, which sets up a new game, and brings in the position already reached.
    progress.board.Copy(*match.board);
    if (progress.techniqueObject) match.techniqueObject = progress.techniqueObject;
    host.online().leaveWatch.SetLeaveStates(progress.leaveStates);

    // VIEW_COLOR is skipped for a running game, so its work is done here: the dialog goes, the
    // colours appear and the music starts.
    screen.managerReady->Hide();
    ShowColors();
    SoundManager::instance().PlayBgm(match.bgmType(), MID_GAME_MUSIC_FADE_TIME);
    host.ChangeState(GameState::PLAYER_START);
}

/// What every way into a game has in common. Both seats are taken.
void OnlineStart::SetGame(const StartData& start) {
    const std::string white = pgm.GetOpponentOf(start.startPlayUserId)->userId;
    pgm.gameTransactionId = start.gameTransactionId;
    match.startPlayUserId = start.startPlayUserId;
    match.reconnectFlg = false;
    setUp.InitGameData(Constants::ONLINE_CPU_AI_LEVEL);
    host.online().turns.StartGame(white);
    host.online().members.SeatPlayers();
    screen.managerResult->setUp() = {.userIdBlack = start.startPlayUserId,
                                     .userIdWhite = white,
                                     .waitNpcPlayFlg = match.IsWaitingGame() && !match.onlineBreakPlayFlg};
    if (match.onlineBreakPlayFlg) return;

    if (const GamePlayer opponent = pgm.GetOpponentOf(UserData::OwnId())) {
        match.onlineRetryCanFlg = static_cast<GameMode>(opponent->GetGameMode()) != GameMode::ONLINE_RANKING;
        GameBattleSaveData::instance().AddLobbyInvisibleRoomName(Realtime().roomName(), true);
    }
    Run(screen.objBottom->OpenStamp(STAMP_TILE_TIME, STAMP_TILE_DELAY));
    Run(screen.objBottom->OpenStampCover(STAMP_COVER_TIME));
}

void OnlineStart::RememberOpponent() {
    const std::string opponentId = pgm.GetOpponentOf(UserData::OwnId())->userId;
    GameBattleSaveData::instance().AddBattleUserId(opponentId, false);
    GameBattleSaveData::instance().AddRequestViewUserId(opponentId, false);
    GameBattleSaveData::instance().Save();
}

void OnlineStart::ShowColors() {
    // The bottom bar's user is asked, not the device's own, because a spectator has no colour.
    screen.SetColors(match.ColorOf(screen.objBottom->userId()));
    screen.ShowPosition(*match.board);
}

Routine OnlineStart::StartViewColorOnline() {
    screen.managerReady->Hide();
    co_await Until([this] { return screen.managerReady->isViewEnd(); });
    screen.managerReady->SetActive(false);

    co_await entrance.AnnounceColor(OnlinePlay::IsBattlePlayer() ? match.MyColor() : GridState::EMPTY);
    ShowColors();
    co_await entrance.Finish();
    entrance.StartMusic();
    Proceed(GameState::VIEW_COLOR, GameState::PLAYER_START);
}

void OnlineStart::SetInitOnlineBreakData() {
    // Must be set before SetGame, which reads it to leave out the stamps and the waiting flag of
    // the result.
    match.onlineBreakPlayFlg = true;
    match.onlineNpcPlayFlg = true;
    match.counters = BreakPlayData::instanse().counters;
    pgm.SeatAgainstNpc();

    // The colours of the interrupted game are kept: if the starting player was somebody else, the
    // computer now takes his place and has black.
    const bool hasBlack = UserData::IsOwnId(match.startPlayUserId);
    SetGame({pgm.gameTransactionId, hasBlack ? UserData::OwnId() : Constants::NPC_USER_ID});
    ShowColors();
}

}  // namespace luminar
