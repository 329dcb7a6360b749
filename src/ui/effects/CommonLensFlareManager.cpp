/*
 * Builds a root node with a camera that draws just the flare layer, and keeps the flares in a map
 * by key. `Init` has to run before `GetLensFlare` can find the default one.
 */
#include "ui/effects/CommonLensFlareManager.h"

#include "platform/render/Camera.h"
#include "platform/scene/Template.h"

namespace luminar {

namespace {

constexpr Layer LAYER = "LensFlare";
constexpr int CAMERA_DEPTH = -1;

const Template PREFAB("Prefabs/Common/LensFlare/CommonLensFlareManager", [](Node& node) {
    node.SetLayer(LAYER);
    Camera& camera = node.CreateChildWith<Camera>("Camera");
    camera.depth = CAMERA_DEPTH;
    camera.layers = {LAYER};
    node.Add<CommonLensFlareManager>().lensFlareCamera = camera;
});

}  // namespace

CommonLensFlareManager& CommonLensFlareManager::CreateObject(bool active) {
    return *PREFAB.Instantiate(nullptr, active).Get<CommonLensFlareManager>();
}

void CommonLensFlareManager::Init() {
    // Created inactive, so nothing shows until `SetLightOn` or `SetLightOff` activates it.
    CommonLensFlare& flare = CommonLensFlare::CreateObject(this, false);
    flare.Init(CommonLensFlare::DEFAULT_BRIGHTNESS, CommonLensFlare::DEFAULT_POS_Z);
    dicLensFlare.Set(std::string(DEFALT_LENS_FLARE_KEY), flare);
}

}  // namespace luminar
