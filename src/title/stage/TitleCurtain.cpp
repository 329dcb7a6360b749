#include "title/stage/TitleCurtain.h"

#include <cmath>
#include <numbers>

#include "platform/render/MeshView.h"
#include "platform/scene/Animator.h"
#include "title/stage/TitleLounge.h"
#include "title/stage/TitleScenery.h"
#include "ui/tween/Easings.h"

namespace luminar {

namespace {

using namespace TitleScenery;

constexpr float PI = std::numbers::pi_v<float>;
constexpr float DRAW_TIME = 0.5f;
constexpr int SWAGS = 5;
constexpr float SWAG_WIDTH = 2 * Proscenium::HALF_WIDTH / SWAGS;

/// By height, how far from the middle the open curtain's edge hangs: clear of the boards and their plaques.
const Curve OPEN_EDGE{{0, Vec3(2.75f)},
                      {1.2f, Vec3(2.98f)},
                      {4, Vec3(3.12f)},
                      {6.5f, Vec3(3.04f)},
                      {7.7f, Vec3(2.78f)},
                      {9, Vec3(2.15f)},
                      {Proscenium::HEIGHT, Vec3(1.2f)}};

/// The right half. Its picture has the folds; here they only crowd together.
MeshBuilder Drape(float opening) {
    return MeshBuilder::Sheet(10, 24, [opening](Vec2 uv) {
        const float height = uv.y * Proscenium::HEIGHT;
        const float edge = opening * OPEN_EDGE.At(height).x;
        return Vec3(glm::mix(edge, Proscenium::HALF_WIDTH, uv.x), height, 0.15f);
    });
}

MeshBuilder Valance() {
    const MeshBuilder swag = MeshBuilder::Sheet(16, 4, [](Vec2 uv) {
        const float drop = 0.75f + 0.6f * std::sin(PI * uv.x);
        return Vec3(uv.x * SWAG_WIDTH, Proscenium::HEIGHT - drop * (1 - uv.y), 0);
    });
    MeshBuilder valance;
    for (int index = 0; index < SWAGS; ++index)
        valance.Add(swag.Moved({index * SWAG_WIDTH - Proscenium::HALF_WIDTH, 0, 0}));
    return valance;
}

}  // namespace

void TitleCurtain::OnWake() {
    node().SetPosition({0, 0, Proscenium::Z});
    AddModel(node(), "Valance", Valance(), Painted("curtain_swag"));
    drapes = AddModel(node(), "Drapes", {}, Painted("curtain_drape")).Get<MeshView>();
    SetOpening(0);

    const auto draw = [this](float from, float to, Easing easing) {
        return Clip{.length = DRAW_TIME,
                    .pose = [=, this](float time) { SetOpening(easing(from, to, time / DRAW_TIME)); }};
    };
    Animator& animator = node().GetOrAdd<Animator>();
    // Quick to open and slow to close, so that it is never behind the tiles.
    animator.AddState(std::string(ANIME_OPEN), draw(0, 1, Easings::EaseExpoOut));
    animator.AddState(std::string(ANIME_CLOSE), draw(1, 0, Easings::EaseCubicInOut));
}

void TitleCurtain::SetOpening(float share) {
    if (std::exchange(opening, share) == share) return;
    MeshBuilder right = Drape(share);
    drapes->mesh = right.Add(right.Scaled({-1, 1, 1})).Build("drapes");
}

}  // namespace luminar
