#pragma once

#include <memory>

#include "ui/widgets/CommonNGUIArrowObject.h"

namespace luminar {

class CollectionData;
class CommonNGUIButtonBottom;
class PuzzleBoard;
class PuzzleDoors;
class PuzzleSurround;
class PuzzleTable;

/// The page on which a daily picture is put together. Every change that the player makes goes into the collection's
/// record at once, and queues the picture for upload.
class CollectionPieceViewer final : public View<CollectionPieceViewer> {
public:
    /// What the page leaves to its screen. The numbers are the picture's id.
    struct Actions {
        Action onBack;
        Callback<int> onSetBoardBg;
        /// Only the first time that a picture is finished.
        Callback<int> onComplete;
        Callback<ArrowType> onArrow;
    };

    void Init(Actions screenActions);
    int SetDepth(int depth) override;

    /// Giving it the picture that it shows changes nothing.
    void SetCollectionData(std::shared_ptr<CollectionData> data);
    const std::shared_ptr<CollectionData>& GetCollectionData() const { return collectionData; }
    void SetViewArrow(bool viewFlg);
    /// The page also locks itself while the pieces move on their own, whatever this says.
    void SetHiteEnable(bool enabled);

    /// Presents the newly won pieces. The loose ones can be dragged meanwhile.
    Routine Show();
    void Hide();
    /// Changes the picture behind closed doors.
    Routine TurnTo(std::shared_ptr<CollectionData> data);

private:
    Routine OnFit(int index);
    Routine AutoCompletePuzzle();
    Routine CompletePuzzle();
    Routine FlexPiece();

    void SaveChange();
    void SetBusy(bool isBusy);
    void UpdateCaptions();
    void UpdateButton();
    void UpdateTouches();

    Actions actions;
    std::shared_ptr<CollectionData> collectionData;
    Ref<PuzzleTable> table;
    Ref<PuzzleBoard> board;
    Ref<PuzzleDoors> doors;
    Ref<PuzzleSurround> surround;
    Ref<CommonNGUIButtonBottom> buttonBack;
    Ref<CommonNGUIButtonBottom> buttonAuto;
    Ref<CommonNGUIButtonBottom> buttonSet;
    Ref<CommonNGUIButtonBottom> buttonPlay;

    bool hitEnabled = false;
    bool busy = false;
    bool presenting = false;
};

}  // namespace luminar
