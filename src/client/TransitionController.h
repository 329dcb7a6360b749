#pragma once

#include <string>
#include <string_view>

#include "platform/scene/Component.h"

namespace luminar {

class Camera;

/// Every change of screen passes through this controller's small scene, so that the assets of one screen are freed
/// before the next loads, and so that an advert can come between the two.
class TransitionController final : public Component {
public:
    /// The latest change of scene. An advert's flag is cleared when it is used.
    struct Route {
        std::string prevScene;
        std::string nextScene;
        bool flgViewInterstitial = false;
        bool flgViewAdMovie = false;
    };

    static Component& CreateScene();

    /// How a screen leaves: it fades the cover over itself, then `LoadLevel`.
    ///
    ///     co_await TransitionController::LeaveTo(Constants::SCENE_NAME_TITLE);
    static Routine LeaveTo(std::string nextScene, bool flgViewInterstitial = false, bool flgViewAdMovie = false);
    /// Leaves at the end of this frame.
    static void LoadLevel(std::string_view nextScene, bool flgViewInterstitial = false, bool flgViewAdMovie = false);

    static Route& route();
    /// The scene that was last left; empty while the game is starting.
    static const std::string& prevScene() { return route().prevScene; }

private:
    void Start() override { Run(Transit()); }
    Routine Transit();
    void Dress();
    Routine ShowInterstitial();
    void LoadNextScene();

    Ref<Camera> cameraMain;
    Ref<Node> panelCentor;
};

}  // namespace luminar
