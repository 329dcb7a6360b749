/*
 * Fills the table that links each scene's name to the function that sets the scene up. Only the
 * functions are handed over here; no scene is built until it is loaded. Game::Start calls this
 * once per start, before it loads the boot scene. The scenes for players come first and the
 * developers' scenes last, behind a check of the build.
 */
#include "app/SceneTable.h"

#include "ads/VelmoraAdSample.h"
#include "app/boot/BootController.h"
#include "client/TransitionController.h"
#include "collection/CollectionController.h"
#include "core/Constants.h"
#include "debug/scenes/AIDebugController.h"
#include "debug/scenes/TempController.h"
#include "debug/scenes/TestController.h"
#include "friends/FriendController.h"
#include "friends/request/RequestController.h"
#include "match/GameController.h"
#include "online/lobby/LobbyController.h"
#include "online/reconnect/ReconnectController.h"
#include "platform/Application.h"
#include "platform/scene/Scenes.h"
#include "records/history/HistoryController.h"
#include "records/ranking/RankingController.h"
#include "records/statistics/UserRecordController.h"
#include "title/TitleController.h"
#include "title/options/OptionController.h"

namespace luminar {

void RegisterScenes() {
    // Start-up and changes of scene
    Scenes::Register(Constants::SCENE_NAME_BOOT, BootController::CreateScene);
    Scenes::Register(Constants::SCENE_NAME_TRANSITION, TransitionController::CreateScene);

    // The title and its options
    Scenes::Register(Constants::SCENE_NAME_TITLE, TitleController::BuildScene);
    Scenes::Register(Constants::SCENE_NAME_OPTION, OptionController::BuildScene);

    // The match
    Scenes::Register(Constants::SCENE_NAME_GAME, GameController::BuildScene);

    // Online play
    Scenes::Register(Constants::SCENE_NAME_LOBBY, LobbyController::BuildScene);
    Scenes::Register(Constants::SCENE_NAME_RECONNECT, ReconnectController::BuildScene);

    // Friends
    Scenes::Register(Constants::SCENE_NAME_FRIEND, FriendController::BuildScene);
    Scenes::Register(Constants::SCENE_NAME_REQUEST, RequestController::BuildScene);

    // Records and rankings
    Scenes::Register(Constants::SCENE_NAME_HISTORY, HistoryController::BuildScene);
    Scenes::Register(Constants::SCENE_NAME_USER_RECORD, UserRecordController::BuildScene);
    Scenes::Register(Constants::SCENE_NAME_RANKING, RankingController::BuildScene);

    // The collection
    Scenes::Register(Constants::SCENE_NAME_COLLECTION, CollectionController::BuildScene);

    // A scene for players must stand above this line. Below it, the scene would work in a debug
    // build and be unknown by name in a release one. The check is made at run time, so the
    // developers' controllers are part of the program either way.
    if (!Application::IsDebugBuild()) return;
    Scenes::Register(VelmoraAdSample::SCENE_NAME, VelmoraAdSample::BuildScene);
    // These three names are written out here, so code that loads the scenes must spell them the
    // same way.
    Scenes::Register("AIDebug", AIDebugController::BuildScene);
    Scenes::Register("Test", TestController::BuildScene);
    Scenes::Register("Temp", TempController::BuildScene);
}

}  // namespace luminar
