/*
 * Plays the life of one feather as a single routine: fade in, drop, optional sparkle, then
 * destruction of its node. The model is a child, so it can be hidden while the sparkle plays on
 * the same parent.
 */
#include "ui/effects/Feather.h"

#include "core/util/ReversiUtil.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshView.h"
#include "platform/scene/Template.h"
#include "ui/effects/FeatherModel.h"
#include "ui/tween/MyTween.h"

namespace luminar {

namespace {

constexpr std::string_view MODEL_NAME = "feather_anim_model";
constexpr float LENGTH = 90;
// About 3.33 seconds, which makes a whole life with the sparkle last about 4.6 seconds.
constexpr float FADE_IN_TIME = 1 / 0.3f;

constexpr float DROP_TIME = 0.69f;
constexpr Vec3 DROP_END{0, -160, 0};
constexpr Vec3 DROP_SWAY{70, -110, 0};

constexpr Vec3 PARTICLE_OFFSET{0, 28, 0};
constexpr float PARTICLE_TIME = 0.6f;

}  // namespace

const Template Feather::PREFAB("Prefabs/Common/Feather", [](Node& node) {
    AddFeatherModel(node.CreateChild(MODEL_NAME), LENGTH);
    node.Add<Feather>();
});

Routine Feather::Live() {
    const Ref<Node> model = node().FindChild(MODEL_NAME);
    MyTween::Add(model, FADE_IN_TIME).FadeIn();
    co_await Seconds(FADE_IN_TIME);
    MyTween::Add(model, DROP_TIME).MoveBezier(DROP_END, DROP_SWAY).Rotate(-50, MyTween::EaseSineInOut);
    co_await Seconds(DROP_TIME);
    model->SetActive(false);
    // `isDelete` is looked at just here, so `Delete` neither shortens the fade nor the drop, and
    // has no effect once the sparkle has begun.
    if (!isDelete) co_await Sparkle();
    node().Destroy();
}

Routine Feather::Sparkle() {
    Node& particle = node().CreateChild("particle");
    // Gives a height of -132, slightly above the point where the model stopped.
    particle.SetPosition(DROP_END + PARTICLE_OFFSET);
    particle.Add<MeshView>(MeshBuilder::Quad({LENGTH, LENGTH}).Build("sparkle"),
                           ReversiUtil::LoadResourceMaterial("feather_particle"));
    MyTween::Add(particle, PARTICLE_TIME).Scale(1.6f).FadeOut();
    co_await Seconds(PARTICLE_TIME);
}

}  // namespace luminar
