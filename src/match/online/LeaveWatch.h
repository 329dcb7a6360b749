#pragma once

#include <set>

#include "core/util/TimeChecker.h"
#include "match/online/GamePayloads.h"
#include "match/online/OnlinePlay.h"

namespace luminar {

struct ReceiveData;

/// Looks after the seat of a battle player who has dropped out, and lets him come back. The master decides; the others
/// keep a copy, so that any of them can take over from him.
///
/// The seat is first kept open (WAIT), and then played by the computer (PROXY). Among strangers that follows once the
/// player's time for a move is up, and is final. Among friends somebody must ask for it, and the player may still
/// return.
class LeaveWatch final : public OnlinePart {
public:
    using OnlinePart::OnlinePart;

    /// Nothing here outlasts its game.
    void Reset();
    void OnPlayerStart();
    void Update();

    PlayerLeaveState StateOf(const std::string& userId) const { return dicPlayerLeaveState.ValueOr(userId); }
    const LeaveStates& leaveStates() const { return dicPlayerLeaveState; }
    /// For the debug label: each absent player's state and comebacks, and the time left of the wait.
    std::string Describe() const;
    /// From a game's progress data.
    void SetLeaveStates(const LeaveStates& states);
    bool KeepsSeatFor(const std::string& userId) const;

    /// The master's answer to a returning player who asks for the game. False when it must wait.
    bool LetBack(const std::string& userId, int actorNumber);
    /// Has the computer play for a player who is waited for, or asks the master for that.
    void ChooseComputer(const std::string& userId);

private:
    /// No game is under way, so no seat is kept.
    bool isPlayerLeaveTimming() const;

    void CheckLeaver(const std::string& userId);
    bool IsDeadlineOver(const std::string& userId);
    bool AnswerCanGameBack(const ReceiveData& call);
    void TakeLeaveState(const ReceiveData& call);

    /// The master's: `SetLeaveState` on every member.
    void Decide(const std::string& userId, PlayerLeaveState state);
    void SetLeaveState(const std::string& userId, PlayerLeaveState state);

    LeaveStates dicPlayerLeaveState;
    /// Comebacks in this turn.
    OrderedMap<std::string, int> dicPlayerLeaveCnt;
    /// Those who have left through the menu, and need not be waited for.
    std::set<std::string> departed;
    /// The actors who have been told whether they may come back. Once is enough: the answer goes to the whole room.
    std::set<int> answered;
    /// Runs while an absent player is to move.
    std::optional<TimeChecker> timecheckerOnlineWaitDC;
};

}  // namespace luminar
