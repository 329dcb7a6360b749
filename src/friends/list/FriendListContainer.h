#pragma once

#include <span>

#include "client/icons/GameUserIconObject.h"
#include "friends/data/FriendData.h"
#include "ui/lists/BaseScrollContainer.h"

namespace luminar {

/// A row of the friend list: four cells side by side, each a user's icon over his name plate, with a tag on those whose
/// request is pending. The cells that no user fills are hidden.
class FriendListContainer final : public View<FriendListContainer, BaseScrollContainer> {
public:
    static constexpr int ICON_NUM = 4;
    static constexpr int SP_BG_HEIGHT = 170;

    int height() const override { return SP_BG_HEIGHT; }
    /// Makes the four cells, hidden. `onClickIcon` is given the id of the user tapped.
    void Init(const GameUserIconObject::UserAction& onClickIcon);
    /// Up to four, in order.
    void SetUsers(std::span<const std::shared_ptr<FriendData>> friendDataList);

private:
    void AddCell(Vec3 pos, const GameUserIconObject::UserAction& onClickIcon);

    std::vector<Ref<GameUserIconObject>> icons;
    std::vector<Ref<CommonNGUISprite>> spNameBgs;
    std::vector<Ref<CommonNGUILabel>> labelNames;
};

}  // namespace luminar
