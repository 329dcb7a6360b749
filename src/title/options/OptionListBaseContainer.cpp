/*
 * Lays out what the option rows share: the plate, a Japanese and an English title, and a help
 * button if the caption names a topic. Derived rows call this Init first and then add their own
 * control at CONTROL_POS. The button passes its topic to onClickHelp, which the list sets later.
 */
#include "title/options/OptionListBaseContainer.h"

#include "ui/buttons/CommonNGUIButtonBase.h"

namespace luminar {
namespace {

/// The plate overhangs the touch area at the sides, and leaves a gap to the next row.
constexpr int SP_BG_WIDTH_OVERHANG = 40;
constexpr int SP_BG_HEIGHT_MARGIN = 15;
constexpr Vec3 BUTTON_HELP_POS{-255, -32, 0};
constexpr LabelParam LAVEL_TITLE_JP_PARAM{.pivot = Pivot::LEFT,
                                          .pos = {-230, -32, 0},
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
    // For a row of 580 by 125 the plate is 620 wide and 110 high.
    spBg->SetImageSize(width() + SP_BG_WIDTH_OVERHANG, height() - SP_BG_HEIGHT_MARGIN);
    spBg->SetX(0);
    AddLabel(LAVEL_TITLE_JP_PARAM, caption.titleJp);
    AddLabel(LAVEL_TITLE_EN_PARAM, caption.titleEn);
    // Nothing but the help button may follow this return, or rows without a topic would miss it.
    if (caption.helpIndex == HelpIndex::NONE) return;

    // The topic is copied, but onClickHelp is read through the row at the moment of the tap. That
    // is why it can be assigned after Init, as OptionListViewer does.
    const Action askForHelp = Bind(this, [this, topic = caption.helpIndex] { onClickHelp(topic); });
    AddButton(CommonNGUIButtonBase::Create(this, "help_button", BUTTON_HELP_POS, askForHelp)).SetContinuClick(true);
}

}  // namespace luminar
