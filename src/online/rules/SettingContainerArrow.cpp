/*
 * Steps through a list of texts and reports the index of the one chosen. Taps and outside calls
 * alike go through SetTargetIndex, which keeps the index and the label together, but only a tap
 * calls onArrow.
 */
#include "online/rules/SettingContainerArrow.h"

#include "base/Numbers.h"

namespace luminar {
namespace {

constexpr char PRE_FIX[] = "arrow_";
constexpr Vec3 ARROW_LEFT_POS{85, 0, 0};
constexpr Vec3 ARROW_RIGHT_POS{255, 0, 0};
constexpr SpriteParam SP_SELECT_BG{
    .name = "common_select_field", .type = SpriteType::SLICED, .pos = {170, 2, 0}, .width = 70, .height = 70};
constexpr LabelParam LABEL_VALUE{.pos = {170, 0, 0}, .width = 100, .color = Color::WHITE};

}  // namespace

SettingContainerArrow& SettingContainerArrow::CreateArrow(CommonNGUIDialog& dialog, Caption caption,
                                                          Callback<int> onArrow, std::vector<std::string> list,
                                                          int index) {
    SettingContainerArrow& row = CreateObject(dialog);
    row.InitBase(dialog, PRE_FIX, std::move(caption));
    row.onArrow = std::move(onArrow);
    row.valueList = std::move(list);
    // Arrows exist only with a callback, which is why OnClickArrow can call it unchecked.
    if (row.onArrow) {
        row.AddArrow("_left", ArrowType::LEFT, ARROW_LEFT_POS);
        row.AddArrow("_right", ArrowType::RIGHT, ARROW_RIGHT_POS);
    }
    row.Adopt(dialog.AddSprite(row.Key("_select_bg"), SP_SELECT_BG));
    row.labelValue = row.Adopt(dialog.AddLabel(row.Key("_value"), LABEL_VALUE));
    // Needs the label made just above. With an empty list it stays without text.
    row.SetTargetIndex(index);
    return row;
}

void SettingContainerArrow::AddArrow(std::string_view suffix, ArrowType type, Vec3 pos) {
    CommonNGUIArrowObject& arrow =
        dialog->AddArrow(Key(suffix), type, pos, Bind(this, &SettingContainerArrow::OnClickArrow));
    arrows.emplace_back(Adopt(arrow).Scaled(CONTROL_SCALE));
}

void SettingContainerArrow::SetTargetIndex(int targetIndex) {
    if (targetIndex < 0 || targetIndex >= Count(valueList)) return;
    index = targetIndex;
    labelValue->SetText(valueList[index]);
}

// The first move keeps the current choice where it can. With 4 choices and index 2, removing 0
// gives index 1, which is the same text. With index 3, removing 3 gives min(3, 2) = 2, the new
// last one. The second move reads targetIndex in the shortened list, and leaves the first in force
// if it is out of range.
void SettingContainerArrow::RemoveIndex(int remIndex, int targetIndex) {
    if (Count(valueList) <= 1 || remIndex < 0 || remIndex >= Count(valueList)) return;
    valueList.erase(valueList.begin() + remIndex);
    SetTargetIndex(std::min(remIndex < index ? index - 1 : index, Count(valueList) - 1));
    SetTargetIndex(targetIndex);
}

void SettingContainerArrow::SetHitEnable(bool enabled) {
    for (const Ref<CommonNGUIArrowObject>& arrow : arrows) arrow->SetClickHitEnable(enabled);
}

void SettingContainerArrow::OnClickArrow(ArrowType type) {
    const int count = Count(valueList);
    // Going left adds count - 1, as subtracting 1 at index 0 would give a negative remainder. With
    // 5 choices, left from 0 gives 4 % 5 = 4, and right from 4 gives 5 % 5 = 0.
    SetTargetIndex((index + (type == ArrowType::RIGHT ? 1 : count - 1)) % count);
    onArrow(index);
}

}  // namespace luminar
