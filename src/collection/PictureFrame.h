#pragma once

#include <vector>

#include "ui/widgets/CommonNGUISprite.h"

namespace luminar {

/// Four mitred bars around a picture.
class PictureFrame final : public View<PictureFrame> {
public:
    /// `distance` is from the picture's middle to a bar's.
    void Init(float distance, float barScale = 1);
    int SetDepth(int depth) override { return ChainDepth(depth, bars); }
    void SetAlpha(float alpha) { SetAlphaAll(alpha, bars); }
    void Fade(float alpha, float time) { FadeAll(alpha, time, bars); }

private:
    std::vector<Ref<CommonNGUISprite>> bars;
};

}  // namespace luminar
