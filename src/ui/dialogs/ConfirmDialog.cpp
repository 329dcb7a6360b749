/*
 * Builds a yes/no question in one pass: window and text, then an optional heading, then the two
 * answers.
 */
#include "ui/dialogs/ConfirmDialog.h"

namespace luminar {

namespace {

constexpr float BUTTON_X = 125;

}  // namespace

void ConfirmDialog::AddYesNoButtons(Vec3 yesPos, Vec3 noPos) {
    buttonYes = AddButton("yes", TextIndex::YES, yesPos);
    buttonNo = AddButton("no", TextIndex::NO, noPos);
}

void ConfirmDialog::InitQuestion(const Layout& layout) {
    InitWindow(layout.width, layout.height, layout.question);
    if (const auto& heading = layout.heading) {
        AddSprite("title", heading->title);
        AddDecoLines(heading->linesWidth, heading->topLineY, heading->bottomLineY);
        AddTitleDecos(heading->ornamentPos);
    }
    AddYesNoButtons({-BUTTON_X, layout.buttonY, 0}, {BUTTON_X, layout.buttonY, 0});
    // Comes last, because the depths are chained over the parts registered by then.
    SetDepth(0);
}

}  // namespace luminar
