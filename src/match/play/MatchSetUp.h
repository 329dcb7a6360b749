#pragma once

#include "match/MatchPart.h"

namespace luminar {

class ComputerPlayer;
class DailyPieces;
class Entrance;
class MatchDialogs;

/// Makes a game ready for its first move, or for its next when it was interrupted: the board, the computer and,
/// offline, the two players.
class MatchSetUp final : public MatchPart {
public:
    MatchSetUp(MatchHost& host, ComputerPlayer& computer, DailyPieces& pieces, Entrance& entrance)
        : MatchPart(host), computer(computer), pieces(pieces), entrance(entrance) {}

    /// The icons and the names of an offline game's two players.
    void SeatPlayers(MatchDialogs& dialogs);

    /// A new board in the start position, and a new computer of that level.
    void InitGameData(int ailevel);
    /// Puts the board, if there is one, and its view back to the start, and hides the bars' colours.
    void InitBoard();
    /// Online: draws which battle player has black.
    void SetStartPlayer();

    /// Sets up what the ready screen has chosen, and enters SET_ROOM.
    void StartOfflineGame();
    /// The same game again, without the entrance.
    void RestartOfflineGame();
    /// SET_ROOM: the entrance, and then the first turn.
    Routine StartSetRoomOffline();

    /// Rebuilds the stored game, up to the turn that is to start.
    void StartBreakGame();

private:
    void SetInitOfflineData();
    void SetInitArcadeData();
    void SetInitDailyData();
    void SetInitLocalFriend();
    void SetInitComputerGame(int level);
    void RestoreChoices(const BreakPlay& record);
    GridState TossedColor() const;
    void StartFirstTurn();

    ComputerPlayer& computer;
    DailyPieces& pieces;
    Entrance& entrance;
};

}  // namespace luminar
