#pragma once

#include "ui/buttons/CommonNGUIButtonBase.h"

namespace luminar {

/// The ornate button that stands in a list. It swells while it is pressed.
class CommonNGUIButtonDeco final : public View<CommonNGUIButtonDeco, CommonNGUIButtonBase> {
public:
    static constexpr int SP_BG_DEFAULT_ADD_WIDTH = 90;
    static constexpr int DEFAULT_HEIGHT = 76;

    void Init() override;
    using CommonNGUIButtonBase::SetText;
    /// Also makes the button as wide as the lettering needs.
    void SetText(TextIndex text);
    void SetSize(int newWidth, int newHeight);

private:
    void OnPressBg(bool pressed);

    Ref<CommonNGUISprite> spText;
    int width = SP_BG_DEFAULT_ADD_WIDTH;
    int height = DEFAULT_HEIGHT;
    TextIndex textIndex = TextIndex::DECO_MORE;
};

}  // namespace luminar
