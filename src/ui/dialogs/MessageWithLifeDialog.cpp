/*
 * Places the message label 100 below the window's top edge and the life bar 140 above its bottom
 * edge, again at each resize.
 */
#include "ui/dialogs/MessageWithLifeDialog.h"

namespace luminar {

namespace {

/// From the window's top and bottom edge.
constexpr int LABEL_MSG_OFFSET_Y = 100;
constexpr int LIFE_VIEWER_OFFSET_Y = 140;

}  // namespace

void MessageWithLifeDialog::Init() {
    InitWindow(DEFAULT_WIDTH, DEFAULT_HEIGHT, LabelParam{.pivot = Pivot::TOP});
    viewerLife = AddView(LifeViewer::Create(this, true));
    // `SetSize` moves `viewerLife`, so the viewer has to be added first.
    SetSize(DEFAULT_WIDTH, DEFAULT_HEIGHT);
    SetDepth(0);
}

void MessageWithLifeDialog::SetSize(int width, int height, bool withHitSizeFlg) {
    CommonNGUIDialog::SetSize(width, height, withHitSizeFlg);
    // For a height of 400, the label goes to 100 and the viewer to -60.
    messageLabel().SetY(height / 2 - LABEL_MSG_OFFSET_Y);
    viewerLife->SetY(LIFE_VIEWER_OFFSET_Y - height / 2);
}

}  // namespace luminar
