#pragma once

#include "ui/tween/Easings.h"
#include "ui/view/View.h"

namespace luminar {

/// The shadow of a disc or a puzzle piece. It shrinks while its owner is in the air.
class GameBoardShadowObject final : public View<GameBoardShadowObject> {
public:
    static constexpr float INIT_SCALE = 1;
    static constexpr float PUT_START_SCALE = 0.35f;
    static constexpr float CHANGE_UP_SCALE = 0.6f;

    void Init(std::string_view materialName);
    /// At its full size, under a disc that lies at `stonePos`.
    void ResetUnder(Vec3 stonePos);
    /// Also stops a running change of size.
    void SetScale(float scale);
    void TweenScale(float time, float delay, float scale, Easing easing);
};

}  // namespace luminar
