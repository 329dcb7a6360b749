#pragma once

#include "ui/lists/BaseScrollOnlyViewer.h"

namespace luminar {

/// The member picker's list: the player's friends, but for those he blocks.
class LobbyFriendSelectListViewer final : public View<LobbyFriendSelectListViewer, BaseScrollOnlyViewer> {
public:
    void Init(int scrollPanelDepth, int listHeight, Action onChange);
    /// Starts again from the friend table, with everyone selected.
    void UpdateList();

    /// In the order of the list.
    std::vector<std::string> GetSelectUserIds() const;
    int selectNum() const { return selectedCount; }
    int selectMax() const { return listed; }
    void SetAllSelect() { SelectAll(true); }
    void SetAllRelease() { SelectAll(false); }

    void SetAlpha(float alpha);
    void Fade(float alpha, float time);

private:
    void SetGridSize() override { grid->cellSize = {630, 170}; }
    void SelectAll(bool selected);
    /// Counts the selection again and tells the owner.
    void OnChangeIconSelect();

    Action onChangeIconSelect;
    int selectedCount = 0;
    int listed = 0;
};

}  // namespace luminar
