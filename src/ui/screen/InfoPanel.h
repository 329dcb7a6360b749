#pragma once

#include "ui/view/View.h"
#include "ui/widgets/CommonNGUILabel.h"
#include "ui/widgets/CommonNGUISprite.h"

namespace luminar {

/// The lit plate below the header that explains a screen in up to three lines. Derive through `View<T, InfoPanel>`.
class InfoPanel : public ViewBase {
public:
    /// The plate and its light, also for a view that puts other things on it.
    static constexpr Vec3 FIELD_POS{0, -5, 0};
    static constexpr SpriteParam SP_BG{
        .name = "lobby_message_field", .type = SpriteType::SLICED, .pos = FIELD_POS, .width = 600, .height = 150};
    static constexpr SpriteParam SP_BG_ADD{
        .atlas = "UIAdd", .name = "lobby_message_field_add", .type = SpriteType::SLICED, .pos = FIELD_POS, .scale = 4};

    int SetDepth(int depth) override { return ChainDepth(depth, spDeco, spBg, spBgAdd, labelInfo); }
    void Fade(float alpha, float time) { FadeAll(alpha, time, spDeco, spBg, spBgAdd, labelInfo); }

protected:
    /// `withDeco` sets an ornament on its top edge.
    void InitPanel(std::string_view text, bool withDeco = true);

    Ref<CommonNGUILabel> labelInfo;

private:
    Ref<CommonNGUISprite> spDeco;
    Ref<CommonNGUISprite> spBg;
    Ref<CommonNGUISprite> spBgAdd;
};

}  // namespace luminar
