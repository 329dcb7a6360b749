#pragma once

#include "platform/Math.h"
#include "ui/screen/BaseCamera.h"

namespace luminar {

/// Hears the touches that the `TitleCamera` finds on its node's hit shape.
class TitleCameraEventListner final : public Component {
public:
    Action onDown;
    /// The press ended on the object on which it began. `onClickBoardTab` comes first, with the point of the world.
    Action onUp;
    Callback<Vec3> onClickBoardTab;
    /// The press lies on the object, or has slid off it. A release is not reported here.
    Callback<bool> onHover;
};

/// The title's camera, which also hands the pointer to the models that it sees.
class TitleCamera final : public BaseCamera {
public:
    static constexpr float BASE_FOV = 36;

private:
    void Start() override;
    void Step() override;

    Ref<TitleCameraEventListner> downHit;
    bool hoverFlg = false;
};

}  // namespace luminar
