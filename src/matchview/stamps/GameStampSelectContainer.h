#pragma once

#include "core/StampType.h"
#include "ui/view/View.h"

namespace luminar {

class CommonNGUILabel;
class CommonNGUISprite;

/// A cell of the stamp picker: a picture, and for most stamps a caption.
class GameStampSelectContainer final : public View<GameStampSelectContainer> {
public:
    void Init(StampType stampType, Callback<StampType> onClickAction);
    int SetDepth(int depth) override;
    void SetAlpha(float alpha);
    void Fade(float alpha, float time);
    void SetHitEnable(bool enabled);

private:
    Ref<CommonNGUISprite> spStamp;
    Ref<CommonNGUILabel> labelText;
};

}  // namespace luminar
