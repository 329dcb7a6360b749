/*
 * Turns a game mode into a kind of ready screen, builds that one viewer inside a panel and passes
 * requests on to it. Init must run before the other instance methods, since they go through the
 * viewer it stores.
 */
#include "modes/ready/GameReadyManager.h"

#include "modes/arcade/GameReadyArcadeViewer.h"
#include "modes/daily/GameReadyDailyViewer.h"
#include "modes/ready/GameReadyOfflineFriendViewer.h"
#include "modes/ready/GameReadyOnlineViewer.h"
#include "platform/widgets/Panel.h"

namespace luminar {

namespace {

GameReadyBaseViewer& CreateViewer(Node& parent, GameReadyManager::ViewType viewType) {
    using enum GameReadyManager::ViewType;
    switch (viewType) {
    case OFFLINE_ARCADE: return GameReadyArcadeViewer::CreateObject(parent, false);
    case OFFLINE_DAILY: return GameReadyDailyViewer::CreateObject(parent, false);
    case OFFLINE_FRIEND: return GameReadyOfflineFriendViewer::CreateObject(parent, false);
    // ONLINE leaves the switch for the return below, so a value outside the enum also ends in the
    // online screen.
    case ONLINE: break;
    }
    return GameReadyOnlineViewer::CreateObject(parent, false);
}

}  // namespace

GameReadyManager::ViewType GameReadyManager::ViewTypeOf(GameMode gameMode) {
    switch (gameMode) {
    case GameMode::ARCADE: return ViewType::OFFLINE_ARCADE;
    case GameMode::DAILY: return ViewType::OFFLINE_DAILY;
    case GameMode::LOCAL_FRIEND: return ViewType::OFFLINE_FRIEND;
    default: return ViewType::ONLINE;
    }
}

void GameReadyManager::Init(int panelDepth, ViewType viewType) {
    node().Add<Panel>(panelDepth);
    hosted = CreateViewer(node(), viewType);
    // From a panelDepth of 10 the base Init makes 11, which GetPanelDepth reports as free.
    hosted->Init(panelDepth);
    hosted->SetDepth(0);
}

void GameReadyManager::Show() {
    SetActive(true);
    hosted->Show();
}

GameReadyOnlineViewer& GameReadyManager::online() const {
    return dynamic_cast<GameReadyOnlineViewer&>(viewer());
}

GameReadyArcadeViewer& GameReadyManager::arcade() const {
    return dynamic_cast<GameReadyArcadeViewer&>(viewer());
}

}  // namespace luminar
