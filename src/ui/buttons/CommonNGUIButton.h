#pragma once

#include "ui/buttons/LetteredButton.h"

namespace luminar {

/// The standard button of dialogs and most screens.
class CommonNGUIButton final : public View<CommonNGUIButton, LetteredButton> {
public:
    static constexpr int DEFAULT_WIDTH = 200;
    static constexpr int DEFAULT_HEIGHT = 80;

    using LetteredButton::Init;
    void Init() override;
    void SetSize(int width, int height) override;
    void SetGray(bool grayFlg) override;
    using LetteredButton::SetColliderSize;
    void SetColliderSize() override;

    void SetFrameAtlas(std::string_view atlasName, std::string_view spName) { spFrame->SetAtlas(atlasName, spName); }
    CommonNGUISprite& GetFrameSp() const { return spFrame; }
    CommonNGUISprite& GetBgSp() const { return spBg; }
    /// Shows or hides the glow and the corner ornaments.
    void SetActiveDeco(bool active) { SetActiveAll(active, spEffect, spDecoLeft, spDecoRight); }

private:
    Ref<CommonNGUISprite> spDecoLeft;
    Ref<CommonNGUISprite> spDecoRight;
};

}  // namespace luminar
