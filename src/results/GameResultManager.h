#pragma once

#include "results/GameResultParams.h"
#include "ui/view/View.h"

namespace luminar {

class GameResultBaseViewer;

/// Hosts the screen that ends a game, in a panel of its own. The mode chooses the viewer, which is built once and
/// shown again after every game.
///
///     managerResult = GameResultManager::Create(panelDialog, depth, GameResultManager::ViewTypeOf(mode));
///     managerResult->SetGameController({.onNext = Bind(this, &GameController::OnClickResultNext), …});
///     managerResult->setUp() = {.userIdBlack = black, .userIdWhite = white, .aiLevel = level};
///     managerResult->Show({.numBlack = 40, .numWhite = 24, …});
class GameResultManager final : public View<GameResultManager> {
public:
    enum class ViewType { ONLINE, OFFLINE_ARCADE, OFFLINE_DAILY, OFFLINE_FRIEND };

    static ViewType ViewTypeOf(GameMode gameMode);

    void Init(int panelDepth, ViewType viewType);
    int SetDepth(int depth) override;
    void SetGameController(GameResultActions actions);

    /// To be filled in before `Show`; it stays from one game to the next.
    GameSetUp& setUp() const;
    const std::string& GetUserIdBlock() const { return setUp().userIdBlack; }
    const std::string& GetUserIdWhite() const { return setUp().userIdWhite; }

    void Show(GameOutcome outcome);
    void Hide();
    /// False from `Show` until the player has chosen how to go on or, online, until the result has been told.
    bool isViewEnd() const;
    void EnableViewer(bool enabled);

    /// Online the buttons come only when the room has been wound up, and go before a rematch. Both throw for a screen
    /// of another type.
    Routine ShowLoseButton();
    void HideLoseButton();

private:
    Ref<GameResultBaseViewer> viewer;
};

}  // namespace luminar
