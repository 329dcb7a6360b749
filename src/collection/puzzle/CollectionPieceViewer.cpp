/*
 * Runs the page on which a daily picture is assembled and turns taps and fitted pieces into
 * changes of one shared CollectionData record. The board only reads that record, so the handlers
 * here change and save it, while PuzzleMotions plays what the player sees. OnFit,
 * AutoCompletePuzzle and FlexPiece save before their animation starts, so the record runs ahead of
 * the screen. The flags hitEnabled, busy and presenting meet in UpdateTouches, which has to run
 * after a change to any of them or to the record. Init comes first, then SetCollectionData, and
 * only then Show, which reads the record without a null check.
 */
#include "collection/puzzle/CollectionPieceViewer.h"

#include "base/Numbers.h"
#include "collection/Captions.h"
#include "collection/data/CollectionDataManager.h"
#include "collection/puzzle/PuzzleDoors.h"
#include "collection/puzzle/PuzzleMotions.h"
#include "collection/puzzle/PuzzleSurround.h"
#include "collection/puzzle/PuzzleTable.h"
#include "core/util/UIMyAnchor.h"
#include "ui/buttons/CommonNGUIButtonBottom.h"

namespace luminar {

namespace {

constexpr float DOORS_CLOSED_TIME = 0.3f;

}  // namespace

void CollectionPieceViewer::Init(Actions screenActions) {
    using Button = CommonNGUIButtonBottom;
    actions = std::move(screenActions);
    table = PuzzleTable::Create(this);
    board = PuzzleBoard::Create(this, Bind(this, &CollectionPieceViewer::OnFit));
    doors = PuzzleDoors::Create(this);
    surround = PuzzleSurround::Create(this, actions.onArrow);

    Node& bar = node().CreateChild("Buttons");
    bar.SetPosition({0, UIMyAnchor::GetBottomAnchorY(), 0});
    buttonBack = Button::Create(bar, TextIndex::BOTTOM_BACK, SeType::CANCEL, Button::POS_LEFT, actions.onBack);
    // Shares its place with buttonPlay; UpdateButton keeps just one of the two active.
    buttonAuto = Button::Create(bar, TextIndex::BOTTOM_AUTO_SET, SeType::SELECT_2, Button::POS_RIGHT,
                                Bind(this, &CollectionPieceViewer::AutoCompletePuzzle));
    // Reads the id at the moment of the tap, so the button follows every change of picture.
    buttonSet = Button::Create(bar, TextIndex::BOTTOM_USE_BOARD, SeType::SELECT_2, Button::POS_CENTOR,
                               Bind(this, [this] { actions.onSetBoardBg(collectionData->collectionId); }));
    buttonPlay = Button::Create(bar, TextIndex::BOTTOM_PLAY_PUZZLE, SeType::SELECT_2, Button::POS_RIGHT,
                                Bind(this, &CollectionPieceViewer::FlexPiece));
    // These two lock the page themselves while they act.
    buttonSet->SetContinuClick(true);
    buttonPlay->SetContinuClick(true);
    SetDepth(0);
    UpdateTouches();
}

int CollectionPieceViewer::SetDepth(int depth) {
    // Runs from bottom to top: the doors cover the board, while the surround and the buttons stay
    // in front of the doors.
    return ChainDepth(depth, table, board, doors, surround, buttonBack, buttonAuto, buttonSet, buttonPlay);
}

void CollectionPieceViewer::SetCollectionData(std::shared_ptr<CollectionData> data) {
    // Returning here keeps the loose pieces where the player left them, as SetPicture would
    // scatter them again. The new pointer is dropped too, even if it is another object with the
    // same id.
    if (collectionData && data->collectionId == collectionData->collectionId) return;
    collectionData = std::move(data);
    // The board shares this very object, so later changes to its lists reach the board without
    // another SetPicture.
    board->SetPicture(collectionData);
    UpdateCaptions();
    UpdateButton();
    UpdateTouches();
}

void CollectionPieceViewer::SetViewArrow(bool viewFlg) {
    surround->SetViewArrow(viewFlg);
}

void CollectionPieceViewer::SetHiteEnable(bool enabled) {
    hitEnabled = enabled;
    UpdateTouches();
}

Routine CollectionPieceViewer::Show() {
    SetActive(true);
    // The game was closed between the last piece and the date.
    if (collectionData->IsAllFix() && !collectionData->CanUse()) Run(CompletePuzzle());
    // Present waits for its last piece, so it must be given at least one.
    if (collectionData->newPieceIndexs.empty()) co_return;

    PuzzleBoard::Pieces fresh;
    for (const int index : collectionData->newPieceIndexs) fresh.push_back(board->pieces[index]);
    // Not busy, which would lock the board as well: presenting locks only the buttons and the
    // surround.
    presenting = true;
    UpdateTouches();
    co_await PuzzleMotions::Present(fresh);
    // Cleared only now, because SetPieceDepth reads this list to keep the new pieces on top.
    collectionData->newPieceIndexs.clear();
    SaveChange();
    presenting = false;
    UpdateTouches();
}

void CollectionPieceViewer::Hide() {
    SetHiteEnable(false);
    SetActive(false);
}

// Swaps the picture only after the doors have met. Closing takes 0.23 s, the pause 0.3 s and
// opening 0.23 s, so the page is locked for about 0.76 s.
Routine CollectionPieceViewer::TurnTo(std::shared_ptr<CollectionData> data) {
    SetBusy(true);
    co_await doors->CloseDoor();
    SetCollectionData(data);
    co_await Seconds(DOORS_CLOSED_TIME);
    co_await doors->OpenDoor();
    SetBusy(false);
    // As in Show: the game was closed between the last piece and the date.
    if (data->IsAllFix() && !data->CanUse()) co_await CompletePuzzle();
}

Routine CollectionPieceViewer::OnFit(int index) {
    collectionData->AddFixPiece(index);
    SaveChange();
    // Read after the piece is recorded but before the wait. If the 64th piece is placed while the
    // 63rd still glows, a check after the glow would be true for both, and the picture would be
    // completed twice.
    const bool last = collectionData->IsAllFix();
    // The last piece locks the page at once: no tap during its glow may start a second completion or leave.
    SetBusy(last);
    co_await PuzzleMotions::GlowOnFit(board->pieces[index]);
    if (last) co_await CompletePuzzle();
}

Routine CollectionPieceViewer::AutoCompletePuzzle() {
    SetBusy(true);
    // Taken before the loop, since a recorded piece no longer counts as loose.
    const PuzzleBoard::Pieces loose = board->LoosePieces();
    for (const auto& piece : loose) collectionData->AddFixPiece(piece->index);
    if (!loose.empty()) SaveChange();
    co_await PuzzleMotions::FlyHome(loose);
    // The pieces flew in the band of the loose ones; this drops them into that of the placed ones.
    board->SetPieceDepth();
    // False while some pieces are still to be won, as only owned ones were placed.
    if (collectionData->IsAllFix()) {
        co_await CompletePuzzle();
    } else {
        SetBusy(false);
    }
}

Routine CollectionPieceViewer::CompletePuzzle() {
    SetBusy(true);
    co_await PuzzleMotions::Celebrate(board);
    // True only on the first completion. A picture that was broken up and finished again is
    // celebrated, but gets no new date and no second onComplete.
    if (!collectionData->CanUse()) {
        collectionData->CompletPiece();
        SaveChange();
        UpdateCaptions();
        actions.onComplete(collectionData->collectionId);
    }
    UpdateButton();
    SetBusy(false);
}

Routine CollectionPieceViewer::FlexPiece() {
    SetBusy(true);
    collectionData->fixPieceIndexs.clear();
    SaveChange();
    // With the placed list empty, every owned piece is loose again, so the stack is rebuilt before
    // the seamless picture gives way to the pieces.
    board->SetPieceDepth();
    board->ShowWholePicture(false);
    co_await PuzzleMotions::BreakUp(board->pieces);
    UpdateButton();
    SetBusy(false);
}

void CollectionPieceViewer::SaveChange() {
    CollectionDataManager::instanse().QueueUpload(collectionData->collectionId);
    CollectionDataManager::instanse().Save();
}

void CollectionPieceViewer::SetBusy(bool isBusy) {
    busy = isBusy;
    UpdateTouches();
}

void CollectionPieceViewer::UpdateCaptions() {
    surround->SetTitle(TitleOf(*collectionData));
    // Counts the pieces owned, not those placed.
    surround->SetPieceCount(Count(collectionData->hasPieseIndexs));
    table->SetDate(collectionData->GetOpenDataString());
}

void CollectionPieceViewer::UpdateButton() {
    const bool complete = collectionData->IsAllFix();
    // Only the look. UpdateTouches tests the same condition for the tap, so the two must change
    // together.
    buttonSet->SetGray(!complete || !collectionData->CanUse());
    buttonAuto->SetActive(!complete);
    buttonPlay->SetActive(complete);
}

void CollectionPieceViewer::UpdateTouches() {
    const bool free = hitEnabled && !busy && !presenting;
    // The second part lets loose pieces be dragged during a presentation, unless a completion has
    // locked the page.
    board->SetHitEnable(free || (presenting && !busy));
    surround->SetHitEnable(free);
    SetClickActionEnableOf(free, buttonBack, buttonAuto, buttonPlay);
    // Init calls this before there is a picture, hence the null check.
    buttonSet->SetClickActionEnable(free && collectionData && collectionData->IsAllFix() && collectionData->CanUse());
}

}  // namespace luminar
