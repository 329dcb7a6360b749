/*
 * Adds one push button to the common menu row and keeps it locked while the row is grey.
 */
#include "matchview/menu/GameMenuOneButtonContainer.h"

#include "ui/buttons/CommonNGUIButton.h"

namespace luminar {
namespace {

constexpr Vec3 BUTTON_POS{130, -3, 0};
constexpr float BUTTON_SCALE = 0.8f;

}  // namespace

void GameMenuOneButtonContainer::Init(std::string_view title, std::string_view subTitle, TextIndex buttonImage,
                                      Action onClick, HelpAction onClickHelp, HelpIndex helpIndex) {
    GameMenuContainer::Init(title, subTitle, std::move(onClickHelp), helpIndex);
    // EMPTY selects the EXECUTE lettering.
    const TextIndex text = buttonImage == TextIndex::EMPTY ? TextIndex::EXECUTE : buttonImage;
    button = AddButton(text, SeType::SELECT_2, BUTTON_POS, std::move(onClick)).Scaled(BUTTON_SCALE);
    SetDepth(0);
}

void GameMenuOneButtonContainer::SetClickActionEnable(bool enabled) {
    GameMenuContainer::SetClickActionEnable(enabled);
    // This has to follow the base call, which may just have unlocked the button along with the
    // rest of the row.
    if (grayFlg) button->SetClickActionEnable(false);
}

void GameMenuOneButtonContainer::FadeControl(float endAlpha, float time) {
    FadeParts(endAlpha, time, button);
}

void GameMenuOneButtonContainer::SetGray(bool gray) {
    // Remembered so that a later unlocking of the whole menu does not open this button.
    grayFlg = gray;
    button->SetGray(gray);
}

}  // namespace luminar
