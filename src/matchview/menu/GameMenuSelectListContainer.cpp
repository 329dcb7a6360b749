/*
 * Runs a menu row whose value is picked from a list with a left and a right arrow. A tap arrives
 * in `OnClickArrow`, which works out the new index, lets `SetIndex` update the value and the
 * arrows, and then reports the index to the callback. `CanStep` decides throughout whether an
 * arrow has somewhere to go. `selected` has to stay a valid index into `listSelect`, since
 * `ShowEntry` reads the entry without a check.
 */
#include "matchview/menu/GameMenuSelectListContainer.h"

#include <algorithm>

#include "base/Numbers.h"

namespace luminar {
namespace {

constexpr int SP_SELECT_SIZE = 70;
constexpr SpriteParam SP_SELECT_BG{
    .name = "common_select_field", .pos = {130, 2, 0}, .width = SP_SELECT_SIZE, .height = SP_SELECT_SIZE};
/// 150 to the right of the middle of the row's plate.
constexpr LabelParam LABEL_SELECT_PARAM{.pos = {128, 0, 0}, .effect = LabelEffect::NONE};
constexpr Vec3 ARROW_LEFT_POS{60, 0, 0};
constexpr Vec3 ARROW_RIGHT_POS{200, 0, 0};
constexpr float ARROW_SCALE = 0.8f;

int StepOf(ArrowType arrowType) {
    return arrowType == ArrowType::LEFT ? -1 : 1;
}

}  // namespace

void GameMenuSelectListContainer::Init(std::string_view title, std::string_view subTitle, Callback<int> arrowAction,
                                       Type type, std::vector<std::string> entries, int firstIndex, bool wraps,
                                       HelpAction onClickHelp, HelpIndex helpIndex) {
    GameMenuContainer::Init(title, subTitle, std::move(onClickHelp), helpIndex);
    onClickArrow = std::move(arrowAction);
    listSelect = std::move(entries);
    // The list needs at least one entry, or the upper bound would be -1 and lie below the lower
    // one. With three entries, a `firstIndex` of 5 becomes 2.
    selected = std::clamp(firstIndex, 0, Count(listSelect) - 1);
    loopFlg = wraps;

    spSelectBg = AddSprite(SP_SELECT_BG);
    // Whether this label exists is also how `ShowEntry` later tells texts from sprites.
    if (type == Type::STRING) labelSelect = AddLabel(LABEL_SELECT_PARAM);
    ShowEntry();

    const auto addArrow = [this](ArrowType arrowType, Vec3 pos) -> CommonNGUIArrowObject& {
        auto& arrow =
            CommonNGUIArrowObject::Create(this, arrowType, pos, Bind(this, &GameMenuSelectListContainer::OnClickArrow));
        // The starting state has to be set here, because `SetIndex` touches an arrow only when its
        // availability changes.
        CanStep(arrowType) ? arrow.Show(0) : arrow.Hide(0);
        return AddView(DepthStep::SP, arrow.Scaled(ARROW_SCALE));
    };
    arrowLeft = addArrow(ArrowType::LEFT, ARROW_LEFT_POS);
    arrowRight = addArrow(ArrowType::RIGHT, ARROW_RIGHT_POS);
    SetDepth(0);
}

void GameMenuSelectListContainer::SetArrowSeType(SeType seType) {
    arrowLeft->SetSeType(seType);
    arrowRight->SetSeType(seType);
}

void GameMenuSelectListContainer::SetClickActionEnable(bool enabled) {
    GameMenuContainer::SetClickActionEnable(enabled);
    clickable = enabled;
}

void GameMenuSelectListContainer::Refresh() {
    if (CanStep(ArrowType::LEFT)) arrowLeft->StartAnimation();
    if (CanStep(ArrowType::RIGHT)) arrowRight->StartAnimation();
}

void GameMenuSelectListContainer::FadeControl(float endAlpha, float time) {
    FadeParts(endAlpha, time, spSelectBg, labelSelect);
    // An arrow at an end of the list stays away: it may still be on its way out.
    if (endAlpha == 0 || CanStep(ArrowType::LEFT)) FadeParts(endAlpha, time, arrowLeft);
    if (endAlpha == 0 || CanStep(ArrowType::RIGHT)) FadeParts(endAlpha, time, arrowRight);
}

bool GameMenuSelectListContainer::CanStep(ArrowType arrowType) const {
    const int next = selected + StepOf(arrowType);
    // With three entries and `selected` at 2, a step to the right gives 3 and is refused unless
    // the list wraps.
    return loopFlg || (next >= 0 && next < Count(listSelect));
}

void GameMenuSelectListContainer::OnClickArrow(ArrowType arrowType) {
    if (!clickable) return;
    // Adding the count keeps the left side of `%` from going negative: of three entries, a step
    // left from 0 gives (0 - 1 + 3) % 3 = 2.
    SetIndex((selected + StepOf(arrowType) + Count(listSelect)) % Count(listSelect));
    onClickArrow(selected);
}

void GameMenuSelectListContainer::SetIndex(int newIndex) {
    // Both have to be read before `selected` changes, as `CanStep` depends on it.
    const bool hadLeft = CanStep(ArrowType::LEFT);
    const bool hadRight = CanStep(ArrowType::RIGHT);
    selected = newIndex;
    ShowEntry();
    // An arrow that stays is left alone: showing it again would drop a quick second tap.
    if (hadLeft != CanStep(ArrowType::LEFT)) hadLeft ? arrowLeft->Hide() : arrowLeft->Show();
    if (hadRight != CanStep(ArrowType::RIGHT)) hadRight ? arrowRight->Hide() : arrowRight->Show();
}

void GameMenuSelectListContainer::ShowEntry() {
    labelSelect ? labelSelect->SetText(listSelect[selected]) : spSelectBg->SwapImage(listSelect[selected]);
}

}  // namespace luminar
