#pragma once

#include <span>

#include "client/icons/GameUserIconObject.h"
#include "friends/data/FriendData.h"
#include "ui/lists/BaseScrollContainer.h"

namespace luminar {

/// A row of the friend list: up to four users side by side, with a tag on those whose request is pending.
class FriendListContainer final : public View<FriendListContainer, BaseScrollContainer> {
public:
    static constexpr int ICON_NUM = 4;
    static constexpr int SP_BG_HEIGHT = 170;

    int height() const override { return SP_BG_HEIGHT; }
    void Init(std::span<const std::shared_ptr<FriendData>> users, const GameUserIconObject::UserAction& onClickIcon);

private:
    GameUserIconObject& AddCell(const FriendData& user, Vec3 pos);
};

}  // namespace luminar
