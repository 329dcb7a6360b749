/*
 * Sends the remote calls of a match and sorts the ones that arrive. A sender checks the local role
 * where the call is reserved for one side, then hands a name and positional arguments to the
 * realtime client. On the other side OnRemoteCall leads from that name to a handler, which tests
 * the sender and the values and drops a bad call without an answer. Role grants and removals
 * change the participant table at once; the other accepted calls wait in the receive queue for the
 * game screen.
 */
#include "online/session/PhotonGameManager.h"

#include "base/EnumName.h"
#include "base/Numbers.h"
#include "core/GlobalData.h"
#include "core/user/UserData.h"
#include "engine/Grid.h"
#include "matchview/data/StampDataManager.h"
#include "online/session/RemoteCallDispatch.h"

namespace luminar {
namespace {

namespace rpc {
// These strings are what ties a sender to its handler on another device. Changing one, or the
// order or types of its arguments, cuts off members who still run a build with the old form.
constexpr char CHANGE_PLAYER_STATE[] = "OnReceiveRPCChangePlayerState";
constexpr char START_DATA[] = "OnReceiveRPCSendGameStartData";
constexpr char PROGRESS_DATA[] = "OnReceiveRPCProgressGameData";
constexpr char SET_LEAVE_FLG[] = "OnReceiveRPCSetLeaveFlg";
constexpr char SET_LEAVE_STATE[] = "OnReceiveRPCSetLeaveState";
constexpr char LOSE_BY_LEAVING[] = "OnReceiveRPCLosePlayerLeaveRoom";
constexpr char LEAVE_PLAYER[] = "OnReceiveRPCLeavePlayer";
constexpr char CAN_GAME_BACK[] = "OnReceiveRPCSendCanGameBack";
constexpr char FORCE_END[] = "OnReceiveRPCForceEndRoundScene";
constexpr char REQUEST_START_DATA[] = "OnReceiveRPCRequestStartData";
constexpr char REQUEST_PROGRESS_DATA[] = "OnReceiveRPCRequestProgressGameData";
constexpr char MOVABLE[] = "OnReceiveRPCMovable";
constexpr char GIVE_UP[] = "OnReceiveRPCGiveUp";
constexpr char LEAVE_ROOM[] = "OnReceiveRPCLeaveRoom";
constexpr char REQUEST_CAN_GAME_BACK[] = "OnReceiveRPCRequestCanGameBack";
constexpr char PUSH_STAMP[] = "OnReceiveRPCPushStamp";
}  // namespace rpc

// The role is read anew at each call, so after a switch of master the same screen code starts or
// stops sending by itself.
void CallAsMaster(CallTarget target, const char* name, RemoteArguments arguments) {
    if (Realtime().IsMaster()) Realtime().Call(target, name, std::move(arguments));
}

// The mirror image of CallAsMaster: the master holds the data that is asked for, so it sends
// itself no request.
void CallMaster(const char* name, RemoteArguments arguments = {}) {
    if (!Realtime().IsMaster()) Realtime().Call(CallTarget::MASTER, name, std::move(arguments));
}

bool IsLocalActor(int actorNumber) {
    return actorNumber == Realtime().localMember().actorNumber;
}

/// Only in these rooms are the others asked whether the computer should take a dropped player's seat.
bool MembersDecideOnLeavers() {
    const GameMode mode = GlobalData::instance().gameMode;
    return mode == GameMode::ONLINE_FRIEND || mode == GameMode::ONLINE_PASSWORD;
}

/// Once two have met, the room makes space for spectators, which also hides it from random matching.
void OpenRoomToSpectators() {
    const RoomInfo room = RoomProperties::CurrentRoom();
    // The second test makes this happen once: a room already widened is left alone when further
    // members enter.
    if (room.playerCount < Constants::PLAYER_NUM || room.maxPlayers == Constants::RANDAM_MUTCHI_MAX_PLAYER_MAX) return;
    // Works on a copy of the current properties, so that those SetOwnProperties does not write
    // still go into the new options.
    PropertyTable properties = room.properties;
    RoomProperties::SetOwnProperties(properties, GlobalData::instance().gameMode);
    Realtime().ChangeRoom(RoomProperties::CreateRoomOption(properties, Constants::RANDAM_MUTCHI_MAX_PLAYER_MAX));
}

}  // namespace

void PhotonGameManager::Init() {
    ResetParticipants();
    ClearReceiveData();
}

void PhotonGameManager::SelectBattlePlayer() {
    // Each grant goes to all, so the master's own table changes through the same handler as
    // everyone else's. On another member the choice is made but nothing is sent.
    for (const auto& [actorNumber, role] : ChooseBattlePlayers()) SendRPCChangePlayerState(actorNumber, role);
}

void PhotonGameManager::OnMemberEntered(const RoomMember& member) {
    NoteEntry(member);
    // Every member notes the entry, but the room is changed by the master alone.
    if (Realtime().IsMaster()) OpenRoomToSpectators();
}

// Sending

void PhotonGameManager::SendRPCChangePlayerState(int targetPlayerId, Role playerState) {
    CallAsMaster(CallTarget::ALL, rpc::CHANGE_PLAYER_STATE, {targetPlayerId, ToInt(playerState)});
}

void PhotonGameManager::SendRPCSendGameStartData(int targetPlayerId, std::string startGameData) {
    // The call reaches all the others though it is meant for one: each receiver compares the actor
    // number with its own and drops what is not addressed to it.
    CallAsMaster(CallTarget::OTHERS, rpc::START_DATA, {targetPlayerId, startGameData});
}

void PhotonGameManager::SendRPCProgressGameData(int targetPlayerId, std::string sendData) {
    CallAsMaster(CallTarget::OTHERS, rpc::PROGRESS_DATA, {targetPlayerId, sendData});
}

void PhotonGameManager::SendRPCSetLeaveFlg(std::string targetUserId, bool flg) {
    CallAsMaster(CallTarget::OTHERS, rpc::SET_LEAVE_FLG, {targetUserId, flg});
}

void PhotonGameManager::SendRPCSetLeaveState(std::string targetUserId, PlayerLeaveState state) {
    CallAsMaster(CallTarget::OTHERS, rpc::SET_LEAVE_STATE, {targetUserId, ToInt(state)});
}

void PhotonGameManager::SendRPCLosePlayerLeaveRoom(std::string targetUserId) {
    CallAsMaster(CallTarget::OTHERS, rpc::LOSE_BY_LEAVING, {targetUserId});
}

void PhotonGameManager::SendRPCLeavePlayer(std::string targetUserId) {
    CallAsMaster(CallTarget::OTHERS, rpc::LEAVE_PLAYER, {targetUserId});
}

void PhotonGameManager::SendRPCSendCanGameBack(std::string targetUserId, bool resultState) {
    // True travels as 1 and false as 0. NONE, which is -1, is never sent from here.
    const CanBackState answer = resultState ? CanBackState::OK : CanBackState::NG;
    CallAsMaster(CallTarget::ALL, rpc::CAN_GAME_BACK, {targetUserId, ToInt(answer)});
}

void PhotonGameManager::SendRPCForceEndRoundScene(int /*blackNum*/, int /*whiteNum*/, std::string msg) {
    CallAsMaster(CallTarget::OTHERS, rpc::FORCE_END, {msg});
}

void PhotonGameManager::SendRPCRequestGameStartData() {
    CallMaster(rpc::REQUEST_START_DATA);
}

void PhotonGameManager::SendRPCRequestProgressGameData() {
    CallMaster(rpc::REQUEST_PROGRESS_DATA);
}

void PhotonGameManager::SendRPCSetLeaveStateToMaster(std::string targetUserId, PlayerLeaveState state) {
    // Uses the same name as the master's own call, so one handler serves both directions and must
    // tell a request from an order.
    CallMaster(rpc::SET_LEAVE_STATE, {targetUserId, ToInt(state)});
}

void PhotonGameManager::SendRPCMovable(int turn, int grid) {
    // The sender gets no copy, so its own move does not come back through its queue.
    Realtime().Call(CallTarget::OTHERS, rpc::MOVABLE, {gameTransactionId, turn, grid});
}

void PhotonGameManager::SendRPCGiveUp(std::string giveupUserId) {
    // Unlike a move, this also returns to the sender, which learns of the resignation through the
    // queue like the rest. The id must be the sender's own, or every receiver drops the call.
    Realtime().Call(CallTarget::ALL, rpc::GIVE_UP, {gameTransactionId, giveupUserId});
}

void PhotonGameManager::SendRPCLeaveRoom(std::string leaveUserId) {
    Realtime().Call(CallTarget::OTHERS, rpc::LEAVE_ROOM, {leaveUserId});
}

void PhotonGameManager::SendRPCRequestCanGameBack(std::string transactionId) {
    // Does not go through CallMaster, so it is sent even when this member is the master.
    Realtime().Call(CallTarget::MASTER, rpc::REQUEST_CAN_GAME_BACK, {UserData::OwnId(), transactionId});
}

void PhotonGameManager::SendRPCPushStamp(StampType stampType) {
    Realtime().Call(CallTarget::OTHERS, rpc::PUSH_STAMP, {UserData::OwnId(), ToInt(stampType)});
}

// Receiving

void PhotonGameManager::OnRemoteCall(Call call) {
    // The names all differ, so a call is meant for one handler at most. A new call needs a name
    // above, a sender, a handler and a line here.
    Dispatch(call, rpc::CHANGE_PLAYER_STATE, this, &PhotonGameManager::OnReceiveRPCChangePlayerState);
    Dispatch(call, rpc::START_DATA, this, &PhotonGameManager::OnReceiveRPCSendGameStartData);
    Dispatch(call, rpc::PROGRESS_DATA, this, &PhotonGameManager::OnReceiveRPCProgressGameData);
    Dispatch(call, rpc::SET_LEAVE_FLG, this, &PhotonGameManager::OnReceiveRPCSetLeaveFlg);
    Dispatch(call, rpc::SET_LEAVE_STATE, this, &PhotonGameManager::OnReceiveRPCSetLeaveState);
    Dispatch(call, rpc::LOSE_BY_LEAVING, this, &PhotonGameManager::OnReceiveRPCLosePlayerLeaveRoom);
    Dispatch(call, rpc::LEAVE_PLAYER, this, &PhotonGameManager::OnReceiveRPCLeavePlayer);
    Dispatch(call, rpc::CAN_GAME_BACK, this, &PhotonGameManager::OnReceiveRPCSendCanGameBack);
    Dispatch(call, rpc::FORCE_END, this, &PhotonGameManager::OnReceiveRPCForceEndRoundScene);
    Dispatch(call, rpc::REQUEST_START_DATA, this, &PhotonGameManager::OnReceiveRPCRequestStartData);
    Dispatch(call, rpc::REQUEST_PROGRESS_DATA, this, &PhotonGameManager::OnReceiveRPCRequestProgressGameData);
    Dispatch(call, rpc::MOVABLE, this, &PhotonGameManager::OnReceiveRPCMovable);
    Dispatch(call, rpc::GIVE_UP, this, &PhotonGameManager::OnReceiveRPCGiveUp);
    Dispatch(call, rpc::LEAVE_ROOM, this, &PhotonGameManager::OnReceiveRPCLeaveRoom);
    Dispatch(call, rpc::REQUEST_CAN_GAME_BACK, this, &PhotonGameManager::OnReceiveRPCRequestCanGameBack);
    Dispatch(call, rpc::PUSH_STAMP, this, &PhotonGameManager::OnReceiveRPCPushStamp);
}

void PhotonGameManager::OnReceiveRPCChangePlayerState(Call call, int targetPlayerId, int playerState) {
    const auto role = static_cast<Role>(playerState);
    const RoomMember* target = GetPhotonPlayer(targetPlayerId);
    // The role arrives as a plain number that may match no enumerator, and the target may no
    // longer be in the room. In either case nothing is recorded.
    if (!call.fromMaster || !target || !IsEnumerator(role)) return;
    NoteGrant(*target, role);
    // Every member notes the grant, but only the one it concerns changes its own state, and only
    // if its player data exists.
    if (target->isLocal && MyPlayerData()) MyPlayerData()->ChangeState(role, true);
}

void PhotonGameManager::OnReceiveRPCSendGameStartData(Call call, int targetPlayerId, std::string startGameData) {
    if (call.fromMaster && IsLocalActor(targetPlayerId))
        Queue(call, ReceiveDataKey::SEND_GAME_START_DATA, startGameData);
}

void PhotonGameManager::OnReceiveRPCProgressGameData(Call call, int targetPlayerId, std::string sendData) {
    if (!call.fromMaster || !IsLocalActor(targetPlayerId)) return;
    // A player's move or resignation can overtake the progress data, and be no part of it. All else is.
    for (const ReceivedItem& item : GetReceiveDataList(false)) {
        // With MOVABLE, PUSH_STAMP and SEND_SET_LEAVE_FLG listed, only MOVABLE stays, and then the
        // progress data is queued. This must come before the Queue call below, or the new data
        // could be removed as well.
        if (item->key != ReceiveDataKey::MOVABLE && item->key != ReceiveDataKey::SEND_GIVE_UP) RemoveReceiveData(item);
    }
    Queue(call, ReceiveDataKey::SEND_GAME_DATA, sendData);
}

void PhotonGameManager::OnReceiveRPCSetLeaveFlg(Call call, std::string, bool) {
    // The arguments have no names because the whole list is queued as one payload.
    if (call.fromMaster) QueuePayload(call, ReceiveDataKey::SEND_SET_LEAVE_FLG);
}

void PhotonGameManager::OnReceiveRPCSetLeaveState(Call call, std::string targetUserId, int state) {
    const auto leaveState = static_cast<PlayerLeaveState>(state);
    // All that another member may ask of the master is the computer for a player who has really gone.
    const GamePlayer target = GetGamePlayerFromUserId(targetUserId);
    // Asking for PROXY for a player whose leaveFlg is still false fails here, and so does any
    // request in a room of another game mode.
    const bool fairRequest = Realtime().IsMaster() && MembersDecideOnLeavers() &&
                             leaveState == PlayerLeaveState::PROXY && target && target->leaveFlg;
    // The master's own order needs only a real enumerator. A fair request needs no such test,
    // having been matched against PROXY.
    if (fairRequest || (call.fromMaster && IsEnumerator(leaveState))) {
        QueuePayload(call, ReceiveDataKey::SEND_SET_LEAVE_STATE);
    }
}

void PhotonGameManager::OnReceiveRPCLosePlayerLeaveRoom(Call call, std::string targetUserId) {
    if (call.fromMaster && targetUserId == UserData::OwnId())
        Queue(call, ReceiveDataKey::SEND_LOSE_LEAVE_ROOM, targetUserId);
}

void PhotonGameManager::OnReceiveRPCLeavePlayer(Call call, std::string targetUserId) {
    // Takes effect at once and leaves no entry in the queue.
    if (call.fromMaster) RemoveGamePlayer(targetUserId);
}

void PhotonGameManager::OnReceiveRPCSendCanGameBack(Call call, std::string targetUserId, int resultState) {
    // Refuses NONE and any other number, so the value queued is always 0 or 1.
    const bool isAnswer = resultState == ToInt(CanBackState::OK) || resultState == ToInt(CanBackState::NG);
    if (call.fromMaster && isAnswer && targetUserId == UserData::OwnId())
        Queue(call, ReceiveDataKey::SEND_CAN_GAME_BACK, resultState);
}

void PhotonGameManager::OnReceiveRPCForceEndRoundScene(Call call, std::string msg) {
    if (call.fromMaster) Queue(call, ReceiveDataKey::SEND_FORCE_END_ROUND_STATE, msg);
}

void PhotonGameManager::OnReceiveRPCRequestStartData(Call call) {
    // Queues the actor number, the form in which SendRPCSendGameStartData addresses its reply. A
    // request that arrives at a member who is not the master is dropped, and the asker is not
    // told.
    if (Realtime().IsMaster()) Queue(call, ReceiveDataKey::REQ_GAME_START_DATA, call.sender.actorNumber);
}

void PhotonGameManager::OnReceiveRPCRequestProgressGameData(Call call) {
    if (Realtime().IsMaster()) Queue(call, ReceiveDataKey::REQ_GAME_DATA, call.sender.actorNumber);
}

void PhotonGameManager::OnReceiveRPCMovable(Call call, std::string, int turn, int grid) {
    const GamePlayer sender = GetGamePlayerFromUserId(call.sender.userId);
    // The master may send a move without holding a seat. Anyone else must be in the table as a
    // player, so a member who only watches cannot move.
    const bool mayMove = call.fromMaster || (sender && sender->isPlayer());
    // Turn 0 passes and -1 does not. The transaction id is not compared here; it travels in the
    // payload for whoever reads the queue.
    if (mayMove && turn >= 0 && Squares::IsSquare(grid)) QueuePayload(call, ReceiveDataKey::MOVABLE);
}

void PhotonGameManager::OnReceiveRPCGiveUp(Call call, std::string, std::string giveupUserId) {
    if (giveupUserId == call.sender.userId) QueuePayload(call, ReceiveDataKey::SEND_GIVE_UP);
}

void PhotonGameManager::OnReceiveRPCLeaveRoom(Call call, std::string leaveUserId) {
    if (leaveUserId == call.sender.userId) Queue(call, ReceiveDataKey::SEND_LEAVE_ROOM, leaveUserId);
}

void PhotonGameManager::OnReceiveRPCRequestCanGameBack(Call call, std::string userId, std::string) {
    // The transaction id is left unchecked here and goes on inside the payload.
    if (Realtime().IsMaster() && userId == call.sender.userId) QueuePayload(call, ReceiveDataKey::REQ_CAN_GAME_BACK);
}

void PhotonGameManager::OnReceiveRPCPushStamp(Call call, std::string userId, int stampType) {
    // The cast accepts any number, so IsPushStamp must approve the value before it is queued.
    const bool isStamp = StampDataManager::IsPushStamp(static_cast<StampType>(stampType));
    if (isStamp && userId == call.sender.userId) QueuePayload(call, ReceiveDataKey::PUSH_STAMP);
}

// Stores the sender's user id and master flag with the data, since the reader takes the item
// later, when the call itself is no longer at hand.
void PhotonGameManager::Queue(Call call, ReceiveDataKey key, decltype(ReceiveData::data) data) {
    Enqueue({key, std::move(data), call.sender.userId, call.fromMaster});
}

// Keeps the arguments in the order they were sent: for a move, transaction id, turn, grid.
void PhotonGameManager::QueuePayload(Call call, ReceiveDataKey key) {
    Queue(call, key, ReceiveData::EncodePayload(call.arguments));
}

}  // namespace luminar
