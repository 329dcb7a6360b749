/*
 * Makes a tab from a background and a title picture, and reports its index to the owner when it is
 * tapped. One flag, `chosen`, decides both the background image and whether touches are taken.
 */
#include "ui/lists/BaseScrollTab.h"

#include "core/util/ReversiUtil.h"
#include "ui/sound/SoundManager.h"

namespace luminar {

namespace {

constexpr int SP_BG_HEIGHT = 54;
constexpr std::string_view SP_BG_NAME_ACTIVE = "common_tab_active";
constexpr std::string_view SP_BG_NAME_NONE_ACTIVE = "common_tab_nonactive";

}  // namespace

void BaseScrollTab::Init(int tabIndex, Callback<int> action) {
    index = tabIndex;
    onClick = std::move(action);
    spBg = CommonNGUISprite::Create(this, {.name = SP_BG_NAME_NONE_ACTIVE, .type = SpriteType::SLICED});
    spTitle = CommonNGUISprite::Create(this, {});
    spBg->MakeTouchable(spBg->size(), Bind(this, &BaseScrollTab::OnClick));
    SetWidth(SP_BG_WIDTH_MIN, 0);
    SetDepth(0);
}

void BaseScrollTab::SetWidth(int width, int adjustHitWidth) {
    spBg->SetImageSize(width, SP_BG_HEIGHT);
    // Only the touch area is adjusted: a width of 132 with -40 shows 132 but takes touches over
    // 92.
    spBg->MakeTouchable({width + adjustHitWidth, SP_BG_HEIGHT});
}

void BaseScrollTab::SetActibeTab(bool isActive) {
    chosen = isActive;
    spBg->SwapImage(chosen ? SP_BG_NAME_ACTIVE : SP_BG_NAME_NONE_ACTIVE);
    SetHitEnable(true);
}

void BaseScrollTab::SetHitEnable(bool enabled) {
    // The active tab stays locked even when `enabled` is true, so a caller can unlock all tabs
    // alike.
    ReversiUtil::SetHitEnable(spBg->node(), enabled && !chosen);
}

void BaseScrollTab::OnClick() {
    if (!onClick) return;
    PlaySe(SeType::SELECT_2);
    onClick(index);
}

}  // namespace luminar
