/*
 * Builds one result viewer for the game's mode and passes every later call on to it. `Init` has to
 * come first, since the other methods use `viewer` unchecked; the set-up and the actions are then
 * written straight into the viewer, where `Show` finds them.
 */
#include "results/GameResultManager.h"

#include "platform/widgets/Panel.h"
#include "results/GameResultArcadeViewer.h"
#include "results/GameResultDailyViewer.h"
#include "results/GameResultOfflineFriendViewer.h"
#include "results/GameResultOnlineViewer.h"

namespace luminar {

GameResultManager::ViewType GameResultManager::ViewTypeOf(GameMode gameMode) {
    switch (gameMode) {
    case GameMode::ARCADE: return ViewType::OFFLINE_ARCADE;
    case GameMode::DAILY: return ViewType::OFFLINE_DAILY;
    case GameMode::LOCAL_FRIEND: return ViewType::OFFLINE_FRIEND;
    // Every mode not named above is played online, so a new offline mode needs a case of its own.
    default: return ViewType::ONLINE;
    }
}

void GameResultManager::Init(int panelDepth, ViewType viewType) {
    node().Add<Panel>(panelDepth);
    switch (viewType) {
    case ViewType::ONLINE: viewer = GameResultOnlineViewer::CreateHidden(this); break;
    case ViewType::OFFLINE_ARCADE: viewer = GameResultArcadeViewer::CreateHidden(this); break;
    case ViewType::OFFLINE_DAILY: viewer = GameResultDailyViewer::CreateHidden(this); break;
    case ViewType::OFFLINE_FRIEND: viewer = GameResultOfflineFriendViewer::CreateHidden(this); break;
    }
    // Only now, as `SetDepth` goes through the viewer made above.
    SetDepth(0);
}

int GameResultManager::SetDepth(int depth) {
    return viewer->SetDepth(depth);
}

void GameResultManager::SetGameController(GameResultActions actions) {
    // Replaces the whole set, so an action left out of `actions` is empty afterwards.
    viewer->controllerGame = std::move(actions);
}

GameSetUp& GameResultManager::setUp() const {
    return viewer->setUp;
}

void GameResultManager::Show(GameOutcome outcome) {
    viewer->Show(std::move(outcome));
}

void GameResultManager::Hide() {
    viewer->Hide();
}

bool GameResultManager::isViewEnd() const {
    return viewer->viewEndFlg();
}

void GameResultManager::EnableViewer(bool enabled) {
    viewer->SetActive(enabled);
}

Routine GameResultManager::ShowLoseButton() {
    // This is no coroutine itself, so for another type of screen `std::bad_cast` comes out of the
    // call, not out of the wait.
    return dynamic_cast<GameResultOnlineViewer&>(*viewer).ShowLoseButton();
}

void GameResultManager::HideLoseButton() {
    dynamic_cast<GameResultOnlineViewer&>(*viewer).HideLoseButton();
}

}  // namespace luminar
