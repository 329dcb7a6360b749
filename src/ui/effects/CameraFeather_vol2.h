#pragma once

#include "platform/scene/Component.h"

namespace luminar {

/// Widens the feathers' `Camera`, on its node, on a screen that is more than twice as tall as it is wide.
class CameraFeather_vol2 final : public Component {
    void Start() override;
};

}  // namespace luminar
