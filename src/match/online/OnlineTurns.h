#pragma once

#include <set>

#include "match/online/OnlinePlay.h"

namespace luminar {

struct ReceiveData;

/// The moves, resignations and progress data that pass between the members during a game. Every member keeps a board
/// of his own, and takes a received call only when his board has come to the turn that it belongs to.
class OnlineTurns final : public OnlinePart {
public:
    using OnlinePart::OnlinePart;

    /// `Match::startPlayUserId` has black.
    void StartGame(std::string whitePlayer);
    const std::string& MoverId() const;

    void UpdatePlayerWait();
    /// The master's, in every frame: gives the game's data to those who ask for it.
    void AnswerRequests();
    /// In PLAYER_WAIT.
    std::string GetProgressData() const;

private:
    // Each of these says whether the call is done with.
    bool Take(const ReceiveData& call);
    bool TakeMove(const ReceiveData& call);
    bool AnswerStartRequest(const ReceiveData& call);
    bool AnswerProgressRequest(const ReceiveData& call);

    void TakeGiveUp(const ReceiveData& call);
    bool StandInForAbsent();
    /// Ends the game without a result, and without a word when `msg` is empty.
    void ForceEndGame(const std::string& msg);
    void AfterForcedEnd();

    /// Kept here because a player's record goes when he leaves, while a spectator may still be watching the last moves.
    std::string whiteUserId;
    /// The actors who have been sent this game. Once is enough: every answer goes to the whole room, so a member who
    /// keeps asking would have the master flood it.
    std::set<int> answered;
};

}  // namespace luminar
