#pragma once

#include "ui/lists/BaseScrollContainer.h"

namespace luminar {

class UserInfoData;

/// An opponent's row: buttons to befriend or block him, or a mark in their place once that is settled.
class RequestListContainer final : public View<RequestListContainer, BaseScrollContainer> {
public:
    static constexpr int SP_BG_HEIGHT = 140;

    int height() const override { return SP_BG_HEIGHT; }
    /// Both actions are given his id.
    void Init(const UserInfoData& userInfo, const Callback<std::string>& onRequest,
              const Callback<std::string>& onBlock);
    void Refresh() override;

private:
    CommonNGUIButton& AddAction(TextIndex text, Vec3 pos, Callback<std::string> action);

    std::string userId;
    Ref<CommonNGUISprite> spState;
    Ref<CommonNGUIButton> buttonRequest;
    Ref<CommonNGUIButton> buttonBlock;
};

}  // namespace luminar
