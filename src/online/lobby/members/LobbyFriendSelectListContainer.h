/*
 * Holds the slots of one picker row and the action to call on a tap; the owner builds it with Init
 * and then reads the choice from it.
 */
#pragma once

#include <span>

#include "client/icons/GameUserIconObject.h"
#include "friends/data/FriendData.h"
#include "ui/lists/BaseScrollContainer.h"

namespace luminar {

/// A row of the member picker: a few friends, each of whom a tap selects or releases. All start selected.
class LobbyFriendSelectListContainer final : public View<LobbyFriendSelectListContainer, BaseScrollContainer> {
public:
    // The viewer cuts the friend list into pieces of this size; Init itself adds as many slots as
    // it is given.
    static constexpr int ICON_NUM = 4;

    int height() const override { return 150; }
    void Init(std::span<const std::shared_ptr<FriendData>> friends, Action onChange);

    std::vector<std::string> GetSelectUserIds() const;
    int GetSelectNum() const;
    void SelectAll(bool selected);

    void SetHitEnable(bool enabled) override;
    void SetAlpha(float alpha) { SetAlphaAll(alpha, spNameBgs, labelNames, icons); }
    void Fade(float alpha, float time) { FadeAll(alpha, time, spNameBgs, labelNames, icons); }

private:
    void AddSlot(const FriendData& user);
    void Select(int slot, bool selected);
    void OnClickIcon(int slot);

    std::vector<Ref<GameUserIconObject>> icons;
    std::vector<Ref<CommonNGUISprite>> spNameBgs;
    std::vector<Ref<CommonNGUILabel>> labelNames;
    std::vector<bool> selectFlgs;
    // Called after a tap only, so whoever uses SelectAll must refresh its own count.
    Action onChangeIconSelect;
};

}  // namespace luminar
