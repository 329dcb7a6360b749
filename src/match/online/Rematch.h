#pragma once

#include "match/online/OnlinePlay.h"
#include "online/session/BlockCheck.h"
#include "online/session/PhotonConnectManager.h"

namespace luminar {

/// From a result straight into a room, without the lobby's screen. Whatever fails ends in a message and the lobby.
class Rematch final : public OnlinePart {
public:
    Rematch(MatchHost& host, const CommonParts& common);

    /// Finds the next opponent for a tournament's winner who is left alone.
    Routine ConnectRematchTornament();
    /// Back into the room that the player has just lost in.
    Routine ConnectRematchPhotonRoom();

private:
    using ResultType = PhotonConnectManager::ConnectResultType;

    Routine ConnectRematchTornamentCreateRoom();
    /// Leaves the room just joined if a blocked user is in it.
    Routine AvoidBlocked();
    void EnterRoom();
    Routine GiveUp(std::string message, float hideTime = 0);

    /// Keeps a request's answer in `result`.
    PhotonConnectManager::ResultCallback Noting();
    bool Succeeded() const { return result == ResultType::SUCCESS; }

    PhotonConnectManager& pcm;
    std::string retryRoomName;
    BlockCheck blockCheck;
    ResultType result = ResultType::ERROR_COMMON;
};

}  // namespace luminar
