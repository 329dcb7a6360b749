/*
 * Sets up the title's scene under one root and hands back references to the parts that others
 * steer. The parts have to be complete as soon as they are added, because the result is filled at
 * once with things they made themselves, such as the curtain's animator and the logo's button.
 */
#include "title/stage/TitleStage.h"

#include "core/Constants.h"
#include "platform/render/Camera.h"
#include "platform/scene/Animator.h"
#include "platform/scene/Assembly.h"
#include "platform/scene/Node.h"
#include "title/stage/TitleAnimeObject.h"
#include "title/stage/TitleCamera.h"
#include "title/stage/TitleCameraAnimetor.h"
#include "title/stage/TitleCurtain.h"
#include "title/stage/TitleLogo.h"
#include "title/stage/TitleLounge.h"

namespace luminar {

namespace {

/// So that the plaques at the sides stay on the screen, and the open board lies right behind its tiles.
constexpr Vec3 RING_POS{0, 0, -0.2f};
constexpr float RING_SCALE = 0.926f;

// The camera draws only the root's layer, which it reads from the root, so the layer must have
// been set before this is called.
TitleCameraAnimetor& AddCamera(Node& root) {
    Camera& camera = root.CreateChildWith<Camera>("Camera");
    camera.layers = {root.layer()};
    camera.nearPlane = 1;
    camera.farPlane = 60;
    camera.node().Add<TitleCamera>();
    return camera.node().Add<TitleCameraAnimetor>();
}

}  // namespace

TitleStage TitleStage::Build() {
    // The parts build themselves as they are added.
    const Assembly::Interruption startAtOnce;
    // The logo is made before the result is filled, since `TitleAnimeObject` takes it as an
    // argument.
    Node& root = Node::CreateRoot("Stage");
    root.SetLayer(Constants::LAYER_NAME_3D);
    BuildTitleLounge(root.CreateChild("Lounge"));
    auto& curtain = root.CreateChildWith<TitleCurtain>("Curtain");
    auto& logo = root.CreateChildWith<TitleLogo>("TitleLogo");
    Node& ringPlace = root.CreateChild("TitleSelectObject");
    ringPlace.SetPosition(RING_POS);
    ringPlace.SetScale(RING_SCALE);
    return {
        .ringPlace = ringPlace,
        .animetorCamera = AddCamera(root),
        .animatorCurtain = curtain.node().Get<Animator>(),
        .objAnime = root.CreateChild("TitleAnime", false).Add<TitleAnimeObject>(logo),
        .objGameStart = logo.objButton,
    };
}

}  // namespace luminar
