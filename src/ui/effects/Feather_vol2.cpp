/*
 * Moves a feather by a force that `Step` applies each frame, while the `Move` routine changes that
 * force in stages. Physics starts after the fade-in, when `isMove` is set, and goes on through the
 * fade-out until the node is destroyed.
 */
#include "ui/effects/Feather_vol2.h"

#include <cmath>

#include "platform/Application.h"
#include "platform/Clock.h"
#include "platform/scene/Body.h"
#include "platform/scene/Template.h"
#include "ui/effects/FeatherModel.h"
#include "ui/tween/MyTween.h"

namespace luminar {

namespace {

constexpr float LENGTH = 22;
constexpr float APPEAR_TIME = 0.5f;
constexpr float GRAVITY = 100;
constexpr float GUST_TIME = 3;

float Between(float low, float high) {
    return Application::random().NextFloat(low, high);
}

}  // namespace

const Template Feather_vol2::PREFAB("Prefabs/Common/featherBase", [](Node& node) {
    AddFeatherModel(node, LENGTH);
    node.SetEulerAngles({0, 0, Between(-70, 70)});
    Body& body = node.Add<Body>();
    body.drag = 0.65f;
    body.spinDrag = 0.15f;
    node.Add<Feather_vol2>();
});

void Feather_vol2::Start() {
    // Fetched before `Move` runs, since both the routine and `Step` push through it.
    rigidbody = node().Get<Body>();
    Run(Move());
}

void Feather_vol2::Step() {
    if (isMove) rigidbody->AddForce(forceNow * Clock::FrameTime());
}

Routine Feather_vol2::Move() {
    co_await FadeTo(1);

    const float drift = Between(-200, 200);
    // Adds to the initial downward force: a drift of 150 makes it {150, -750, 0}. A stronger drift
    // sinks more slowly.
    AddForce({drift, std::abs(drift) - GRAVITY, 0});
    rigidbody->AddForce({0, INIT_SPEED_Y, 0});
    rigidbody->AddTorque({Between(0, 80), Between(-10, 10), Between(-40, 20)});
    isMove = true;
    co_await Seconds(Between(1.5f, 2.5f));

    // The gust comes on top of the earlier drift, so the sideways force can reach 1400 either way.
    AddForce({Between(-1200, 1200), Between(-50, 50), 0});
    rigidbody->AddTorque({Between(-40, 40), Between(-40, 40), Between(-10, 10)});
    co_await Seconds(GUST_TIME);

    co_await FadeTo(0);
    node().Destroy();
}

Routine Feather_vol2::FadeTo(float alpha) {
    MyTween::Add(this, APPEAR_TIME).Fade(alpha);
    co_await Seconds(APPEAR_TIME);
}

}  // namespace luminar
