#pragma once

#include "ui/widgets/CommonNGUILabel.h"
#include "ui/widgets/CommonNGUISprite.h"

namespace luminar {

/// The plate that explains the game for two players on one device.
class GameReadyOfflineFriendInfoViewer final : public View<GameReadyOfflineFriendInfoViewer> {
public:
    void Init();
    int SetDepth(int depth) override { return ChainDepth(depth, spDeco, spBg, spBgAdd, labelInfo); }
    void Fade(float alpha, float time) { FadeAll(alpha, time, spDeco, spBg, spBgAdd, labelInfo); }

private:
    Ref<CommonNGUISprite> spDeco;
    Ref<CommonNGUISprite> spBg;
    Ref<CommonNGUISprite> spBgAdd;
    Ref<CommonNGUILabel> labelInfo;
};

}  // namespace luminar
