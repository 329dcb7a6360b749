#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace luminar {

class Feather;

/// Hangs `Feather`s in five places below its node, for its owner's camera to see.
class FeatherManager final : public Component {
public:
    void Spawn(int index);

    std::vector<Ref<Feather>> feathers;
};

}  // namespace luminar
