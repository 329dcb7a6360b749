/*
 * Builds a list row from a plate and child widgets, and files each added part in a bucket for its
 * kind. Depths are handed out bucket by bucket, so parts of one kind are drawn together whatever
 * the order they were added in. Buttons also go into a second list, through which locking the row
 * reaches them.
 */
#include "ui/lists/BaseScrollContainer.h"

#include "base/Numbers.h"
#include "core/util/ReversiUtil.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/TouchListener.h"
#include "ui/lists/RowTap.h"

namespace luminar {

void BaseScrollContainer::Init() {
    spBg = AddSprite(DepthStep::BG_SP, {.name = "ranking_plate",
                                        .type = SpriteType::SLICED,
                                        .pos = SP_BG_BASE_POS,
                                        .width = width(),
                                        .height = height()});
    MakeTouchable({width(), height()});
    TouchListener::Of(node());
}

void BaseScrollContainer::SetTapAction(Action action) {
    RowTap::Listen(this, std::move(action));
}

void BaseScrollContainer::SetScrollView(ScrollView& scrollView) {
    node().SetParent(&scrollView.node());
}

int BaseScrollContainer::SetDepth(int depth) {
    // The array is indexed by `DepthStep`, so chaining it whole runs from BG_SP up to ADD.
    return ChainDepth(depth, parts);
}

int BaseScrollContainer::SetDepthOf(DepthStep step, int depth) {
    return ChainDepth(depth, parts[ToInt(step)]);
}

void BaseScrollContainer::SetHitEnable(bool enabled) {
    ReversiUtil::SetHitEnable(node(), enabled);
    // Only parts added through `AddButton` are in this list; a button handed straight to `AddView`
    // would be missed here.
    SetClickActionEnableOf(enabled, buttons);
}

CommonNGUISprite& BaseScrollContainer::AddSprite(const SpriteParam& param) {
    // The end of the atlas name picks the turn: "UIAdd" goes to ADD, a name ending in "Multi" to
    // MULTI, and the rest to SP.
    if (param.atlas.ends_with("Add")) return AddSprite(DepthStep::ADD, param);
    return AddSprite(param.atlas.ends_with("Multi") ? DepthStep::MULTI : DepthStep::SP, param);
}

CommonNGUISprite& BaseScrollContainer::AddSprite(DepthStep step, const SpriteParam& param) {
    return AddView(step, CommonNGUISprite::Create(this, param));
}

CommonNGUILabel& BaseScrollContainer::AddLabel(const LabelParam& param) {
    return AddView(DepthStep::LABEL, CommonNGUILabel::Create(this, param));
}

CommonNGUILabel& BaseScrollContainer::AddLabel(const LabelParam& param, std::string_view text) {
    return AddView(DepthStep::LABEL, CommonNGUILabel::Create(this, param, text));
}

CommonNGUINumberLabel& BaseScrollContainer::AddNumlabel(const NumberParam& param) {
    return AddView(DepthStep::NUMLABEL, CommonNGUINumberLabel::Create(this, param));
}

CommonNGUIButton& BaseScrollContainer::AddButton(TextIndex text, SeType sound, Vec3 pos, Action onClick) {
    return AddButton(CommonNGUIButton::Create(this, text, sound, pos, std::move(onClick)));
}

}  // namespace luminar
