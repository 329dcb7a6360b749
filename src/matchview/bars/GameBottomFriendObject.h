#pragma once

#include "matchview/bars/GameBottomObject.h"

namespace luminar {

class ChatField;

/// The bottom bar of a room with chat: a text field stands where the recent stamps would be.
class GameBottomFriendObject final : public View<GameBottomFriendObject, GameBottomObject> {
public:
    static GameBottomFriendObject& CreateFriendObject(NodeOf parent, bool active = true) {
        return CreateObject(parent, active);
    }

    void Init(DelegateGetUserIcon getUserIcon, Ref<GameMenuButton> menuButton, IconAction onRemoveIcoon,
              StampAction onClickStamp, Action timeLimitAction, Callback<const std::string&> onInputMessage);
    void ClearMessage();

private:
    std::vector<StampType> RowStamps() const override;
    void ShowStampsOn(bool on) override;
    int SetDepthOnBoard(int depth) override;

    Ref<ChatField> objInput;
};

}  // namespace luminar
