#pragma once

#include "ui/widgets/CommonNGUILabel.h"
#include "ui/widgets/CommonNGUINumberLabel.h"
#include "ui/widgets/CommonNGUISprite.h"

namespace luminar {

/// The compact count of lives: one heart and "3/5", or a word on why no life is needed.
class LifeViewer2 final : public View<LifeViewer2> {
public:
    /// FRAME sits in the bottom edge of a list's frame.
    enum class Type { NORMAL, FRAME };

    void Init(Type type);
    int SetDepth(int depth) override { return ChainDepth(depth, spBg, spLifeIcon, numlabelHas, numlabelMax, labelMsg); }
    /// For a mode that costs no life.
    void SetNoneUseLife(bool noneUse);
    void SetAlpha(float alpha);
    void Fade(float endAlpha, float time);
    void UpdataText();

private:
    void Step() override { UpdataText(); }
    void ShowCountOrMessage(float alpha);
    /// Words the message, and tells whether it takes the place of the numbers.
    bool RefreshMessage();

    Ref<CommonNGUISprite> spBg;
    Ref<CommonNGUISprite> spLifeIcon;
    Ref<CommonNGUINumberLabel> numlabelHas;
    Ref<CommonNGUINumberLabel> numlabelMax;
    Ref<CommonNGUILabel> labelMsg;
    bool flgNoneUse = false;
};

}  // namespace luminar
