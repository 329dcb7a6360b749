#pragma once

#include <vector>

#include "platform/Math.h"
#include "platform/scene/Component.h"

namespace luminar {

class Node;

/// Shows a sparkle wherever the player taps, in every scene. It keeps a few, and uses them in turn.
class TouchViewer final : public Component {
public:
    static constexpr int EFFECT_MAX = 3;

    /// The first call starts it.
    static TouchViewer& instance();

private:
    struct Effect {
        Ref<Node> node;
        float effectTime = 0;
    };

    void OnWake() override;
    void Step() override;
    void CreateEffect();
    Node& getEffectObject();

    std::vector<Effect> createdEffectList;
    int listIndex = 0;
    Vec2 downPos{0, 0};
};

}  // namespace luminar
