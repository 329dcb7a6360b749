#pragma once

#include "platform/scene/Component.h"

namespace luminar {

class FeatherSpawn_vol2;

/// Lets white feathers drift down the screen.
class FeatherManager_vol2 final : public Component {
public:
    /// The whole effect, with a camera that draws it over the panels whose depth is below `cameraDepth`.
    static FeatherManager_vol2& CreateObject(int cameraDepth);

    /// They fall until this object is deactivated.
    void StartFeatherDrop() { Run(FeatherDrop()); }

private:
    Routine FeatherDrop();

    Ref<FeatherSpawn_vol2> featherSpawn;
};

}  // namespace luminar
