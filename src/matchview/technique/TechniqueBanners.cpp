/*
 * Keeps two queues of banners with the oldest at the front, and gives each banner its row and its
 * depth by its place in the queue. Show adds at the back and ShowReverse undoes that step, and
 * both end by dealing the depths out again. A tap on a banner comes back through Explain, which
 * fills the dialog of that stack and turns taps off until CloseInfo turns them on again.
 */
#include "matchview/technique/TechniqueBanners.h"

#include "base/Numbers.h"
#include "engine/TechniqueText.h"
#include "matchview/technique/GameTechniqueInfoDialog.h"

namespace luminar {

// Both TOP types share the one top stack, so the type passed in decides how many banners that
// stack may hold.
int TechniqueBanners::Limit(PosType posType) {
    if (posType == PosType::BOTTOM) return TECHNIQUE_VIEW_BOTTOM_NUM;
    return posType == PosType::TOP_NORMAL ? TECHNIQUE_VIEW_TOP_NORMAL_NUM : TECHNIQUE_VIEW_TOP_LOCAL_FRIEND_NUM;
}

void TechniqueBanners::SetData(int baseDepthBottom, int baseDepthTop, Ref<GameTechniqueInfoDialog> dialog,
                               Ref<GameTechniqueInfoDialog> dialogEnemy) {
    bottom.baseDepth = baseDepthBottom;
    bottom.dialog = dialog;
    top.baseDepth = baseDepthTop;
    // Without a dialog of its own the top stack borrows the bottom one's, and both stacks then
    // refer to the same object.
    top.dialog = dialogEnemy ? dialogEnemy : dialog;
}

void TechniqueBanners::Show(NodeOf parent, PosType posType, Name name) {
    if (name.technique == TechniqueType::NONE) return;
    Stack& stack = StackAt(posType);
    if (Count(stack.banners) >= Limit(posType)) {
        // Hide lets the banner slide out and destroy itself, so the queue has to drop it in the
        // same step.
        stack.banners.front()->Hide();
        stack.banners.pop_front();
    }
    // Rows count down from the oldest: with two banners left they move to rows 2 and 1, which
    // frees row 0 for the new one.
    int row = Count(stack.banners);
    for (const auto& banner : stack.banners) banner->Move(row--);
    stack.banners.emplace_back(CreateBanner(parent, posType, name))->Show();
    stack.UpdateDepths();
}

void TechniqueBanners::ShowReverse(NodeOf parent, PosType posType, TechniqueType undone, Name pushedOut) {
    Stack& stack = StackAt(posType);
    // A move that had no name never got a banner, so the newest banner may belong to an earlier
    // move and must then stay.
    if (stack.banners.empty() || stack.banners.back()->showTechniqueType != undone) return;
    stack.banners.back()->Hide();
    stack.banners.pop_back();

    const int left = Count(stack.banners);
    int row = left;
    // The row is lowered before use: with two banners left they go to rows 1 and 0.
    for (const auto& banner : stack.banners) banner->MoveReverse(--row);
    // One short of the limit after the removal means the stack was full before it. The returning
    // banner is the oldest, so it enters at the front and takes the outermost row, which is row 2
    // when two are left.
    if (left == Limit(posType) - 1 && pushedOut.technique != TechniqueType::NONE) {
        stack.banners.emplace_front(CreateBanner(parent, posType, pushedOut))->Show(left);
    }
    stack.UpdateDepths();
}

void TechniqueBanners::Hide() {
    HideInfo();
    ForEachPart([](GameTechniqueViewObject& banner) { banner.Hide(); }, bottom.banners, top.banners);
    bottom.banners.clear();
    top.banners.clear();
}

void TechniqueBanners::HideInfo() {
    CloseInfo(PosType::BOTTOM);
    // TOP_NORMAL stands for the whole top stack here, since StackAt treats both TOP types alike.
    CloseInfo(PosType::TOP_NORMAL);
}

void TechniqueBanners::SetHitEnable(bool enabled, PosType posType) {
    const auto set = [&](GameTechniqueViewObject& banner) { banner.SetHitEnable(enabled); };
    ForEachPart(set, top.banners);
    // An explanation opened from the top stack blocks just that stack, while one from the bottom
    // blocks both.
    if (posType == PosType::BOTTOM) ForEachPart(set, bottom.banners);
}

GameTechniqueViewObject& TechniqueBanners::CreateBanner(NodeOf parent, PosType posType, Name name) {
    const auto explain = Bind(this, [this](const auto&... tapped) { Explain(tapped...); });
    auto& banner = GameTechniqueViewObject::Create(parent, explain, posType);
    const TECHNIQUE_DATA& text = TechniqueText(name.technique, name.book);
    banner.SetTechniqueData(text.name, text.info);
    banner.showTechniqueType = name.technique;
    return banner;
}

void TechniqueBanners::Explain(const std::string& title, const std::string& info, PosType posType) {
    GameTechniqueInfoDialog& dialog = StackAt(posType).dialog;
    dialog.SetData(title, info);
    // The place is captured with the action, so that closing finds the dialog of the stack that
    // opened it.
    dialog.SetClickAction(Bind(this, [this, posType] { CloseInfo(posType); }));
    SetHitEnable(false, posType);
    dialog.Show();
}

void TechniqueBanners::CloseInfo(PosType posType) {
    const auto& dialog = StackAt(posType).dialog;
    // Leaving early when nothing is open also leaves the banners' taps as they were.
    if (!dialog || !dialog->showFlg()) return;
    dialog->Hide();
    SetHitEnable(true);
}

void TechniqueBanners::Stack::UpdateDepths() const {
    // Banners lie USE_DEPTH apart, the newest highest: from a base of 10 they get 10, 13 and 16.
    for (int i = 0; i < Count(banners); ++i) banners[i]->SetDepth(baseDepth + i * GameTechniqueViewObject::USE_DEPTH);
}

}  // namespace luminar
