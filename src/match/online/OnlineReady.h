#pragma once

#include "match/online/OnlinePlay.h"
#include "modes/ready/GameReadyOnlineViewer.h"

namespace luminar {

/// Between the games of an online room (CHECK_STATE, READY and READY_OK): the master gives every member a role, and
/// the two whom he has seated say that they are ready.
class OnlineReady final : public OnlinePart {
public:
    using OnlinePart::OnlinePart;

    /// Puts the last game away, and enters CHECK_STATE in that role.
    void WaitForNextGame(Role role = Role::WAIT);

    void StartCheckState();
    void UpdateCheckState();
    void StartReady();
    void OnClickReady();
    /// A player who is alone starts a game against the computer.
    void StartReadyOk();
    void UpdateReadyOnline();

    /// The three steps that come before the state's own, in every frame.
    void EntoryUserList();
    void SelectPlayer();
    void CheckPlayerReady();

    /// Gives the waiting dialog its state and its message.
    void Say(GameReadyOnlineViewer::State state, std::string_view message);

private:
    bool IsInReadyStates() const;
    Role RoleOfNewcomer(const std::string& userId);
    void FollowPairing();
    void JoinGame();
};

}  // namespace luminar
