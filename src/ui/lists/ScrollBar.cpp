/*
 * Lays a thumb over a track and joins both to a `ScrollThumb`, which `ScrollList` connects to its
 * scroll view.
 */
#include "ui/lists/ScrollBar.h"

#include "core/util/ReversiUtil.h"
#include "platform/widgets/ScrollView.h"

namespace luminar {

void ScrollBar::Init() {
    spBg = CommonNGUISprite::Create(this, {.name = "scroll_bar_base", .type = SpriteType::SLICED});
    spFg = CommonNGUISprite::Create(this, {.name = "scroll_bar_main", .type = SpriteType::SLICED});
    spBg->MakeTouchable(spBg->size());
    spFg->MakeTouchable(spFg->size());
    scrollbar = node().Add<ScrollThumb>(spBg->GetSprite(), spFg->GetSprite());
    SetDepth(0);
}

void ScrollBar::SetHeight(int height) {
    spBg->SetHeight(height);
    spFg->SetHeight(height);
}

// Track and thumb each have a touch area of their own, so both must be switched or one would still
// answer.
void ScrollBar::SetHitEnable(bool enabled) {
    ReversiUtil::SetHitEnable(spBg->node(), enabled);
    ReversiUtil::SetHitEnable(spFg->node(), enabled);
}

}  // namespace luminar
