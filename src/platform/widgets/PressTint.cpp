/*
 * Moves a blend between 0 and 1 towards the held state in each frame, and writes the mixed colour
 * into the target.
 */
#include "platform/widgets/PressTint.h"

#include <algorithm>
#include <cmath>

#include "platform/Clock.h"
#include "platform/widgets/Widget.h"

namespace luminar {

PressTint::PressTint(Widget& target, Color normal, Color pressed, float duration)
    : target(target), normal(normal), pressed(pressed), duration(duration) {
    Apply();
}

void PressTint::SetPressed(bool isPressed) {
    held = isPressed;
}

void PressTint::LateStep() {
    const float goal = held ? 1 : 0;
    if (blend == goal) return;
    // At 0.1 seconds, a frame of 0.02 moves the blend by 0.2. A duration of 0 switches at once.
    const float step = duration > 0 ? Clock::FrameTime() / duration : 1;
    blend += std::clamp(goal - blend, -step, step);
    Apply();
}

void PressTint::OnDeactivate() {
    held = false;
    // Jumps back to the normal colour, so the widget is not tinted when it returns.
    if (std::exchange(blend, 0) != 0) Apply();
}

void PressTint::Apply() const {
    if (!target) return;
    target->color = {std::lerp(normal.r, pressed.r, blend), std::lerp(normal.g, pressed.g, blend),
                     std::lerp(normal.b, pressed.b, blend), std::lerp(normal.a, pressed.a, blend)};
}

}  // namespace luminar
