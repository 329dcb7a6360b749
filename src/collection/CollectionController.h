#pragma once

#include <memory>

#include "collection/data/CollectionRequest.h"
#include "ui/screen/ScreenController.h"

namespace luminar {

class CollectionData;
class CollectionInfoViewer;
class CollectionListViewer;
class CollectionPieceViewer;
class CollectionSetBgConfirmBaseDialog;
class CollectionSetBgConfirmListDialog;
class ConnectJsonObject;

/// The scene "Collection": the list of pictures, the puzzle page, and the choice of the board's background. After a
/// daily game it opens on the picture that has won pieces. Every way off a page first uploads what has changed.
class CollectionController final : public ScreenController {
public:
    using PageType = CollectionRequest::PageType;
    /// Numbered as the state log prints them.
    enum class State {
        INIT = 0,
        DRAW_INIT = 3,
        SHOW_PIECE = 5,
        WAIT_PIECE = 6,
        SHOW_LIST = 7,
        WAIT_LIST = 8,
        CONFIRM_SET_BG = 9,
        CONNECT_COLLECTION_SAVE = 10,
        NEXT_SCENE = 11
    };

    static Component& BuildScene() { return CreateScene<CollectionController>(); }

private:
    void Start() override;
    void ChangeState(State nextState);
    void SetHitEnable(bool enabled);

    void StartInit();
    void DrawInit();
    void CreatePages();
    void CreateDialogs();
    Routine StartLoadAssetBundle();
    Routine StartLoadAssetBundleTargetCollection(int collectionId);

    Routine StartShowList();
    Routine StartShowPiece(State prevState);
    Routine ReportMissingPicture();
    Routine SetConnectCollectionSave();
    Routine StartNextScene();

    void OnChangePage(PageType pageType);
    void OnClickSelect(int id);
    void OnClickBack();
    Routine MovePuzzlePage(ArrowType arrowType);
    /// Goes to a state by way of the upload, if there is anything to send.
    void SaveThen(State nextState);

    Routine SetBoardBg(int id);
    Routine ShowCompletePuzzle(int id);
    void ShowConfirmDialog(CollectionSetBgConfirmBaseDialog& dialog, int id, State nextStateOk, State nextStateCancel);
    Routine OnConfirmOk(int id, State nextState);
    void OnConfirmCancel(State nextState);

    Ref<Panel> panelPiece;
    Ref<CollectionPieceViewer> viewerPiece;
    Ref<CollectionListViewer> viewerList;
    Ref<CollectionInfoViewer> viewerInfo;
    Ref<CollectionSetBgConfirmListDialog> dialogListConfirm;
    Ref<CollectionSetBgConfirmBaseDialog> dialogPieceConfirm;
    Ref<CollectionSetBgConfirmBaseDialog> dialogConfirmTarget;
    Ref<ConnectJsonObject> connectObject;

    State state = State::INIT;
    State stateAfterSave = State::SHOW_LIST;
    /// The picture that the scene was opened on; null when it was opened on the list.
    std::shared_ptr<CollectionData> wonPicture;
    /// The download and loading of the picture that was chosen last.
    RoutineHandle pictureLoad;
};

}  // namespace luminar
