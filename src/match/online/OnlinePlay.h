#pragma once

#include "match/MatchPart.h"

namespace luminar {

class ComputerPlayer;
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
    OnlinePart(MatchHost& host, const CommonParts& common);

protected:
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

    MatchHost& host;
    OnlineReady& ready;
    OnlineStart& start;
    OnlineTurns& turns;
    LeaveWatch& leaveWatch;
    LeaveDialogs& leaveDialogs;
    OnlineEnd& end;
    RoomMembers& members;
    StampsAndChat& stamps;
};

}  // namespace luminar
