#pragma once

#include "platform/scene/Component.h"

namespace luminar {

/// Sizes the widget on its node to the screen's pixels, which are the units of the `Overlay`.
class ExpandTransform final : public Component {
    void Start() override;
};

}  // namespace luminar
