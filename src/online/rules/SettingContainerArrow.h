#pragma once

#include "online/rules/SettingBaseContainer.h"

namespace luminar {

/// A setting whose choices are stepped through with two arrows, round and round.
class SettingContainerArrow final : public View<SettingContainerArrow, SettingBaseContainer> {
public:
    /// `onArrow` is told the new index. Without it the row only shows its value.
    static SettingContainerArrow& CreateArrow(CommonNGUIDialog& dialog, Caption caption, Callback<int> onArrow,
                                              std::vector<std::string> list, int index);

    void SetValue(int value) override { SetTargetIndex(value); }
    /// An index that no choice has is ignored.
    void SetTargetIndex(int targetIndex);
    /// Takes a choice away, unless it is the only one, and moves to `targetIndex` if there is such a choice.
    void RemoveIndex(int remIndex, int targetIndex);
    void SetHitEnable(bool enabled);

    int indexList() const { return index; }

private:
    void AddArrow(std::string_view suffix, ArrowType type, Vec3 pos);
    void OnClickArrow(ArrowType type);

    std::vector<Ref<CommonNGUIArrowObject>> arrows;
    Ref<CommonNGUILabel> labelValue;
    std::vector<std::string> valueList;
    Callback<int> onArrow;
    int index = 0;
};

}  // namespace luminar
