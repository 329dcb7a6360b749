/*
 * Builds the logo and the start button from meshes, hangs them in front of the camera and moves
 * them in two ways. `Pose` sets the entrance for a given time, and `Step` adds an endless gentle
 * motion. The two never write the same property of a node: `Step` turns the logo's root, the
 * button's setting and its halo, while `Pose` only scales the latter two. That lets the idle
 * motion run during the entrance without a conflict.
 */
#include "title/stage/TitleLogo.h"

#include <cmath>

#include "platform/Clock.h"
#include "platform/input/HitBox.h"
#include "platform/scene/Animator.h"
#include "title/stage/TitleCamera.h"
#include "title/stage/TitleCameraAnimetor.h"
#include "title/stage/TitleScenery.h"

namespace luminar {

namespace {

using namespace TitleScenery;
using Blend = Material::Blend;

// Only sets how deep in the scene the logo hangs: the scale in `OnWake` grows with it, so the size
// on the screen stays the same.
constexpr float DISTANCE = 8;
/// Of the screen that the camera's field of view is meant for.
constexpr float HALF_HEIGHT = 480;

constexpr Vec3 LOGO_POS{0, 165, 0};
constexpr Vec3 BUTTON_POS{0, -150, 0};
constexpr float BUTTON_RADIUS = 84;
/// The button is modelled in finer units than the logo.
constexpr float BUTTON_SCALE = 0.15f;
constexpr float DISC_RADIUS = 36;
/// Turns what lies level to face the camera.
constexpr float UPRIGHT = -90;

// The entrance. The name rushes up from afar, the discs drop in turning over, and the rest unfolds around them.
const Curve LUMINAR_POS{{0.2f, {0, 40, 700}}, {0.65f, {0, -48, -130}}, {0.9f, {0, -48, 0}}};
const Curve LUMINAR_ANGLES{{0.2f, {100, 0, 0}}, {0.65f, {-14, 0, 0}}, {0.9f, {0, 0, 0}}};
const Curve LUMINAR_SCALE{{0.2f, Vec3(0.01f)}, {0.5f, Vec3(1)}};
const Curve REVERSI_SCALE{{0.6f, {1, 0, 1}}, {0.85f, {1, 1.15f, 1}}, {1, Vec3(1)}};
const Curve RIBBON_SCALE{{0.85f, {0, 1, 1}}, {1.15f, {1.06f, 1, 1}}, {1.3f, Vec3(1)}};
const Curve WINGS_SCALE{{1, {0, 0.4f, 1}}, {1.3f, Vec3(1.1f)}, {1.5f, Vec3(1)}};
// The discs land at a height of 88, bounce to 108 and settle at 98.
const Curve DISC_POS{{0.4f, {260, 620, -200}}, {1, {24, 88, -20}}, {1.12f, {24, 108, -20}}, {1.26f, {24, 98, -20}}};
// Two and a half turns, ending at 0 so that only the upright angle added in `Pose` remains.
const Curve DISC_SPIN{{0.4f, {900, 0, 0}}, {1.26f, {0, 0, 0}}};
const Curve BUTTON_GROWTH{{1.3f, Vec3(0.01f)}, {1.6f, Vec3(1.1f)}, {1.8f, Vec3(1)}};
const Curve BUTTON_SPIN{{1.3f, {360, 0, 0}}, {1.9f, {0, 0, 0}}};

/// A cut-out picture given thickness: darker copies are stacked behind it.
MeshBuilder Relief(Vec2 size, int thickness) {
    constexpr float SLICE = 4;
    MeshBuilder relief;
    // From the back to the front, so that with blending the nearer copies are drawn over the
    // farther ones. For a thickness of 4, the last copy lies 16 behind at a light of 0.3, the
    // first one 4 behind at about 0.64.
    for (int slice = thickness; slice > 0; --slice) {
        const float light = glm::mix(0.75f, 0.3f, static_cast<float>(slice) / thickness);
        relief.Add(MeshBuilder::Quad(size)
                       .Tinted({light, light * 0.85f, light * 0.7f})
                       .Moved({0, -0.6f * slice, SLICE * slice}));
    }
    return relief.Add(MeshBuilder::Quad(size));
}

}  // namespace

void TitleLogo::OnWake() {
    const Matrix facing = RotationMatrix(TitleCameraAnimetor::LOGO_ANGLES);
    // Places the node straight ahead of the camera's viewpoint at the logo, and the same angles
    // then turn it to face that view.
    node().SetPosition(TitleCameraAnimetor::LOGO_POSITION + TransformPoint(facing, {0, 0, DISTANCE}));
    node().SetEulerAngles(TitleCameraAnimetor::LOGO_ANGLES);
    // Makes one unit here one unit of a screen 960 high: 8 * tan(18°) / 480 is about 0.0054, so a
    // height of 480 reaches the upper edge of the view.
    node().SetScale(DISTANCE * std::tan(glm::radians(TitleCamera::BASE_FOV / 2)) / HALF_HEIGHT);
    BuildLogo();
    BuildButton();
    // Gives the finished look even if no entrance is played.
    Pose(ENTRANCE_TIME);
}

void TitleLogo::BuildLogo() {
    objLogo = node().CreateChild("Logo");
    objLogo->SetPosition(LOGO_POS);
    wings = AddModel(objLogo, "Wings", MeshBuilder::Quad({360, 120}), Painted("logo_wings", Blend::ALPHA, 11));
    wings->SetPosition({0, 102, 10});
    reversi = AddModel(objLogo, "Reversi", Relief({600, 80}, 4), Painted("logo_reversi", Blend::ALPHA, 12));
    reversi->SetPosition({0, 30, 0});
    ribbon = AddModel(objLogo, "Ribbon", Relief({440, 52}, 3), Painted("logo_ribbon", Blend::ALPHA, 13));
    ribbon->SetPosition({0, -132, 0});
    luminar = AddModel(objLogo, "Luminar", Relief({600, 120}, 9), Painted("logo_luminar", Blend::ALPHA, 14));
    // A child of the name, so that it flies and grows along with it. At a depth of 60 it lies
    // behind the name's rearmost slice, at 36.
    AddModel(luminar, "Shadow", MeshBuilder::Quad({980, 330}).Moved({0, -6, 60}),
             Painted("soft_shadow", Blend::ALPHA, 10));

    for (Ref<Node>& disc : discs) {
        disc = AddModel(objLogo, "Disc", Disc(DISC_RADIUS), Lacquer());
        AddModel(disc, "Rim", Hoop(DISC_RADIUS, 3), Brass());
    }
}

void TitleLogo::BuildButton() {
    // 84 / 0.15 = 560, which `Pose` scales back to 84.
    constexpr float RADIUS = BUTTON_RADIUS / BUTTON_SCALE;
    objButton = AddModel(node(), "GameStart", Disc(RADIUS), Lacquer());
    // A quarter wider than the button: 105 in the logo's units, so that touches on the outer hoop
    // at 101 count too.
    objButton->Add<HitMesh>(MeshBuilder::Cylinder(RADIUS * 1.25f, 1).Build());
    AddModel(objButton, "Face", MeshBuilder::Floor(Vec2(180 / BUTTON_SCALE)).Moved({0, RADIUS * 0.18f, 0}),
             Painted("start_face", Blend::ALPHA, 15));

    MeshBuilder setting = Hoop(BUTTON_RADIUS + 3, 6).Add(Hoop(BUTTON_RADIUS + 17, 2));
    // Gives 24 beads, with larger ones at 0, 90, 180 and 270 degrees.
    for (int angle = 0; angle < 360; angle += 15) {
        setting.Add(MeshBuilder::Sphere(angle % 90 == 0 ? 6.5f : 3.6f, 8)
                        .Moved({BUTTON_RADIUS + 17, 0, 0})
                        .Turned({0, angle, 0}));
    }
    // The turn goes into the mesh and not into the node, because `Step` overwrites the node's
    // angles in each frame.
    objButtonBg = AddModel(node(), "GameStartSetting", setting.Turned({UPRIGHT, 0, 0}), Brass());
    objHalo = AddModel(node(), "GameStartHalo", MeshBuilder::Quad({400, 400}).Moved({0, 0, 20}),
                       Painted("start_halo", Blend::ADD, 9));
    for (Node* part : {objButton.get(), objButtonBg.get(), objHalo.get()}) part->SetPosition(BUTTON_POS);
}

// Depends on nothing but the time passed in, so it can be called for any moment in any order.
void TitleLogo::Pose(float time) {
    luminar->SetPosition(LUMINAR_POS.At(time));
    luminar->SetEulerAngles(LUMINAR_ANGLES.At(time));
    luminar->SetScale(LUMINAR_SCALE.At(time));
    reversi->SetScale(REVERSI_SCALE.At(time));
    ribbon->SetScale(RIBBON_SCALE.At(time));
    wings->SetScale(WINGS_SCALE.At(time));

    // The white one lies a little in front of the black one.
    discs[0]->SetPosition(DISC_POS.At(time) * Vec3(-1, 1, 0));
    discs[0]->SetEulerAngles(DISC_SPIN.At(time) + Vec3(UPRIGHT, 0, 0));
    discs[1]->SetPosition(DISC_POS.At(time));
    // Opposite in sign to the other disc: they come to rest at -90 and 90 degrees, and so show
    // opposite faces of the same model.
    discs[1]->SetEulerAngles(-DISC_SPIN.At(time) - Vec3(UPRIGHT, 0, 0));

    const Vec3 growth = BUTTON_GROWTH.At(time);
    // The button alone needs the extra factor, as its setting and halo are modelled in the logo's
    // units.
    objButton->SetScale(growth * BUTTON_SCALE);
    objButton->SetEulerAngles(BUTTON_SPIN.At(time) + Vec3(UPRIGHT, 0, 0));
    objButtonBg->SetScale(growth);
    objHalo->SetScale(growth);
}

void TitleLogo::Step() {
    age += Clock::FrameTime();
    objLogo->SetEulerAngles({2.5f * std::sin(age * 0.9f), 6 * std::sin(age * 0.6f), 0});
    // The setting and the halo turn in opposite directions, one round in 60 and in 40 seconds.
    objButtonBg->SetEulerAngles({0, 0, -6 * age});
    objHalo->SetEulerAngles({0, 0, 9 * age});
}

}  // namespace luminar
