#pragma once

#include "friends/RelationScreen.h"

namespace luminar {

class RequestConfirmDialog;
class RequestListViewer;

/// The screen between an online game and the lobby, on which the player may befriend or block those he has played.
/// They are offered once.
class RequestController final : public RelationScreen {
public:
    enum class State { INIT, WAIT, VIEW_MESSAGE, CONNECT_GET_FRIEND_LIST, CONNECT_REQUEST, CONNECT_BLOCK, TO_LOBBY };

    static Component& BuildScene() { return CreateScene<RequestController>(); }

private:
    void Start() override { ChangeState(State::INIT); }
    void ChangeState(State next);
    Action GoTo(State next) { return Bind(this, &RequestController::ChangeState, next); }
    void SetHitEnabled(bool enabled);
    void Tell(std::string_view text);

    Routine Open();
    void CreateViews(std::optional<int> rankingPoints);
    void CreateDialogs();
    Routine LoadFriendList();

    void OnRequest(std::string userId);
    void OnBlock(std::string userId);
    /// What YES to the question leads to.
    State Confirmed() const;
    /// Hides whichever question is up.
    Routine Answer(State next);
    Routine Send(ConnectType type);
    Routine Leave();

    Ref<RequestListViewer> viewerList;
    Ref<CommonNGUIButtonBottom> button2Lobby;
    Ref<RequestConfirmDialog> dialogConfirmDialog;
    std::vector<std::string> opponents;
};

}  // namespace luminar
