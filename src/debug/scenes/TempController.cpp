/*
 * Sets up a camera, two lights and one disc, starts the disc's spin towards white and uncovers the
 * scene. Nothing runs here afterwards.
 */
#include "debug/scenes/TempController.h"

#include "matchview/entrance/GameRotColorObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshView.h"

namespace luminar {
namespace {

constexpr Layer LAYER_3D = "3D";
/// The disc is tossed behind its parent, so the camera is turned about.
constexpr Vec3 CAMERA_ANGLES{0, 180, 0};
constexpr Color FELT{0.05f, 0.3f, 0.15f};
constexpr Color HALF_WHITE{1, 1, 1, 0.5f};
constexpr float SPIN_TIME = 4;

}  // namespace

void TempController::Start() {
    CreateCameraAndLights();
    auto& disc = GameRotColorObject::Create(this);
    // The camera draws this layer alone, so the disc's whole tree is moved to it; a part left on
    // another layer would not appear.
    disc.node().SetLayerOfTree(LAYER_3D);
    disc.SetParam(GridState::WHITE, SPIN_TIME);
    disc.Show();
    disc.node().GetBelow<MeshView>()->OwnMaterial().SetColor(Material::MAIN_COLOR, HALF_WHITE);
    Run(Uncover());
}

void TempController::CreateCameraAndLights() {
    auto& cameraMain = node().CreateChildWith<Camera>("Camera");
    cameraMain.node().SetEulerAngles(CAMERA_ANGLES);
    cameraMain.layers = {LAYER_3D};
    cameraMain.background = FELT;
    // Weak light from all sides keeps the faces turned away from the lamp from going black.
    node().CreateChild("Ambient").Add<Light>(Light::Kind::AMBIENT, Color::WHITE, 0.4f);
    Node& lamp = node().CreateChild("Lamp");
    lamp.SetEulerAngles({30, 200, 0});
    lamp.Add<Light>(Light::Kind::DIRECTIONAL);
}

}  // namespace luminar
