/*
 * Builds the star and flag effects in code: each builder creates its sprites under the root it is
 * given, describes their motion as a Pose and hands that to Play. A Pose depends on progress
 * alone, so motions are combined by adding one to another, which is how the sparks join the star
 * and the flag. Play puts the sum into an Animator on the root, where ResultObject looks to learn
 * that the effect has ended.
 */
#include "results/ResultEffects.h"

#include <cmath>
#include <numbers>

#include "platform/scene/Animator.h"
#include "ui/widgets/CommonNGUISprite.h"

namespace luminar {

namespace {

constexpr int EFFECT_DEPTH = 1000;
constexpr float STAR_TIME = 0.6f;
constexpr float FLAG_TIME = 0.8f;
/// From the pole to the middle of the flag.
constexpr Vec3 FLAG_CENTRE{75, -3, 0};

/// Puts an effect where it is at a progress from 0 to 1.
using Pose = Callback<float>;

CommonNGUISprite& AddSprite(NodeOf parent, std::string_view atlas, std::string_view name) {
    return CommonNGUISprite::Create(parent, {.atlas = atlas, .name = name, .depth = EFFECT_DEPTH});
}

/// Sparks that fly from `centre` to an ellipse with the half-axes `reach`, and die there.
Pose AddSparks(Node& root, int count, Vec3 centre, Vec2 reach) {
    Pose pose;
    for (int i = 0; i < count; ++i) {
        const float angle = 2 * std::numbers::pi_v<float> * i / count;
        // The first spark goes straight up and the others follow at steps of 360 / count degrees,
        // 36 for the star's ten. The odd ones fly 0.7 as far and stay smaller, which makes two
        // rings.
        const float strength = i % 2 == 0 ? 1 : 0.7f;
        const Vec3 way = Vec3(reach.x * std::sin(angle), reach.y * std::cos(angle), 0) * strength;
        pose += [=, &spark = AddSprite(root, "GameAdd", "result_spark_add")](float progress) {
            spark.SetPosition(centre + way * MyTween::EaseCubicOut(0.2f, 1, progress));
            spark.SetScale(strength * std::sin(progress * std::numbers::pi_v<float>));
            spark.node().SetEulerAngles({0, 0, 120 * progress});
        };
    }
    return pose;
}

void Play(Node& root, float length, Pose pose) {
    Animator& animator = root.Add<Animator>();
    animator.AddState("play", {.length = length, .pose = [=](float time) { pose(time / length); }});
    animator.Play("play");
}

void BuildStarEffect(Node& root) {
    CommonNGUISprite& star = AddSprite(root, "Game", "result_star_on");
    CommonNGUISprite& burst = AddSprite(root, "GameAdd", "result_burst_add");
    // `star` and `burst` are references, so the pose refers to the sprites and can outlive this
    // function. A plain local captured this way would dangle.
    Pose pose = [&](float progress) {
        star.SetScale(MyTween::EaseBackOut(2.4f, 1, std::min(progress * 2.5f, 1.f)));
        burst.SetScale(MyTween::EaseCubicOut(0.4f, 1.5f, progress));
        burst.SetAlpha(1 - progress);
    };
    Play(root, STAR_TIME, pose += AddSparks(root, 10, {0, 0, 0}, {90, 90}));
}

void BuildFlagEffect(Node& root) {
    Node& pole = root.CreateChild("Pole");
    CommonNGUISprite& flag = AddSprite(pole, "Game", "red_flag").At(FLAG_CENTRE);
    Pose pose = [&](float progress) {
        // Unfurling ends at half the progress, 0.4 s. The flag stays opaque until two thirds,
        // about 0.53 s, while `RaiseFlag` has the plate's flag faded in by 0.5 s.
        const float unfurled = std::min(progress * 2, 1.f);
        pole.SetScale({MyTween::EaseBackOut(0, 1, unfurled), 1, 1});
        pole.SetEulerAngles({0, 0, MyTween::EaseBackOut(50, 0, unfurled)});
        // The plate's own flag has appeared underneath by then.
        flag.SetAlpha(std::clamp((1 - progress) * 3, 0.f, 1.f));
    };
    Play(root, FLAG_TIME, pose += AddSparks(root, 14, FLAG_CENTRE, {140, 80}));
}

}  // namespace

const Template STAR_GET_EFFECT("Prefabs/Game/star_get_effect_prefab", BuildStarEffect);
const Template FLAG_EFFECT("Prefabs/Game/flag_effect_model", BuildFlagEffect);

}  // namespace luminar
