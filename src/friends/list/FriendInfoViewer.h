#pragma once

#include "client/icons/GameUserIconObject.h"
#include "ui/buttons/CommonNGUIButton.h"

namespace luminar {

/// The player's own card above the friend list: his icon, name and friend code, and the button that invites others.
class FriendInfoViewer final : public View<FriendInfoViewer> {
public:
    void Init(Action onInvite);
    int SetDepth(int depth) override;

private:
    std::vector<Ref<CommonNGUISprite>> plates;
    Ref<GameUserIconObject> objIcon;
    Ref<CommonNGUIButton> buttonInvite;
    Ref<CommonNGUILabel> labelName;
    Ref<CommonNGUILabel> labelCode;
    Ref<CommonNGUISprite> spBgAdd;
};

}  // namespace luminar
