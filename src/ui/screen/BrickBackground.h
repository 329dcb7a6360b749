#pragma once

#include "ui/widgets/CommonNGUISprite.h"

namespace luminar {

/// The brick wall behind a menu screen, with its shading and the shadow along the bottom.
class BrickBackground final : public View<BrickBackground> {
public:
    void Init();
    int SetDepth(int depth) override { return ChainDepth(depth, spBg, spBgMulti, spBgBottomFade); }
    void Fade(float alpha, float time) { FadeAll(alpha, time, spBg, spBgMulti, spBgBottomFade); }

private:
    Ref<CommonNGUISprite> spBg;
    Ref<CommonNGUISprite> spBgMulti;
    Ref<CommonNGUISprite> spBgBottomFade;
};

}  // namespace luminar
