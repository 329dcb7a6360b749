#pragma once

#include "title/TitleHost.h"
#include "title/stage/TitleStage.h"

namespace luminar {

class CommonLensFlare;
class TitleFlow;
class TitleMenuActions;
class TitleSelectObject;
class TitleStartEffect;

/// The title screen, hub of the game. It arrives at the logo or straight at the menu, works through whatever there is
/// to tell the player, and then waits for the start button or the menu. What its states show is up to its flows.
class TitleController final : public TitleHost {
public:
    static Component& BuildScene();

    State state() const override { return current; }
    void ChangeState(State next) override;
    void Tell(std::string message, State next) override;
    void TellAndThen(std::string message, glm::ivec2 size, Action next) override;
    void LeaveTo(std::string_view scene) override;

    void OnUpGameStart() override;
    void StopLensFlare() override;
    void RefreshBoards() override;
    TitleSelectBoardProfileObject& profileCard() const override;

private:
    void OnWake() override;
    void Start() override { ChangeState(State::INIT); }

    void StartState();
    Routine StartInit();
    Routine StartBootAnime();
    void StartWait();
    Routine StartShowMsgDialog();

    void CreateParts();
    void CreateFlows();
    template <class Flow>
    Flow& AddFlow();
    void CreateDebugLabel();
    void RefreshDebugLabel();
    Routine ResetRealtime();
    void SendErrorLog();

    /// Of the start button at the logo, or else of the ring.
    void SetHitEnable(bool enabled);
    void OnHoverGameStart(bool hover);

    /// Between the logo and the menu. None of them changes the state.
    void SetModeSelect();
    Routine StartAnimeModeSelect();
    Routine StartAnimeTitle();
    void StartLensFlare();
    Routine SweepLensFlare();

    TitleStage stage;
    Ref<TitleSelectObject> objSelect;
    Ref<TitleStartEffect> effectStart;
    Ref<CommonLensFlare> lensFlare;
    RoutineHandle lensFlareSweep;
    Ref<CommonNGUISprite> spVelmoraLogo;
    Ref<CommonNGUILabel> labelDebug;
    Ref<TitleMenuActions> menuActions;
    std::vector<Ref<TitleFlow>> flows;

    State current = State::INIT;
    std::string nextScene;
    /// The message of the message states, and what follows it.
    std::string msgText;
    glm::ivec2 msgSize = MESSAGE_SIZE;
    Action msgChainAction;
    /// False while the menu is open.
    bool flgCanStartButton = true;
    /// The scene arrived straight at the menu: every return to WAIT looks again for the front board's introduction.
    bool flgOpenBoardAnimeFinish = false;
};

}  // namespace luminar
