/*
 * Takes the collection editor from opening to upload. Opening it changes the screen's state and
 * dims the screen; either button of the dialog then runs OnClose, which fetches the edits, hands
 * them to Apply one by one, saves the record and only then turns to the server. The screen stays
 * dimmed and out of its WAIT state until that has finished, so the restoring steps come last.
 */
#include "debug/collection/CollectionEditing.h"

#include "client/ConnectJsonObject.h"
#include "client/PictureUpload.h"
#include "collection/data/CollectionDataManager.h"
#include "core/Constants.h"
#include "title/options/OptionController.h"
#include "ui/dialogs/ConnectDialog.h"

namespace luminar {
namespace {

/// Above the editor, which hides meanwhile.
constexpr int SPINNER_DEPTH = 9999;

/// Whether the server must forget its pictures first: an upload can neither remove one nor undo its completion.
bool Apply(const DebugCollectionEditDialog::EditCollectionData& edit) {
    CollectionDataManager& collection = CollectionDataManager::instanse();
    if (edit.deleteFlag) {
        collection.DeleteCollection(edit.collectionId);
        return true;
    }

    // Going from 3 pieces to 10 gives 7 and adds them; going from 10 to 4 gives -6 and removes 6.
    const int gain = edit.newPieceNo - edit.beforPieceNo;
    if (gain > 0) collection.GetPiece(edit.collectionId, gain);
    if (gain < 0) collection.DeletePiece(edit.collectionId, -gain);
    // Looked up only after the pieces have changed, since a picture that had none may have no
    // entry before.
    const auto picture = collection.GetCollectionData(edit.collectionId);
    if (!picture) return false;

    collection.QueueUpload(edit.collectionId);
    if (picture->HasAllPieces()) picture->CompletPiece();
    // An edited picture that had PIECE_MAX pieces can only have lost some, so its completion must
    // be undone here and on the server.
    if (edit.beforPieceNo != Constants::PIECE_MAX) return false;
    picture->DeleteOpenData();
    return true;
}

}  // namespace

void CollectionEditing::ShowDebugCollectionEditDialog() {
    if (!dialog) {
        dialog = DebugCollectionEditDialog::CreateHidden(screen.panelDialog, screen.panelDialog->depth + 1,
                                                         Bind(this, &CollectionEditing::OnClose))
                     .AtDepth(OptionController::DIALOG_DEPTH);
    }
    screen.ChangeState(OptionController::State::SHOW_DEBUG_COLLECTION_EDIT);
    screen.fadeObj->Dim();
    // The dialog is kept between openings, so its rows are refilled each time and counts typed
    // earlier are dropped.
    dialog->SetData();
    dialog->Show();
}

Routine CollectionEditing::OnClose() {
    const Edits edits = dialog->GetEditCollectionDataList().value_or(Edits{});
    dialog->Hide();
    if (!edits.empty()) co_await StartConnectDebugCollectionEdit(edits);
    screen.fadeObj->Undim();
    screen.ChangeState(OptionController::State::WAIT);
}

Routine CollectionEditing::StartConnectDebugCollectionEdit(Edits dataList) {
    const Ref<ConnectDialog> spinner = ConnectDialog::CreateHidden(screen.panelDialog).AtDepth(SPINNER_DEPTH);
    Run(spinner->Show(FADE_TIME));
    bool reset = false;
    // Unlike a short-circuiting ||, this still applies the remaining edits once one has asked for
    // a reset.
    for (const auto& edit : dataList) reset |= Apply(edit);
    CollectionDataManager& collection = CollectionDataManager::instanse();
    collection.Save();

    // After a reset the screen's own spinner alone turns; otherwise each upload has its own as well.
    const auto dialogType =
        reset ? ConnectJsonObject::DIALOG_TYPE::NON_DIALOG : ConnectJsonObject::DIALOG_TYPE::CREATE_DIALOG;
    const Ref<ConnectJsonObject> connect = ConnectJsonObject::CreateObject(screen.panelDialog, dialogType);
    if (reset) {
        // Queued first, so that the server's empty collection does not replace them.
        for (const auto& picture : collection.GetCollectionDataTypeList(CollectionType::DAILY, false))
            collection.QueueUpload(picture->collectionId);
        // Awaited before the uploads, which then fill the emptied collection again.
        co_await connect->Init(ConnectType::DEBUG_INIT_COLLECTION).Connect(false);
    }
    co_await UploadPictures(connect);
    spinner->node().Destroy();
}

}  // namespace luminar
