#pragma once

#include "platform/scene/Component.h"
#include "ui/view/NodeOf.h"

namespace luminar {

class Flare;

/// A lens flare whose brightness ramps from one value to another.
class CommonLensFlare final : public Component {
public:
    enum class LightType { WAIT, ON, OFF };

    static constexpr float DEFAULT_BRIGHTNESS = 0.8f;
    static constexpr float DEFAULT_POS_Z = 10;

    static CommonLensFlare& CreateObject(NodeOf parent, bool active = true);

    /// The light stands `posZ` in front of the middle of the view; move the node to put it elsewhere.
    void Init(float brightness, float posZ);
    /// Both activate the flare, and hold `startBrightness` through the delay.
    void SetLightOn(float startBrightness, float endBrightness, float duration, float delay);
    void SetLightOff(float startBrightness, float endBrightness, float duration, float delay);
    /// Ends the ramp where it stands.
    void Finish();

    Ref<Flare> lensFlareObj;
    LightType lightType = LightType::WAIT;
    /// Fires once, at the end of the next ramp.
    Action onFinish;

private:
    void Ramp(LightType type, float startBrightness, float endBrightness, float duration, float delay);
};

}  // namespace luminar
