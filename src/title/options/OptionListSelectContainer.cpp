/*
 * Steps through a fixed list of choices with two arrows and shows the current one as a text or a
 * sprite. A tap goes to OnClickArrow, which moves the index, redraws through SetIndex and then
 * tells the owner the new index. CanStep is the one rule for whether an arrow applies, and
 * showing, locking, animating and stepping all ask it.
 */
#include "title/options/OptionListSelectContainer.h"

namespace luminar {
namespace {

constexpr Vec3 SP_SELECT_BG_POS{150, -6, 0};
constexpr SpriteParam SP_SELECT_BG{
    .name = "common_select_field", .type = SpriteType::SLICED, .pos = SP_SELECT_BG_POS, .width = 70, .height = 70};
constexpr LabelParam LABEL_SELECT_PARAM{
    .pos = SP_SELECT_BG_POS, .width = 56, .height = 35, .effect = LabelEffect::NONE};
constexpr Vec3 ARROW_LEFT_POS{80, -10, 0};
constexpr Vec3 ARROW_RIGHT_POS{220, -10, 0};

}  // namespace

void OptionListSelectContainer::Init(const OptionCaption& caption, Choices rowChoices, int startIndex,
                                     Callback<int> onSelect) {
    OptionListBaseContainer::Init(caption);
    choices = rowChoices;
    // The start index must lie within the list, because SetIndex uses it as it is.
    index = startIndex;
    onClickArrow = std::move(onSelect);

    spSelectBg = AddSprite(SP_SELECT_BG);  // over the row's plate, whose felt would hide it
    // Sprite rows have no label, since they show the choice by swapping the image of the field
    // itself.
    if (choices.type == Type::STRING) labelSelect = AddLabel(LABEL_SELECT_PARAM);
    const auto addArrow = [this](ArrowType type, Vec3 pos) -> CommonNGUIArrowObject& {
        auto& arrow =
            CommonNGUIArrowObject::Create(this, type, pos, Bind(this, &OptionListSelectContainer::OnClickArrow));
        return AddView(DepthStep::SP, arrow.Scaled(CONTROL_SCALE));
    };
    arrowLeft = addArrow(ArrowType::LEFT, ARROW_LEFT_POS);
    arrowRight = addArrow(ArrowType::RIGHT, ARROW_RIGHT_POS);
    // This comes last because it draws on the field, the label and both arrows. It does not call
    // onClickArrow, so building a row changes no setting.
    SetIndex();
}

void OptionListSelectContainer::SetArrowSeType(SeType seType) {
    arrowLeft->SetSeType(seType);
    arrowRight->SetSeType(seType);
}

void OptionListSelectContainer::SetHitEnable(bool enabled) {
    OptionListBaseContainer::SetHitEnable(enabled);
    // The wish is remembered apart from the arrows' own locks, so that OnClickArrow can check it.
    hitEnabled = enabled;
    arrowLeft->SetClickHitEnable(enabled && CanStep(ArrowType::LEFT));
    arrowRight->SetClickHitEnable(enabled && CanStep(ArrowType::RIGHT));
}

void OptionListSelectContainer::Refresh() {
    if (CanStep(ArrowType::LEFT)) arrowLeft->StartAnimation();
    if (CanStep(ArrowType::RIGHT)) arrowRight->StartAnimation();
}

bool OptionListSelectContainer::CanStep(ArrowType arrowType) const {
    // Without wrapping, three choices allow left from 1 and 2 and right from 0 and 1. A single
    // choice allows neither.
    return choices.loopFlg || (arrowType == ArrowType::LEFT ? index > 0 : index < choiceCount() - 1);
}

void OptionListSelectContainer::OnClickArrow(ArrowType arrowType) {
    // An arrow unlocks itself when it has faded in, whatever the row was told meanwhile.
    if (!hitEnabled || !CanStep(arrowType)) return;
    // Adding the count first keeps the sum from going negative. With three choices, left from 0
    // gives (0 + 3 - 1) % 3 = 2, and right from 2 gives (2 + 3 + 1) % 3 = 0.
    index = (index + choiceCount() + (arrowType == ArrowType::RIGHT ? 1 : -1)) % choiceCount();
    SetIndex();
    // The owner is told after the index and the picture have changed, so a refresh it asks for
    // sees the new position.
    onClickArrow(index);
}

void OptionListSelectContainer::SetIndex() {
    if (choices.type == Type::SP) {
        spSelectBg->SwapImage(choices.listSelect[index]);
    } else {
        labelSelect->SetText(choices.listSelect[index]);
    }
    CanStep(ArrowType::LEFT) ? arrowLeft->Show() : arrowLeft->Hide();
    CanStep(ArrowType::RIGHT) ? arrowRight->Show() : arrowRight->Hide();
}

}  // namespace luminar
