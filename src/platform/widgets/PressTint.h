#pragma once

#include "platform/Math.h"
#include "platform/scene/Component.h"

namespace luminar {

class Widget;

/// Colours a widget while this node's `HitBox` is pressed. It writes the colour only when the press begins or ends.
class PressTint final : public Component {
public:
    PressTint(Widget& target, Color normal, Color pressed, float duration = 0.1f);

    void SetPressed(bool isPressed);

    Ref<Widget> target;
    Color normal;
    Color pressed;
    /// Seconds from one colour to the other.
    float duration;

private:
    void LateStep() override;
    void OnDeactivate() override;
    void Apply() const;

    float blend = 0;
    bool held = false;
};

}  // namespace luminar
