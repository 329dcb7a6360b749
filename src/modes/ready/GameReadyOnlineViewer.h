#pragma once

#include <string_view>

#include "modes/ready/GameReadyBaseViewer.h"

namespace luminar {

class CommonNGUIButton;
class CommonNGUIDialog;
class GameTimeLimitObject2;
class LoadAnimeObject;

/// The dialog in which players wait for an online game. The match controller sets its state and its message.
class GameReadyOnlineViewer final : public View<GameReadyOnlineViewer, GameReadyBaseViewer> {
public:
    enum class State { NONE, PLAYER_READY_CPU, PLAYER_READY, PLAYER_READY_OK, PLAYER_SET_DATA, SPECTOR, HIDE };

    static constexpr char LABEL_MSG_WAIT[] = "情報を取得中です。\n\n少々お待ち下さい。";
    static constexpr char LABEL_MSG_PLAYER_NPC_READY[] =
        "対戦相手を待っています。\n\n「準備ＯＫ」を押すと対戦相手が\n現れるまでの間、コンピュータが\n"
        "お相手いたします。";
    static constexpr char LABEL_MSG_PLAYER_READY[] = "準備が良ければ「準備ＯＫ」を\n押して下さい";
    static constexpr char LABEL_MSG_PLAYER_ENTRY[] =
        "対戦相手が現れました。\n\n準備が良ければ「準備ＯＫ」を\n押して下さい";
    static constexpr char LABEL_MSG_PLAYER_READY_OK[] = "対戦相手が準備中です。\n\n少々お待ち下さい。";

    void Init(int panelBaseDepth) override;
    int SetDepth(int depth) override;
    void Hide() override;
    void SetHitEnable(bool enabled) override;

    /// The dialog appears with the first state that is neither NONE nor HIDE, or with `ShowDialog`.
    void ChangeState(State next);
    void SetViewMsg(std::string_view message);
    void ShowDialog();
    State state() const { return current; }

    /// A countdown that presses READY for the player.
    void ShowWaitTimer();
    void HideWaitTimer();
    bool showWaitTimeFlg() const { return waitTimeShown; }

private:
    Ref<CommonNGUIDialog> dialog;
    Ref<CommonNGUIButton> buttonExit;
    Ref<CommonNGUIButton> buttonReady;
    Ref<LoadAnimeObject> objLoad;
    Ref<GameTimeLimitObject2> timeLimitPlayer;
    State current = State::NONE;
    bool waitTimeShown = false;
};

}  // namespace luminar
