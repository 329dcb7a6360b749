/*
 * Frames the list of pictures with a title, a close button and a save button. Both buttons go
 * through one lambda that differs only in the flag it stores, and that flag decides whether
 * GetEditCollectionDataList passes on the list's edits or nothing.
 */
#include "debug/collection/DebugCollectionEditDialog.h"

namespace luminar {

namespace {

constexpr int DIALOG_WIDTH = 660;
constexpr int DIALOG_HEIGHT = 740;
constexpr LabelParam LABEL_TITLE_PARAM{
    .text = "コレクション編集（Dev）", .pos = {0, 270, 0}, .width = 500, .font = LabelFont::MONOSPACED};
// The window's top right corner: half of 660 is 330, half of 740 is 370.
constexpr Vec3 BUTTON_CLOSE_POS = Vec3{330, 370, 0} - CommonNGUIButtonClose::OFFSET_POS;
constexpr Vec3 BUTTON_SAVE_POS{0, -286, 0};

}  // namespace

void DebugCollectionEditDialog::Init(int scrollPanelDepth, Action onClose) {
    const auto leave = [this, onClose](bool execute) {
        // Stored before onClose runs, because the owner asks for the edits from there.
        editFlag = execute;
        onClose();
    };
    InitWindow(DIALOG_WIDTH, DIALOG_HEIGHT);
    AddLabel("title", LABEL_TITLE_PARAM);
    AddCloseButton(BUTTON_CLOSE_POS, Bind(this, leave, false));
    AddButton("save", TextIndex::EXECUTE, SeType::SELECT_1, BUTTON_SAVE_POS, Bind(this, leave, true));
    viewerScroll = AddView(DebugCollectionEditScrollViewer::Create(this, scrollPanelDepth));
    SetDepth(0);
}

void DebugCollectionEditDialog::SetData() {
    viewerScroll->RefreshContainer();
    viewerScroll->ResetPositionWithScroll();
}

void DebugCollectionEditDialog::SetClickActionEnableAll(bool enabled) {
    CommonNGUIDialog::SetClickActionEnableAll(enabled);
    // The list is null until Init has made it.
    if (viewerScroll) viewerScroll->SetHitEnabled(enabled);
}

auto DebugCollectionEditDialog::GetEditCollectionDataList() const -> std::optional<std::vector<EditCollectionData>> {
    if (!editFlag) return std::nullopt;
    return viewerScroll->GetEditCollectionDataList();
}

}  // namespace luminar
