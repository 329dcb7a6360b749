/*
 * Sets up a window with a title and an explanation, both empty until SetData fills them.
 */
#include "matchview/technique/GameTechniqueInfoDialog.h"

#include "platform/widgets/Canvas.h"

namespace luminar {
namespace {

constexpr int DIALOG_WIDTH = 620;
constexpr int DIALOG_HEIGHT = 250;
constexpr LabelParam LABEL_TITLE_PARAM{.pos = {0, 45, 0}, .size = 30, .width = 500, .height = 35};
constexpr LabelParam LABEL_INFO_PARAM{
    .pivot = Pivot::TOP, .pos = {0, 15, 0}, .size = 20, .width = 510, .height = 70, .font = LabelFont::MONOSPACED};

}  // namespace

void GameTechniqueInfoDialog::Init() {
    InitWindow(DIALOG_WIDTH, DIALOG_HEIGHT);
    // Touches are caught across the whole screen's width, beyond the window's 620, but only within
    // its height, so taps above and below go past it.
    SetHitSize(Canvas::Width(), DIALOG_HEIGHT);
    labelTitle = AddLabel("title", LABEL_TITLE_PARAM);
    labelInfo = AddLabel("info", LABEL_INFO_PARAM);
    SetDepth(0);
}

void GameTechniqueInfoDialog::SetData(std::string_view title, std::string_view info) {
    labelTitle->SetText(title);
    labelInfo->SetText(info);
}

}  // namespace luminar
