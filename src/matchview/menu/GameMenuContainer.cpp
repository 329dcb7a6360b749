/*
 * Lays out the common part of a menu row on top of the base container: backgrounds, two captions
 * and the help button. A derived row calls Init first, then adds its own control, and joins the
 * fades through FadeControl.
 */
#include "matchview/menu/GameMenuContainer.h"

#include "core/Constants.h"
#include "ui/buttons/CommonNGUIButtonBase.h"

namespace luminar {
namespace {

constexpr int SP_BG_WIDTH = 500;
constexpr int SP_BG_HEIGHT = 80;
// A row 500 wide and centred on -22 has its left edge at -22 - 250 = -272, which is where the
// subtitle strip begins.
constexpr Vec3 SP_BG_POS{-22, 0, 0};
constexpr SpriteParam SP_SUB_TITLE_BG{
    .name = "window_category_subtitle_base", .pivot = Pivot::LEFT, .pos = {-272, 15, 0}};
constexpr SpriteParam SP_HELPE_BG{
    .name = "window_category_subtitle_help_base", .pivot = Pivot::LEFT, .pos = {-275, -1, 0}};
constexpr Vec3 BUTTON_HELP_POS{-247, -2, 0};
constexpr LabelParam LABEL_SUB_TITLE_PARAM{.pivot = Pivot::LEFT, .pos = {-206, 12, 0}, .effect = LabelEffect::NONE};
constexpr LabelParam LABEL_TITLE_PARAM{.pivot = Pivot::LEFT,
                                       .pos = {-206, -24, 0},
                                       .size = 24,
                                       .height = 27,
                                       .color = Constants::COLOR_COMMON_DIALOG_TEXT,
                                       .effect = LabelEffect::NONE};

}  // namespace

int GameMenuContainer::width() const {
    return SP_BG_WIDTH;
}

int GameMenuContainer::height() const {
    return SP_BG_HEIGHT;
}

void GameMenuContainer::Init(std::string_view title, std::string_view subTitle, HelpAction onClickHelp,
                             HelpIndex helpIndex) {
    // The base makes `spBg`, so it must run before the image is swapped and moved.
    BaseScrollContainer::Init();
    spBg->SwapImage("window_category_base");
    spBg->SetPosition(SP_BG_POS);
    spSubTitleBg = AddSprite(SP_SUB_TITLE_BG);
    spHelpBg = AddSprite(SP_HELPE_BG);
    labelTitle = AddLabel(LABEL_TITLE_PARAM, title);
    labelSubTitle = AddLabel(LABEL_SUB_TITLE_PARAM, subTitle);
    // The action and the index are copied into the closure, because the button calls it long after
    // these parameters are gone.
    buttonHelp =
        AddButton(CommonNGUIButtonBase::Create(this, "help_button", BUTTON_HELP_POS, [=] { onClickHelp(helpIndex); }));
    buttonHelp->SetContinuClick(true);
}

void GameMenuContainer::FadeRow(float endAlpha, float time) {
    FadeParts(endAlpha, time, spBg, spSubTitleBg, spHelpBg, buttonHelp, labelTitle, labelSubTitle);
    // The derived row's control gets the same alpha and time, so that it fades together with the
    // parts above.
    FadeControl(endAlpha, time);
}

}  // namespace luminar
