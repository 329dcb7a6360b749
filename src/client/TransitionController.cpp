/*
 * Changes scenes by way of a small one in between: LoadLevel records the route and loads the
 * transition scene, whose controller sets the backdrop, frees unused assets, shows the adverts
 * asked for and loads the target. The route is kept outside the controller, because a new
 * controller has to read what the last scene wrote.
 */
#include "client/TransitionController.h"

#include "ads/AdManagerReversi.h"
#include "core/Constants.h"
#include "core/util/ReversiUtil.h"
#include "platform/Singleton.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Resources.h"
#include "platform/widgets/Canvas.h"
#include "ui/dialogs/ConnectDialog.h"
#include "ui/screen/AllFadeObject.h"
#include "ui/sound/SoundManager.h"

namespace luminar {
namespace {

/// Seconds that an interstitial which is still loading is waited for.
constexpr float INTERSTITIAL_GRACE = 1;

}  // namespace

Component& TransitionController::CreateScene() {
    auto& controller = Node::CreateRoot("TransitionController").Add<TransitionController>();
    controller.cameraMain = Node::CreateRoot("Camera").Add<Camera>();
    controller.panelCentor = Canvas::CreatePanel(Canvas::CreateRoot(), "PanelCentor", 0);
    return controller;
}

TransitionController::Route& TransitionController::route() {
    return Lazy<Route>();
}

Routine TransitionController::LeaveTo(std::string nextScene, bool flgViewInterstitial, bool flgViewAdMovie) {
    co_await AllFadeObject::instance().FadeToCovered();
    LoadLevel(nextScene, flgViewInterstitial, flgViewAdMovie);
}

void TransitionController::LoadLevel(std::string_view nextScene, bool flgViewInterstitial, bool flgViewAdMovie) {
    // The whole route is replaced, so an advert flag left from an earlier change is dropped. The
    // active scene's name is taken before the load is requested.
    route() = {Scenes::ActiveName(), std::string(nextScene), flgViewInterstitial, flgViewAdMovie};
    Scenes::Load(Constants::SCENE_NAME_TRANSITION);
}

Routine TransitionController::Transit() {
    Dress();
    // The atlas cache is emptied first, since what it still held would count as used in the next
    // step.
    ReversiUtil::ClearCacheAtlas();
    Resources::ReleaseUnused();
    co_await NextFrame();

    // The flag is read and cleared in one step, before the advert runs, so one request shows one
    // advert.
    if (std::exchange(route().flgViewInterstitial, false)) co_await ShowInterstitial();
    if (std::exchange(route().flgViewAdMovie, false)) {
        // The next scene loads from the callback, whether or not the film was watched.
        AdManagerReversi::instance().ShowMovie(Bind(this, [this](bool /*watched*/) { LoadNextScene(); }));
    } else {
        LoadNextScene();
    }
}

/// Start-up ends on white, with the spinner still turning; every later change of scene is black.
void TransitionController::Dress() {
    AllFadeObject& cover = AllFadeObject::instance();
    if (prevScene() == Constants::SCENE_NAME_BOOT) {
        cameraMain->background = Color::WHITE;
        // The cover is made clear here, or it would hide the white background and the spinner.
        cover.spFade->SetColor(Constants::COLOR_CLEAR);
        Run(ConnectDialog::CreateHidden(panelCentor).AtDepth(1).Show(FADE_TIME));
    } else {
        cameraMain->background = Color::BLACK;
        cover.Cover();
    }
}

Routine TransitionController::ShowInterstitial() {
    AdManagerReversi& ads = AdManagerReversi::instance();
    // Waits once and not in a loop: an advert that is not ready after that second is skipped.
    if (!ads.IsReadyInterstitial()) co_await Seconds(INTERSTITIAL_GRACE);
    if (ads.IsReadyInterstitial()) co_await ads.ShowInterstitial();
}

void TransitionController::LoadNextScene() {
    const std::string& nextScene = route().nextScene;
    // Without a target the controller stays in the transition scene.
    if (nextScene.empty()) return;
    SoundManager::instance().LoadAudioClipBGM(nextScene);
    Scenes::Load(nextScene);
}

}  // namespace luminar
