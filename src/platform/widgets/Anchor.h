#pragma once

#include "platform/scene/Component.h"
#include "platform/widgets/Pivot.h"

namespace luminar {

/// Puts its node on an edge or a corner of the canvas, as soon as it wakes.
class Anchor final : public Component {
public:
    explicit Anchor(Pivot side) : side(side) {}

    const Pivot side;

private:
    void OnWake() override;
};

}  // namespace luminar
