#pragma once

#include "match/MatchPart.h"

namespace luminar {

class ComputerPlayer;
class DailyPieces;
class MatchDialogs;

/// One move after another, from PLAYER_START to AI_END: whose turn it is, how long he has, the move itself with its
/// name and its animation, and passes.
class TurnCycle final : public MatchPart {
public:
    TurnCycle(MatchHost& host, MatchDialogs& dialogs, ComputerPlayer& computer, DailyPieces& pieces)
        : MatchPart(host), dialogs(dialogs), computer(computer), pieces(pieces) {}

    void StartPlayerStart();
    void StartPlayerEnd();
    void StartAIStart();
    void StartAIEnd();

    /// Plays a legal square in PLAYER_WAIT, and ignores anything else. With `checkMyTurn`, only on the own turn.
    void ClickGrid(int grid, bool checkMyTurn);
    /// The move of a player whose time has run out.
    void RandomClickGrid();

    /// Stops all that the turn has under way, and leaves the discs at rest.
    void Cancel();

    /// Writes the interrupted-game record. A game that only fills the wait for an opponent has none.
    void SaveOnlineGame() const;

    /// Called at the start of the player's turn when a daily game has nothing left to win.
    Action onPiecesLost;

private:
    void LateStep() override;

    bool EndOrPass(GameState afterPass);
    void ShowPassDialog(GameState nextState, GridState passer);
    void StartOfflineTurn();
    void StartOnlineTurn();
    void OfferMoves();
    int TimeLimit() const;
    void SaveOfflineGame() const;
    GameState AfterPlayer() const;

    void Play(int grid, bool madeHere);
    void ShowTechnique(int move, GridState putColor);
    Routine AnimetionBoardObject(GameState nextState);

    MatchDialogs& dialogs;
    ComputerPlayer& computer;
    DailyPieces& pieces;
};

}  // namespace luminar
