/*
 * Lays out a help window once in Init, with empty title and text labels, and fills them for a
 * topic in SetInfo. SetInfo can be called again for another topic, and works out the place of the
 * flourishes anew each time.
 */
#include "ui/dialogs/HelpInfoDialog.h"

#include <algorithm>

namespace luminar {

namespace {

constexpr int DIALOG_WIDTH = 640;
constexpr int DIALOG_HEIGHT = 700;
constexpr int SP_DECO_LINE_WIDTH = 540;
constexpr LabelParam LABEL_TITLE_PARAM{.pos = {0, 260, 0}, .size = 37, .width = 280, .height = 40};
// From its top left corner the text covers x -250 to 250 and y 200 to -260, just above the lower
// line at -280.
constexpr LabelParam LABEL_INFO_PARAM{
    .pivot = Pivot::TOP_LEFT, .pos = {-250, 200, 0}, .width = 500, .height = 460, .font = LabelFont::MONOSPACED};
constexpr float SP_DECO_X = 170;
/// Between a long title and its flourishes.
constexpr float SP_DECO_GAP = 6;
constexpr SpriteParam SP_DECO_LEFT{.name = "window_subtitle_deco", .pos = {-SP_DECO_X, 248, 0}};
constexpr SpriteParam SP_DECO_RIGHT{.name = "window_subtitle_deco", .pos = {SP_DECO_X, 248, 0}, .scale = MIRRORED};
constexpr Vec3 BUTTON_CLOSE_POS{266, 290, 0};

}  // namespace

void HelpInfoDialog::Init(Action onClose) {
    InitWindow(DIALOG_WIDTH, DIALOG_HEIGHT);
    labelTitle = AddLabel("title", LABEL_TITLE_PARAM);
    labelInfol = AddLabel("info", LABEL_INFO_PARAM);
    AddDecoLines(SP_DECO_LINE_WIDTH, 230, -280);
    AddSprite("deco_left", SP_DECO_LEFT);
    AddSprite("deco_right", SP_DECO_RIGHT);
    buttonClose = AddCloseButton(BUTTON_CLOSE_POS, std::move(onClose));
    SetDepth(0);
}

void HelpInfoDialog::SetInfo(Constants::HelpIndex helpIndex) {
    // Set before the flourishes are placed, because their distance is measured from the printed
    // title.
    labelTitle->SetText(Constants::GetHelpTitle(helpIndex));
    // A title that fills its 280 would run under flourishes left at ±170, so they step out beside it.
    CommonNGUISprite& decoLeft = *GetSprite("deco_left");
    // With a flourish 60 wide, a title printed 280 wide gives 140 + 6 + 30 = 176, while one of 100
    // gives 86 and stays at 170.
    const float decoX = std::max(
        SP_DECO_X, labelTitle->textLabel.PrintedSize().x / 2 + SP_DECO_GAP + static_cast<float>(decoLeft.width()) / 2);
    decoLeft.SetX(-decoX);
    GetSprite("deco_right")->SetX(decoX);
    labelInfol->SetText(Constants::GetHelpInfo(helpIndex));
}

}  // namespace luminar
