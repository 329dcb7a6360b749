/*
 * Builds a flare from textured elements and ramps its brightness by a tween. `SetLightOn` and
 * `SetLightOff` both go through `Ramp`, which ends in `Finish`; there `lightType` returns to
 * `WAIT` and `onFinish` fires.
 */
#include "ui/effects/CommonLensFlare.h"

#include "core/util/ReversiUtil.h"
#include "platform/render/Flare.h"
#include "platform/scene/Template.h"
#include "ui/tween/MyTween.h"

namespace luminar {

namespace {

const Template PREFAB("Prefabs/Common/LensFlare/CommonLensFlare", [](Node& node) {
    const auto glow = ReversiUtil::LoadResourceTexture("flare_glow");
    const auto ring = ReversiUtil::LoadResourceTexture("flare_ring");
    const auto streak = ReversiUtil::LoadResourceTexture("flare_streak");
    Flare& flare = node.Add<Flare>();
    flare.elements = {
        {glow, 0, {2.4f, 2.4f}, {1, 0.86f, 0.6f, 0.8f}},      {glow, 0, {0.8f, 0.8f}, {1, 1, 0.94f}},
        {streak, 0, {2.6f, 0.3f}, {1, 0.92f, 0.75f, 0.9f}},   {ring, 0, {1.1f, 1.1f}, {1, 0.75f, 0.45f, 0.3f}},
        {glow, 0.7f, {0.16f, 0.16f}, {1, 0.7f, 0.35f, 0.4f}}, {ring, 1.3f, {0.28f, 0.28f}, {0.55f, 0.9f, 0.6f, 0.25f}},
        {ring, 1.9f, {0.55f, 0.55f}, {0.6f, 0.7f, 1, 0.2f}},
    };
    node.Add<CommonLensFlare>().lensFlareObj = flare;
});

}  // namespace

CommonLensFlare& CommonLensFlare::CreateObject(NodeOf parent, bool active) {
    return *PREFAB.Instantiate(&*parent, active).Get<CommonLensFlare>();
}

void CommonLensFlare::Init(float brightness, float posZ) {
    lensFlareObj->brightness = brightness;
    node().SetPosition({0, 0, posZ});
}

void CommonLensFlare::SetLightOn(float startBrightness, float endBrightness, float duration, float delay) {
    Ramp(LightType::ON, startBrightness, endBrightness, duration, delay);
}

void CommonLensFlare::SetLightOff(float startBrightness, float endBrightness, float duration, float delay) {
    // Differs from `SetLightOn` only in the recorded type. The caller chooses both brightnesses,
    // and the node stays active after the ramp.
    Ramp(LightType::OFF, startBrightness, endBrightness, duration, delay);
}

void CommonLensFlare::Finish() {
    // Cleared first because `Finish` can also be called in the middle of a ramp, and the
    // brightness must then stay where it is.
    MyTween::Clear(lensFlareObj);
    lightType = LightType::WAIT;
    // Called last, so that a handler may start another ramp without its `lightType` being
    // overwritten by `WAIT`.
    onFinish.CallOnce();
}

void CommonLensFlare::Ramp(LightType type, float startBrightness, float endBrightness, float duration, float delay) {
    lightType = type;
    // Set by hand, not left to the tween, so that the start value already shows during the delay.
    lensFlareObj->brightness = startBrightness;
    node().SetActive(true);
    MyTween::Restart(lensFlareObj, duration, delay)
        .Tween(lensFlareObj->brightness, endBrightness)
        .Then(Bind(this, &CommonLensFlare::Finish));
}

}  // namespace luminar
