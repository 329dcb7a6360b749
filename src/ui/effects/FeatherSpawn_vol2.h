#pragma once

#include "platform/scene/Component.h"

namespace luminar {

class Feather_vol2;

/// Makes feathers in five places above the view, one after the other.
class FeatherSpawn_vol2 final : public Component {
public:
    Feather_vol2& Spawn(int index);
};

}  // namespace luminar
