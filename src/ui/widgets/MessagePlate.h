#pragma once

#include "ui/widgets/CommonNGUILabel.h"
#include "ui/widgets/CommonNGUISprite.h"

namespace luminar {

/// The lit plate at the top of a screen that says what is done there. Derive through `View<T, MessagePlate>`.
class MessagePlate : public ViewBase {
public:
    static constexpr Vec3 SP_BG_POS{0, -5, 0};
    static constexpr SpriteParam SP_BG{
        .name = "lobby_message_field", .type = SpriteType::SLICED, .pos = SP_BG_POS, .width = 600, .height = 150};
    static constexpr SpriteParam SP_BG_ADD{
        .atlas = "UIAdd", .name = "lobby_message_field_add", .pos = SP_BG_POS, .scale = 4};

    void SetMessage(std::string_view message) { labelInfo->SetText(message); }
    int SetDepth(int depth) override { return ChainDepth(depth, spDeco, spBg, spBgAdd, labelInfo); }
    void Fade(float alpha, float time) { FadeAll(alpha, time, spDeco, spBg, spBgAdd, labelInfo); }

protected:
    /// `withDeco` crowns the plate with an ornament.
    void InitPlate(std::string_view message, bool withDeco = true);

private:
    Ref<CommonNGUISprite> spDeco;
    Ref<CommonNGUISprite> spBg;
    Ref<CommonNGUISprite> spBgAdd;
    Ref<CommonNGUILabel> labelInfo;
};

}  // namespace luminar
