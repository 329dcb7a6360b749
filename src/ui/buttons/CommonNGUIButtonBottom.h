#pragma once

#include "ui/buttons/LetteredButton.h"

namespace luminar {

/// A button of the bar along the bottom of a screen, which has three places.
class CommonNGUIButtonBottom final : public View<CommonNGUIButtonBottom, LetteredButton> {
public:
    static constexpr int DEFAULT_WIDTH = 205;
    static constexpr int DEFAULT_HEIGHT = 66;
    static constexpr Vec3 POS_LEFT{-212, 38, 0};
    static constexpr Vec3 POS_CENTOR{0, 38, 0};
    static constexpr Vec3 POS_RIGHT{212, 38, 0};

    using LetteredButton::Init;
    void Init() override;
    void SetSize(int width, int height) override;

private:
    Ref<CommonNGUISprite> spLight;
    Ref<CommonNGUISprite> spBgAdd;
    Ref<CommonNGUISprite> spHightLight;
};

}  // namespace luminar
