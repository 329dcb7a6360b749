#pragma once

#include <string_view>

#include "platform/scene/Component.h"

namespace luminar {

class MeshView;

/// The velvet curtain of the title's stage. It starts closed; the `Animator` on its node draws it up to the sides.
class TitleCurtain final : public Component {
public:
    static constexpr std::string_view ANIME_OPEN = "anim_curtain_open";
    static constexpr std::string_view ANIME_CLOSE = "anim_curtain_close";

private:
    void OnWake() override;
    /// From 0, closed, to 1.
    void SetOpening(float share);

    Ref<MeshView> drapes;
    float opening = -1;
};

}  // namespace luminar
