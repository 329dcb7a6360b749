#pragma once

#include "match/MatchPart.h"
#include "online/session/GamePlayerData.h"

namespace luminar {

class ComputerPlayer;
class DisconnectNotices;
class Entrance;
class MatchSetUp;
class LeaveDialogs;
class LeaveWatch;
class MatchDialogs;
class MatchMenu;
class OnlineEnd;
class OnlineReady;
class OnlineStart;
class OnlineTurns;
class PhotonGameManager;
class Rematch;
class RoomMembers;
class StampsAndChat;
class TurnCycle;

/// The parts that every mode has, and on which the online ones build.
struct CommonParts {
    MatchDialogs& dialogs;
    Entrance& entrance;
    ComputerPlayer& computer;
    MatchSetUp& setUp;
    TurnCycle& turns;
    MatchMenu& menu;
};

/// A part that only an online match has. It reaches its like through `host.online()`.
class OnlinePart : public MatchPart, protected CommonParts {
public:
    using Role = GamePlayerData::State;

    OnlinePart(MatchHost& host, const CommonParts& common);

protected:
    /// Where others are waiting, a message closes by itself.
    static constexpr float MESSAGE_HIDE_TIME = 2;

    /// The device's own. Does nothing outside a room.
    void PublishRole(Role role) const;

    PhotonGameManager& pgm;
};

/// The online side of a match: its parts, and their frame step.
struct OnlinePlay {
    /// Adds the parts to the controller's node, and starts the room's managers afresh.
    OnlinePlay(Node& node, MatchHost& host, const CommonParts& common);

    /// The parts' dialogs, once the screen stands.
    void CreateViews();
    /// The frame step. The controller has counted the play time, and polls the computer.
    void UpdateOnline();
    /// A turn begins: what is counted by the turn starts again.
    void OnPlayerStart();

    /// Whether the device's user is one of the two battle players.
    static bool IsBattlePlayer();
    /// Whether the master says that he has started a game, and not ended it.
    static bool IsMasterInGame();

    MatchHost& host;
    OnlineReady& ready;
    OnlineStart& start;
    OnlineTurns& turns;
    LeaveWatch& leaveWatch;
    DisconnectNotices& notices;
    LeaveDialogs& leaveDialogs;
    OnlineEnd& end;
    Rematch& rematch;
    RoomMembers& members;
    StampsAndChat& stamps;

private:
    void UpdateOnlineBeforCommon();
    void UpdateOnlineAfterCommon();
};

}  // namespace luminar
