#pragma once

#include <optional>

#include "match/MatchPart.h"
#include "match/online/OnlinePlay.h"
#include "match/screen/MatchScreen.h"
#include "ui/screen/ScreenController.h"

namespace luminar {

class ResultFlow;

/// Runs the "Game" scene, one game at a time, in every mode. It is the state machine and the frame step; what a state
/// does is the work of one of its parts (see `MatchPart`).
///
///     on one device   INIT → READY → SET_ROOM → the turns → VIEW_RESULT → READY, or the turns again
///     resumed         INIT_BREAK_GAME → the turns …
///     online          INIT → SET_ROOM → CHECK_STATE → READY → READY_OK → CONNECT_GAME_START → SET_DATA → VIEW_COLOR →
///                     the turns → VIEW_RESULT → CHECK_STATE or END_ONLINE_GAME
///     a recorded game INIT_VIEW_HISTORY → VIEW_HISTORY
class GameController final : public ScreenController, public MatchHost {
public:
    using State = GameState;
    using PlayerLeaveState = luminar::PlayerLeaveState;
    using CameraPosType = luminar::CameraPosType;

    static Component& BuildScene() { return CreateScene<GameController>(); }

    Match& match() override { return game; }
    MatchScreen& screen() override { return views; }
    OnlinePlay& online() override { return onlinePlay.value(); }

    State state() const override { return currentState; }
    void ChangeState(State nextState) override;
    void AbandonGame() override;

    void OnClickReady();
    void OnClickLeaveFromReadyState();
    void OnClickToCollection() { ChangeState(State::TO_COLLECTION); }
    void OnClickResultNext() override;
    void OnClickResultRetry() override;
    void OnClickResultBack() override;
    void SetPlayCount() override;

private:
    void Start() override;
    void Step() override;

    State ChooseFirstState();
    void EndState(State nextState);
    void StartState();

    void CreateParts();
    void StartInit();
    MatchScreen::BarActions BarActions();
    Routine Open();
    Routine OpenBreakGame();
    Routine LeaveTo(std::string scene);

    Match game;
    MatchScreen views;
    State currentState = State::INIT;

    /// A recorded game has none of the parts below.
    Ref<MatchDialogs> dialogs;
    Ref<Entrance> entrance;
    Ref<ComputerPlayer> computer;
    Ref<MatchSetUp> setUp;
    Ref<TurnCycle> turns;
    Ref<ResultFlow> results;
    Ref<MatchMenu> menu;
    std::optional<OnlinePlay> onlinePlay;
};

}  // namespace luminar
