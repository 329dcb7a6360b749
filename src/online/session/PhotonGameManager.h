#pragma once

#include "core/StampType.h"
#include "online/session/ParticipantTable.h"
#include "online/session/RealtimeComponent.h"
#include "online/session/ReceiveQueue.h"
#include "online/session/RoomProperties.h"

namespace luminar {

/// The in-room half of online play: it keeps the participants in step with the room, sends the remote calls of a match,
/// and queues the ones it receives for the game screen.
///
/// Any member can send any call, so each receiver checks who did: the master's calls count only from the master, and a
/// call in a user's name only from that user.
class PhotonGameManager final : public RealtimeComponent, public ParticipantTable, public ReceiveQueue {
public:
    using ReceiveData = luminar::ReceiveData;
    using ReceiveDataKey = luminar::ReceiveDataKey;

    /// The master's answer to a player who asks to come back.
    enum class CanBackState { NONE = -1, NG, OK };

    /// Starts again from the room's current members, with an empty queue. The transaction id stays.
    void Init();
    /// The master fills the two seats: with those who hold one, then the last winner, then by order of entry. Nothing
    /// changes until the last winner is waiting again.
    void SelectBattlePlayer();

    static bool CheckSetTargetPropertie(const RoomInfo& roomInfo, CustomPropertyKey key) {
        return RoomProperties::CheckSetTargetPropertie(roomInfo, key);
    }

    // The master's calls, which do nothing on another member.
    void SendRPCChangePlayerState(int targetPlayerId, Role playerState);
    void SendRPCSendGameStartData(int targetPlayerId, std::string startGameData);
    void SendRPCProgressGameData(int targetPlayerId, std::string sendData);
    void SendRPCSetLeaveFlg(std::string targetUserId, bool flg);
    void SendRPCSetLeaveState(std::string targetUserId, PlayerLeaveState state);
    void SendRPCLosePlayerLeaveRoom(std::string targetUserId);
    void SendRPCLeavePlayer(std::string targetUserId);
    void SendRPCSendCanGameBack(std::string targetUserId, bool resultState);
    void SendRPCForceEndRoundScene(int blackNum, int whiteNum, std::string msg);

    // Calls to the master, which do nothing on the master.
    void SendRPCRequestGameStartData();
    void SendRPCRequestProgressGameData();
    void SendRPCSetLeaveStateToMaster(std::string targetUserId, PlayerLeaveState state);

    // Anyone's calls.
    void SendRPCMovable(int turn, int grid);
    void SendRPCGiveUp(std::string giveupUserId);
    void SendRPCLeaveRoom(std::string leaveUserId);
    void SendRPCRequestCanGameBack(std::string transactionId);
    void SendRPCPushStamp(StampType stampType);

    /// Names the current game, so that a move or resignation of another is never taken for one of this.
    std::string gameTransactionId;
    /// The game screen sets it, with `Bind`: the manager outlives the scene.
    Callback<const RoomMember&> OnMasterClientSwitched;

private:
    using Call = const RemoteCall&;

    void Step() override { profiles.Step(); }
    void OnMemberEntered(const RoomMember& member) override;
    void OnMemberChanged(const RoomMember& member, const PropertyTable&) override { NoteChange(member); }
    void OnMemberLeft(const RoomMember& member) override { NoteExit(member); }
    void OnMasterSwitched(const RoomMember& newMaster) override { OnMasterClientSwitched(newMaster); }
    void OnRemoteCall(Call call) override;

    void OnReceiveRPCChangePlayerState(Call call, int targetPlayerId, int playerState);
    void OnReceiveRPCSendGameStartData(Call call, int targetPlayerId, std::string startGameData);
    void OnReceiveRPCProgressGameData(Call call, int targetPlayerId, std::string sendData);
    void OnReceiveRPCSetLeaveFlg(Call call, std::string targetUserId, bool flg);
    void OnReceiveRPCSetLeaveState(Call call, std::string targetUserId, int state);
    void OnReceiveRPCLosePlayerLeaveRoom(Call call, std::string targetUserId);
    void OnReceiveRPCLeavePlayer(Call call, std::string targetUserId);
    void OnReceiveRPCSendCanGameBack(Call call, std::string targetUserId, int resultState);
    void OnReceiveRPCForceEndRoundScene(Call call, std::string msg);
    void OnReceiveRPCRequestStartData(Call call);
    void OnReceiveRPCRequestProgressGameData(Call call);
    void OnReceiveRPCMovable(Call call, std::string transactionId, int turn, int grid);
    void OnReceiveRPCGiveUp(Call call, std::string transactionId, std::string giveupUserId);
    void OnReceiveRPCLeaveRoom(Call call, std::string leaveUserId);
    void OnReceiveRPCRequestCanGameBack(Call call, std::string userId, std::string transactionId);
    void OnReceiveRPCPushStamp(Call call, std::string userId, int stampType);

    void Queue(Call call, ReceiveDataKey key, decltype(ReceiveData::data) data);
    void QueuePayload(Call call, ReceiveDataKey key);
};

}  // namespace luminar
