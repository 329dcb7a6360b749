/*
 * Turns the plain question into a taller window with a framed preview of the picture. `SetBgId`
 * hands the picture to `texArt`, whose `onChange` leads to `ShowPreviewOrLoadText`, which swaps
 * the loading text and the frame.
 */
#include "collection/dialogs/CollectionSetBgConfirmListDialog.h"

#include "collection/CollectionArt.h"
#include "collection/PictureFrame.h"
#include "collection/data/CollectionDataManager.h"

namespace luminar {

namespace {

constexpr int DIALOG_WIDTH = 600;
constexpr int DIALOG_HEIGHT = 800;
constexpr int TEX_ART_SIZE = 400;
constexpr Vec3 TEX_ART_POS{0, 100, 0};
constexpr int SP_FRAME_POS_ADJUST = 7;
constexpr float SP_FRAME_SCALE = 0.83f;
constexpr Vec3 BUTTON_OK_POS{-120, -300, 0};
constexpr Vec3 BUTTON_CANCEL_POS{120, -300, 0};
constexpr Vec3 LABEL_POS{0, -180, 0};
constexpr LabelParam LABEL_LOAD_TEXT_PARAM{
    .text = "読み込み中", .pos = TEX_ART_POS, .size = 42, .width = 540, .height = 45};

}  // namespace

void CollectionSetBgConfirmListDialog::Init() {
    // The base makes the buttons that are moved below, so it has to run first.
    CollectionSetBgConfirmBaseDialog::Init();
    dialog->SetSize(DIALOG_WIDTH, DIALOG_HEIGHT);
    buttonOk->SetPosition(BUTTON_OK_POS);
    buttonCancel->SetPosition(BUTTON_CANCEL_POS);
    labelMsg->SetPosition(LABEL_POS);

    labelLoadText = dialog->AddLabel("load_txt", LABEL_LOAD_TEXT_PARAM);
    texArt = dialog->AddView(CollectionArt::Create(dialog, TEX_ART_SIZE).At(TEX_ART_POS));
    texArt->onChange = Bind(this, &CollectionSetBgConfirmListDialog::ShowPreviewOrLoadText);
    // The frame takes half the side of the art plus a small margin: 400 / 2 + 7 = 207.
    frame = dialog->AddView(
        PictureFrame::Create(dialog, TEX_ART_SIZE / 2 + SP_FRAME_POS_ADJUST, SP_FRAME_SCALE).At(TEX_ART_POS));
}

void CollectionSetBgConfirmListDialog::SetBgId(int setBgId) {
    // A picture that the player does not have leaves the last one in view.
    if (!CollectionDataManager::instanse().GetCollectionData(setBgId)) return;
    texArt->SetPicture(setBgId);
}

// The text and the frame exclude each other: while `checkLoad` is true the text stands where the
// picture will be, and afterwards the frame takes over.
void CollectionSetBgConfirmListDialog::ShowPreviewOrLoadText() {
    labelLoadText->SetActive(texArt->checkLoad());
    frame->SetActive(!texArt->checkLoad());
    frame->SetAlpha(1);
}

}  // namespace luminar
