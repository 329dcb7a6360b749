#include "title/options/OptionListBaseContainer.h"

#include "ui/buttons/CommonNGUIButtonBase.h"

namespace luminar {
namespace {

constexpr Vec2 SP_BG_SIZE{620, 110};
constexpr Vec3 BUTTON_HELP_POS{-255, -32, 0};
constexpr float TITLE_X_WITHOUT_HELP = -275;
constexpr LabelParam LAVEL_TITLE_JP_PARAM{.pivot = Pivot::LEFT,
                                          .pos = {-222, -32, 0},
                                          .size = 27,
                                          .width = 300,
                                          .height = 30,
                                          .effect = LabelEffect::NONE,
                                          .font = LabelFont::MONOSPACED};
constexpr LabelParam LAVEL_TITLE_EN_PARAM{.pivot = Pivot::LEFT,
                                          .pos = {-275, 22, 0},
                                          .size = 27,
                                          .width = 270,
                                          .height = 30,
                                          .color = Color{1, 1, 0.6f},
                                          .effect = LabelEffect::NONE,
                                          .font = LabelFont::MONOSPACED};

}  // namespace

void OptionListBaseContainer::Init(const OptionCaption& caption) {
    BaseScrollContainer::Init();
    spBg->SetImage("setting_base");
    spBg->SetImageSize(SP_BG_SIZE);
    spBg->SetX(0);
    CommonNGUILabel& title = AddLabel(LAVEL_TITLE_JP_PARAM, caption.titleJp);
    AddLabel(LAVEL_TITLE_EN_PARAM, caption.titleEn);
    if (caption.helpIndex == HelpIndex::NONE) return title.SetX(TITLE_X_WITHOUT_HELP);

    const Action askForHelp = Bind(this, [this, topic = caption.helpIndex] { onClickHelp(topic); });
    AddButton(CommonNGUIButtonBase::Create(this, "help_button", BUTTON_HELP_POS, askForHelp)).SetContinuClick(true);
}

}  // namespace luminar
