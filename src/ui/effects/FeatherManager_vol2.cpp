/*
 * Assembles a root with its own layer, a camera for that layer and a spawner, then drops feathers
 * at a steady pace. `CreateObject` sets `featherSpawn`, which `StartFeatherDrop` relies on.
 */
#include "ui/effects/FeatherManager_vol2.h"

#include "platform/render/Camera.h"
#include "platform/scene/Node.h"
#include "ui/effects/CameraFeather_vol2.h"
#include "ui/effects/FeatherSpawn_vol2.h"

namespace luminar {

namespace {

constexpr Layer LAYER = "Feather";
/// From here the upper row of feathers starts at the top edge of the screen.
constexpr Vec3 CAMERA_POS{0, 0, -120};
constexpr float SPAWN_INTERVAL = 0.4f;

}  // namespace

FeatherManager_vol2& FeatherManager_vol2::CreateObject(int cameraDepth) {
    Node& root = Node::CreateRoot("FeatherManager_vol2");
    root.SetLayer(LAYER);

    Camera& camera = root.CreateChildWith<Camera>("CameraFeather_vol2");
    camera.depth = cameraDepth;
    camera.layers = {LAYER};
    camera.node().SetPosition(CAMERA_POS);
    camera.node().Add<CameraFeather_vol2>();

    FeatherManager_vol2& manager = root.Add<FeatherManager_vol2>();
    manager.featherSpawn = root.CreateChildWith<FeatherSpawn_vol2>("FeatherSpawn_vol2");
    return manager;
}

Routine FeatherManager_vol2::FeatherDrop() {
    // Has no end of its own. The index keeps rising, and `PlaceFeather` wraps it to five places,
    // so one place gets a new feather every 2 seconds.
    for (int index = 0;; ++index) {
        featherSpawn->Spawn(index);
        co_await Seconds(SPAWN_INTERVAL);
    }
}

}  // namespace luminar
