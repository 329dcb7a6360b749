#pragma once

#include "core/Enums.h"
#include "online/session/PhotonConnectManager.h"

namespace luminar {

class ConnectJsonObject;

/// Gets the player into a lobby, and from there into a room: by a search, by its name or by opening one. It shows
/// nothing; each routine leaves its answer in `outcome()`.
class LobbyMatchmaker final : public Object {
public:
    enum class Outcome {
        SUCCESS,
        /// The connection is gone, or the room would not have the player however often he tried.
        FAILED,
        SERVICE_FULL,
        /// After these three the player is in the lobby, and may try something else.
        NOT_CREATED,
        ROOM_GONE,
        BLOCKED,
    };

    /// `request` asks the game server who blocks whom.
    LobbyMatchmaker(GameMode gameMode, Ref<ConnectJsonObject> request) : gameMode(gameMode), connectObject(request) {}

    /// Ends any connection that there is, and starts afresh.
    Routine ConnectLobby();
    /// Looks a few times for somebody who waits with the player's rules, and else opens a room to wait in.
    Routine ConnectRandomRoom();
    Routine ConnectJoinRoom(std::string roomName);
    Routine CreateFriendRoom(std::vector<std::string> permittedUserIds);
    Routine CreatePasswordRoom(std::string password);

    Outcome outcome() const { return lastOutcome; }

private:
    using ConnectResultType = PhotonConnectManager::ConnectResultType;

    PhotonConnectManager::ResultCallback KeepResult();
    /// False, with the outcome FAILED, when the connection has been lost.
    bool StillInLobby();
    PropertyTable OwnRoomProperties() const;
    Routine ConnectCreateRoom(std::string roomName, PropertyTable properties, int maxPlayers);
    /// Leaves the room again, with the outcome BLOCKED, when a member blocks the player or is blocked by him.
    Routine LeaveIfBlocked();

    GameMode gameMode;
    Ref<ConnectJsonObject> connectObject;
    Outcome lastOutcome = Outcome::FAILED;
};

}  // namespace luminar
