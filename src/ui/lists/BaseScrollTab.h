#pragma once

#include <string_view>

#include "ui/widgets/CommonNGUISprite.h"

namespace luminar {

/// A tab on the top edge of a framed list. The active one takes no touches.
class BaseScrollTab final : public View<BaseScrollTab> {
public:
    static constexpr int SP_BG_WIDTH_MIN = 132;

    void Init(int tabIndex, Callback<int> action);
    int SetDepth(int depth) override { return ChainDepth(depth, spBg, spTitle); }
    void SetWidth(int width, int adjustHitWidth);
    void SetSpTabTitleName(std::string_view spName) { spTitle->SetImage(spName); }

    void SetActibeTab(bool isActive);
    bool activeFlg() const { return chosen; }
    void SetHitEnable(bool enabled);

    int index = 0;
    Ref<CommonNGUISprite> spBg;
    Ref<CommonNGUISprite> spTitle;

private:
    void OnClick();

    Callback<int> onClick;
    bool chosen = false;
};

}  // namespace luminar
