/*
 * Builds a picker cell from a stamp's data and passes the stamp's type on when its picture is
 * tapped. The caption may be missing, yet depth, alpha and fades pass both parts to the shared
 * helpers, so the methods need no case for it.
 */
#include "matchview/stamps/GameStampSelectContainer.h"

#include "core/Constants.h"
#include "core/util/ReversiUtil.h"
#include "matchview/data/StampDataManager.h"
#include "ui/view/Parts.h"
#include "ui/widgets/CommonNGUILabel.h"
#include "ui/widgets/CommonNGUISprite.h"

namespace luminar {
namespace {

constexpr float SP_SCALE = 0.5f;
constexpr LabelParam LABEL_TEXT_PARAM{.pos = {0, -40, 0},
                                      .size = 20,
                                      .width = 110,
                                      .height = 25,
                                      .color = Constants::COLOR_COMMON_DIALOG_TEXT,
                                      .effect = LabelEffect::NONE};

}  // namespace

void GameStampSelectContainer::Init(StampType stampType, Callback<StampType> onClickAction) {
    // The result is used unchecked, so the type must have data. The picker skips EMPTY before it
    // makes a cell.
    const StampData& stamp = *StampDataManager::GetStampData(stampType);
    spStamp = CommonNGUISprite::Create(this, {.atlas = stamp.atlasName, .name = stamp.spName, .scale = SP_SCALE});
    spStamp->MakeTouchable(spStamp->size(), [=] { onClickAction(stampType); });
    // Looks at the first character: an empty text makes no label and leaves `labelText` null. The
    // text itself must not be null.
    if (*stamp.text) labelText = CommonNGUILabel::Create(this, LABEL_TEXT_PARAM, stamp.text);
    SetDepth(0);
}

int GameStampSelectContainer::SetDepth(int depth) {
    return ChainDepth(depth, spStamp, labelText);
}

void GameStampSelectContainer::SetAlpha(float alpha) {
    SetAlphaAll(alpha, spStamp, labelText);
}

void GameStampSelectContainer::Fade(float alpha, float time) {
    FadeAll(alpha, time, spStamp, labelText);
}

void GameStampSelectContainer::SetHitEnable(bool enabled) {
    ReversiUtil::SetHitEnable(spStamp->node(), enabled);
}

}  // namespace luminar
