/*
 * Watches the pointer each frame and plays a short burst where a tap ends. `CreateEffect` takes a
 * node from a small ring of reusable effects, places it and activates it, and `Step` hides it
 * again when its time is up. The burst itself is an animator state whose pose is computed from the
 * elapsed time.
 */
#include "ui/effects/TouchViewer.h"

#include <cmath>

#include "base/Numbers.h"
#include "core/util/ReversiUtil.h"
#include "platform/Clock.h"
#include "platform/Singleton.h"
#include "platform/input/Input.h"
#include "platform/scene/Animator.h"
#include "platform/scene/Template.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/TextureWidget.h"
#include "ui/screen/AllFadeObject.h"

namespace luminar {

namespace {

constexpr float EFFECT_TIME = 2;
/// In pixels. A finger that went further was dragging.
constexpr float TAP_DISTANCE = 10;

constexpr float BURST_TIME = 0.55f;
constexpr int SPARK_COUNT = 6;
constexpr float SPARK_FLIGHT = 52;
constexpr Color LAMPLIGHT{1, 0.92f, 0.7f};

TextureWidget& CreateGlow(Node& parent, std::string_view textureName, int size) {
    TextureWidget& glow = parent.CreateChildWith<TextureWidget>(textureName);
    glow.texture = ReversiUtil::LoadResourceTexture(textureName);
    glow.material.emplace().blend = Material::Blend::ADD;
    glow.SetSize(size, size);
    return glow;
}

/// A ring that widens and fades, while sparks fly out of it.
const Template EFFECT("Prefabs/Common/TouchEffect", [](Node& node) {
    const Ref<TextureWidget> ring = CreateGlow(node, "touch_ring", 104);
    std::vector<Ref<TextureWidget>> sparks;
    for (int i = 0; i < SPARK_COUNT; ++i) sparks.emplace_back(CreateGlow(node, "touch_spark", i % 2 ? 26 : 36));

    // Captures the references by value, because the animator keeps this function after the builder
    // has returned.
    const auto pose = [ring, sparks](float time) {
        const float progress = time / BURST_TIME;
        // Grows from 0.2 to 1, fast at first. It scales the ring and also the sparks' distance,
        // which goes from 10.4 to 52.
        const float reach = MyTween::EaseCubicOut(0.2f, 1, progress);
        ring->node().SetScale(reach);
        ring->color = LAMPLIGHT.WithAlpha(MyTween::EaseQuadOut(0.9f, 0, progress));
        for (int i = 0; i < SPARK_COUNT; ++i) {
            // The sparks stand 60 degrees apart and turn by 40 during the burst, so spark 1 goes
            // from 60 to 100 degrees.
            const float angle = glm::radians(360.f * i / SPARK_COUNT + 40 * progress);
            sparks[i]->node().SetPosition(Vec3(std::cos(angle), std::sin(angle), 0) * reach * SPARK_FLIGHT);
            sparks[i]->color = LAMPLIGHT.WithAlpha(MyTween::EaseQuadIn(1, 0, progress));
        }
    };
    Animator& animator = node.Add<Animator>();
    animator.AddState("burst", {.length = BURST_TIME, .pose = pose});
    animator.SetEntryState("burst");
});

}  // namespace

TouchViewer& TouchViewer::instance() {
    return LazyComponent<TouchViewer>("TouchViewer");
}

void TouchViewer::OnWake() {
    // One above the fade's panel, so that taps still show while the screen is faded.
    node().Add<Panel>(AllFadeObject::PANEL_DEPTH + 1);
}

void TouchViewer::Step() {
    for (Effect& effect : createdEffectList) {
        effect.effectTime += Clock::FrameTime();
        // Longer than the burst of 0.55 seconds, so the animation has run out before the node is
        // hidden.
        if (effect.effectTime > EFFECT_TIME) effect.node->SetActive(false);
    }
    if (Input::PointerWentDown()) {
        // Remembered so that the release can be measured against it: a finger lifted 10 pixels
        // away or more makes no effect.
        downPos = Input::PointerPosition();
    } else if (Input::PointerWentUp() && glm::distance(downPos, Input::PointerPosition()) < TAP_DISTANCE) {
        CreateEffect();
    }
}

void TouchViewer::CreateEffect() {
    Node& effect = getEffectObject();
    effect.SetPosition({Canvas::FromScreen(Input::PointerPosition()), 0});
    effect.SetActive(true);
}

Node& TouchViewer::getEffectObject() {
    // Grows the list on demand. The first three taps each create an effect; then the index wraps
    // to 0, stays below the count, and the fourth tap reuses the first effect.
    if (listIndex == Count(createdEffectList)) createdEffectList.push_back({EFFECT.Instantiate(&node(), false)});
    Effect& effect = createdEffectList[listIndex];
    listIndex = (listIndex + 1) % EFFECT_MAX;
    effect.effectTime = 0;
    // Switched off even if it is still showing, so that `CreateEffect` activates it afresh at the
    // new place.
    effect.node->SetActive(false);
    return effect.node;
}

}  // namespace luminar
