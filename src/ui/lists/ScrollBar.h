#pragma once

#include "ui/widgets/CommonNGUISprite.h"

namespace luminar {

class ScrollThumb;

/// A list's vertical scroll bar. The list shows it only while there is something to scroll.
class ScrollBar final : public View<ScrollBar> {
public:
    void Init();
    int SetDepth(int depth) override { return ChainDepth(depth, spBg, spFg); }
    void SetHeight(int height);
    void SetHitEnable(bool enabled);
    void Show(float time = FADE_TIME) { FadeAll(1, time, spBg, spFg); }
    void Hide(float time = FADE_TIME) { FadeAll(0, time, spBg, spFg); }

    Ref<ScrollThumb> scrollbar;

private:
    Ref<CommonNGUISprite> spBg;
    Ref<CommonNGUISprite> spFg;
};

}  // namespace luminar
