#pragma once

#include <string_view>

#include "ui/widgets/CommonNGUISprite.h"

namespace luminar {

/// One dot of a page indicator. The highlighted one takes no clicks.
class PointerObject final : public View<PointerObject> {
public:
    void Init(int dotIndex, std::string_view atlasName, Callback<int> action);
    int SetDepth(int depth) override { return ChainDepth(depth, spPoint, spPointActive); }

    void SetClickAction(Callback<int> action);
    void SetClickActionEnable(bool enabled);

    using ViewBase::SetActive;
    /// Switches the highlight, by a fade if `tweenFlg` says so.
    void SetActive(bool highlighted, bool tweenFlg);
    void SetAlpha(float alpha, bool changeActiveFlg);
    Routine Show(float time = FADE_TIME);
    Routine Hide(float time = FADE_TIME);

    int index = 0;

private:
    Ref<CommonNGUISprite> spPoint;
    Ref<CommonNGUISprite> spPointActive;
    Callback<int> onClick;
    bool activeFlg = false;
};

}  // namespace luminar
