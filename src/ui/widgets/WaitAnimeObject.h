#pragma once

#include "ui/widgets/CommonNGUISprite.h"

namespace luminar {

/// A waiting ring that turns whenever it is active, and fades in and out.
class WaitAnimeObject final : public View<WaitAnimeObject> {
public:
    void Init();
    int SetDepth(int depth) override { return spRing->SetDepth(depth); }
    void SetAlpha(float alpha) { spRing->SetAlpha(alpha); }
    Routine Show(float time = FADE_TIME);
    Routine Hide(float time = FADE_TIME);

private:
    Ref<CommonNGUISprite> spRing;
};

}  // namespace luminar
