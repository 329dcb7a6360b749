#pragma once

#include "core/Enums.h"
#include "modes/ready/GameReadyBaseViewer.h"

namespace luminar {

class GameReadyArcadeViewer;
class GameReadyOnlineViewer;

/// Hosts the screen that comes before a game, in a panel of its own. The mode chooses the viewer, which is built once
/// and shown again before every game.
///
///     managerReady = GameReadyManager::Create(panelDialog, depth, GameReadyManager::ViewTypeOf(mode));
///     managerReady->SetGameController({.onReady = Bind(this, &GameController::OnClickReady), …});
class GameReadyManager final : public View<GameReadyManager> {
public:
    enum class ViewType { ONLINE, OFFLINE_ARCADE, OFFLINE_DAILY, OFFLINE_FRIEND };

    static ViewType ViewTypeOf(GameMode gameMode);

    void Init(int panelDepth, ViewType viewType);
    /// The viewer counts from 0 within its own panel.
    int SetDepth(int /*depth*/) override { return viewer().SetDepth(0); }
    /// The first panel depth that is free above the screen.
    int GetPanelDepth() const { return viewer().panelEndDepth(); }
    void SetGameController(GameReadyActions actions) { viewer().controllerGame = std::move(actions); }

    void Show();
    void Hide() { viewer().Hide(); }
    void SetHitEnable(bool enabled) { viewer().SetHitEnable(enabled); }
    /// False from `Show` until the screen has finished hiding.
    bool isViewEnd() const { return viewer().viewEndFlg(); }

    GameReadyBaseViewer& viewer() const { return hosted; }
    /// Each throws when the viewer is of another type.
    GameReadyOnlineViewer& online() const;
    GameReadyArcadeViewer& arcade() const;

private:
    Ref<GameReadyBaseViewer> hosted;
};

}  // namespace luminar
