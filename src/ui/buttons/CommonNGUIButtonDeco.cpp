/*
 * Draws a sliced button that follows the width of its lettering and changes pictures and size
 * while it is pressed. SetSize stores the resting size, from which OnPressBg works out both
 * states.
 */
#include "ui/buttons/CommonNGUIButtonDeco.h"

#include <string>

#include "platform/widgets/TouchListener.h"

namespace luminar {

namespace {

constexpr std::string_view SP_BG_DEFAULT_NAME = "deco_button_base";
constexpr std::string_view SP_BG_CLICK_NAME = "deco_button_base_on";
constexpr Vec2 SP_BG_CLICK_ADD_SIZE{16, 18};

}  // namespace

void CommonNGUIButtonDeco::Init() {
    CommonNGUIButtonBase::Init();
    SetBgImage(SP_BG_DEFAULT_NAME);
    spBg->SetSpriteType(SpriteType::SLICED);
    spText = AddSprite({.atlas = "Button"});
    // Added with +=, so that the base's handler still resets the drag distance.
    TouchListener::Of(spBg->node()).onPress += Bind(this, &CommonNGUIButtonDeco::OnPressBg);
    SetDepth(0);
}

void CommonNGUIButtonDeco::SetText(TextIndex text) {
    textIndex = text;
    ShowLettering(spText, text);
    // A lettering 200 wide makes a button 290 wide.
    SetSize(spText->width() + SP_BG_DEFAULT_ADD_WIDTH, spBg->height());
}

void CommonNGUIButtonDeco::SetSize(int newWidth, int newHeight) {
    width = newWidth;
    height = newHeight;
    spBg->SetImageSize(width, height);
    SetColliderSize();
}

void CommonNGUIButtonDeco::OnPressBg(bool pressed) {
    spBg->SwapImage(pressed ? SP_BG_CLICK_NAME : SP_BG_DEFAULT_NAME);
    // Computed from the stored size, so repeated presses do not add up: 290 x 76 becomes 306 x 94
    // and returns.
    spBg->SetImageSize(Vec2(width, height) + (pressed ? SP_BG_CLICK_ADD_SIZE : Vec2(0)));
    spText->SetImage(std::string(TextSpriteName(textIndex)) + (pressed ? "_on" : ""));
}

}  // namespace luminar
