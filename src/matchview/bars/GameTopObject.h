#pragma once

#include "matchview/bars/PlayerBar.h"

namespace luminar {

class GameThinkingObject;

/// The bar of the player opposite: the computer, the remote opponent, or the friend across the table.
class GameTopObject final : public View<GameTopObject, PlayerBar> {
public:
    /// LOCAL_FRIEND stands on its head, and never says that it is thinking.
    enum class Type { NORMAL, LOCAL_FRIEND };

    /// `onRemoveIcoon` is given each spectator's icon that has left the bar.
    void Init(DelegateGetUserIcon getUserIcon, IconAction onRemoveIcoon, Action timeLimitAction, Type type);
    int SetDepth(int depth) override;
    /// The spectators' icons.
    void SetHitEnable(bool enabled) { spectators->SetHitEnable(enabled); }

private:
    void OnTurn(bool toMove) override;
    void OnHide() override { OnTurn(false); }

    Ref<CommonNGUISprite> spStatusBar;
    Ref<GameThinkingObject> objThink;
};

}  // namespace luminar
